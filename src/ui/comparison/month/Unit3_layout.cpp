// SPDX-License-Identifier: GPL-3.0-or-later
// The plan comparison window as data. Its table, sentence and chart share
// the window as it is resized, so they are laid out by the window itself,
// whose layout also sets how small it may be made.
#include "ui/comparison/month/Unit3.h"

namespace ui {
namespace {

constexpr FormSpec kForm3{
    .caption = "요금제 비교",
    .size = {760, 720},
    .border = FormBorder::Sizeable,
    .flags = Qt::Window,
    .rows = {},
    // As narrow as its parts allow; as low as a few figures, past what its
    // parts need to be read, where it scrolls.
    .minimumClient = {0, 280},
    .opening = Opening::BesideActiveWindow,
};

}  // namespace

const FormSpec& TForm3::Spec() { return kForm3; }

}  // namespace ui
