// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The windows' layouts as they were drawn for the calculator, written out
// here by hand so that a mistyped number in the program's own tables shows.
// Places are left, top, width, height in 96-dpi pixels within the parent.
// Labels size themselves to their text: only their anchored edge is fixed.
#include <QRect>
#include <QRgb>
#include <array>
#include <optional>
#include <string_view>

namespace expected {

// Holds hand-written reference rows for the main window and the about window, against which built
// controls can be compared. A row names a control and its parent, gives a rectangle within that
// parent, and says through its anchor which edges of it bind. VerifyFiguresAsDrawn, for one, picks
// rows by name and compares the top and either the left or the right edge. The tables are
// constants, so no order of calls matters.
enum class Anchor { Box, LeftEdge, RightEdge, LeftAndWidening };

// The rectangle counts from the parent's corner, not the window's: Label13 at 38, 38 inside Panel3
// at 371, 44 stands at 409, 82 in the window.
struct Place {
  std::string_view name;
  std::string_view parent;  // empty: the window
  QRect place;
  // For RightEdge the edge to compare is place.right(), which QRect counts inclusively: left 141
  // and width 18 give 158, not 159.
  Anchor anchor = Anchor::Box;
  bool bold = false;
  // Optional because kBlack is 0: a plain zero could not tell a black from a colour the row leaves
  // open.
  std::optional<QRgb> textColor{};
  std::optional<QRgb> background{};
};

using A = Anchor;
// The alpha byte is zero here, while QColor::rgb() returns it as 0xFF, so compare through
// QColor(QRgb), which ignores alpha, or mask it off.
inline constexpr QRgb kRed = 0xFF0000, kWhite = 0xFFFFFF, kBlack = 0x000000, kBlue = 0x0080FF;

// Keep the count equal to the rows: too many fail to compile, but too few leave silent empty rows
// at the end.
inline constexpr std::array<Place, 47> kMainWindow{{
    {"Bevel1", "", {0, 41, 538, 4}},
    {"Label3", "", {12, 78, 52, 12}, A::LeftEdge},
    {"basiclabel", "", {72, 78, 18, 12}, A::LeftEdge},
    {"Label4", "", {134, 78, 78, 12}, A::LeftEdge},
    {"packetlabel", "", {218, 78, 18, 12}, A::LeftEdge},
    {"Label5", "", {266, 78, 62, 12}, A::LeftEdge},
    {"voicelabel", "", {334, 78, 18, 12}, A::LeftEdge},
    {"Label7", "", {20, 120, 112, 12}, A::LeftEdge},
    {"Label8", "", {170, 118, 24, 12}, A::LeftEdge},
    {"Label9", "", {224, 118, 12, 12}, A::LeftEdge},
    {"Label10", "", {48, 142, 84, 12}, A::LeftEdge},
    {"Bevel2", "", {366, 40, 7, 195}},
    {"Label11", "", {30, 210, 100, 12}, A::LeftEdge},
    {"Label12", "", {146, 210, 25, 12}, A::LeftEdge, true, kRed},
    {"Label6", "", {12, 96, 52, 12}, A::LeftEdge},
    {"freelabel", "", {72, 96, 34, 12}, A::LeftEdge},
    {"Panel1", "", {0, 0, 538, 41}, A::Box, false, {}, kWhite},
    {"Label1", "Panel1", {8, 6, 175, 12}, A::LeftEdge, true},
    {"Label2", "Panel1", {16, 22, 332, 12}, A::LeftEdge},
    {"ComboBox1", "", {8, 52, 355, 20}},
    {"Edit1", "", {150, 116, 17, 18}},
    {"Edit2", "", {202, 116, 17, 18}},
    {"Edit3", "", {240, 116, 19, 18}},
    {"Edit4", "", {150, 140, 111, 18}},
    {"RadioButton1", "", {148, 162, 103, 17}, A::LeftAndWidening},
    {"RadioButton2", "", {254, 162, 101, 17}, A::LeftAndWidening},
    {"RadioButton3", "", {148, 180, 139, 17}, A::LeftAndWidening},
    {"BitBtn1", "", {272, 114, 75, 25}},
    {"Panel3", "", {371, 44, 165, 189}},
    {"Label13", "Panel3", {38, 38, 40, 12}, A::LeftEdge},
    {"Label14", "Panel3", {10, 56, 68, 12}, A::LeftEdge},
    {"Label15", "Panel3", {10, 74, 68, 12}, A::LeftEdge},
    {"Label16", "Panel3", {22, 148, 56, 12}, A::LeftEdge},
    {"dbasiclabel", "Panel3", {141, 38, 18, 12}, A::RightEdge},
    {"dvoicelabel", "Panel3", {141, 56, 18, 12}, A::RightEdge},
    {"ddatalabel", "Panel3", {141, 74, 18, 12}, A::RightEdge},
    {"dpacketlabel", "Panel3", {125, 148, 34, 12}, A::RightEdge},
    {"Bevel3", "Panel3", {7, 90, 151, 9}},
    {"Label21", "Panel3", {22, 98, 56, 12}, A::LeftEdge},
    {"dtotallabel", "Panel3", {141, 98, 18, 12}, A::RightEdge},
    {"Label23", "Panel3", {22, 166, 56, 12}, A::LeftEdge},
    {"ddosulabel", "Panel3", {125, 166, 34, 12}, A::RightEdge},
    {"Panel2", "Panel3", {1, 121, 163, 20}, A::Box, true, kWhite, kBlue},
    {"Panel4", "Panel3", {1, 1, 163, 20}, A::Box, true, kWhite, kBlue},
    {"Button1", "", {272, 142, 75, 19}},
    {"Button2", "", {290, 181, 75, 19}},  // 요금제 비교, added beside the original controls
    {"Panel5", "", {0, 236, 538, 17}, A::Box, false, kWhite, kBlack},
}};

// Names such as Label1 and Button1 occur in the main window's table too, so look a name up in its
// own window's table.
inline constexpr std::array<Place, 9> kAboutWindow{{
    {"Label1", "", {14, 14, 68, 12}, A::LeftEdge},
    {"Label2", "", {14, 34, 158, 12}, A::LeftEdge},
    {"Label3", "", {14, 52, 242, 12}, A::LeftEdge},
    {"Label4", "", {14, 70, 160, 12}, A::LeftEdge},
    {"Label5", "", {16, 116, 173, 12}, A::LeftEdge},
    {"Label6", "", {60, 132, 134, 12}, A::LeftEdge},
    {"Label7", "", {14, 86, 232, 12}, A::LeftEdge},
    {"Label8", "", {98, 100, 64, 12}, A::LeftEdge},
    {"Button1", "", {8, 146, 253, 27}},
}};

}  // namespace expected
