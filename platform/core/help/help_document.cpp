/*
 * Reads an HTML help file into a list of topics and a sorted keyword index, and answers lookups in
 * them. Loading hands the whole text to the parser, which scans it for anchor tags, turns the
 * named ones into topics and adds an index entry for each of their keywords. It is a small scanner
 * for these tags rather than a full HTML parser, and it tolerates broken markup instead of
 * reporting it. The lookups return pointers into the document, which must outlive them unchanged.
 */
#include "platform/core/help/help_document.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace core {

namespace {

    using Attributes = std::map<std::string, std::string>;

    std::string lower_case(std::string_view text)
    {
        std::string lower(text);
        // The cast matters: std::tolower is undefined for negative values, which bytes above 127
        // have where char is signed.
        for (char& c : lower)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return lower;
    }

    bool is_space(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

    std::string trimmed(std::string_view text)
    {
        while (!text.empty() && is_space(text.front()))
            text.remove_prefix(1);
        while (!text.empty() && is_space(text.back()))
            text.remove_suffix(1);
        return std::string(text);
    }

    // Decodes in a single pass and never looks at its own output again, so "&amp;lt;" gives "&lt;"
    // and not "<". An entity that is not in the table is copied as it stands.
    std::string decode_entities(std::string_view text)
    {
        static const std::pair<std::string_view, char> entities[] = {
            { "&amp;", '&' },
            { "&lt;", '<' },
            { "&gt;", '>' },
            { "&quot;", '"' },
            { "&#39;", '\'' },
            { "&apos;", '\'' },
        };
        std::string decoded;
        while (!text.empty()) {
            auto entity = std::find_if(std::begin(entities), std::end(entities),
                [&](const auto& e) { return text.starts_with(e.first); });
            if (entity != std::end(entities)) {
                decoded += entity->second;
                text.remove_prefix(entity->first.size());
            } else {
                decoded += text.front();
                text.remove_prefix(1);
            }
        }
        return decoded;
    }

    // Reads the attributes of a tag from `at` (just after its name) to its '>'.
    Attributes read_attributes(std::string_view html, std::size_t& at)
    {
        Attributes attributes;
        auto skip_spaces = [&] {
            while (at < html.size() && is_space(html[at]))
                ++at;
        };
        while (true) {
            skip_spaces();
            // A '/' ends the list only where a name would start; inside a value, as in href=a/b,
            // it is kept.
            if (at >= html.size() || html[at] == '>' || html[at] == '/')
                break;
            std::size_t name_start = at;
            // A stray '=' gives an empty name here, but it is consumed as the start of a value
            // below, so each round moves forward.
            while (at < html.size() && !is_space(html[at]) && html[at] != '=' && html[at] != '>')
                ++at;
            std::string name = lower_case(html.substr(name_start, at - name_start));
            skip_spaces();
            std::string value;
            if (at < html.size() && html[at] == '=') {
                ++at;
                skip_spaces();
                char quote = at < html.size() ? html[at] : '\0';
                if (quote == '"' || quote == '\'') {
                    std::size_t end = html.find(quote, at + 1);
                    // A quote that is never closed takes the rest of the text as the value; the
                    // min below then keeps `at` within the text.
                    end = end == std::string_view::npos ? html.size() : end;
                    value = html.substr(at + 1, end - at - 1);
                    at = std::min(end + 1, html.size());
                } else {
                    std::size_t value_start = at;
                    while (at < html.size() && !is_space(html[at]) && html[at] != '>')
                        ++at;
                    value = html.substr(value_start, at - value_start);
                }
            }
            // emplace keeps the first of two attributes with the same name. An attribute without
            // '=' is stored with an empty value.
            attributes.emplace(std::move(name), decode_entities(value));
        }
        return attributes;
    }

    // The attributes of every <a> tag outside comments, in the order of the file.
    std::vector<Attributes> anchor_tags(std::string_view html)
    {
        std::vector<Attributes> tags;
        std::size_t at = 0;
        while ((at = html.find('<', at)) != std::string_view::npos) {
            if (html.substr(at).starts_with("<!--")) {
                std::size_t end = html.find("-->", at);
                // Skips past the three characters of the end mark. A comment that is never closed
                // hides the rest of the file.
                at = end == std::string_view::npos ? html.size() : end + 3;
                continue;
            }
            ++at;
            // The space after the letter tells an anchor from tags such as <abbr>; a bare <a> has
            // no attributes to read and is passed over.
            if (at + 1 < html.size() && (html[at] == 'a' || html[at] == 'A')
                && is_space(html[at + 1])) {
                ++at;
                // Moves `at` past the attributes, so a '<' inside a quoted value is not taken for
                // a new tag.
                tags.push_back(read_attributes(html, at));
            }
        }
        return tags;
    }

    std::vector<std::string> split_keywords(const std::string& list)
    {
        std::vector<std::string> keywords;
        std::istringstream parts(list);
        for (std::string part; std::getline(parts, part, ';');) {
            // Empty parts are dropped, and only outer spaces go: "alarm; wave file;" gives "alarm"
            // and "wave file".
            if (std::string keyword = trimmed(part); !keyword.empty())
                keywords.push_back(keyword);
        }
        return keywords;
    }

    std::optional<std::uint32_t> context_number(const Attributes& tag)
    {
        auto found = tag.find("data-context");
        if (found == tag.end())
            return std::nullopt;
        const std::string& text = found->second;
        std::uint32_t number = 0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        // The whole value must be a number that fits 32 bits. "30" gives 30, while an empty value,
        // " 30", "-1", "30x" or 4294967296 leaves the topic without a context number.
        if (error != std::errc() || end != text.data() + text.size())
            return std::nullopt;
        return number;
    }

} // namespace

HelpDocument parse_help_document(std::string path, std::string html)
{
    HelpDocument document { std::move(path), std::move(html), {}, {} };
    // Scans document.html because the parameter has been moved from. The tags hold their own
    // strings, not views of the text.
    for (const Attributes& tag : anchor_tags(document.html)) {
        auto name = tag.find("name");
        // Anchors without a name, such as plain links, are no topics.
        if (name == tag.end() || name->second.empty())
            continue;
        HelpTopic topic { name->second, {}, context_number(tag) };
        if (auto keywords = tag.find("data-keywords"); keywords != tag.end())
            topic.keywords = split_keywords(keywords->second);
        for (const std::string& keyword : topic.keywords)
            document.index.push_back({ keyword, topic.anchor });
        // Moved only after the index entries have copied the anchor.
        document.topics.push_back(std::move(topic));
    }
    // The stable sort keeps equal keywords in file order, so find_keyword gives the topic that
    // comes first in the file.
    std::stable_sort(document.index.begin(), document.index.end(),
        [](const HelpKeyword& a, const HelpKeyword& b) {
            return lower_case(a.keyword) < lower_case(b.keyword);
        });
    return document;
}

std::optional<HelpDocument> load_help_document(const std::string& path, std::string& reason)
{
    if (path.empty()) {
        reason = "no file name was given";
        return std::nullopt;
    }
    std::error_code error;
    // Checked beforehand because on some systems a directory opens like a file and fails only when
    // it is read.
    if (std::filesystem::is_directory(path, error)) {
        reason = std::strerror(EISDIR);
        return std::nullopt;
    }
    // Cleared so that an old error is not reported as the reason; if opening leaves it at 0,
    // ENOENT stands in.
    errno = 0;
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        reason = std::strerror(errno ? errno : ENOENT);
        return std::nullopt;
    }
    std::ostringstream html;
    html << file.rdbuf();
    if (file.bad()) {
        reason = std::strerror(errno ? errno : EIO);
        return std::nullopt;
    }
    return parse_help_document(path, std::move(html).str());
}

