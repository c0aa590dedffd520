#pragma once
// The two forms a table takes on the clipboard for a spreadsheet.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The cells separated by tabs, ending in "\n".
std::string TabSeparated(const std::vector<std::string>& cells);

// `text` safe inside HTML text and attribute values.
std::string HtmlEscaped(std::string_view text);

// "<tr><td>…</td>…</tr>\n" with `cellTag` ("td" or "th") around each escaped cell.
std::string HtmlRow(std::string_view cellTag, const std::vector<std::string>& cells);

}  // namespace engine
