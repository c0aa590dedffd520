// SPDX-License-Identifier: GPL-3.0-or-later
// Each figure of the main window explains itself: the working behind a
// figure of the fee detail and the meaning of a rate of the plan summary, as
// tooltip and accessible description; and after 계산, the figures that 계산
// would no longer write as they stand are dimmed and say so. Driven by keys
// and clicks; the texts are worked out by hand.
#include <QTest>
#include <algorithm>
#include <map>

#include "drawn_contrast.h"
#include "ui_test_main.h"

using ui::Form1;

namespace {

constexpr std::string_view kOutOfDateNote =
    "이전 계산 결과: 계산한 뒤에 요금제나 입력값이 바뀌었습니다.";

// The worked example's figures (Data 라이트, 30 minutes, 20,000 packets), in
// the order of expected::kDetailLabels.
const std::array<std::string_view, 7> kWorkedExampleWorkings{
    "요금제의 한 달 기본요금 15,000.00원",
    "30분 = 1,800초 = 180 도수 (1 도수 = 10초)\n"
    "표시된 1,800 도수는 통화 시간을 초로 나타낸 값으로, 도수의 10배입니다.",
    "180 도수 × 65원 = 11,700.00원",
    "20,000 패킷 (1 패킷 = 512 Byte)",
    "(20,000 − 무료 15,000) 패킷 × 1.20원 = 6,000.00원",
    "15,000.00원 + 11,700.00원 + 6,000.00원 = 32,700.00원",
    "15,000.00원 + 11,700.00원 + 6,000.00원 = 32,700.00원",
};

std::string_view WorkedExampleWorking(std::string_view label) {
  const auto at = std::find(expected::kDetailLabels.begin(), expected::kDetailLabels.end(), label);
  return kWorkedExampleWorkings[at - expected::kDetailLabels.begin()];
}

QString OutOfDate(std::string_view working) { return Utf8(kOutOfDateNote) + u'\n' + Utf8(working); }

// The colour and contrast `label` draws its text in, read from its pixels.
DrawnText DrawnFigure(std::string_view name) {
  QLabel* label = Label(name);
  return MeasureDrawn(label->grab().toImage(), TextArea(*label));
}

// How far apart two colours are, in levels of the channel furthest apart.
int Apart(const QColor& first, const QColor& second) {
  return std::max({std::abs(first.red() - second.red()), std::abs(first.green() - second.green()),
                   std::abs(first.blue() - second.blue())});
}

// The fee detail's figures marked out of date: those whose tooltip starts
// with the note and that are dimmed. A figure that is one but not the other
// is listed with what it lacks.
QStringList OutOfDateFigures() {
  QStringList marked;
  for (std::string_view name : expected::kDetailLabels) {
    QLabel* label = Label(name);
    const bool described = label->toolTip().startsWith(Utf8(kOutOfDateNote));
    const bool dimmed = Form1->Find<ui::AutoSizeLabel>(name)->IsDimmed();
    if (described && dimmed) marked << Utf8(name);
    if (described != dimmed) {
      marked << Utf8(name) + (dimmed ? QStringLiteral(" (dimmed only)")
                                     : QStringLiteral(" (described only)"));
    }
  }
  return marked;
}

// Each fee detail figure's tooltip, checked to be its accessible description too.
QStringList DetailExplanations() {
  QStringList explanations;
  for (std::string_view name : expected::kDetailLabels) {
    QLabel* label = Label(name);
    explanations << label->toolTip();
    if (label->accessibleDescription() != label->toolTip()) {
      explanations.back() +=
          QStringLiteral(" [description differs: %1]").arg(label->accessibleDescription());
    }
  }
  return explanations;
}

// A person's change to the window: "plan N" picks list row N by mouse,
// "EditN text" retypes a field, any other name clicks that unit button.
void Apply(const QString& step) {
  const QStringList words = step.split(u' ');
  if (words[0] == QLatin1String("plan")) {
    ClickPlanRow(words[1].toInt());
  } else if (words[0].startsWith(QLatin1String("Edit"))) {
    Retype(Field(words[0].toStdString()), words.value(1));
  } else {
    QTest::mouseClick(Radio(words[0].toStdString()), Qt::LeftButton);
  }
}

void CalculateTheWorkedExample() {
  TypeTheWorkedExample();
  PressEnter();
  QCOMPARE(LabelText("dtotallabel"), Utf8("32,700.00원"));
}

}  // namespace

