// SPDX-License-Identifier: GPL-3.0-or-later
// The about window as data: its caption, size, title bar and controls.
#include "ui/Unit2.h"

namespace ui {
namespace {

using K = ControlKind;

// One row per control, as the table reads best.
// clang-format off
constexpr ControlSpec kForm2Layout[] = {
    {.kind = K::Label, .name = "Label1", .place = {14, 14, 68, 12},
     .text = "이름: PDA 요금 계산기 팀"},
    {.kind = K::Label, .name = "Label2", .place = {14, 34, 158, 12},
     .text = "직업: 데스크톱 프로그램 만들기"},
    {.kind = K::Label, .name = "Label3", .place = {14, 52, 242, 12},
     .text = "취미: 요금제 견주어 보기"},
    {.kind = K::Label, .name = "Label4", .place = {14, 70, 160, 12},
     .text = "특기: 원 단위까지 정확한 계산"},
    {.kind = K::Label, .name = "Label5", .place = {16, 116, 173, 12},
     .text = "이메일: team@example.com"},
    {.kind = K::Label, .name = "Label6", .place = {60, 132, 134, 12},
     .text = "support@example.com"},
    {.kind = K::Label, .name = "Label7", .place = {14, 86, 232, 12},
     .text = "PDA 사용기종: 팀원마다 다른 PDA"},
    {.kind = K::Label, .name = "Label8", .place = {98, 100, 64, 12}, .text = "(여러 기종)"},
    {.kind = K::Button, .name = "Button1", .place = {8, 146, 253, 27}, .text = "확인"},
};
// clang-format on

// Opens at its outer size, frame included, with every title-bar button.
constexpr FormSpec kForm2{
    .caption = "제작자 소개",
    .size = {279, 201},
    .border = FormBorder::Sizeable,
    .flags = Qt::Window,
    .rows = kForm2Layout,
    .minimumClient = {269, 175},  // room the controls need, whatever frame is drawn
};

}  // namespace

const FormSpec& TForm2::Spec() { return kForm2; }

}  // namespace ui
