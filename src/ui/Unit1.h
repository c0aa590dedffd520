// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window: the whole calculator on screen.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <memory>

#include "engine/fee/window_seams.h"
#include "ui/comparison_host.h"
#include "ui/figure_explanations.h"
#include "ui/flat_style.h"
#include "ui/kit/form.h"

namespace ui {

class TForm1 : public TForm, public engine::MainWindowFields, public ComparisonHost {
 public:
  TForm1();

  static const FormSpec& Spec();
  static const FlatLookSettings& FlatLook();

  // engine::MainWindowFields
  std::string EntryText(engine::Entry entry) const override;
  bool IsChecked(engine::UnitButton button) const override;
  void SetLabelText(engine::ValueLabel label, std::string_view text) override;

  // ComparisonHost
  void ChoosePlan(int row) override;

  // Handlers.
  void ComboBox1Change();
  void BitBtn1Click();
  void Button1Click();
  void Button2Click();
  void PrintShortcut();
  // A plan file given to the program: the comparison shows with its plans.
  void OpenPlanFile(const QString& path);
  void Edit1Exit();
  void Edit2Exit();
  void Edit3Exit();
  void Edit4Exit();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  // Runs an entry field's Exit handler when the focus leaves it.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  engine::WindowSeams Seams();
  // The comparison window, its module loaded the first time it is asked for.
  ComparisonWindow& Comparison();
  void ConnectHandlers();
  // The entries, the unit or the plan changed: they are read once, and the
  // explanations and the comparison, while it shows, follow what was read.
  void UsageChanged();
  engine::EntriesRead ReadEntries() const;

  FlatStyle* XPMenu1;  // owned by the application, whose style it is
  QComboBox* ComboBox1;
  QLineEdit* Edit1;
  QLineEdit* Edit2;
  QLineEdit* Edit3;
  QLineEdit* Edit4;
  QRadioButton* RadioButton1;
  QRadioButton* RadioButton2;
  QPushButton* BitBtn1;
  QPushButton* Button1;
  QPushButton* Button2;
  std::unique_ptr<ComparisonWindow> Form3;  // made the first time it is asked for
  FigureExplanations explanations_;
};

extern TForm1* Form1;

}  // namespace ui
