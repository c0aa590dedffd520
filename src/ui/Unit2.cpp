#include "ui/Unit2.h"

#include "ui/application.h"
#include "ui/window_placement.h"

namespace ui {

TForm2* Form2 = nullptr;

namespace {

using K = ControlKind;

// The outer size the window opens with, frame included.
constexpr QSize kOuterSize{279, 201};
// Room the controls need, whatever frame the window manager draws.
constexpr QSize kMinimumClient{269, 175};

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

}  // namespace

std::span<const ControlSpec> TForm2::Layout() { return kForm2Layout; }

TForm2::TForm2() {
  setWindowFlags(Qt::Window);
  setWindowTitle(QStringLiteral("제작자 소개"));
  resize(kOuterSize);
  controls_ = BuildControls(*this, Layout());
  Button1 = Find<QPushButton>("Button1");
  connect(Button1, &QPushButton::clicked, this, Guarded([this] { Button1Click(); }));
}

void TForm2::Button1Click() { Form2->hide(); }

// The first showing takes the outer size and centres it; later ones keep
// what the user left.
void TForm2::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (std::exchange(placed_, true)) return;
  const QSize frame = frameGeometry().size() - size();
  resize((kOuterSize - frame).expandedTo(kMinimumClient));
  CenterOnDesktop(*this);
}

}  // namespace ui
