// SPDX-License-Identifier: GPL-3.0-or-later
// The plan window, opened from the comparison by Alt+E, driven as a person
// would: the six listed read only and copied, plans of each shape typed key
// by key into the form, a field that does not read marked with its reason
// while the plan stays as it was, the file saved through the real dialog
// and opened back, and quitting with changes unsaved asking first.
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QRadioButton>
#include <QTemporaryDir>

#include "alt_letters.h"
#include "comparison/comparison_test.h"
#include "comparison/year/year_driver.h"
#include "engine/plans/plan_fee.h"
#include "engine/plans/plan_file_reader.h"
#include "ui/comparison/plans/plan_document.h"
#include "ui/comparison/plans/plan_window.h"

using ui::PlanListModel;

namespace {

// Drives the plan window by key and mouse events and checks the result in four places: the
// window's list, the document owned by the comparison, the comparison's table and the year's
// window. The helpers look controls up by object name on each call, so they need the window to
// have been opened first. The same window and document serve all the functions, so init closes the
// document before a function runs, and what a function types starts again at list row 6, after the
// six built-in plans. That row is position 0 in the document's file; row 7 is position 1.
ui::TPlanWindow* PlanWindow() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (auto* plans = dynamic_cast<ui::TPlanWindow*>(window)) return plans;
  }
  return nullptr;
}

// The document belongs to the comparison window, so Comparison() must not be null here; init tests
// for that before it calls Close.
ui::PlanDocument& Document() { return Comparison()->Plans(); }

// Stops the whole run when the name is not found, because QVERIFY returns without a value and so
// cannot be used in a function that returns a pointer. When several controls share a name, as the
// discount rows' do, this gives one of them; the others are reached by index through findChildren.
template <typename Control>
Control* PlanControl(const char* name) {
  auto* control = PlanWindow()->findChild<Control*>(QString::fromLatin1(name));
  if (control == nullptr) qFatal("no control %s", name);
  return control;
}

QTableView* List() { return PlanControl<QTableView>("PlanList"); }

// Reads the model's display text, not the painted cell. After the file is closed, row 6 no longer
// exists and an empty string is expected.
QString Cell(int row, int column) { return List()->model()->index(row, column).data().toString(); }

// `number` with the user's decimal separator, as a person types it.
QString Typed(const char* number) {
  // Where the decimal separator is a comma, "1.98" is typed as "1,98"; with a fixed point the
  // field could fail to read under such a locale.
  return QString::fromLatin1(number).replace(
      u'.', Utf8(Comparison()->Model().Separators().decimal.c_str()));
}

void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

// A field's text replaced as a person does it: select all, then the keys.
void TypeField(const char* name, const QString& text) {
  auto* edit = PlanControl<QLineEdit>(name);
  edit->setFocus();
  // Clearing comes before the typing, so an empty `text` leaves the field empty, which the "empty"
  // row of the unreadable fields relies on.
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(edit, Qt::Key_Delete);
  TypeInto(edit, text);
}

void ChooseInBox(const char* name, const QString& text) {
  auto* box = PlanControl<QComboBox>(name);
  box->setFocus();
  // Home goes to the first entry, so stepping down passes through the whole list. `text` must be
  // one of the entries exactly as shown, since the loop ends on a match alone.
  QTest::keyClick(box, Qt::Key_Home);
  while (box->currentText() != text) QTest::keyClick(box, Qt::Key_Down);
}

// The plan of the file at `position`, as the document gives it to every window.
const engine::Plan& DocumentPlan(std::size_t position) {
  // A reference into the document's file: it needs a file to be there, and a plan wanted after
  // Close must be copied first. An index past the end throws.
  return Document().File()->plans.at(position);
}

double TotalFor(const engine::Plan& plan, double minutes, double megabytes) {
  return engine::PlanFee(plan, {0, minutes, 0, megabytes, engine::DataUnit::Megabytes}).total;
}

// The question as Boxes().Take() reports it. Quitting and replacing the file ask the same one, so
// both tests compare with this.
QString QuitQuestion() {
  return Describe(QMessageBox::Question, Utf8("요금제 목록"),
                  Utf8("요금제를 바꾼 뒤 저장하지 않았습니다.\n저장할까요?"));
}