class MainWindowExplanationsTest : public MainWindowTest {
  Q_OBJECT

 private slots:
  // In a main window where no 계산 has run yet.
  void nothingIsOutOfDateBeforeTheFirstCalculation() {
    QVERIFY(MakeTheWindowsAnew());
    TypeTheWorkedExample();
    Apply(QStringLiteral("RadioButton3"));
    QCOMPARE(OutOfDateFigures(), QStringList());
    QCOMPARE(Label("dbasiclabel")->toolTip(), QString());
    QCOMPARE(Label("dbasiclabel")->accessibleDescription(), Utf8("기본료"));
  }

  void eachFigureCarriesItsWorking() {
    CalculateTheWorkedExample();
    QCOMPARE(DetailExplanations(), Utf8List(kWorkedExampleWorkings));
    QCOMPARE(OutOfDateFigures(), QStringList());
  }

  void eachRateSaysWhatItMeans() {
    ChoosePlanByKeys(6);
    const QStringList meanings = Utf8List({
        "한 달 기본요금입니다.",
        "무료 패킷을 넘게 쓴 데이터 1 패킷(512 Byte)의 요금입니다.",
        "음성 통화 1 도수(10초)의 요금입니다.",
        "매달 요금 없이 쓸 수 있는 패킷 수입니다.",
    });
    for (std::size_t i = 0; i < expected::kSummaryLabels.size(); ++i) {
      QLabel* label = Label(expected::kSummaryLabels[i]);
      QCOMPARE(label->toolTip(), meanings[int(i)]);
      QCOMPARE(label->accessibleDescription(), meanings[int(i)]);
    }
  }

