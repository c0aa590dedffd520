// SPDX-License-Identifier: GPL-3.0-or-later
// Printing against a print server of the test's own: one that never answers
// holds no window, not even the program's exit, and says so within its
// time; a queue that refuses a job says so in a box, and one that takes it
// gets the page as a PDF under the estimate's name with the copies chosen.
// The server that never answers is waited out, up to 10 seconds a case.
#include <QAction>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPrintPreviewDialog>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <utility>

#include "comparison/comparison_test.h"
#include "comparison/paper/fake_cups.h"
#include "ui/comparison/paper/page_printing.h"
#include "ui/comparison/paper/printer_choice.h"
#include "ui/kit/korean_font.h"

using ui::Form1;

namespace {

constexpr int kPatienceMs = ui::PagePrinting::kPrintSystemPatienceMs;

const char* const kSilentBox =
    "warning 경고: 프린터 목록을 가져오지 못했습니다. 인쇄 시스템(CUPS)이 응답하지 않습니다.\n"
    "잠시 뒤에 다시 시도하거나 \"PDF로 저장…\"으로 저장하세요.";
const char* const kJobSilentBox =
    "warning 경고: 인쇄하지 못했습니다. 인쇄 시스템(CUPS)이 응답하지 않습니다.\n"
    "잠시 뒤에 다시 시도하거나 \"PDF로 저장…\"으로 저장하세요.";
const char* const kNoPrinterBox =
    "warning 경고: 사용할 수 있는 프린터가 없습니다.\n프린터를 설치하거나 \"PDF로 저장…\"으로 "
    "저장하세요.";

// Whether `window` paints within `ms` of being asked to.
bool RepaintsWithin(QWidget& window, int ms) {
  struct PaintSeen : QObject {
    bool seen = false;
    bool eventFilter(QObject*, QEvent* event) override {
      seen = seen || event->type() == QEvent::Paint;
      return false;
    }
  } paint;
  // The window and every part of it: where parts cover the window, it gets
  // no paint of its own, and they paint only when asked.
  QList<QWidget*> parts = window.findChildren<QWidget*>();
  parts.append(&window);
  for (QWidget* part : parts) {
    part->installEventFilter(&paint);
    part->update();
  }
  const bool painted = QTest::qWaitFor([&] { return paint.seen; }, ms);
  for (QWidget* part : parts) part->removeEventFilter(&paint);
  return painted;
}

// Asks for the estimate on paper as a person would: 인쇄… with the mouse in
// the comparison, or Ctrl+P in the main window for the preview.
void Ask(bool preview) {
  if (preview) {
    QTest::keyClick(Form1, Qt::Key_P, Qt::ControlModifier);
  } else {
    QTest::mouseClick(Comparison()->findChild<QPushButton*>(QStringLiteral("PrintButton")),
                      Qt::LeftButton);
  }
}

// Once the printer choice is the active window, sets its copies to `copies`
// and presses Enter; a timer does it, since it may open from the preview.
class PrinterChoiceAcceptor : public QObject {
 public:
  explicit PrinterChoiceAcceptor(int copies, std::function<void()> before = {})
      : copies_(copies), before_(std::move(before)) {
    timer_.setInterval(20);
    connect(&timer_, &QTimer::timeout, this, [this] { AcceptOpenChoice(); });
    timer_.start();
  }
  bool Accepted() const { return accepted_; }

 private:
  void AcceptOpenChoice() {
    auto* choice = dynamic_cast<ui::PrinterChoice*>(QApplication::activeModalWidget());
    if (choice == nullptr || !choice->isActiveWindow()) return;
    timer_.stop();
    QCOMPARE(choice->windowTitle(), Utf8("인쇄"));
    QCOMPARE(choice->Queue(), QString::fromStdString(FakeCups::kPrinter));
    // A window of its own, in the program's font all the same.
    QCOMPARE(choice->font().families(), ui::KoreanFont().families());
    auto* copies = choice->findChild<QSpinBox*>(QStringLiteral("Copies"));
    QTest::keyClick(copies, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(copies, QString::number(copies_));
    if (before_) before_();
    QTest::keyClick(choice, Qt::Key_Return);
    accepted_ = true;
  }

  int copies_;
  std::function<void()> before_;
  QTimer timer_;
  bool accepted_ = false;
};

// Fails a test whose GUI thread stops answering, fast: once it has not ticked
// for a second and a half, the server answers again, which frees a GUI
// thread waiting for it, and the test knows it stalled.
class GuiWatchdog {
 public:
  explicit GuiWatchdog(FakeCups& server) : server_(server) {
    QObject::connect(&tick_, &QTimer::timeout, [this] { ++ticks_; });
    tick_.start(50);
    watching_ = std::thread([this] { Watch(); });
  }
  ~GuiWatchdog() {
    done_ = true;
    watching_.join();
  }
  bool Stalled() const { return stalled_; }
  int Ticks() const { return ticks_; }