// 새 요금제, then its name and monthly fee typed.
void NewPlan(const QString& name, const QString& fee) {
  // The new plan becomes the current one, so the two fields typed next belong to it.
  Click(PlanControl<QPushButton>("NewButton"));
  TypeField("PlanName", name);
  TypeField("MonthlyFee", fee);
}

}  // namespace

// Qt Test runs the private slots, calling init before each function and again before each of its
// data rows. The slots initTestCase and init hide the base's of the same name, so each has to call
// the base's itself.
class PlanWindowTest : public ComparisonTest {
  Q_OBJECT

 private slots:
  void initTestCase() {
    ComparisonTest::initTestCase();
    // The folder lasts for the whole run, so files saved by one row are still there for the next;
    // tests that check a file was written remove it first.
    QVERIFY(folder_.isValid());
  }

  // Each function starts from the comparison showing the six alone and the
  // plan window opened from it by Alt+E, with nothing to save.
  void init() {
    // What the plan window holds let go without a question, before the
    // base closes the file.
    if (Comparison() != nullptr) Document().Close();
    ComparisonTest::init();
    // The comparison may still be showing from the function before, in which case it is used as it
    // is.
    if (Comparison() == nullptr || !Comparison()->isVisible()) QVERIFY(OpenComparisonByItsButton());
    // Alt+E is a shortcut of the comparison, so that window has to be active before the key is
    // sent.
    QVERIFY(QTest::qWaitForWindowActive(Comparison()));
    QTest::keyClick(Comparison(), Qt::Key_E, Qt::AltModifier);  // a click shown for a moment
    // The shortcut's click takes effect a moment later, so the window is waited for instead of
    // being checked once.
    QTRY_VERIFY(PlanWindow() != nullptr && PlanWindow()->isActiveWindow());
    QVERIFY(!PlanWindow()->Modified());
  }

  // Besides the list's texts, this checks that no two captions in either window share an Alt
  // letter, and that neither selecting a built-in plan nor typing at its fields changes anything.
  void theSixAreListedReadOnly() {
    QCOMPARE(CaptionsSharingAltLetters(*PlanWindow()), QStringList());
    QCOMPARE(CaptionsSharingAltLetters(*Comparison()), QStringList());
    QCOMPARE(List()->accessibleName(), Utf8("요금제 목록"));
    QCOMPARE(List()->model()->rowCount(), 6);
    for (int row = 0; row < 6; ++row) QCOMPARE(Cell(row, PlanListModel::Kind), Utf8("기본 요금제"));
    QCOMPARE(Cell(1, PlanListModel::Name), Utf8("Data 라이트"));
    QCOMPARE(Cell(1, PlanListModel::MonthlyFee), Utf8("15,000원"));
    QCOMPARE(Cell(1, PlanListModel::Data), Utf8("15,000 패킷"));
    QCOMPARE(Cell(1, PlanListModel::Beyond), Utf8("통화 6.5원/초, 데이터 1.2원/패킷"));
    List()->setCurrentIndex(List()->model()->index(1, 0));
    for (const char* field : {"PlanName", "MonthlyFee", "PricePerSecond", "Price"}) {
      QVERIFY2(!PlanControl<QLineEdit>(field)->isEnabled(), field);
    }
    QVERIFY(!PlanControl<QPushButton>("DeleteButton")->isEnabled());
    // The keys go straight to the disabled field; the fee in the list must stay as it was.
    TypeInto(PlanControl<QLineEdit>("MonthlyFee"), QStringLiteral("1"));
    QCOMPARE(Cell(1, PlanListModel::MonthlyFee), Utf8("15,000원"));
    // With the six alone there is no file at all, so File() is null, not a file with no plans in
    // it.
    QVERIFY(Document().File() == nullptr);
    QVERIFY(!PlanWindow()->Modified());
  }

