// The help file: HTML whose topics start with anchors that carry their keywords,
//   <a name="alarms" data-keywords="alarm; sound; wave file" data-context="30"></a>
// data-context (a context number for HELP_CONTEXT) is optional. The search lists the keywords.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core {

struct HelpTopic {
    std::string anchor;
    std::vector<std::string> keywords;
    std::optional<std::uint32_t> context;
};

struct HelpKeyword {
    std::string keyword;
    std::string anchor; // of the topic it leads to
};

struct HelpDocument {
    std::string path;
    std::string html;
    std::vector<HelpTopic> topics; // in the order of the file
    std::vector<HelpKeyword> index; // sorted ignoring letter case
};

HelpDocument parse_help_document(std::string path, std::string html);
// Reads and indexes the file; on failure gives nothing and says why in `reason`.
std::optional<HelpDocument> load_help_document(const std::string& path, std::string& reason);

// The keyword a search for `key` starts at, as the user types it: the first keyword that does not
// sort before the key, ignoring letter case (the last keyword when all do, the first one for an
// empty key). Null for an empty index.
const HelpKeyword* search_start(const HelpDocument& document, std::string_view key);
// The keyword that equals `key`, ignoring letter case, or null.
const HelpKeyword* find_keyword(const HelpDocument& document, std::string_view key);
const HelpTopic* find_context(const HelpDocument& document, std::uint32_t context);

} // namespace core
