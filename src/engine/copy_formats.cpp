/*
 * Builds the rows of a table one at a time, as a tab-separated line or as an HTML row that escapes
 * its cells itself, so callers hand over raw text.
 */
#include "engine/copy_formats.h"

namespace engine {

std::string TabSeparated(const std::vector<std::string>& cells) {
  std::string line;
  for (const std::string& cell : cells) {
    if (!line.empty()) line += '\t';
    line += cell;
  }
  return line + '\n';
}

std::string HtmlEscaped(std::string_view text) {
  std::string escaped;
  // Going byte by byte is fine for UTF-8, whose multi-byte characters contain no ASCII bytes.
  for (char c : text) {
    switch (c) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '"': escaped += "&quot;"; break;
      default: escaped += c;
    }
  }
  return escaped;
}

std::string HtmlRow(std::string_view cellTag, const std::vector<std::string>& cells) {
  std::string row = "<tr>";
  for (const std::string& cell : cells) {
    row.append("<").append(cellTag).append(">");
    row.append(HtmlEscaped(cell));
    row.append("</").append(cellTag).append(">");
  }
  return row + "</tr>\n";
}

}  // namespace engine