  // A copy of one of the six is a file plan with its figures: it costs the same.
  void aCopyOfABuiltInPlanCostsTheSame() {
    // Row 3 is Data 라이트 플러스. Its copy goes to the end of the list, row 6, and becomes the current
    // plan, with its fields open for editing.
    List()->setCurrentIndex(List()->model()->index(3, 0));
    Click(PlanControl<QPushButton>("CopyButton"));
    QCOMPARE(List()->model()->rowCount(), 7);
    QCOMPARE(List()->currentIndex().row(), 6);
    QCOMPARE(Cell(6, PlanListModel::Kind), Utf8("파일"));
    QCOMPARE(Cell(6, PlanListModel::Name), Utf8("Data 라이트 플러스 사본"));
    QCOMPARE(Cell(6, PlanListModel::Group), Utf8("데이터 음성 혼합형"));
    QVERIFY(PlanControl<QLineEdit>("MonthlyFee")->isEnabled());
    const engine::Plan builtIn = engine::BuiltInPlans()[3];
    // Both plans go through the engine with the same 30 minutes and 3 MB, so a term lost in
    // copying that matters at that usage shows as a different total.
    QCOMPARE(TotalFor(DocumentPlan(0), 30, 3), TotalFor(builtIn, 30, 3));
    QVERIFY(PlanWindow()->Modified());
    QVERIFY(PlanWindow()->isWindowModified());
  }

  void plansOfEachShapeTypedByKeys_data() {
    QTest::addColumn<QString>("shape");
    QTest::addColumn<QString>("data");             // the 기본 데이터 column
    QTest::addColumn<QString>("beyond");           // the 넘으면 column
    QTest::addColumn<double>("atTwoGb");           // the total at 200 minutes and 2,048 MB
    QTest::addColumn<QString>("comparisonTotal");  // for the main window's usage, none
    QTest::addColumn<QString>("yearSum");          // the same twelve months
    // 33,000 less 25% is 24,750. Talk is unlimited and 2,048 MB is within the 7 GB, so usage adds
    // nothing, and twelve months come to 297,000.
    QTest::addRow("slowed") << "slowed" << Utf8("7 GB, 넘으면 1 Mbps") << Utf8("없음") << 24750.0
                            << Utf8("24,750.00원") << Utf8("297,000.00원");
    // The fee is 9,900 - 2,475 (25%) - 1,000 = 6,425, or 77,100 over twelve months. Of 200 minutes
    // 100 are included, so talk adds 100 * 60 * 1.98 = 11,880. The data past 1 GB would cost more
    // than the cap and so adds 19,800, making 38,105 in all.
    QTest::addRow("capped per packet")
        << "capped" << Utf8("1 GB") << Utf8("통화 1.98원/초, 데이터 0.011원/패킷 (상한 19,800원)")
        << 9900 - 2475 - 1000 + 100 * 60 * 1.98 + 19800.0 << Utf8("6,425.00원")
        << Utf8("77,100.00원");
    // 2,048 MB less the 500 included leaves 1,548 MB at 22.528 each, about 34,873 on top of the
    // 20,000. With no usage the fee stands alone, 240,000 for the year.
    QTest::addRow("per MB") << "perMegabyte" << Utf8("500 MB") << Utf8("데이터 22.528원/MB")
                            << 20000 + 1548 * 22.528 << Utf8("20,000.00원") << Utf8("240,000.00원");
  }

