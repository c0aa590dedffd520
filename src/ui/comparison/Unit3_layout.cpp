// The plan comparison window as data. Its table, sentence and chart share
// the window as it is resized, so they are laid out by the window itself.
#include "ui/comparison/Unit3.h"

namespace ui {
namespace {

constexpr FormSpec kForm3{
    .caption = "요금제 비교",
    .size = {760, 720},
    .border = FormBorder::Sizeable,
    .flags = Qt::Window,
    .rows = {},
    .minimumClient = {520, 420},
};

}  // namespace

const FormSpec& TForm3::Spec() { return kForm3; }

}  // namespace ui
