/*
 * Judges the string as a whole: a lone byte E9 makes all of it Latin-1 and reads as é.
 */
#include "platform/qt/base/layer_text.h"

#include "platform/core/kernel/utf8_text.h"

namespace qt {

QString layer_text(std::string_view bytes)
{
    const auto size = static_cast<qsizetype>(bytes.size());
    if (utf8::is_valid(bytes))
        return QString::fromUtf8(bytes.data(), size);
    return QString::fromLatin1(bytes.data(), size);
}

} // namespace qt