  // Each shape typed as a person types it; the list, the document and the
  // form's own figures take it as soon as it reads.
  void plansOfEachShapeTypedByKeys() {
    QFETCH(QString, shape);
    QFETCH(QString, data);
    QFETCH(QString, beyond);
    QFETCH(double, atTwoGb);
    QFETCH(QString, comparisonTotal);
    QFETCH(QString, yearSum);
    if (shape == u"slowed") {
      NewPlan(QStringLiteral("LTE 7GB+"), QStringLiteral("33000"));
      Click(PlanControl<QRadioButton>("TalkUnlimited"));
      Click(PlanControl<QRadioButton>("DataLimited"));
      TypeField("Included", QStringLiteral("7"));
      ChooseInBox("QuotaUnit", QStringLiteral("GB"));
      Click(PlanControl<QRadioButton>("Slow"));
      TypeField("SlowSpeed", QStringLiteral("1"));
      ChooseInBox("SpeedUnit", QStringLiteral("Mbps"));
      Click(PlanControl<QPushButton>("AddDiscount"));
      // Adding a discount leaves the focus in the new row, so its name is typed wherever the focus
      // is.
      TypeInto(QApplication::focusWidget(), Utf8("선택약정"));
      // The pointer is taken before the typing and read after it, so the discount's row must
      // outlive the edits: a form that rebuilt its rows at each key would fail here.
      auto* value = PlanWindow()->findChildren<QLineEdit*>("DiscountValue").at(0);
      TypeField("DiscountValue", QStringLiteral("25"));
      QCOMPARE(value->text(), QStringLiteral("25"));
    } else if (shape == u"capped") {
      NewPlan(Utf8("알뜰 1GB"), QStringLiteral("9900"));
      TypeField("PlanGroup", Utf8("알뜰폰"));
      Click(PlanControl<QRadioButton>("TalkPriced"));
      TypeField("IncludedMinutes", QStringLiteral("100"));
      TypeField("PricePerSecond", Typed("1.98"));
      Click(PlanControl<QRadioButton>("DataLimited"));
      TypeField("Included", QStringLiteral("1"));
      ChooseInBox("QuotaUnit", QStringLiteral("GB"));
      TypeField("Price", Typed("0.011"));
      TypeField("Cap", QStringLiteral("19800"));
      Click(PlanControl<QPushButton>("AddDiscount"));
      TypeInto(QApplication::focusWidget(), Utf8("선택약정"));
      TypeField("DiscountValue", QStringLiteral("25"));
      Click(PlanControl<QPushButton>("AddDiscount"));
      TypeInto(QApplication::focusWidget(), Utf8("결합"));
      // TypeField would look the name up again and could reach the first discount, so the second
      // is taken by index. Its field starts empty and needs no clearing.
      auto* second = PlanWindow()->findChildren<QLineEdit*>("DiscountValue").at(1);
      second->setFocus();
      TypeInto(second, QStringLiteral("1000"));
      auto* kind = PlanWindow()->findChildren<QComboBox*>("DiscountKind").at(1);
      kind->setFocus();
      // One step down changes the kind from a percentage to an amount in won, so that 1000 takes
      // 1,000 off.
      QTest::keyClick(kind, Qt::Key_Down);
      // An optional discount still counts until it is switched off, which is why the expected
      // 6,425 includes it.
      Click(PlanWindow()->findChildren<QCheckBox*>("DiscountOptional").at(1));
    } else {
      // Talk is left as a new plan has it: the 200 minutes cost nothing and the 넘으면 column speaks
      // of data alone.
      NewPlan(Utf8("데이터 500MB"), QStringLiteral("20000"));
      Click(PlanControl<QRadioButton>("DataLimited"));
      TypeField("Included", QStringLiteral("500"));
      ChooseInBox("QuotaUnit", QStringLiteral("MB"));
      TypeField("Price", Typed("22.528"));
      ChooseInBox("PriceUnit", Utf8("MB당"));
    }
    QCOMPARE(Cell(6, PlanListModel::Data), data);
    QCOMPARE(Cell(6, PlanListModel::Beyond), beyond);
    // The comparison and the year take it at once, and it reads back from its file the same.
    QCOMPARE(ComparisonTable()->model()->rowCount(), 7);
    // Kept to be compared with the same row once the plan has been saved, closed and opened again.
    const QStringList compared = ComparisonRow(6);
    QCOMPARE(compared.value(4), comparisonTotal);
    // QCOMPARE compares doubles approximately, so rounding in the last digits does not fail the
    // row.
    QCOMPARE(TotalFor(DocumentPlan(0), 200, 2048), atTwoGb);
    // The comparison puts the group in brackets before the name, as in "[알뜰폰] 알뜰 1GB", and shows
    // the name alone when there is no group.
    QCOMPARE(compared.value(0), Cell(6, PlanListModel::Group).isEmpty()
                                    ? Cell(6, PlanListModel::Name)
                                    : u'[' + Cell(6, PlanListModel::Group) + QStringLiteral("] ") +
                                          Cell(6, PlanListModel::Name));
    Comparison()->activateWindow();
    Click(Comparison()->findChild<QPushButton*>("YearButton"));
    QVERIFY(Year() != nullptr);
    // The year's window is made once and keeps its months, so it is started afresh from the main
    // window's usage; otherwise the sum could rest on what an earlier row left.
    Year()->StartFrom(Comparison()->Model().Input());
    QCOMPARE(Rows(Plans()).value(6).value(0), compared.value(0));
    QCOMPARE(Rows(Plans()).value(6).value(1), yearSum);
    Year()->hide();
    // The shape is part of the file's name, so the rows do not write over one another's files.
    const QString path = folder_.filePath(shape + QStringLiteral(".pdaplans.toml"));
    QVERIFY(PlanWindow()->SavePlansFile(path));
    // Closing first makes sure that what is compared next came from the file and not from the
    // plans still in memory.
    Document().Close();
    QCOMPARE(Document().Open(path), std::nullopt);
    QCOMPARE(ComparisonRow(6), compared);
    const QString preview = PlanControl<QPlainTextEdit>("Preview")->toPlainText();
    QVERIFY2(preview.startsWith(Utf8("기본료\n")), qPrintable(preview));
  }