const HelpKeyword* search_start(const HelpDocument& document, std::string_view key)
{
    if (document.index.empty())
        return nullptr;
    const std::string wanted = lower_case(key);
    // Relies on the index order. With "alarm", "sound" and "wave file", the key "b" gives "sound"
    // and "z" falls back to "wave file".
    auto found = std::find_if(document.index.begin(), document.index.end(),
        [&](const HelpKeyword& entry) { return lower_case(entry.keyword) >= wanted; });
    return found == document.index.end() ? &document.index.back() : &*found;
}

const HelpKeyword* find_keyword(const HelpDocument& document, std::string_view key)
{
    // Index keywords were trimmed when split, so the key is trimmed too before the two are
    // compared.
    const std::string wanted = lower_case(trimmed(key));
    auto found = std::find_if(document.index.begin(), document.index.end(),
        [&](const HelpKeyword& entry) { return lower_case(entry.keyword) == wanted; });
    return found == document.index.end() ? nullptr : &*found;
}

const HelpTopic* find_context(const HelpDocument& document, std::uint32_t context)
{
    auto found = std::find_if(document.topics.begin(), document.topics.end(),
        [&](const HelpTopic& topic) { return topic.context == context; });
    return found == document.topics.end() ? nullptr : &*found;
}

} // namespace core