 private:
  void Watch() {
    int seen = ticks_;
    auto lastTick = std::chrono::steady_clock::now();
    while (!done_) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      const auto now = std::chrono::steady_clock::now();
      if (ticks_ != seen) {
        seen = ticks_;
        lastTick = now;
      } else if (now - lastTick > std::chrono::milliseconds(1500) && !stalled_) {
        stalled_ = true;
        server_.AnswerAgain();
      }
    }
  }

  FakeCups& server_;
  QTimer tick_;
  std::atomic<int> ticks_ = 0;
  std::atomic<bool> stalled_ = false;
  std::atomic<bool> done_ = false;
  std::thread watching_;
};

// What a job came with under `name`; empty when it came without it.
QString Attribute(const FakeCups::Job& job, const std::string& name) {
  const auto found = job.attributes.find(name);
  return found == job.attributes.end() ? QString() : QString::fromStdString(found->second);
}

// The preview's own print button.
QToolButton* PreviewPrintButton(QPrintPreviewDialog& preview) {
  const QString print = QCoreApplication::translate("QPrintPreviewDialog", "Print");
  for (QAction* action : preview.findChildren<QAction*>()) {
    if (action->text() != print) continue;
    for (QToolBar* bar : preview.findChildren<QToolBar*>()) {
      if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action))) return button;
    }
  }
  return nullptr;
}

// Once the preview shows, presses its own print button.
void PressThePreviewsPrint() {
  QPrintPreviewDialog* dialog = nullptr;
  QTRY_VERIFY((dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget())) !=
              nullptr);
  QTRY_VERIFY(dialog->isActiveWindow());
  QToolButton* print = PreviewPrintButton(*dialog);
  QVERIFY(print != nullptr);
  QTest::mouseClick(print, Qt::LeftButton);
}

}  // namespace

class PrintSystemTest : public ComparisonTest {
  Q_OBJECT

 private slots:
  // Each test starts from the worked example with the comparison showing.
  void init() {
    ComparisonTest::init();
    TypeTheWorkedExample();
    QVERIFY(OpenComparisonByItsButton());
  }

  void neverAnsweringPrintSystemHoldsNoWindow_data() {
    QTest::addColumn<bool>("preview");
    QTest::newRow("인쇄…") << false;
    QTest::newRow("Ctrl+P") << true;
  }

  // Both windows answer at once while the print system is asked, under a
  // busy cursor; asking again asks nothing more; within its time a box says
  // the print system did not answer. The question stays asked: a request
  // after the box waits for its answer, which comes once the server closes.
  void neverAnsweringPrintSystemHoldsNoWindow() {
    QFETCH(bool, preview);
    auto server = std::make_unique<FakeCups>(FakeCups::Kind::Silent);
    const CupsServerInUse inUse(*server);
    QElapsedTimer clock;
    clock.start();
    Ask(preview);
    QVERIFY(RepaintsWithin(*Form1, 1000));
    QVERIFY(RepaintsWithin(*Comparison(), 1000));
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(QGuiApplication::overrideCursor() != nullptr);
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::BusyCursor);
    QTRY_COMPARE(server->Connections(), 1);

    Ask(preview);
    const QStringList boxes = Boxes().TakeOnceShown(kPatienceMs + 2000);
    QVERIFY2(clock.elapsed() <= 10000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(boxes, Utf8List({kSilentBox}));
    QCOMPARE(server->Connections(), 1);
    QVERIFY(QGuiApplication::overrideCursor() == nullptr);

    QTRY_VERIFY(QApplication::activeModalWidget() == nullptr && QApplication::activeWindow());
    Ask(preview);
    QTest::qWait(200);
    QCOMPARE(server->Connections(), 1);
    server.reset();
    if (preview) {
      QPrintPreviewDialog* dialog = nullptr;
      QTRY_VERIFY((dialog = qobject_cast<QPrintPreviewDialog*>(
                       QApplication::activeModalWidget())) != nullptr);
      dialog->close();
      QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
    } else {
      QCOMPARE(Boxes().TakeOnceShown(), Utf8List({kNoPrinterBox}));
    }
    QVERIFY(QGuiApplication::overrideCursor() == nullptr);
  }

