// SPDX-License-Identifier: GPL-3.0-or-later
// How the main window starts, where its controls sit, how the flat look draws
// them, what they say to a screen reader, and that closing it ends the program.
#include <QPainter>
#include <QStyleOption>
#include <QTest>

#include "expected_layout.h"
#include "figure_checks.h"
#include "ui/flat_style.h"
#include "ui/kit/contrast.h"
#include "ui_test_main.h"

using ui::Form1;
using ui::Form2;

namespace {

// The colour at the centre of a push-button face the application's style
// draws for `widget` in `state`.
QColor ButtonFace(QWidget* widget, QStyle::State state, const QStyle* style = qApp->style()) {
  QStyleOptionButton option;
  option.initFrom(widget);
  option.rect = QRect(0, 0, 40, 20);
  option.state = state;
  QImage image(option.rect.size(), QImage::Format_RGB32);
  image.fill(Qt::black);
  QPainter painter(&image);
  style->drawPrimitive(QStyle::PE_PanelButtonCommand, &option, &painter, widget);
  return image.pixelColor(20, 10);
}

// `drawn` is `colour` or another lightness of it.
void VerifyShadeOf(const QColor& drawn, QRgb colour) {
  QCOMPARE(drawn.hslHue(), QColor(colour).hslHue());
  QCOMPARE(drawn.hslSaturation(), QColor(colour).hslSaturation());
}

// `percent` of `top` over `rest`, channel by channel.
QColor Mix(QColor top, QColor rest, int percent) {
  auto mix = [&](int a, int b) { return (a * percent + b * (100 - percent)) / 100; };
  return QColor(mix(top.red(), rest.red()), mix(top.green(), rest.green()),
                mix(top.blue(), rest.blue()));
}

// The window as start-up leaves it, seen before any test function touches it.
struct StartState {
  QPoint place;
  int planRow;
  QWidget* focus;
  QStringList summary, detail, entries;
  bool packetsChecked;
  // Each named control's accessible name and description: choosing a plan
  // and 계산 later give the figures their meaning and working.
  QHash<QString, std::pair<QString, QString>> spoken;
};

StartState SeeStartState() {
  QStringList entries;
  for (const char* name : {"Edit1", "Edit2", "Edit3", "Edit4"}) entries << Field(name)->text();
  QHash<QString, std::pair<QString, QString>> spoken;
  for (QWidget* control : Form1->findChildren<QWidget*>()) {
    spoken.insert(control->objectName(),
                  {control->accessibleName(), control->accessibleDescription()});
  }
  return {Form1->frameGeometry().topLeft(),
          PlanList()->currentIndex(),
          QApplication::focusWidget(),
          SummaryTexts(),
          DetailTexts(),
          entries,
          Radio("RadioButton1")->isChecked(),
          spoken};
}

}  // namespace

