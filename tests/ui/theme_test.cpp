// SPDX-License-Identifier: GPL-3.0-or-later
// Both windows and the message boxes under a platform theme. The test runs
// under qt6ct with its default settings, its "darker" colour scheme and a
// large general font, each at scale 1 and 2; THEME_WINDOW_COLOUR names the
// window colour of the scheme a run expects and THEME_FONT_FAMILY the font
// the theme asks for, if any. The program's font holds for every control,
// nothing is cut or overlaps, and every text reads at 4.5:1 against what it
// is drawn on, measured from the rendered pixels, also after the theme
// changes the font and the colours at run time.
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStyleOptionButton>
#include <QTest>

#include "comparison/chart/chart_probe.h"
#include "comparison/linked_comparison.h"
#include "drawn_contrast.h"
#include "layout_checks.h"
#include "ui/comparison/month/Unit3.h"
#include "ui/kit/korean_font.h"
#include "ui_test_main.h"

using ui::Form1;
using ui::Form2;

namespace {

// The controls of `window` (and the window) whose font is not the program's,
// with the family they draw in.
QStringList NotInTheProgramFont(QWidget* window) {
  const QFont program = ui::KoreanFont();
  QList<QWidget*> controls = window->findChildren<QWidget*>();
  controls << window;
  QStringList others;
  for (QWidget* control : controls) {
    const QFont font = control->font();
    if (font.families() != program.families() || font.pixelSize() != program.pixelSize()) {
      others << control->objectName() + QStringLiteral(": ") + QFontInfo(font).family();
    }
  }
  return others;
}

// A dark scheme of the kind desktops offer, or a light one, whichever the
// run does not start with.
QPalette OtherScheme(const QPalette& current) {
  if (ui::RelativeLuminance(current.color(QPalette::Window)) < 0.2) {
    return QApplication::style()->standardPalette();
  }
  QPalette dark(QColor(0x424245), QColor(0x222020));
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    dark.setColor(role, Qt::white);
  }
  dark.setColor(QPalette::Base, QColor(0x3d3d3d));
  dark.setColor(QPalette::Highlight, QColor(0x12608a));
  return dark;
}

// Switches the application to the other scheme at run time, checks that the
// main window follows it and that every text still reads, then switches back.
void VerifyMainWindowReadsOnTheOtherScheme() {
  const QPalette start = QApplication::palette();
  QApplication::setPalette(OtherScheme(start));
  QTRY_COMPARE(Form1->palette().color(QPalette::Window),
               OtherScheme(start).color(QPalette::Window));
  const QStringList poor = TextsThatReadPoorly(Form1);
  QApplication::setPalette(start);
  QVERIFY2(poor.isEmpty(), qPrintable(poor.join(QStringLiteral("; "))));
}

QColor PixelAt(QWidget* control, QPoint at) {
  const QImage shot = control->grab().toImage();
  return shot.pixelColor((QPointF(at) * shot.devicePixelRatio()).toPoint());
}

// Captions and entry texts fit, nothing overlaps and every text reads.
void CheckMainWindow() {
  CheckCaptionsFit(Form1, ui::TForm1::Spec().rows);
  for (const char* name : {"Edit1", "Edit2", "Edit3", "Edit4"}) {
    QVERIFY2(ShowsWhole(Field(name), Field(name)->text()), name);
  }
  CheckNoOverlap(Form1);
  VerifyTextsRead(Form1);
}

}  // namespace

class ThemeTest : public MainWindowTest {
  Q_OBJECT

 private slots:
  // Without the theme's own colours and font in play the rest proves nothing.
  void theThemeIsInForce() {
    QCOMPARE(QApplication::palette().color(QPalette::Window),
             QColor(qEnvironmentVariable("THEME_WINDOW_COLOUR")));
    const QFont wanted = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    QVERIFY(wanted.families() != ui::KoreanFont().families());
    if (qEnvironmentVariableIsSet("THEME_FONT_FAMILY")) {
      QCOMPARE(wanted.family(), qEnvironmentVariable("THEME_FONT_FAMILY"));
    }
  }

