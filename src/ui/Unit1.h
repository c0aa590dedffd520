#pragma once
// The main window: the whole calculator on screen.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "engine/window_seams.h"
#include "ui/flat_style.h"
#include "ui/form.h"

namespace ui {

class TForm1 : public TForm, public engine::MainWindowFields {
 public:
  TForm1();
  ~TForm1() override;

  static const FormSpec& Spec();
  static const FlatLookSettings& FlatLook();

  // engine::MainWindowFields
  std::string EntryText(engine::Entry entry) const override;
  bool IsChecked(engine::UnitButton button) const override;
  void SetLabelText(engine::ValueLabel label, std::string_view text) override;

  // Handlers.
  void ComboBox1Change();
  void BitBtn1Click();
  void Button1Click();
  void Edit1Exit();
  void Edit2Exit();
  void Edit3Exit();
  void Edit4Exit();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  engine::WindowSeams Seams();
  void ConnectHandlers();
  // Runs the Exit handler of the entry field that had the focus in this
  // window when another control of it takes the focus.
  void FocusMoved(QWidget* to);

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
  QWidget* focused_ = nullptr;  // the control of this window that had the focus last
  QMetaObject::Connection focusWatch_;
};

extern TForm1* Form1;

}  // namespace ui
