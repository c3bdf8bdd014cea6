/*
 * Walks the line once, adding to the current word and closing it at a blank outside quotes, so
 * quoted and bare pieces that touch form one word: a'b c'd gives "ab cd".
 */
#include "platform/system/command_line_words.h"

namespace sys {

namespace {

    bool is_blank(char c) { return c == ' ' || c == '\t'; }

} // namespace

std::vector<std::string> split_command_line(std::string_view line)
{
    std::vector<std::string> words;
    std::string word;
    // Kept apart from word being empty, so that '' or "" yields an empty argument.
    bool in_word = false;
    std::size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        if (is_blank(c)) {
            if (in_word)
                words.push_back(std::move(word));
            word.clear();
            in_word = false;
            ++i;
            continue;
        }
        in_word = true;
        if (c == '\'') {
            const std::size_t close = line.find('\'', i + 1);
            const std::size_t end = close == std::string_view::npos ? line.size() : close;
            word.append(line.substr(i + 1, end - i - 1));
            // After an unclosed quote this goes one past the line's size, which ends the loop.
            i = end + 1;
        } else if (c == '"') {
            for (++i; i < line.size() && line[i] != '"'; ++i) {
                if (line[i] == '\\' && i + 1 < line.size()
                    && (line[i + 1] == '"' || line[i + 1] == '\\'))
                    ++i;
                word.push_back(line[i]);
            }
            ++i;
        } else if (c == '\\' && i + 1 < line.size()) {
            word.push_back(line[i + 1]);
            i += 2;
        } else {
            // A backslash that ends the line also lands here and is kept.
            word.push_back(c);
            ++i;
        }
    }
    if (in_word)
        words.push_back(std::move(word));
    return words;
}

} // namespace sys
