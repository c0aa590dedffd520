// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as data: its caption, size, title bar, its controls in
// creation order, and the settings of its flat look.
#include "ui/Unit1.h"

namespace ui {
namespace {

using K = ControlKind;
// QRgb packs a colour as 0xAARRGGBB, so these six digits leave the alpha byte 0 and read as red,
// green and blue. QColor's constructor from a QRgb ignores alpha, while QColor::fromRgba would
// take the same value as fully transparent. The one row in this red is Label12, the estimated fee,
// which is bold as well.
constexpr QRgb kRed = 0xFF0000;
// Serves two ways: as the background of Panel1, the strip across the top, and as the text colour
// of Panel2, Panel4 and Panel5. Another shade for the strip therefore needs a constant of its own,
// or the texts on blue and black change with it. Label1 and Label2 lie on the strip and set no
// text colour themselves.
constexpr QRgb kWhite = 0xFFFFFF;
// The background of Panel5 alone, whose white text needs a dark ground. That strip starts at 236
// and is 17 high, so it ends at 253, the form's height; the places are fixed numbers, so a taller
// form needs this row moved by hand.
constexpr QRgb kBlack = 0x000000;
// Red 0, green 128, blue 255. It lies behind the white headings Panel2 and Panel4 inside Panel3.
// Both start at x 1 and are 163 wide in a panel of 165, which leaves one pixel free at each side
// for the panel's raised edge.
constexpr QRgb kHeadingBlue = 0x0080FF;

// One row per control, as the table reads best. A figure's room keeps 3
// pixels clear of its caption (the detail's end at 78), of the next caption
// and of the divider, and reaches up and down to what lies about its row.
// clang-format off
constexpr ControlSpec kForm1Layout[] = {
    {.kind = K::Bevel, .name = "Bevel1", .place = {0, 41, 538, 4}, .bevelEdge = BevelEdge::Top},
    {.kind = K::Label, .name = "Label3", .place = {12, 78, 52, 12}, .text = "기본요금:"},
    {.kind = K::Label, .name = "basiclabel", .place = {72, 78, 18, 12}, .text = "0원",
     .room = {72, 75, 59, 18},
     .describedBy = "Label3"},
    {.kind = K::Label, .name = "Label4", .place = {134, 78, 78, 12}, .text = "데이터 (패킷):"},
    {.kind = K::Label, .name = "packetlabel", .place = {218, 78, 18, 12}, .text = "0원",
     .room = {218, 75, 45, 18},
     .describedBy = "Label4"},
    {.kind = K::Label, .name = "Label5", .place = {266, 78, 62, 12}, .text = "음성(도수):"},
    {.kind = K::Label, .name = "voicelabel", .place = {334, 78, 18, 12}, .text = "0원",
     .room = {334, 75, 30, 18},
     .describedBy = "Label5"},
    {.kind = K::Label, .name = "Label7", .place = {20, 120, 112, 12},
     .text = "음성 통화 사용 시간:"},
    {.kind = K::Label, .name = "Label8", .place = {170, 118, 24, 12}, .text = "시간"},
    {.kind = K::Label, .name = "Label9", .place = {224, 118, 12, 12}, .text = "분"},
    {.kind = K::Label, .name = "Label10", .place = {48, 142, 84, 12}, .text = "데이터 사용 량:"},
    {.kind = K::Bevel, .name = "Bevel2", .place = {366, 40, 7, 195},
     .bevelEdge = BevelEdge::Left},
    {.kind = K::Label, .name = "Label11", .place = {30, 210, 100, 12},
     .text = "계산 된 예상 요금:"},
    {.kind = K::Label, .name = "Label12", .place = {146, 210, 25, 12}, .text = "0 원",
     .room = {146, 202, 218, 32}, .bold = true, .textColor = kRed, .describedBy = "Label11"},
    {.kind = K::Label, .name = "Label6", .place = {12, 96, 52, 12}, .text = "무료패킷:"},
    {.kind = K::Label, .name = "freelabel", .place = {72, 96, 34, 12}, .text = "0 패킷",
     .room = {72, 93, 292, 18},
     .describedBy = "Label6"},
    {.kind = K::Panel, .name = "Panel1", .place = {0, 0, 538, 41}, .background = kWhite},
    {.kind = K::Label, .name = "Label1", .parent = "Panel1", .place = {8, 6, 175, 12},
     .text = "WOLU PDA 전용 요금 계산기", .bold = true},
    {.kind = K::Label, .name = "Label2", .parent = "Panel1", .place = {16, 22, 332, 12},
     .text = "패킷 제도와 음성 통화와 관련하여 빠르게 계산하여 드립니다."},
    {.kind = K::ComboBox, .name = "ComboBox1", .place = {8, 52, 355, 20},
     .accessibleName = "요금제"},
    {.kind = K::Edit, .name = "Edit1", .place = {150, 116, 17, 18}, .text = "0", .maxLength = 3,
     .describedBy = "Label8"},
    {.kind = K::Edit, .name = "Edit2", .place = {202, 116, 17, 18}, .text = "00", .maxLength = 2,
     .describedBy = "Label9"},
    {.kind = K::Edit, .name = "Edit3", .place = {240, 116, 19, 18}, .text = "00", .maxLength = 2,
     .accessibleName = "초"},
    {.kind = K::Edit, .name = "Edit4", .place = {150, 140, 111, 18}, .text = "0",
     .describedBy = "Label10"},
    {.kind = K::RadioButton, .name = "RadioButton1", .place = {148, 162, 103, 17},
     .text = "패킷 (512 Byte)", .checked = true},
    {.kind = K::RadioButton, .name = "RadioButton2", .place = {254, 162, 101, 17},
     .text = "KB(1,024 Byte)"},
    {.kind = K::RadioButton, .name = "RadioButton3", .place = {148, 180, 139, 17},
     .text = "MB (1,048,576 Byte)"},
    {.kind = K::BitBtn, .name = "BitBtn1", .place = {272, 114, 75, 25}, .text = "계산"},
    {.kind = K::Panel, .name = "Panel3", .place = {371, 44, 165, 189}, .raised = true},
    {.kind = K::Label, .name = "Label13", .parent = "Panel3", .place = {38, 38, 40, 12},
     .text = "기본료:"},
    {.kind = K::Label, .name = "Label14", .parent = "Panel3", .place = {10, 56, 68, 12},
     .text = "음성 통화료:"},
    {.kind = K::Label, .name = "Label15", .parent = "Panel3", .place = {10, 74, 68, 12},
     .text = "데이터 사용:"},
    {.kind = K::Label, .name = "Label16", .parent = "Panel3", .place = {22, 148, 56, 12},
     .text = "패킷 사용:"},
    {.kind = K::Label, .name = "dbasiclabel", .parent = "Panel3", .place = {141, 38, 18, 12},
     .text = "0원", .align = TextAlign::Right, .room = {81, 22, 78, 30},
     .describedBy = "Label13"},
    {.kind = K::Label, .name = "dvoicelabel", .parent = "Panel3", .place = {141, 56, 18, 12},
     .text = "0원", .align = TextAlign::Right, .room = {81, 52, 78, 19},
     .describedBy = "Label14"},
    {.kind = K::Label, .name = "ddatalabel", .parent = "Panel3", .place = {141, 74, 18, 12},
     .text = "0원", .align = TextAlign::Right, .room = {81, 71, 78, 19},
     .describedBy = "Label15"},
    {.kind = K::Label, .name = "dpacketlabel", .parent = "Panel3", .place = {125, 148, 34, 12},
     .text = "0 패킷", .align = TextAlign::Right, .room = {81, 142, 78, 20},
     .describedBy = "Label16"},
    {.kind = K::Bevel, .name = "Bevel3", .parent = "Panel3", .place = {7, 90, 151, 9},
     .bevelEdge = BevelEdge::Top},
    {.kind = K::Label, .name = "Label21", .parent = "Panel3", .place = {22, 98, 56, 12},
     .text = "총 사용료:"},
    {.kind = K::Label, .name = "dtotallabel", .parent = "Panel3", .place = {141, 98, 18, 12},
     .text = "0원", .align = TextAlign::Right, .room = {81, 93, 78, 27},
     .describedBy = "Label21"},
    {.kind = K::Label, .name = "Label23", .parent = "Panel3", .place = {22, 166, 56, 12},
     .text = "도수 사용:"},
    {.kind = K::Label, .name = "ddosulabel", .parent = "Panel3", .place = {125, 166, 34, 12},
     .text = "0 도수", .align = TextAlign::Right, .room = {81, 162, 78, 25},
     .describedBy = "Label23"},
    {.kind = K::Panel, .name = "Panel2", .parent = "Panel3", .place = {1, 121, 163, 20},
     .text = "기타 내역", .bold = true, .textColor = kWhite, .background = kHeadingBlue},
    {.kind = K::Panel, .name = "Panel4", .parent = "Panel3", .place = {1, 1, 163, 20},
     .text = "상세 요금 내역", .bold = true, .textColor = kWhite, .background = kHeadingBlue},
    {.kind = K::Button, .name = "Button1", .place = {272, 142, 75, 19}, .text = "제작자 소개"},
    // Last in the focus order; in free space under the KB button, left of the detail.
    {.kind = K::Button, .name = "Button2", .place = {290, 181, 75, 19}, .text = "요금제 비교"},
    {.kind = K::Panel, .name = "Panel5", .place = {0, 236, 538, 17},
     .text = "PDA 요금 계산기 팀이 만들었습니다", .textColor = kWhite, .background = kBlack},
};
// clang-format on

// Fixed size, system menu and minimise box only.
constexpr FormSpec kForm1{
    .caption = "088(WOLU) PDA 전용 요금제 TORVA 요금 계산기 - PDA 요금 계산기 팀",
    .size = {538, 253},
    .border = FormBorder::Fixed,
    .flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
             Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint,
    .rows = kForm1Layout,
    // Printing has no button here, only its shortcut: a screen reader says so.
    .description = "Ctrl+P: 요금 견적서를 인쇄하기 전에 미리 봅니다.",
};

// The flat-look component of the window, as the window configures it.
constexpr FlatLookSettings kXPMenu1{
    .Active = true,
    .DrawSelect = true,
    .DimLevel = 30,
    .Color = {.role = QPalette::Button},
    .SelectColor = {.role = QPalette::Highlight},
    .SelectBorderColor = {.role = QPalette::Highlight},
    .CheckedColor = {.role = QPalette::Highlight},
    .DisabledColor = {.group = QPalette::Inactive, .role = QPalette::Highlight},
};

}  // namespace

// The constructor hands this to TForm, and BuildControls has to run before the Find calls, which
// look the controls up by the names in the rows: a row renamed here must be renamed there too.
// RadioButton3 has no member and is reached through findChildren. A row with a parent comes after
// that parent's row, and its place counts from the parent's corner: dtotallabel at 141, 98 in
// Panel3, itself at 371, 44, lies at 512, 142 in the window. The reference stays valid for the
// whole run, as the table is a constant.
const FormSpec& TForm1::Spec() { return kForm1; }
// Static, so the constructor can call it in its initialiser list, where the style is made before
// any control exists. QApplication::setStyle then puts that style on the whole program, so a
// change to these settings reaches the other windows too. The colours are named as palette roles,
// not fixed values; selection, its border and the checked state all name Highlight, and the
// disabled colour names the same role in the Inactive group.
const FlatLookSettings& TForm1::FlatLook() { return kXPMenu1; }

}  // namespace ui