  // Each row gives a field, the text typed and the reason expected. The empty row types nothing
  // after the clearing, and the last row gives the second plan the name the first already has.
  void aFieldThatDoesNotReadIsMarkedAndThePlanWaits_data() {
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("reason");
    QTest::addRow("not a number") << QByteArray("MonthlyFee") << Utf8("만원")
                                  << Utf8("숫자로 읽을 수 없습니다.");
    QTest::addRow("negative") << QByteArray("MonthlyFee") << QStringLiteral("-1")
                              << Utf8("0 이상이어야 합니다.");
    QTest::addRow("empty") << QByteArray("MonthlyFee") << QString() << Utf8("비워 둘 수 없습니다.");
    QTest::addRow("a name used twice")
        << QByteArray("PlanName") << Utf8("먼저 것") << Utf8("같은 이름의 요금제가 이미 있습니다.");
  }

  // The reason in the tooltip and the description, a sign in the field; the
  // document keeps the plan as it last read, until the field reads again.
  void aFieldThatDoesNotReadIsMarkedAndThePlanWaits() {
    QFETCH(QByteArray, field);
    QFETCH(QString, typed);
    QFETCH(QString, reason);
    NewPlan(Utf8("먼저 것"), QStringLiteral("1000"));
    // The second plan is the current one, position 1 and list row 7, so the bad text goes into it
    // while the first stays whole.
    NewPlan(Utf8("나중 것"), QStringLiteral("2000"));
    TypeField(field.constData(), typed);
    auto* edit = PlanControl<QLineEdit>(field.constData());
    QCOMPARE(edit->toolTip(), reason);
    QCOMPARE(edit->accessibleDescription(), reason);
    // Typing "-1" passes through an empty field, which is a problem of its own, yet there must be
    // a single mark at the end and not one for each key.
    QCOMPARE(edit->findChildren<QAction*>("ProblemMark").size(), 1);
    // A name is read key by key, so a beginning such as 먼 may be taken on the way to the
    // duplicate. The check is therefore that the names differ, not that the old name is still
    // there.
    QVERIFY(DocumentPlan(1).name != DocumentPlan(0).name);
    QCOMPARE(DocumentPlan(1).terms.monthlyFee, 2000.0);
    QCOMPARE(Cell(7, PlanListModel::MonthlyFee), Utf8("2,000원"));
    // Both fields are typed again, so whichever one the row spoiled reads once more.
    TypeField("PlanName", Utf8("고친 것"));
    TypeField("MonthlyFee", QStringLiteral("2500"));
    QCOMPARE(DocumentPlan(1).terms.monthlyFee, 2500.0);
    QCOMPARE(edit->findChildren<QAction*>("ProblemMark").size(), 0);
    QVERIFY(edit->toolTip() != reason);
  }

  // A discount switched off in the comparison stays off while a plan is changed.
  void editingKeepsTheComparisonsChoices() {
    NewPlan(Utf8("가"), QStringLiteral("10000"));
    Click(PlanControl<QPushButton>("AddDiscount"));
    TypeInto(QApplication::focusWidget(), Utf8("결합"));
    TypeField("DiscountValue", QStringLiteral("1000"));
    Click(PlanWindow()->findChildren<QCheckBox*>("DiscountOptional").at(0));
    // Set on the document directly, after the plan is typed, so that the fee edit below is what
    // could undo it.
    Document().SetDiscountOn({0, 0}, false);
    Document().ChooseFilePlan(0);
    TypeField("MonthlyFee", QStringLiteral("12000"));
    QVERIFY(!Document().DiscountOn({0, 0}));
    QCOMPARE(Document().Choices().chosenFilePlan, std::optional<std::size_t>(0));
    // The whole 12,000: the new fee has arrived and the discount switched off takes nothing from
    // it.
    QCOMPARE(ComparisonRow(6).value(4), Utf8("12,000.00원"));
  }

