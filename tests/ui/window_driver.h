// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Drives the main window as a person would, for every window test program:
// its controls found by name, their texts read as UTF-8 is written, fields
// retyped, a plan chosen by keys or by clicking its row, the worked example
// typed, 계산 pressed, and where a window centred on its screen lies.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <array>
#include <initializer_list>
#include <string_view>

#include "../expected_texts.h"
#include "calculator/select_plan.h"
#include "engine/fee/rate_plan.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/kit/auto_size_label.h"

// UTF-8, as the tests write their texts, in Qt's UTF-16.
inline QString Utf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline QStringList Utf8List(std::initializer_list<std::string_view> texts) {
  QStringList list;
  for (std::string_view text : texts) list << Utf8(text);
  return list;
}

template <std::size_t N>
QStringList Utf8List(const std::array<std::string_view, N>& texts) {
  QStringList list;
  for (std::string_view text : texts) list << Utf8(text);
  return list;
}

// The main window's controls by name.
inline QLineEdit* Field(std::string_view name) { return ui::Form1->Find<QLineEdit>(name); }
inline QLabel* Label(std::string_view name) { return ui::Form1->Find<QLabel>(name); }
inline QPushButton* Button(std::string_view name) { return ui::Form1->Find<QPushButton>(name); }
inline QRadioButton* Radio(std::string_view name) { return ui::Form1->Find<QRadioButton>(name); }
inline QComboBox* PlanList() { return ui::Form1->Find<QComboBox>("ComboBox1"); }

inline QString LabelText(std::string_view name) { return Label(name)->text(); }

template <std::size_t N>
QStringList LabelTexts(const std::array<std::string_view, N>& names) {
  QStringList texts;
  for (std::string_view name : names) texts << LabelText(name);
  return texts;
}
inline QStringList SummaryTexts() { return LabelTexts(expected::kSummaryLabels); }
inline QStringList DetailTexts() { return LabelTexts(expected::kDetailLabels); }

// Puts the main window back as start-up leaves it: no plan, the entries'
// first texts, packets, the first texts in every value label, the focus on
// the plan list, the about window hidden. Each test function starts here,
// so that any one can run by itself.
inline void ResetMainWindow() {
  ui::Form2->hide();
  ui::Form1->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(ui::Form1));
  calculator::CurrentPlan = {};
  PlanList()->setCurrentIndex(-1);
  const std::pair<const char*, const char*> entries[] = {
      {"Edit1", "0"}, {"Edit2", "00"}, {"Edit3", "00"}, {"Edit4", "0"}};
  for (const auto& [name, text] : entries) Field(name)->setText(QString::fromLatin1(text));
  Radio("RadioButton1")->setChecked(true);
  auto setCaptions = [](const auto& names, const auto& texts) {
    for (std::size_t i = 0; i < names.size(); ++i) {
      ui::Form1->Find<ui::AutoSizeLabel>(names[i])->SetCaption(Utf8(texts[i]));
    }
  };
  setCaptions(expected::kSummaryLabels, expected::kInitialSummary);
  setCaptions(expected::kDetailLabels, expected::kInitialDetail);
  PlanList()->setFocus();
}

// Types into a field the way a person replaces its text: click, select all, type.
inline void Retype(QLineEdit* edit, const QString& text) {
  QTest::mouseClick(edit, Qt::LeftButton);
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
  if (text.isEmpty()) {
    QTest::keyClick(edit, Qt::Key_Delete);
  } else {
    QTest::keyClicks(edit, text);
  }
}

// Chooses list row `row` with the arrow keys from the nearer end, leaving
// the focus on the list. Rows below the separator come up from the end, so
// that only choosing the separator itself passes it.
inline void ChoosePlanByKeys(int row) {
  QComboBox* list = PlanList();
  list->setFocus();
  const int last = list->count() - 1;
  const bool fromTop = row < last / 2;
  QTest::keyClick(list, fromTop ? Qt::Key_Home : Qt::Key_End);
  for (int step = 0; step < (fromTop ? row : last - row); ++step) {
    QTest::keyClick(list, fromTop ? Qt::Key_Down : Qt::Key_Up);
  }
  QCOMPARE(list->currentIndex(), row);
}

// Opens the list with the mouse and picks a row. The list ignores a release
// that comes quicker than a double click after it opened, as a drag-select.
inline void ClickPlanRow(int row) {
  QComboBox* list = PlanList();
  QTest::mouseClick(list, Qt::LeftButton);
  QAbstractItemView* view = list->view();
  QVERIFY(QTest::qWaitForWindowExposed(view->window()));
  QTest::qWait(QApplication::doubleClickInterval() + 50);
  const QRect rowRect = view->visualRect(view->model()->index(row, 0));
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rowRect.center());
}

// The usage from the plan list on by keys only: Tab into each field in turn
// (hours, minutes, seconds, data amount), select all, type. The focus ends
// in the data field.
inline void TypeEntries(const QStringList& texts) {
  const char* const names[] = {"Edit1", "Edit2", "Edit3", "Edit4"};
  QCOMPARE(texts.size(), std::size(names));
  for (qsizetype i = 0; i < texts.size(); ++i) {
    QTest::keyClick(ui::Form1->focusWidget(), Qt::Key_Tab);
    QCOMPARE(ui::Form1->focusWidget(), Field(names[i]));
    QTest::keyClick(Field(names[i]), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(Field(names[i]), texts[i]);
  }
}

// The worked example's usage: half an hour and 20,000 packets (the unit as
// the reset leaves it).
inline void TypeTheWorkedEntries() {
  QVERIFY2(Radio("RadioButton1")->isChecked(), "the worked example counts packets");
  TypeEntries({"0", "30", "0", "20000"});
}

// The worked example by keys: Data 라이트 (list row 1), then its usage.
inline void TypeTheWorkedExample() {
  ChoosePlanByKeys(1);
  TypeTheWorkedEntries();
}

// 계산 by key: Enter on the main window's focused control presses its default button.
inline void PressEnter() { QTest::keyClick(ui::Form1->focusWidget(), Qt::Key_Return); }
inline void ClickCalculate() { QTest::mouseClick(Button("BitBtn1"), Qt::LeftButton); }

// Where a window centred on its screen by its outer size lies.
inline QPoint CentredOnScreen(const QWidget* window) {
  const QRect desktop = window->screen()->geometry();
  const QSize outer = window->frameGeometry().size();
  return {(desktop.width() - outer.width()) / 2, (desktop.height() - outer.height()) / 2};
}
