// An edit's limit in bytes (EM_LIMITTEXT) or in characters (EM_LIMITCHARACTERS) applied to one
// change that the user made in a QLineEdit, whose own maximum length counts UTF-16 units.
#pragma once

#include <QString>

#include <cstddef>

namespace qt {

struct EditLimit {
    std::size_t count = 0; // 0: no limit
    bool in_characters = false; // count is in characters (code points), else in UTF-8 bytes
};

struct FittedEdit {
    QString text;
    qsizetype cursor = 0;
};

// The user turned `before` into `after`, the cursor at `cursor`. When the UTF-8 form of the
// result is longer than the limit, whole characters are dropped from the end of
// what the change put in, so typing stops at the limit and a paste keeps what fits; a text that
// was too long already (set by the program) then loses its end.
FittedEdit fit_edit_to_limit(
    const QString& before, const QString& after, qsizetype cursor, EditLimit limit);

} // namespace qt
