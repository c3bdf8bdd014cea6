// How a value sits on its key line. The reader drops the blanks around it and then one outer pair
// of matching quotes; the writer adds a pair of double quotes where that rule would change the
// value, so every value reads back as it was written.
#pragma once

#include <string>
#include <string_view>

namespace profile {

// The value of the text after a key's '='.
std::string_view value_as_read(std::string_view raw);

// The text to put after the '=' so that value_as_read gives the value back.
std::string value_as_stored(std::string_view value);

} // namespace profile
