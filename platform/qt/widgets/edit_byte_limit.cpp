#include "platform/qt/widgets/edit_byte_limit.h"

#include <QByteArray>
#include <QList>

#include <algorithm>

namespace qt {

namespace {

    std::size_t measured(const QString& text, EditLimit limit)
    {
        return static_cast<std::size_t>(
            limit.in_characters ? text.toUcs4().size() : text.toUtf8().size());
    }

    // The UTF-16 units of the character that ends at `end` (a surrogate pair is one character).
    qsizetype units_before(const QString& text, qsizetype end)
    {
        return end >= 2 && text[end - 1].isLowSurrogate() && text[end - 2].isHighSurrogate() ? 2
                                                                                             : 1;
    }

} // namespace

FittedEdit fit_edit_to_limit(
    const QString& before, const QString& after, qsizetype cursor, EditLimit limit)
{
    FittedEdit fitted { after, cursor };
    if (limit.count == 0 || measured(after, limit) <= limit.count)
        return fitted;

    // The change put after[start, end) where before had something else (or nothing): what
    // both share at their start and at their end is what the change left alone.
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype start = 0;
    while (start < shorter && before[start] == after[start])
        ++start;
    qsizetype kept_end = 0;
    while (kept_end < shorter - start
        && before[before.size() - 1 - kept_end] == after[after.size() - 1 - kept_end])
        ++kept_end;
    qsizetype end = after.size() - kept_end;
    if (start > 0 && after[start - 1].isHighSurrogate())
        --start;
    if (end < after.size() && after[end].isLowSurrogate())
        ++end;

    while (end > start && measured(fitted.text, limit) > limit.count) {
        const qsizetype units = std::min(units_before(fitted.text, end), end - start);
        fitted.text.remove(end - units, units);
        end -= units;
        fitted.cursor = end;
    }
    while (!fitted.text.isEmpty() && measured(fitted.text, limit) > limit.count)
        fitted.text.chop(units_before(fitted.text, fitted.text.size()));
    fitted.cursor = std::min(fitted.cursor, fitted.text.size());
    return fitted;
}

} // namespace qt
