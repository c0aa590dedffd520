// SPDX-License-Identifier: GPL-3.0-or-later
// The control-table builder refuses a table it cannot build as drawn.
#include <QTest>
#include <stdexcept>

#include "ui/kit/control_table.h"

// Feeds ui::BuildControls rows with one fault apiece and expects std::logic_error, so a bad table
// stops the build instead of yielding a wrong window.
class ControlTableTest : public QObject {
  Q_OBJECT

 private slots:
  void builderFailsLoudly_data() {
    QTest::addColumn<int>("row");
    QTest::addRow("a parent built after the row") << 0;
    QTest::addRow("a describing label that is not there") << 1;
    QTest::addRow("a kind it does not know") << 2;
  }

  void builderFailsLoudly() {
    using K = ui::ControlKind;
    QFETCH(int, row);
    // The data rows' numbers index this array, so keep both in the same order.
    const ui::ControlSpec faulty[] = {
        {.kind = K::Label, .name = "orphan", .parent = "PanelX", .text = "?"},
        {.kind = K::Label, .name = "value", .text = "0원", .describedBy = "LabelX"},
        {.kind = static_cast<K>(99), .name = "stranger"},
    };
    QWidget scratch;
    // Passes a span of one row, so that another row's fault cannot cause the exception.
    QVERIFY_THROWS_EXCEPTION(std::logic_error,
                             ui::BuildControls(scratch, std::span(faulty + row, 1)));
  }
};

QTEST_MAIN(ControlTableTest)
#include "control_table_test.moc"
