// An edit's limit in bytes (EM_LIMITTEXT) applied to one change that the user made in a
// QLineEdit, whose own maximum length counts UTF-16 units, not bytes.
#pragma once

#include <QString>

#include <cstddef>

namespace qt {

struct FittedEdit {
    QString text;
    qsizetype cursor = 0;
};

// The user turned `before` into `after`, the cursor at `cursor`. When the UTF-8 form of the
// result is longer than limit_bytes (0: no limit), whole characters are dropped from the end of
// what the change put in, so typing stops at the limit and a paste keeps what fits; a text that
// was too long already (set by the program) then loses its end.
FittedEdit fit_edit_to_limit(
    const QString& before, const QString& after, qsizetype cursor, std::size_t limit_bytes);

} // namespace qt