  // The second tick does not move the mark: the reason goes in the box's tooltip, the document
  // leaves the second plan unmarked, and the first keeps 내 요금제 in the list.
  void twoMinesAreRefused() {
    NewPlan(Utf8("가"), QStringLiteral("1"));
    Click(PlanControl<QCheckBox>("Mine"));
    QVERIFY(DocumentPlan(0).mine);
    NewPlan(Utf8("나"), QStringLiteral("2"));
    Click(PlanControl<QCheckBox>("Mine"));
    QCOMPARE(PlanControl<QCheckBox>("Mine")->toolTip(),
             Utf8("내 요금제는 한 요금제에만 고를 수 있습니다."));
    QVERIFY(!DocumentPlan(1).mine);
    QCOMPARE(Cell(6, PlanListModel::Mine), Utf8("내 요금제"));
    QCOMPARE(Cell(7, PlanListModel::Mine), QString());
  }

  // Through the dialog, a name typed without the suffix; opened back, the
  // same plans; the title names the file and is no longer marked.
  void savedThroughTheDialogAndOpenedBack() {
    NewPlan(Utf8("알뜰 1GB"), QStringLiteral("9900"));
    Click(PlanControl<QRadioButton>("DataLimited"));
    TypeField("Price", Typed("0.011"));
    TypeField("FileTitle", Utf8("우리 집 요금제"));
    TypeField("Source", Utf8("고지서"));
    QVERIFY(PlanWindow()->isWindowModified());
    const QString typed = folder_.filePath(Utf8("우리 집"));
    const QString path = typed + QStringLiteral(".pdaplans.toml");
    // A file left in the folder could make the check for its existence pass without a save, or
    // bring up a question about overwriting.
    QFile::remove(path);
    {
      // Must exist before the click: the dialog is modal and the click returns after it closes, so
      // the answer has to come from a timer already running. The inner scope ends the timer once
      // the title is read.
      const FileDialogAnswer answer(typed);
      Click(PlanControl<QPushButton>("SaveButton"));
      QCOMPARE(answer.Title(), Utf8("요금제 파일로 저장"));
    }
    QVERIFY(QFile::exists(path));
    QVERIFY(!PlanWindow()->isWindowModified());
    QCOMPARE(PlanWindow()->windowFilePath(), path);
    // windowTitle() gives the text as set, with the "[*]" placeholder still in it whether or not
    // there are changes.
    QCOMPARE(PlanWindow()->windowTitle(), Utf8("요금제 목록 - 우리 집.pdaplans.toml[*]"));
    // A copy, because Close lets go of the plans that DocumentPlan refers to.
    const engine::Plan saved = DocumentPlan(0);
    Document().Close();
    QCOMPARE(List()->model()->rowCount(), 6);
    QCOMPARE(Document().Open(path), std::nullopt);
    QCOMPARE(List()->model()->rowCount(), 7);
    QCOMPARE(PlanControl<QLineEdit>("FileTitle")->text(), Utf8("우리 집 요금제"));
    QCOMPARE(PlanControl<QLineEdit>("Source")->text(), Utf8("고지서"));
    QCOMPARE(Cell(6, PlanListModel::Name), Utf8("알뜰 1GB"));
    QCOMPARE(DocumentPlan(0).terms.data->price, 0.011);
    // The price alone would not tell 0.011 per packet from 0.011 per MB, so its unit must come
    // back too.
    QCOMPARE(DocumentPlan(0).terms.data->pricePerMegabyte, saved.terms.data->pricePerMegabyte);
    QVERIFY(!PlanWindow()->Modified());
  }