  void everyControlDrawsInTheProgramFont() {
    Form2->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form2));
    QCOMPARE(NotInTheProgramFont(Form1), QStringList());
    QCOMPARE(NotInTheProgramFont(Form2), QStringList());
    Form2->hide();
  }

  void mainWindowFitsAndReadsAtStart() { CheckMainWindow(); }

  void messageBoxesReadInTheProgramFont() {
    QStringList poor;
    QStringList fonts;
    Boxes().InspectEachBox([&](QMessageBox& box) {
      poor = TextsThatReadPoorly(&box);
      fonts = NotInTheProgramFont(&box);
    });
    QTest::keyClick(Field("Edit4"), Qt::Key_Return);  // no plan chosen yet
    Boxes().InspectEachBox(nullptr);
    QCOMPARE(Boxes().Take(), QStringList{WarningBox(expected::kNoPlan)});
    QVERIFY2(poor.isEmpty(), qPrintable(poor.join(QStringLiteral("; "))));
    QCOMPARE(fonts, QStringList());
  }

  // The longest figures of a calculation still fit and read.
  void mainWindowFitsAndReadsAfterACalculation() {
    TypeTheWorkedExample();
    PressEnter();
    QCOMPARE(Form1->Find<QLabel>("Label12")->text(), Utf8("32,700.00원"));
    CheckMainWindow();
  }

  // Figures that 계산 would now write otherwise are dimmed, and still read
  // on this scheme and on the other.
  void outOfDateFiguresRead() {
    TypeTheWorkedExample();
    PressEnter();
    Retype(Field("Edit4"), QStringLiteral("0"));
    QVERIFY(Form1->Find<ui::AutoSizeLabel>("Label12")->IsDimmed());
    QVERIFY(Form1->Find<ui::AutoSizeLabel>("dtotallabel")->IsDimmed());
    VerifyTextsRead(Form1);
    VerifyMainWindowReadsOnTheOtherScheme();
  }

  void aboutWindowFitsAndReads() {
    Form2->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form2));
    CheckCaptionsFit(Form2, ui::TForm2::Spec().rows);
    CheckNoOverlap(Form2);
    VerifyTextsRead(Form2);
    Form2->hide();
  }

  // Hovered and pressed faces differ from the face at rest and keep their
  // text readable; the focus border and the checked mark show as lines do.
  void flatFacesShowOnTheScheme() {
    QPushButton* button = Form1->Find<QPushButton>("Button1");
    const QPoint inside(3, button->height() / 2);
    const QColor rest = PixelAt(button, inside);
    // Through the window, the pointer coming into it first: moves sent to
    // the widget itself make no hover at a scale other than 1.
    QWindow* window = Form1->windowHandle();
    const QPoint centre = button->mapTo(Form1, button->rect().center());
    QTest::mouseMove(window, {1, 1});
    QTest::mouseMove(window, centre);
    QTRY_VERIFY(button->underMouse());
    const QColor hovered = PixelAt(button, inside);
    QVERIFY(hovered != rest);
    VerifyTextsRead(Form1);
    QTest::mousePress(window, Qt::LeftButton, {}, centre);
    const QColor pressed = PixelAt(button, inside);
    QVERIFY(pressed != hovered && pressed != rest);
    VerifyTextsRead(Form1);
    QTest::mouseRelease(window, Qt::LeftButton, {}, centre);
    QTRY_VERIFY(Form2->isVisible());
    Form2->hide();
    Form1->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form1));

    QLineEdit* field = Field("Edit4");
    field->setFocus();
    const QColor face = Form1->palette().color(QPalette::Window);
    QVERIFY(ui::ContrastRatio(PixelAt(field, {0, field->height() / 2}), face) >=
            ui::kGraphicContrast);

    auto* radio = Form1->Find<QRadioButton>("RadioButton1");
    QStyleOptionButton option;
    option.initFrom(radio);
    const QPoint mark =
        radio->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, radio).center();
    QVERIFY(ui::ContrastRatio(PixelAt(radio, mark), radio->palette().color(QPalette::Base)) >=
            ui::kGraphicContrast);
  }

  // What a theme does when its settings change while the program runs.
  void aFontSetAtRunTimeDoesNotReachTheControls() {
    const auto restore =
        qScopeGuard([font = QApplication::font()] { QApplication::setFont(font); });
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 14));
    QCOMPARE(NotInTheProgramFont(Form1), QStringList());
    CheckCaptionsFit(Form1, ui::TForm1::Spec().rows);
  }

  void labelsMeasureAgainWhenAFontReachesThem_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("left-aligned keeps its left edge") << "basiclabel";
    QTest::newRow("right-aligned keeps its right edge") << "dtotallabel";
  }

  void labelsMeasureAgainWhenAFontReachesThem() {
    QFETCH(QString, name);
    auto* label = Form1->Find<ui::AutoSizeLabel>(name.toStdString());
    const QRect before = label->geometry();
    label->setFont(QFont(QStringLiteral("DejaVu Sans"), 14));
    QCOMPARE(label->size(), label->sizeHint());
    QVERIFY(label->width() > before.width());
    if (label->alignment() & Qt::AlignRight) {
      QCOMPARE(label->geometry().right(), before.right());
    } else {
      QCOMPARE(label->x(), before.x());
    }
    label->setFont(QFont());  // back to the window's
    QCOMPARE(label->geometry(), before);
  }

  void aSchemeSetAtRunTimeIsFollowed() { VerifyMainWindowReadsOnTheOtherScheme(); }

  // The comparison's chart is drawn on the scheme: its background is the
  // scheme's, every line, the usage marker and the crossing point stand out
  // at 3:1 and its axis text reads at 4.5:1, measured from the pixels.
  void comparisonChartFollowsTheScheme() {
    LinkTheComparisonWindowIn();
    Retype(Field("Edit2"), "40");
    QTest::mouseClick(Radio("RadioButton3"), Qt::LeftButton);
    Retype(Field("Edit4"), "3");
    QTest::mouseClick(Button("Button2"), Qt::LeftButton);
    QWidget* comparison = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (dynamic_cast<ui::TForm3*>(window) != nullptr) comparison = window;
    }
    QVERIFY(comparison != nullptr && QTest::qWaitForWindowExposed(comparison));
    auto* view = comparison->findChild<QChartView*>();
    QTest::qWait(0);  // the chart lays itself out when the events are through
    const QImage shot = ViewportShot(view);
    const QColor background = DrawnAt(shot, {2, 2});
    QCOMPARE(background, comparison->palette().color(QPalette::Base));
    const QColor window = QApplication::palette().color(QPalette::Window);
    QCOMPARE(ui::RelativeLuminance(background) < 0.2, ui::RelativeLuminance(window) < 0.2);

    // Each line halfway along its first stretch, the marker halfway up, each crossing's point.
    QStringList faint;
    QLineSeries* marker = nullptr;
    for (QAbstractSeries* series : view->chart()->series()) {
      auto* drawn = static_cast<QXYSeries*>(series);
      if (drawn->name().isEmpty() && drawn->count() == 2) marker = static_cast<QLineSeries*>(drawn);
      const QPointF at = drawn->count() > 1 ? (drawn->at(0) + drawn->at(1)) / 2 : drawn->at(0);
      const double ratio = StrongestNear(shot, OnViewport(view, series, at), 4, background);
      if (ratio < ui::kGraphicContrast) faint << drawn->name() + QString(" %1").arg(ratio);
    }
    QVERIFY2(faint.isEmpty(), qPrintable(faint.join("; ")));
    const double markerShare =
        VisibleShareOfColumn(view, OnViewport(view, marker, {3, 0}).x(), background);
    QVERIFY2(markerShare > 0.3, qPrintable(QString::number(markerShare)));

    const QRectF plot = view->chart()->plotArea();
    const QRect belowPlot(int(plot.left()), int(plot.bottom()) + 3, int(plot.width()),
                          int(view->height() - plot.bottom() - 3));
    const DrawnText axisText = MeasureDrawn(shot, belowPlot);
    QVERIFY2(axisText.ratio >= ui::kTextContrast, qPrintable(QString::number(axisText.ratio)));
    VerifyTextsRead(comparison);
    comparison->hide();
  }
};

UI_TEST_MAIN(ThemeTest)
#include "theme_test.moc"
