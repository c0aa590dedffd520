// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Unit1.h"

#include <QKeyEvent>
#include <QShortcut>

#include "calculator/calculate.h"
#include "calculator/select_plan.h"
#include "engine/fee/rate_plan.h"
#include "engine/words/texts.h"
#include "ui/Unit2.h"
#include "ui/application.h"
#include "ui/comparison_loader.h"
#include "ui/kit/auto_size_label.h"
#include "ui/kit/guard.h"
#include "ui/kit/utf8.h"

namespace ui {

TForm1* Form1 = nullptr;

namespace {

// An entry field left empty is refilled with "0" when the focus leaves it.
void RefillEmpty(QLineEdit& edit) {
  if (edit.text().isEmpty()) edit.setText(QStringLiteral("0"));
}

// Another window or a popup taking the focus is not leaving the field: the
// focus comes back to it when that closes.
bool LeavesTheField(const QFocusEvent& event) {
  return event.reason() != Qt::ActiveWindowFocusReason && event.reason() != Qt::PopupFocusReason;
}

}  // namespace

// The flat look is in place before the controls are built: restyling them
// afterwards would make the drop-down list build its popup ahead of time.
TForm1::TForm1()
    : TForm(Spec()),
      XPMenu1(new FlatStyle(FlatLook(), this)),
      explanations_(*this, Application->Separators()) {
  QApplication::setStyle(XPMenu1);
  BuildControls();
  ComboBox1 = Find<QComboBox>("ComboBox1");
  Edit1 = Find<QLineEdit>("Edit1");
  Edit2 = Find<QLineEdit>("Edit2");
  Edit3 = Find<QLineEdit>("Edit3");
  Edit4 = Find<QLineEdit>("Edit4");
  RadioButton1 = Find<QRadioButton>("RadioButton1");
  RadioButton2 = Find<QRadioButton>("RadioButton2");
  BitBtn1 = Find<QPushButton>("BitBtn1");
  Button1 = Find<QPushButton>("Button1");
  Button2 = Find<QPushButton>("Button2");

  for (const engine::PlanRow& row : engine::PlanTable) ComboBox1->addItem(FromUtf8(row.text));
  ComboBox1->setCurrentIndex(-1);
  ComboBox1->setFocus();
  ConnectHandlers();
}

void TForm1::ConnectHandlers() {
  // activated: every pick by the user, the same row again and each row passed with the arrows.
  connect(ComboBox1, &QComboBox::activated, this, Guarded([this] { ComboBox1Change(); }));
  connect(BitBtn1, &QPushButton::clicked, this, Guarded([this] { BitBtn1Click(); }));
  connect(Button1, &QPushButton::clicked, this, Guarded([this] { Button1Click(); }));
  connect(Button2, &QPushButton::clicked, this, Guarded([this] { Button2Click(); }));
  // No room for a button: printing is reached by its shortcut alone.
  connect(new QShortcut(QKeySequence::Print, this), &QShortcut::activated, this,
          Guarded([this] { PrintShortcut(); }));
  for (QLineEdit* edit : {Edit1, Edit2, Edit3, Edit4}) {
    connect(edit, &QLineEdit::textChanged, this, Guarded([this] { UsageChanged(); }));
  }
  for (QRadioButton* radio : findChildren<QRadioButton*>()) {
    connect(radio, &QRadioButton::toggled, this, Guarded([this, radio] {
              if (radio->isChecked()) UsageChanged();
            }));
  }
  for (QLineEdit* edit : {Edit1, Edit2, Edit3, Edit4}) edit->installEventFilter(this);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut && LeavesTheField(*static_cast<QFocusEvent*>(event))) {
    static constexpr std::pair<QLineEdit * TForm1::*, void (TForm1::*)()> kExitHandlers[] = {
        {&TForm1::Edit1, &TForm1::Edit1Exit},
        {&TForm1::Edit2, &TForm1::Edit2Exit},
        {&TForm1::Edit3, &TForm1::Edit3Exit},
        {&TForm1::Edit4, &TForm1::Edit4Exit},
    };
    for (const auto& [edit, handler] : kExitHandlers) {
      if (watched == this->*edit) Guard([this, handler] { (this->*handler)(); });
    }
  }
  return TForm::eventFilter(watched, event);
}

engine::WindowSeams TForm1::Seams() { return {*Application, *this, Application->Separators()}; }

std::string TForm1::EntryText(engine::Entry entry) const {
  return Find<QLineEdit>(engine::ControlName(entry))->text().toStdString();
}

bool TForm1::IsChecked(engine::UnitButton button) const {
  return (button == engine::UnitButton::RadioButton1 ? RadioButton1 : RadioButton2)->isChecked();
}

void TForm1::SetLabelText(engine::ValueLabel label, std::string_view text) {
  Find<AutoSizeLabel>(engine::ControlName(label))->SetCaption(FromUtf8(text));
}

void TForm1::ComboBox1Change() {
  calculator::SelectPlan(ComboBox1->currentIndex(), Seams());
  explanations_.RatesShown();
  UsageChanged();
}

// The explanations take what the calculation wrote, also when it stops by throwing.
void TForm1::BitBtn1Click() {
  try {
    explanations_.Calculated(calculator::Calculate(Seams()));
  } catch (const calculator::FloatingPointOverflow& overflow) {
    explanations_.Calculated(overflow.Outcome());
    throw;
  }
}

void TForm1::Button1Click() {
  Form2->show();
  Form2->raise();
  Form2->activateWindow();
}

void TForm1::Button2Click() {
  ComparisonWindow& comparison = Comparison();
  comparison.Follow(ReadEntries());
  comparison.Open();
}

void TForm1::OpenPlanFile(const QString& path) {
  Button2Click();
  Comparison().OpenPlanFile(path);
}

void TForm1::PrintShortcut() { Comparison().PreviewEstimate(ReadEntries()); }

ComparisonWindow& TForm1::Comparison() {
  if (!Form3) Form3.reset(LoadComparisonMaker()(*this));
  return *Form3;
}

void TForm1::UsageChanged() {
  const engine::EntriesRead now = ReadEntries();
  explanations_.Follow(now);
  if (Form3 && Form3->Window().isVisible()) Form3->Follow(now);
}

engine::EntriesRead TForm1::ReadEntries() const {
  return engine::ReadEntries(engine::Typed(*this), calculator::CurrentPlan,
                             Application->Separators());
}

void TForm1::ChoosePlan(int row) {
  ComboBox1->setCurrentIndex(row);
  Guard([this] { ComboBox1Change(); });
}

void TForm1::Edit1Exit() { RefillEmpty(*Edit1); }
void TForm1::Edit2Exit() { RefillEmpty(*Edit2); }
void TForm1::Edit3Exit() { RefillEmpty(*Edit3); }
void TForm1::Edit4Exit() { RefillEmpty(*Edit4); }

// Enter anywhere but on a push button (which takes it itself) presses the
// default button, without moving the focus.
void TForm1::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    BitBtn1->click();
    return;
  }
  QWidget::keyPressEvent(event);
}

// Closing the main window ends the program, once the comparison module,
// which may hold the user's work, agrees.
void TForm1::closeEvent(QCloseEvent* event) {
  bool mayQuit = false;
  Guard([&] { mayQuit = !Form3 || Form3->MayQuit(); });
  if (!mayQuit) return event->ignore();
  QWidget::closeEvent(event);
  Application->Terminate();
}

}  // namespace ui
