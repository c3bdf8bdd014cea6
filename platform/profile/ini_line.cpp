#include "platform/profile/ini_line.h"

#include "platform/profile/ini_text.h"

#include <algorithm>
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

    // A line at a time, for what the blocks below leave.
    LineScan scan_line(const char* p, const char* end)
    {
        const char* equals = nullptr;
        for (; p < end && *p != '\r' && *p != '\n'; ++p) {
            if (!equals && *p == '=')
                equals = p;
        }
        return { p, equals };
    }

#if defined(__SSE2__)
    // Where the line ends (CR, LF) and the '=' signs are among 64 bytes: bit i for byte i.
    struct BlockMasks {
        std::uint64_t ends = 0;
        std::uint64_t equals = 0;

        // Forgets the bytes before offset: they belong to lines already split.
        void drop_before(std::ptrdiff_t offset)
        {
            if (offset <= 0)
                return;
            const std::uint64_t kept = offset >= 64 ? 0 : ~std::uint64_t { 0 } << offset;
            ends &= kept;
            equals &= kept;
        }
    };

    BlockMasks block_masks(const char* p)
    {
        const __m128i cr = _mm_set1_epi8('\r');
        const __m128i lf = _mm_set1_epi8('\n');
        const __m128i eq = _mm_set1_epi8('=');
        BlockMasks masks;
        for (std::size_t i = 0; i < 4; ++i) {
            const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * i));
            const auto ends = static_cast<unsigned>(_mm_movemask_epi8(
                _mm_or_si128(_mm_cmpeq_epi8(chunk, cr), _mm_cmpeq_epi8(chunk, lf))));
            const auto equals = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, eq)));
            masks.ends |= std::uint64_t { ends } << (16 * i);
            masks.equals |= std::uint64_t { equals } << (16 * i);
        }
        return masks;
    }
#endif

} // namespace

void split_ini_lines(
    std::string_view bytes, std::vector<IniLine>& lines, std::vector<std::uint32_t>& section_lines)
{
    // Schedule files have lines of about 18 bytes; a guess on the safe side saves regrowing.
    lines.reserve(lines.size() + bytes.size() / 16 + 1);
    const char* const end = bytes.data() + bytes.size();
    const char* start = bytes.data(); // of the line being split
    const char* equals = nullptr; // its first '=', once found
    // The line being split ends at stop: its CR or LF, or the end of the bytes. Inlined in both
    // loops below, as a call for each line is a good part of a large file's split.
    const auto end_line = [&](const char* stop) __attribute__((always_inline))
    {
        IniLine& line = lines.emplace_back();
        line.text = start;
        line.size = static_cast<std::uint32_t>(stop - start);
        line.end = LineEnd::None;
        if (stop < end) {
            line.end = *stop == '\n'                ? LineEnd::Lf
                : stop + 1 < end && stop[1] == '\n' ? LineEnd::CrLf
                                                    : LineEnd::Cr;
        }
        set_kind(line, equals);
        if (line.kind == IniLineKind::Section)
            section_lines.push_back(static_cast<std::uint32_t>(lines.size() - 1));
        start = stop + line_end_size(line.end);
        equals = nullptr;
    };
    const char* scanned = start; // the bytes before it have been looked at
#if defined(__SSE2__)
    // 64 bytes at a time: the lines of a block come from its masks, with one branch a line.
    for (; end - scanned >= 64; scanned += 64) {
        BlockMasks masks = block_masks(scanned);
        masks.drop_before(start - scanned); // the LF of a CRLF split over two blocks
        while (masks.ends != 0) {
            const int stop = __builtin_ctzll(masks.ends);
            const std::uint64_t equals_before = masks.equals & ((std::uint64_t { 1 } << stop) - 1);
            if (!equals && equals_before != 0)
                equals = scanned + __builtin_ctzll(equals_before);
            end_line(scanned + stop);
            masks.drop_before(start - scanned);
        }
        if (!equals && masks.equals != 0)
            equals = scanned + __builtin_ctzll(masks.equals);
    }
#endif
    // What is left a line at a time: fewer than 64 bytes, or all of them without SSE2.
    scanned = std::max(scanned, start);
    while (start < end) {
        const LineScan scan = scan_line(scanned, end);
        if (!equals)
            equals = scan.equals;
        end_line(scan.stop); // moves start past the line
        scanned = start;
    }
}

} // namespace profile
