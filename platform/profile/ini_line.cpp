#include "platform/profile/ini_line.h"

#include "platform/profile/ini_text.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace profile {

std::string_view IniLine::name() const
{
    const std::string_view line = bytes();
    if (kind == IniLineKind::Key)
        return trim_blanks(line.substr(0, mark));
    if (kind != IniLineKind::Section)
        return {};
    const std::string_view rest = line.substr(mark + 1);
    return trim_blanks(rest.substr(0, rest.find(']')));
}

namespace {

    // Sets what the line is, from its first non-blank byte and its first '=' (null: none).
    void set_kind(IniLine& line, const char* equals)
    {
        const char* const stop = line.text + line.size;
        const char* first = line.text;
        while (first < stop && is_blank(*first))
            ++first;
        if (first < stop && (*first == '[' || *first == ';')) {
            line.kind = *first == '[' ? IniLineKind::Section : IniLineKind::Comment;
            line.mark = static_cast<std::uint32_t>(first - line.text);
        } else if (equals) {
            line.kind = IniLineKind::Key;
            line.mark = static_cast<std::uint32_t>(equals - line.text);
        }
    }

} // namespace

IniLine make_ini_line(const char* text, std::uint32_t size, LineEnd end)
{
    IniLine line;
    line.text = text;
    line.size = size;
    line.end = end;
    set_kind(line, static_cast<const char*>(std::memchr(text, '=', size)));
    return line;
}

namespace {

    struct LineScan {
        const char* stop; // the first CR or LF, or the end
        const char* equals; // the first '=' before it, or null
    };

#if defined(__SSE2__)
    // Sixteen bytes at a time, as most lines of a schedule file are about that long.
    LineScan scan_line(const char* p, const char* end)
    {
        const __m128i cr = _mm_set1_epi8('\r');
        const __m128i lf = _mm_set1_epi8('\n');
        const __m128i eq = _mm_set1_epi8('=');
        const char* equals = nullptr;
        for (; end - p >= 16; p += 16) {
            const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            const auto ends = static_cast<unsigned>(_mm_movemask_epi8(
                _mm_or_si128(_mm_cmpeq_epi8(chunk, cr), _mm_cmpeq_epi8(chunk, lf))));
            auto equal_signs = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, eq)));
            if (ends != 0)
                equal_signs &= (1u << __builtin_ctz(ends)) - 1;
            if (!equals && equal_signs != 0)
                equals = p + __builtin_ctz(equal_signs);
            if (ends != 0)
                return { p + __builtin_ctz(ends), equals };
        }
        for (; p < end && *p != '\r' && *p != '\n'; ++p) {
            if (!equals && *p == '=')
                equals = p;
        }
        return { p, equals };
    }
#else
    LineScan scan_line(const char* p, const char* end)
    {
        const char* equals = nullptr;
        for (; p < end && *p != '\r' && *p != '\n'; ++p) {
            if (!equals && *p == '=')
                equals = p;
        }
        return { p, equals };
    }
#endif

} // namespace

void split_ini_lines(
    std::string_view bytes, std::vector<IniLine>& lines, std::vector<std::uint32_t>& section_lines)
{
    // Schedule files have lines of about 18 bytes; a guess on the safe side saves regrowing.
    lines.reserve(lines.size() + bytes.size() / 16 + 1);
    const char* const end = bytes.data() + bytes.size();
    for (const char* start = bytes.data(); start < end;) {
        const LineScan scan = scan_line(start, end);
        IniLine& line = lines.emplace_back();
        line.text = start;
        line.size = static_cast<std::uint32_t>(scan.stop - start);
        line.end = LineEnd::None;
        if (scan.stop < end) {
            line.end = *scan.stop == '\n'                     ? LineEnd::Lf
                : scan.stop + 1 < end && scan.stop[1] == '\n' ? LineEnd::CrLf
                                                              : LineEnd::Cr;
        }
        set_kind(line, scan.equals);
        if (line.kind == IniLineKind::Section)
            section_lines.push_back(static_cast<std::uint32_t>(lines.size() - 1));
        start = scan.stop + line_end_size(line.end);
    }
}

} // namespace profile