  // A save that fails says why and leaves what was there.
  void aFailedSaveSaysWhyAndKeepsTheChanges() {
    NewPlan(Utf8("가"), QStringLiteral("1"));
    // The folder in this path does not exist, so the file cannot be created.
    const QString path = folder_.filePath(QStringLiteral("no such folder/x.pdaplans.toml"));
    QVERIFY(!PlanWindow()->SavePlansFile(path));
    const QStringList boxes = Boxes().Take();
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes[0].contains(Utf8("요금제 파일을 저장하지 못했습니다.")), qPrintable(boxes[0]));
    QVERIFY(!QFile::exists(path));
    QVERIFY(PlanWindow()->Modified());
  }

  // Eight kinds of change are each answered with 저장 안 함 and 취소, giving sixteen rows. The two
  // without a change expect no question. The two that save differ in where: "fee" has a file open
  // already, while "fresh" has none and must go through the dialog.
  void quittingWithChangesUnsavedAsks_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("answer");  // the button clicked; "" for no question
    QTest::addColumn<bool>("mayQuit");
    QTest::addRow("nothing changed: no question") << ""
                                                  << "" << true;
    QTest::addRow("a plan selected: no question") << "select"
                                                  << "" << true;
    for (const char* change :
         {"new", "copy", "delete", "fee", "discount", "title", "asOf", "source"}) {
      QTest::addRow("%s, 저장 안 함", change) << change << Utf8("저장 안 함") << true;
      QTest::addRow("%s, 취소", change) << change << Utf8("취소") << false;
    }
    QTest::addRow("저장 to the file open") << "fee" << Utf8("저장") << true;
    QTest::addRow("저장 through the dialog") << "fresh" << Utf8("저장") << true;
  }

  // Every kind of change asks before the program ends.
  void quittingWithChangesUnsavedAsks() {
    QFETCH(QString, change);
    QFETCH(QString, answer);
    QFETCH(bool, mayQuit);
    const QString path = folder_.filePath(QStringLiteral("quit.pdaplans.toml"));
    QFile::remove(path);
    if (change == u"fresh") NewPlan(Utf8("가"), QStringLiteral("1100"));
    // A plan with a discount is saved first, so Modified() is false and the one change made below
    // is the sole reason for the question.
    if (change != u"" && change != u"select" && change != u"fresh") {
      NewPlan(Utf8("가"), QStringLiteral("1000"));
      Click(PlanControl<QPushButton>("AddDiscount"));
      TypeInto(QApplication::focusWidget(), Utf8("결합"));
      TypeField("DiscountValue", QStringLiteral("5"));
      QVERIFY(PlanWindow()->SavePlansFile(path));
      QVERIFY(!PlanWindow()->Modified());
    }
    if (change == u"select") List()->setCurrentIndex(List()->model()->index(2, 0));
    if (change == u"new") Click(PlanControl<QPushButton>("NewButton"));
    if (change == u"copy") Click(PlanControl<QPushButton>("CopyButton"));
    if (change == u"delete") Click(PlanControl<QPushButton>("DeleteButton"));
    if (change == u"fee") TypeField("MonthlyFee", QStringLiteral("1100"));
    if (change == u"discount") TypeField("DiscountValue", QStringLiteral("6"));
    if (change == u"title") TypeField("FileTitle", QStringLiteral("x"));
    if (change == u"source") TypeField("Source", QStringLiteral("x"));
    if (change == u"asOf") {
      PlanControl<QDateEdit>("AsOf")->setFocus();
      // Up steps the date's current section by one, which is enough to make it differ from the
      // saved date.
      QTest::keyClick(PlanControl<QDateEdit>("AsOf"), Qt::Key_Up);
    }
    // The question is modal, so its answer is set up before MayQuit: when a box comes, the button
    // with exactly this text is clicked.
    Boxes().InspectEachBox([answer](QMessageBox& box) {
      for (QAbstractButton* button : box.buttons()) {
        if (button->text() == answer) Click(button);
      }
    });
    // Set up for all rows, though only "fresh" brings a file dialog; in the others the timer finds
    // none and goes with the object.
    const FileDialogAnswer saveAs(path);
    // Asked directly instead of closing the program, so the run can go on to look at what is left.
    const bool quit = Comparison()->MayQuit();
    // Taken off before the checks, since a failing QCOMPARE returns at once and would leave the
    // hook in place for the next function.
    Boxes().InspectEachBox(nullptr);
    QCOMPARE(quit, mayQuit);
    QCOMPARE(Boxes().Take(), answer.isEmpty() ? QStringList() : QStringList{QuitQuestion()});
    // 저장 안 함 allows the quit but does not clear the changes; of the answers, just 저장 leaves
    // nothing to save.
    QCOMPARE(PlanWindow()->Modified(), !answer.isEmpty() && answer != Utf8("저장"));
    if (answer == Utf8("저장")) {
      QFile file(path);
      QVERIFY(file.open(QIODevice::ReadOnly));
      // Both saving rows end with a fee of 1100, while the file saved beforehand has 1000, so this
      // text shows that the new fee was written.
      QVERIFY(file.readAll().contains("monthly_fee = 1100"));
    }
  }

  // For each of the two buttons, 저장 안 함 lets the plans go and 취소 keeps them.
  void openingOrClosingAnotherFileAsksFirst_data() {
    QTest::addColumn<QByteArray>("button");  // in the comparison
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("replaced");  // the plans typed gave way
    for (const char* button : {"OpenPlansButton", "ClosePlansButton"}) {
      QTest::addRow("%s, 저장 안 함", button) << QByteArray(button) << Utf8("저장 안 함") << true;
      QTest::addRow("%s, 취소", button) << QByteArray(button) << Utf8("취소") << false;
    }
  }

  // A discount edited and not saved: the comparison's 열기… and 닫기 ask
  // before the plans give way, and 취소 keeps them.
  void openingOrClosingAnotherFileAsksFirst() {
    QFETCH(QByteArray, button);
    QFETCH(QString, answer);
    QFETCH(bool, replaced);
    const QString other = folder_.filePath(QStringLiteral("other.pdaplans.toml"));
    NewPlan(Utf8("다른 것"), QStringLiteral("1"));
    QVERIFY(PlanWindow()->SavePlansFile(other));
    // The other file is only prepared here; closing it makes the plan typed next belong to no
    // file, with changes never saved.
    Document().Close();
    NewPlan(Utf8("가"), QStringLiteral("1000"));
    Click(PlanControl<QPushButton>("AddDiscount"));
    TypeInto(QApplication::focusWidget(), Utf8("결합"));
    TypeField("DiscountValue", QStringLiteral("5"));
    Boxes().InspectEachBox([answer](QMessageBox& box) {
      for (QAbstractButton* choice : box.buttons()) {
        if (choice->text() == answer) Click(choice);
      }
    });
    {
      // Needed when 열기… goes ahead after 저장 안 함; 닫기 and 취소 bring no file dialog, and it is then
      // unused.
      const FileDialogAnswer open(other);
      Comparison()->findChild<QPushButton*>(button)->click();
    }
    Boxes().InspectEachBox(nullptr);
    QCOMPARE(Boxes().Take(), QStringList{QuitQuestion()});
    // File() is tested first because after 닫기 there may be no file, and DocumentPlan would then
    // follow a null pointer.
    QCOMPARE(Document().File() != nullptr && DocumentPlan(0).name == "가", !replaced);
    QCOMPARE(PlanWindow()->Modified(), !replaced);
    // When the plans gave way, row 6 holds the opened file's plan after 열기…, and is gone after 닫기.
    QCOMPARE(Cell(6, PlanListModel::Name), !replaced                     ? Utf8("가")
                                           : button == "OpenPlansButton" ? Utf8("다른 것")
                                                                         : QString());
  }

  // The program's argument, as a file manager passes it: the comparison
  // shows with the file's plans, the plan window with them too.
  void aPlanFileGivenToTheProgramOpensInTheComparison() {
    const QString path = folder_.filePath(Utf8("받은 요금제.pdaplans.toml"));
    NewPlan(Utf8("받은 것"), QStringLiteral("12000"));
    QVERIFY(PlanWindow()->SavePlansFile(path));
    Document().Close();
    // Hidden first, so that its being visible below is the work of OpenPlanFile.
    Comparison()->hide();
    ui::Form1->OpenPlanFile(path);
    QVERIFY(Comparison()->isVisible());
    QCOMPARE(ComparisonRow(6).value(0), Utf8("받은 것"));
    QCOMPARE(ComparisonRow(6).value(4), Utf8("12,000.00원"));
    QCOMPARE(Cell(6, PlanListModel::Name), Utf8("받은 것"));
    QCOMPARE(PlanWindow()->windowFilePath(), path);
  }

 private:
  // QTemporaryDir deletes the folder and the files saved in it when the test object is destroyed.
  QTemporaryDir folder_;
};

UI_TEST_MAIN(PlanWindowTest)
#include "plan_window_test.moc"
