// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The year's window driven as a person would: opened from the comparison
// window's button, months typed cell by cell, a block pasted with Ctrl+V, a
// file dialog answered by typing a path; and its tables read as they show.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "comparison/linked_comparison.h"
#include "ui/comparison/year/Unit4.h"
#include "window_driver.h"

using ui::YearModel;

// Example 1: the two 플러스 plans share the months (MB).
inline const QStringList kFirstTalk{"40", "35", "90", "60", "30", "45",
                                    "80", "50", "40", "70", "30", "55"};
inline const QStringList kFirstData{"2", "8", "1", "3", "5", "2", "10", "6", "1", "4", "2", "7"};

// Each plan's row of Example 1, worked out by hand: the list text, the sum,
// the average month, the months it is cheapest in, its note.
inline QList<QStringList> FirstExamplePlans() {
  return {
      Utf8List({"[데이터 중심] Data 슬림형", "490,422.00원", "40,868.50원", "0개월", ""}),
      Utf8List({"[데이터 중심] Data 라이트", "431,986.80원", "35,998.90원", "0개월", ""}),
      Utf8List({"[데이터 중심] Data 레귤러", "507,750.00원", "42,312.50원", "0개월", ""}),
      Utf8List(
          {"[데이터 음성 혼합형] Data 라이트 플러스", "351,537.60원", "29,294.80원", "6개월", ""}),
      Utf8List({"[데이터 음성 혼합형] Data 레귤러 플러스", "340,398.00원", "28,366.50원", "6개월",
                "최저"}),
      Utf8List({"[데이터 음성 혼합형] Data 프리미엄", "571,500.00원", "47,625.00원", "0개월", ""})};
}

// The year's window, once opened; otherwise null.
inline ui::TForm4* Year() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (auto* year = dynamic_cast<ui::TForm4*>(window)) return year;
  }
  return nullptr;
}

template <typename Control>
Control* YearControl(const char* name) {
  return Year()->findChild<Control*>(QString::fromLatin1(name));
}
inline QTableView* Months() { return YearControl<QTableView>("Months"); }
inline QTableView* Plans() { return YearControl<QTableView>("Plans"); }
inline QLabel* YearSentence() { return YearControl<QLabel>("Sentence"); }
inline QLabel* YearStatus() { return YearControl<QLabel>("Status"); }
inline QCheckBox* YearVatBox() { return YearControl<QCheckBox>("VatBox"); }

// The title as the window manager shows it: "[*]" made "*" while the months
// are not saved, and gone once they are.
inline QString ShownTitle() { return Year()->windowHandle()->title(); }

inline QModelIndex MonthCell(int month, int column) {
  return Months()->model()->index(month, column);
}

// What each cell of a table shows, row by row.
inline QList<QStringList> Rows(const QTableView* table) {
  QList<QStringList> rows;
  for (int row = 0; row < table->model()->rowCount(); ++row) {
    QStringList cells;
    for (int column = 0; column < table->model()->columnCount(); ++column) {
      cells << table->model()->index(row, column).data().toString();
    }
    rows << cells;
  }
  return rows;
}

// The months' cells of one column, January first.
inline QStringList MonthColumn(int column) {
  QStringList cells;
  for (int month = 0; month < 12; ++month) cells << MonthCell(month, column).data().toString();
  return cells;
}

// Opens the comparison with 요금제 비교, then the year's window with its
// 1년 비교… button, and puts the year back as it first opens for what the
// main window holds: no file, nothing to save, VAT off, the focus on
// January's talk time. The window is made the first time only.
inline void OpenYearAfresh() {
  if (Comparison() == nullptr || !Comparison()->isVisible()) {
    QTest::mouseClick(Button("Button2"), Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowExposed(Comparison()));
  }
  auto* vat = Comparison()->findChild<QCheckBox*>("VatBox");
  if (vat->isChecked()) QTest::mouseClick(vat, Qt::LeftButton);
  QTest::mouseClick(Comparison()->findChild<QPushButton*>("YearButton"), Qt::LeftButton);
  QVERIFY(Year() != nullptr);
  Year()->StartFrom(Comparison()->Model().Input());
  Months()->setCurrentIndex(MonthCell(0, YearModel::Talk));
  Months()->setFocus();
  QVERIFY(QTest::qWaitForWindowActive(Year()));
}