  void changesMarkWhatCalculateWouldWriteOtherwise_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("outOfDate");
    const QStringList totals{"Label12", "dtotallabel"};
    QTest::newRow("another plan") << QStringList{"plan 2"}
                                  << QStringList{"dbasiclabel", "ddatalabel"} + totals;
    QTest::newRow("the same plan again") << QStringList{"plan 1"} << QStringList();
    QTest::newRow("another plan and back") << QStringList{"plan 2", "plan 1"} << QStringList();
    QTest::newRow("the talk time")
        << QStringList{"Edit2 31"} << QStringList{"ddosulabel", "dvoicelabel"} + totals;
    QTest::newRow("the talk time typed back")
        << QStringList{"Edit2 31", "Edit2 30"} << QStringList();
    QTest::newRow("the amount written otherwise") << QStringList{"Edit4 2e4"} << QStringList();
    QTest::newRow("the unit") << QStringList{"RadioButton2"}
                              << QStringList{"dpacketlabel", "ddatalabel"} + totals;
    QTest::newRow("the unit and back")
        << QStringList{"RadioButton2", "RadioButton1"} << QStringList();
    QTest::newRow("a data amount 계산 would refuse")
        << QStringList{"Edit4 x"} << QStringList{"dpacketlabel", "ddatalabel"} + totals;
  }

  void changesMarkWhatCalculateWouldWriteOtherwise() {
    QFETCH(QStringList, steps);
    QFETCH(QStringList, outOfDate);
    CalculateTheWorkedExample();
    const QStringList figures = DetailTexts();
    for (const QString& step : steps) Apply(step);
    QCOMPARE(OutOfDateFigures(), outOfDate);
    QCOMPARE(DetailTexts(), figures);
    for (const QString& name : outOfDate) {
      QCOMPARE(Label(name.toStdString())->toolTip(),
               OutOfDate(WorkedExampleWorking(name.toStdString())));
    }
    QCOMPARE(Boxes().Take(), QStringList());
  }

  void calculateClearsTheMarks() {
    CalculateTheWorkedExample();
    Apply(QStringLiteral("plan 2"));
    QVERIFY(!OutOfDateFigures().isEmpty());
    ClickCalculate();
    QCOMPARE(OutOfDateFigures(), QStringList());
    QCOMPARE(Label("dbasiclabel")->toolTip(), Utf8("요금제의 한 달 기본요금 22,000.00원"));
    QCOMPARE(Label("ddatalabel")->toolTip(), Utf8("20,000 패킷 ≤ 무료 30,000 패킷 → 0원"));
  }

  // The figures 계산 rewrites before its warning lose their marks; the ones
  // after it keep theirs and the working they were written with.
  void aStoppedCalculationLeavesTheLaterFiguresOutOfDate_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QStringList>("outOfDate");
    QTest::newRow("talk time") << "Edit2 x" << WarningBox(expected::kBadTalkTime)
                               << QStringList{"ddosulabel", "dvoicelabel", "dpacketlabel",
                                              "ddatalabel", "Label12",     "dtotallabel"};
    QTest::newRow("data amount") << "Edit4 x" << WarningBox(expected::kBadDataAmount)
                                 << QStringList{"dpacketlabel", "ddatalabel", "Label12",
                                                "dtotallabel"};
  }

  void aStoppedCalculationLeavesTheLaterFiguresOutOfDate() {
    QFETCH(QString, entry);
    QFETCH(QString, warning);
    QFETCH(QStringList, outOfDate);
    CalculateTheWorkedExample();
    Apply(QStringLiteral("plan 2"));
    Apply(entry);
    ClickCalculate();
    QCOMPARE(Boxes().Take(), QStringList{warning});
    QCOMPARE(LabelText("dbasiclabel"), Utf8("22,000.00원"));
    QCOMPARE(OutOfDateFigures(), outOfDate);
    QCOMPARE(Label("ddatalabel")->toolTip(), OutOfDate(WorkedExampleWorking("ddatalabel")));
  }

  void dimmedFiguresStillRead_data() {
    QTest::addColumn<bool>("dark");
    QTest::newRow("light scheme") << false;
    QTest::newRow("dark scheme") << true;
  }

  // Measured from the pixels: each dimmed figure is drawn in another colour
  // than before, and still reads.
  void dimmedFiguresStillRead() {
    QFETCH(bool, dark);
    const QPalette start = QApplication::palette();
    if (dark) {
      QPalette scheme(QColor(0x424245), QColor(0x222020));
      scheme.setColor(QPalette::WindowText, Qt::white);
      QApplication::setPalette(scheme);
      QTRY_COMPARE(Form1->palette().color(QPalette::Window), QColor(0x222020));
    }
    CalculateTheWorkedExample();
    std::map<QString, DrawnText> current;
    for (std::string_view name : expected::kDetailLabels) current[Utf8(name)] = DrawnFigure(name);
    Retype(Field("Edit4"), QStringLiteral("0"));  // every figure but the talk time's
    const QStringList marked = OutOfDateFigures();
    QStringList poor;
    for (const QString& name : marked) {
      const DrawnText dimmed = DrawnFigure(name.toStdString());
      const QString seen = QStringLiteral("%1: %2 on %3 at %4:1, was %5")
                               .arg(name, dimmed.text.name(), dimmed.background.name())
                               .arg(dimmed.ratio, 0, 'f', 2)
                               .arg(current[name].text.name());
      if (dimmed.ratio < ui::kTextContrast || Apart(dimmed.text, current[name].text) < 32) {
        poor << seen;
      }
    }
    QApplication::setPalette(start);
    QCOMPARE(marked, Utf8List({"dpacketlabel", "ddatalabel", "Label12", "dtotallabel"}));
    QCOMPARE(poor, QStringList());
  }
};

UI_TEST_MAIN(MainWindowExplanationsTest)
#include "main_window_explanations_test.moc"
