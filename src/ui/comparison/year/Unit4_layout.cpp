// SPDX-License-Identifier: GPL-3.0-or-later
// The year's window as data. Its tables, sentence and chart share the window
// as it is resized, so they are laid out by the window itself, whose layout
// also sets how small it may be made.
#include "ui/comparison/year/Unit4.h"

namespace ui {
namespace {

constexpr FormSpec kForm4{
    .caption = "1년 요금 비교",
    .size = {820, 1000},
    .border = FormBorder::Sizeable,
    .flags = Qt::Window,
    .rows = {},
    // As narrow as its parts allow; as low as a few months, past what its
    // parts need to be read, where it scrolls.
    .minimumClient = {0, 320},
    .opening = Opening::BesideActiveWindow,
};

}  // namespace

const FormSpec& TForm4::Spec() { return kForm4; }

}  // namespace ui
