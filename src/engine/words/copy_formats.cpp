// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/words/copy_formats.h"

namespace engine {
namespace {

// Excel's form of a number format: a "." that is the format's own is escaped.
std::string ExcelFormat(std::string_view format) {
  std::string escaped;
  for (char c : format) {
    // The backslash marks the dot as the format's own: 0.00 becomes 0\.00, while 0 passes through
    // unchanged.
    if (c == '.') escaped += '\\';
    escaped += c;
  }
  // General is a keyword and goes bare; a pattern such as 0\.00 is wrapped in double quotes.
  return format == "General" ? escaped : "\"" + escaped + "\"";
}

}  // namespace

CopyCell TextCell(std::string text) { return {std::move(text)}; }

// An empty value would make this a text cell in HtmlRow. The cell keeps only a view of the format,
// so the characters behind it must outlive the cell.
CopyCell FigureCell(std::string text, std::string value, std::string_view format) {
  return {std::move(text), std::move(value), format};
}

std::string TabSeparated(const std::vector<std::string>& cells) {
  std::string line;
  for (const std::string& cell : cells) {
    if (!line.empty()) line += '\t';
    line += cell;
  }
  return line + '\n';
}

// Only the texts go into the plain form; a figure's value and format are dropped.
std::string TabSeparated(const std::vector<CopyCell>& cells) {
  std::vector<std::string> texts;
  for (const CopyCell& cell : cells) texts.push_back(cell.text);
  return TabSeparated(texts);
}

std::string HtmlEscaped(std::string_view text) {
  std::string escaped;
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

std::string HtmlRow(std::string_view cellTag, const std::vector<CopyCell>& cells) {
  std::string row = "<tr>";
  for (const CopyCell& cell : cells) {
    // An empty value alone decides that this is a text cell. The closing tag below repeats the
    // test, so both must change together.
    if (cell.value.empty()) {
      row.append("<").append(cellTag).append(">");
    } else {
      // A figure is a td even in a row of th cells. Its value and format go in unescaped, so
      // neither may hold quotes or markup.
      row.append("<td sdval=\"").append(cell.value);
      row.append("\" sdnum=\"1033;0;").append(cell.format);
      row.append("\" x:num=\"").append(cell.value);
      // The style attribute stands in single quotes because ExcelFormat may return a string with
      // double quotes in it.
      row.append("\" style='mso-number-format:").append(ExcelFormat(cell.format)).append("'>");
    }
    row.append(HtmlEscaped(cell.text));
    row.append("</").append(cell.value.empty() ? cellTag : "td").append(">");
  }
  return row + "</tr>\n";
}

std::string HtmlRow(std::string_view cellTag, const std::vector<std::string>& texts) {
  std::vector<CopyCell> cells;
  for (const std::string& text : texts) cells.push_back(TextCell(text));
  return HtmlRow(cellTag, cells);
}

// The body is inserted as it stands, so it must be finished markup with its texts already escaped;
// no table element is added around it.
std::string HtmlDocument(std::string_view body) {
  return "<html xmlns:x=\"urn:schemas-microsoft-com:office:excel\">\n"
         "<head><meta charset=\"utf-8\"></head>\n<body>\n" +
         std::string(body) + "</body>\n</html>\n";
}

}  // namespace engine
