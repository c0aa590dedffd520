// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two forms a table takes on the clipboard for a spreadsheet: plain text
// with tabs, and HTML whose figure cells are numbers to any spreadsheet.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A cell of a copied table: its text and, for a figure, its value with "."
// as the decimal mark and the number format a spreadsheet gives it.
struct CopyCell {
  std::string text;
  std::string value{};                  // empty: a text cell
  std::string_view format = "General";  // "0.00", "0" or "General"
};

// A text cell, and a figure's cell showing `text` for the number `value` (in ".").
CopyCell TextCell(std::string text);
CopyCell FigureCell(std::string text, std::string value, std::string_view format);

// The cells' texts separated by tabs, ending in "\n".
std::string TabSeparated(const std::vector<std::string>& cells);
std::string TabSeparated(const std::vector<CopyCell>& cells);

// `text` safe inside HTML text and attribute values.
std::string HtmlEscaped(std::string_view text);

// "<tr>…</tr>\n", each text cell in `cellTag` ("td" or "th"), each figure a
// number whatever the spreadsheet's locale: its text is read in the
// spreadsheet's own locale, so the value goes beside it with "." as the
// decimal mark, where LibreOffice (sdval, read in the language sdnum names
// first, 1033 being US English) and Excel (x:num) read it instead; both give
// it the cell's number format in their own separators.
std::string HtmlRow(std::string_view cellTag, const std::vector<CopyCell>& cells);
std::string HtmlRow(std::string_view cellTag, const std::vector<std::string>& texts);

// A whole HTML document around `body`: the charset said, for a spreadsheet
// that would take the bytes for its own code page, and the namespace Excel
// needs to know x:num.
std::string HtmlDocument(std::string_view body);

}  // namespace engine