  // Closing the program while it waits for the print system ends it at
  // once, cleanly, though the question is never answered.
  void closingWhileAskingEndsTheProgram() {
    FakeCups server(FakeCups::Kind::Silent);
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("CUPS_SERVER"), QString::fromStdString(server.Address()));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(PRINT_EXIT_PROBE), {});
    QVERIFY(program.waitForStarted());
    QVERIFY(program.waitForReadyRead(10000));
    QCOMPARE(program.readAllStandardOutput(), QByteArray("asking\n"));
    QTRY_COMPARE(server.Connections(), 1);
    QElapsedTimer clock;
    clock.start();
    program.write("close\n");
    QVERIFY(program.waitForFinished(5000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    qInfo("ended %lld ms after it was closed", static_cast<long long>(clock.elapsed()));
  }

  void jobGoesToTheQueueOrSaysWhyNot_data() {
    QTest::addColumn<bool>("preview");
    QTest::addColumn<bool>("refused");
    QTest::newRow("인쇄…, taken") << false << false;
    QTest::newRow("인쇄…, refused") << false << true;
    QTest::newRow("the preview's print, taken") << true << false;
    QTest::newRow("the preview's print, refused") << true << true;
  }

  // The printer choice goes to the queue with the page as a PDF,
  // named as the estimate; a queue that refuses it has the box say why.
  void jobGoesToTheQueueOrSaysWhyNot() {
    QFETCH(bool, preview);
    QFETCH(bool, refused);
    FakeCups server(FakeCups::Kind::OnePrinter);
    const CupsServerInUse inUse(server);
    if (refused) server.RefuseJobs("The printer is not accepting jobs.");
    const PrinterChoiceAcceptor acceptor(2);
    Ask(preview);
    if (preview) PressThePreviewsPrint();
    QTRY_VERIFY(acceptor.Accepted());
    QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
    if (refused) {
      QCOMPARE(Boxes().TakeOnceShown(),
               QStringList{Utf8("warning 오류: 인쇄하지 못했습니다.\nFake\n") +
                           QStringLiteral("The printer is not accepting jobs.")});
      QVERIFY(server.Jobs().empty());
      return;
    }
    QTRY_VERIFY(!server.Jobs().empty() && !server.Jobs().front().document.empty());
    QCOMPARE(Boxes().TakeOnceShown(1000), QStringList());
    const FakeCups::Job job = server.Jobs().front();
    QCOMPARE(server.Jobs().size(), std::size_t{1});
    QCOMPARE(Attribute(job, "job-name"), Utf8("요금 견적서"));
    QCOMPARE(Attribute(job, "copies"), QStringLiteral("2"));
    QVERIFY(job.document.starts_with("%PDF-"));
    QVERIFY(job.document.find("%%EOF") != std::string::npos);
  }

  void printSystemThatStopsAfterTheChoiceHoldsNoWindow_data() {
    QTest::addColumn<bool>("preview");
    QTest::addColumn<bool>("goesAway");
    QTest::newRow("인쇄…, stops") << false << false;
    QTest::newRow("the preview's print, stops") << true << false;
    QTest::newRow("인쇄…, goes away") << false << true;
  }

  // The print system answers for the printers, then stops answering (or
  // goes away) while the printer is chosen: the windows go on answering,
  // and a box says it did not answer within its time, or why it failed.
  void printSystemThatStopsAfterTheChoiceHoldsNoWindow() {
    QFETCH(bool, preview);
    QFETCH(bool, goesAway);
    auto server = std::make_unique<FakeCups>(FakeCups::Kind::OnePrinter);
    const CupsServerInUse inUse(*server);
    GuiWatchdog watchdog(*server);
    const PrinterChoiceAcceptor acceptor(1, [&server, goesAway] {
      if (goesAway) {
        server.reset();
      } else {
        server->StopAnswering();
      }
    });
    Ask(preview);
    if (preview) PressThePreviewsPrint();
    QTRY_VERIFY(acceptor.Accepted());
    QElapsedTimer clock;
    clock.start();
    const int ticksBefore = watchdog.Ticks();
    QVERIFY(RepaintsWithin(*Form1, 1000));
    QVERIFY(RepaintsWithin(*Comparison(), 1000));
    const QStringList boxes = Boxes().TakeOnceShown(kPatienceMs + 2000);
    QVERIFY2(!watchdog.Stalled(), "the GUI thread waited for the print system");
    QVERIFY2(clock.elapsed() <= kPatienceMs + 1000, qPrintable(QString::number(clock.elapsed())));
    QVERIFY2(watchdog.Ticks() - ticksBefore >= clock.elapsed() / 50 / 2,
             qPrintable(QString::number(watchdog.Ticks() - ticksBefore)));
    QCOMPARE(boxes.size(), 1);
    if (goesAway) {
      QVERIFY2(boxes.front().startsWith(Utf8("warning 오류: 인쇄하지 못했습니다.\nFake\n")),
               qPrintable(boxes.front()));
    } else {
      QCOMPARE(boxes, Utf8List({kJobSilentBox}));
    }
    QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
  }
};

UI_TEST_MAIN(PrintSystemTest)
#include "print_system_test.moc"