class MainWindowLookTest : public MainWindowTest {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(ShowMainWindow());
    start_ = SeeStartState();
  }

  void startsCentredWithTheInitialTexts() {
    QCOMPARE(start_.place, CentredOnScreen(Form1));
    QCOMPARE(start_.planRow, -1);
    QCOMPARE(start_.focus, PlanList());
    QCOMPARE(start_.summary, Utf8List(expected::kInitialSummary));
    QCOMPARE(start_.detail, Utf8List(expected::kInitialDetail));
    QCOMPARE(start_.entries, QStringList({"0", "00", "00", "0"}));
    QVERIFY(start_.packetsChecked);
    QCOMPARE(PlanList()->count(), 7);
    QCOMPARE(PlanList()->itemText(3), QString(35, u'='));
  }

  void layoutMatchesTheDrawnPlaces() {
    QCOMPARE(Form1->size(), QSize(538, 253));
    QCOMPARE(Form1->minimumSize(), Form1->maximumSize());
    QVERIFY(!(Form1->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(Form1->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(
        Form1->windowTitle().startsWith(Utf8("088(WOLU) PDA 전용 요금제 TORVA 요금 계산기 - ")));
    for (const expected::Place& row : expected::kMainWindow) {
      const QString name = Utf8(row.name);
      auto* control = Form1->findChild<QWidget*>(name);
      QVERIFY2(control != nullptr, qPrintable(name));
      QCOMPARE(control->parentWidget() == Form1 ? QString() : control->parentWidget()->objectName(),
               Utf8(row.parent));
      QCOMPARE(control->y(), row.place.y());
      switch (row.anchor) {
        case expected::Anchor::Box: QCOMPARE(control->geometry(), row.place); break;
        case expected::Anchor::LeftEdge: QCOMPARE(control->x(), row.place.x()); break;
        case expected::Anchor::RightEdge:
          QCOMPARE(control->geometry().right(), row.place.right());
          break;
        case expected::Anchor::LeftAndWidening:  // never narrower than drawn
          QCOMPARE(control->x(), row.place.x());
          QCOMPARE(control->height(), row.place.height());
          QVERIFY(control->width() >= row.place.width());
          break;
      }
      QCOMPARE(control->font().bold(), row.bold);
      // The table's colours, or shades of them where they would read poorly
      // on the scheme (the theme test measures how they read).
      if (row.textColor) {
        VerifyShadeOf(control->palette().color(QPalette::WindowText), *row.textColor);
      }
      if (row.background) {
        QVERIFY(control->autoFillBackground());
        VerifyShadeOf(control->palette().color(QPalette::Window), *row.background);
      }
    }
  }

  // A one-pixel border in the shadow colour at rest, in the highlight colour
  // with the focus, each shaded where it would not show on the window.
  void entryFieldsAreDrawnFlat() {
    QLineEdit* field = Field("Edit4");
    const QColor window = Form1->palette().color(QPalette::Window);
    Field("Edit1")->setFocus();
    const QColor rest = field->grab().toImage().pixelColor(0, 0);
    VerifyShadeOf(rest, field->palette().color(QPalette::Dark).rgb());
    QVERIFY(ui::ContrastRatio(rest, window) >= ui::kGraphicContrast);
    field->setFocus();
    const QColor focused = field->grab().toImage().pixelColor(0, 0);
    VerifyShadeOf(focused, field->palette().color(QPalette::Highlight).rgb());
    QVERIFY(ui::ContrastRatio(focused, window) >= ui::kGraphicContrast);
  }

  // Hovered, a face takes 30 % of the selection colour; pressed, twice that.
  void flatFacesMixTheSelectionColour_data() {
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("percent");
    QTest::addRow("at rest") << int(QStyle::State_Enabled) << 0;
    QTest::addRow("hovered") << int(QStyle::State_Enabled | QStyle::State_MouseOver) << 30;
    QTest::addRow("focused") << int(QStyle::State_Enabled | QStyle::State_HasFocus) << 30;
    QTest::addRow("pressed") << int(QStyle::State_Enabled | QStyle::State_Sunken) << 60;
  }

  void flatFacesMixTheSelectionColour() {
    QFETCH(int, state);
    QFETCH(int, percent);
    QPushButton* button = Button("BitBtn1");
    const QPalette palette = button->palette();
    const QColor expected =
        Mix(palette.color(QPalette::Highlight), palette.color(QPalette::Button), percent);
    QCOMPARE(ButtonFace(button, QStyle::State(state)).rgb(), expected.rgb());
  }

  // The faces follow the component's own settings, not fixed numbers: a
  // look set to other levels and colours draws with those.
  void flatFacesFollowTheirSettings() {
    ui::FlatLookSettings settings = ui::TForm1::FlatLook();
    settings.DimLevel = 45;
    settings.Color = {.role = QPalette::Base};
    settings.SelectColor = {.role = QPalette::Link};
    settings.CheckedColor = {.role = QPalette::Text};
    QWidget window;
    auto* button = new QPushButton(&window);
    ui::FlatStyle look(settings, &window);
    const QPalette palette = button->palette();
    const QColor rest = palette.color(QPalette::Base);
    const QColor select = palette.color(QPalette::Link);
    QCOMPARE(ButtonFace(button, QStyle::State_Enabled | QStyle::State_MouseOver, &look).rgb(),
             Mix(select, rest, 45).rgb());
    QCOMPARE(ButtonFace(button, QStyle::State_Enabled | QStyle::State_Sunken, &look).rgb(),
             Mix(select, rest, 90).rgb());
    settings.DimLevel = 60;  // pressed: twice the level, but never past the colour itself
    ui::FlatStyle deep(settings, &window);
    QCOMPARE(ButtonFace(button, QStyle::State_Enabled | QStyle::State_Sunken, &deep).rgb(),
             select.rgb());

    QStyleOptionButton radio;
    radio.initFrom(button);
    radio.rect = QRect(0, 0, 13, 13);
    radio.state = QStyle::State_Enabled | QStyle::State_On;
    QImage image(radio.rect.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    look.drawPrimitive(QStyle::PE_IndicatorRadioButton, &radio, &painter, button);
    painter.end();
    QCOMPARE(image.pixelColor(6, 6).rgb(), palette.color(QPalette::Text).rgb());
  }

  // Shaded where it would not show on the field.
  void checkedRadioDotTakesTheHighlight() {
    QRadioButton* checked = Radio("RadioButton1");
    QVERIFY(checked->isChecked());
    QStyleOptionButton option;
    option.initFrom(checked);
    const QRect indicator =
        checked->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, checked);
    const QImage image = checked->grab().toImage();
    const QColor dot = image.pixelColor(indicator.center() * image.devicePixelRatio());
    VerifyShadeOf(dot, checked->palette().color(QPalette::Highlight).rgb());
    QVERIFY(ui::ContrastRatio(dot, checked->palette().color(QPalette::Base)) >=
            ui::kGraphicContrast);
  }

  // The flat look belongs to the main window: the about window's button is
  // drawn as the base style draws it.
  void flatLookStaysOnTheMainWindow() {
    const auto* flat = qobject_cast<const QProxyStyle*>(qApp->style());
    QVERIFY(flat != nullptr);
    const QStyle::State hovered = QStyle::State_Enabled | QStyle::State_MouseOver;
    auto* about = Form2->Find<QPushButton>("Button1");
    QCOMPARE(ButtonFace(about, hovered), ButtonFace(about, hovered, flat->baseStyle()));
    QPushButton* calculate = Button("BitBtn1");
    QVERIFY(ButtonFace(calculate, hovered) != ButtonFace(calculate, hovered, flat->baseStyle()));
  }

  void windowCarriesTheProgramIcon() {
    QCOMPARE(Form1->windowIcon().availableSizes(), QList<QSize>({{32, 32}, {64, 64}}));
  }

  // The worked example's figures fit: the design's places and font.
  void figuresFitAsDrawn() { figures::CalculateTheWorkedExample(); }

  void longFiguresStayWholeAndClear_data() { figures::AddLongUsages(); }
  void longFiguresStayWholeAndClear() { figures::CalculateLongUsage(); }

  // Every plan's rates fit their places as drawn.
  void planSummariesFitAsDrawn_data() {
    QTest::addColumn<int>("plan");
    for (int plan : {0, 1, 2, 4, 5, 6}) QTest::addRow("row %d", plan) << plan;
  }

  void planSummariesFitAsDrawn() {
    QFETCH(int, plan);
    ChoosePlanByKeys(plan);
    figures::VerifyFiguresAsDrawn(expected::kSummaryLabels);
  }

  void controlsSayWhatTheyAre_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    const QString figure;  // a value label's name is its figure
    QTest::addRow("list") << "ComboBox1" << Utf8("요금제") << QString();
    QTest::addRow("hours") << "Edit1" << Utf8("시간") << QString();
    QTest::addRow("minutes") << "Edit2" << Utf8("분") << QString();
    QTest::addRow("seconds") << "Edit3" << Utf8("초") << QString();
    QTest::addRow("data") << "Edit4" << Utf8("데이터 사용 량") << QString();
    QTest::addRow("basic") << "basiclabel" << figure << Utf8("기본요금");
    QTest::addRow("packet price") << "packetlabel" << figure << Utf8("데이터 (패킷)");
    QTest::addRow("unit price") << "voicelabel" << figure << Utf8("음성(도수)");
    QTest::addRow("free") << "freelabel" << figure << Utf8("무료패킷");
    QTest::addRow("large total") << "Label12" << figure << Utf8("계산 된 예상 요금");
    QTest::addRow("detail basic") << "dbasiclabel" << figure << Utf8("기본료");
    QTest::addRow("detail voice") << "dvoicelabel" << figure << Utf8("음성 통화료");
    QTest::addRow("detail data") << "ddatalabel" << figure << Utf8("데이터 사용");
    QTest::addRow("detail packets") << "dpacketlabel" << figure << Utf8("패킷 사용");
    QTest::addRow("detail total") << "dtotallabel" << figure << Utf8("총 사용료");
    QTest::addRow("detail units") << "ddosulabel" << figure << Utf8("도수 사용");
  }

  void controlsSayWhatTheyAre() {
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QVERIFY(start_.spoken.contains(control));
    QCOMPARE(start_.spoken[control].first, name);
    QCOMPARE(start_.spoken[control].second, description);
  }

  void findingFailsLoudly() {
    QVERIFY_THROWS_EXCEPTION(std::logic_error, Form1->Find<QLineEdit>("Label3"));
    QVERIFY_THROWS_EXCEPTION(std::logic_error, Form1->Find<QLabel>("Label99"));
  }

  // Closing the main window ends the event loop even with the about window open.
  void closingTheMainWindowEndsTheProgram() {
    Form2->show();
    bool aboutWasShowing = false;
    QTimer::singleShot(0, Form1, [&] {
      aboutWasShowing = Form2->isVisible();
      Form1->close();
    });
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(1); });  // a hang fails
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(aboutWasShowing);
  }

 private:
  StartState start_;
};

UI_TEST_MAIN(MainWindowLookTest)
#include "main_window_look_test.moc"
