// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The base of the comparison module's test programs: the comparison window
// linked in and the main window shown; each test function starts from the
// windows as start-up leaves them, the comparison, once made, back to the
// choices it first opens with. A class with more to set up calls these first.
#include <QTest>

#include "comparison/linked_comparison.h"
#include "ui_test_main.h"
#include "window_driver.h"

class ComparisonTest : public MainWindowTest {
  Q_OBJECT

 protected slots:
  void initTestCase() {
    LinkTheComparisonWindowIn();
    QVERIFY(ShowMainWindow());
  }
  void init() {
    MainWindowTest::init();
    ResetComparison();
  }

 protected:
  // 요금제 비교 clicked: true once the comparison shows, active.
  static bool OpenComparisonByItsButton() {
    QTest::mouseClick(Button("Button2"), Qt::LeftButton);
    return Comparison() != nullptr && QTest::qWaitForWindowActive(Comparison());
  }
};