// The unit of the whole table, chosen by keys in its list.
inline void ChooseUnit(const char* word) {
  auto* box = YearControl<QComboBox>("UnitBox");
  box->setFocus();
  QTest::keyClick(box, Qt::Key_Home);
  while (box->currentText() != QString::fromUtf8(word)) QTest::keyClick(box, Qt::Key_Down);
}

// Types `text` key by key wherever the focus is: the first key on a cell
// opens it for editing, and the rest go to the open cell.
inline void TypeKeys(const QString& text) {
  for (QChar key : text) QTest::keyClick(QApplication::focusWidget(), key.toLatin1());
}

// From January's talk time, each month's two cells typed in turn, Tab after
// each; an empty text empties its cell (F2, select all, Delete).
inline void TypeMonths(const QStringList& talk, const QStringList& data) {
  Months()->setFocus();
  Months()->setCurrentIndex(MonthCell(0, YearModel::Talk));
  for (qsizetype month = 0; month < talk.size(); ++month) {
    for (const QString& text : {talk[month], data[month]}) {
      if (text.isEmpty()) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
      } else {
        TypeKeys(text);
      }
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
  }
}

// Enter in an open cell: the cell keeps its text once the key is handled,
// and the table has the focus back.
inline void KeepCellByEnter() {
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Months()));
}

// One cell typed afresh, Enter after it; an empty text empties it.
inline void RetypeCell(int month, int column, const QString& text) {
  Months()->setFocus();
  Months()->setCurrentIndex(MonthCell(month, column));
  QTest::keyClick(Months(), Qt::Key_F2);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
  if (text.isEmpty()) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
  } else {
    TypeKeys(text);
  }
  KeepCellByEnter();
}

// `block` on the clipboard, then Ctrl+V on the months' cell given.
inline void PasteIntoMonths(const QString& block, int month, int column) {
  QApplication::clipboard()->setText(block);
  Months()->setFocus();
  Months()->setCurrentIndex(MonthCell(month, column));
  QTest::keyClick(Months(), Qt::Key_V, Qt::ControlModifier);
}

// Two columns of a spreadsheet, one line per month, as it copies them.
inline QString Block(const QStringList& talk, const QStringList& data) {
  QString block;
  for (qsizetype month = 0; month < talk.size(); ++month) {
    block += talk[month] + u'\t' + data[month] + QStringLiteral("\r\n");
  }
  return block;
}

// Types `text` into `widget` as a person would: ASCII key by key, anything
// else as an input method commits it (Hangul, as a Korean one does).
inline void TypeInto(QWidget* widget, const QString& text) {
  for (QChar character : text) {
    if (character.unicode() < 0x80) {
      QTest::keyClick(widget, character.toLatin1());
    } else {
      QInputMethodEvent commit;
      commit.setCommitString(QString(character));
      QApplication::sendEvent(widget, &commit);
    }
  }
}

// Answers the next file dialog as a person would, once it is the active
// window: `path` typed into its name field, then Enter.
class FileDialogAnswer {
 public:
  explicit FileDialogAnswer(QString path) : path_(std::move(path)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { Answer(); });
    timer_.start(10);
  }
  // The title of the dialog answered, or "" when none came.
  QString Title() const { return title_; }
  // The folder the dialog showed when it came.
  QString Folder() const { return folder_; }

 private:
  void Answer() {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr || !dialog->isActiveWindow()) return;
    timer_.stop();
    title_ = dialog->windowTitle();
    folder_ = dialog->directory().absolutePath();
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
    TypeInto(name, path_);
    QTest::keyClick(name, Qt::Key_Return);
  }

  QString path_;
  QString title_;
  QString folder_;
  QTimer timer_;
};
