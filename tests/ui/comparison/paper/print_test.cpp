// SPDX-License-Identifier: GPL-3.0-or-later
// The estimate on paper: the worked example saved as a PDF and read back
// with poppler's tools, saving that fails with a box and leaves nothing
// behind, the print preview reached by Ctrl+P from both windows, and 인쇄…
// with no printer to print on.
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <QCategoryAxis>
#include <QChartView>
#include <QCheckBox>
#include <QClipboard>
#include <QDate>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "comparison/comparison_test.h"
#include "comparison/paper/poppler.h"
#include "file_size_limit.h"
#include "ui/comparison/chart/chart_look.h"
#include "ui/comparison/month/Unit3.h"
#include "ui/kit/korean_font.h"

using ui::Form1;

namespace {

// The window chart's labels along its total axis.
QStringList TotalAxisLabels() {
  QChart* chart = Comparison()->findChild<QChartView*>()->chart();
  return static_cast<QCategoryAxis*>(chart->axes(Qt::Vertical).value(0))->categoriesLabels();
}

QPushButton* PrintButton() { return Comparison()->findChild<QPushButton*>("PrintButton"); }
QPushButton* SavePdfButton() { return Comparison()->findChild<QPushButton*>("SavePdfButton"); }

// Every file in `folder`, hidden ones too.
QStringList FilesIn(const QString& folder) {
  return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

// A line of the page, as `pdftotext -layout` sets it out, that holds
// `pieces` in order with only spaces between them.
bool HasLine(const QString& text, const QStringList& pieces) {
  QStringList escaped;
  for (const QString& piece : pieces) escaped << QRegularExpression::escape(piece);
  const QRegularExpression line(
      QStringLiteral("^ *") + escaped.join(QStringLiteral(" +")) + QStringLiteral("( |$)"),
      QRegularExpression::MultilineOption);
  return text.contains(line);
}

// The worked example on paper, line by line, worked out by hand: Data 라이트
// for half an hour (180 call units) and 20,000 packets.
const std::initializer_list<std::string_view> kWorkedLines[] = {
    {"[데이터 중심] Data 라이트"},
    {"기본요금: 15,000원 · 데이터 (패킷): 1.20원 · 음성(도수): 65원 · 무료패킷: 15,000 패킷"},
    {"음성 통화 사용 시간: 0시간 30분 0초"},
    {"데이터 사용량: 20,000 패킷"},
    // The fee detail, each figure with its working.
    {"기본료", "15,000.00원", "요금제의 한 달 기본요금 15,000.00원"},
    {"도수 사용", "1,800 도수", "30분 = 1,800초 = 180 도수 (1 도수 = 10초)"},
    {"음성 통화료", "11,700.00원", "180 도수 × 65원 = 11,700.00원"},
    {"패킷 사용", "20,000 패킷", "20,000 패킷 (1 패킷 = 512 Byte)"},
    {"데이터 사용", "6,000.00원", "(20,000 − 무료 15,000) 패킷 × 1.20원 = 6,000.00원"},
    {"총 사용료", "32,700.00원", "15,000.00원 + 11,700.00원 + 6,000.00원 = 32,700.00원"},
    // The six plans, the chosen and the cheapest noted.
    {"[데이터 중심] Data 슬림형", "7,500.00원", "11,700.00원", "30,000.00원", "49,200.00원"},
    {"[데이터 중심] Data 라이트", "15,000.00원", "11,700.00원", "6,000.00원", "32,700.00원",
     "선택"},
    {"[데이터 중심] Data 레귤러", "22,000.00원", "11,700.00원", "0원", "33,700.00원"},
    {"[데이터 음성 혼합형] Data 라이트 플러스", "15,000.00원", "3,600.00원", "21,600.00원",
     "40,200.00원"},
    {"[데이터 음성 혼합형] Data 레귤러 플러스", "22,000.00원", "3,420.00원", "3,750.00원",
     "29,170.00원", "최저"},
    {"[데이터 음성 혼합형] Data 프리미엄", "42,000.00원", "3,240.00원", "0원", "45,240.00원"},
    {"가장 싼 요금제는 Data 레귤러 플러스 (29,170.00원)입니다."},
    {"구간별 최저 요금제"},
    {"0 ~ 7,683.33 패킷: Data 라이트 플러스"},
    {"부가세 별도"},
    {"WOLU PDA 전용 요금 계산기 1.0"},
};

// The chart's line colour of each plan, as the chart shades it on white paper.
std::vector<QRgb> LineColoursOnPaper() {
  QPalette paper;
  paper.setColor(QPalette::Window, Qt::white);
  paper.setColor(QPalette::Base, Qt::white);
  paper.setColor(QPalette::WindowText, Qt::black);
  paper.setColor(QPalette::Text, Qt::black);
  std::vector<QRgb> colours;
  for (std::size_t plan = 0; plan < 6; ++plan) {
    colours.push_back(ui::PlanPen(plan, ui::LookFor(paper)).color().rgb());
  }
  return colours;
}

bool HasColourNear(const QImage& image, QRgb wanted) {
  const QColor target(wanted);
  for (int y = 0; y < image.height(); ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const QColor seen(line[x]);
      if (std::abs(seen.red() - target.red()) + std::abs(seen.green() - target.green()) +
              std::abs(seen.blue() - target.blue()) <
          24) {
        return true;
      }
    }
  }
  return false;
}

// Root creates files in any folder by its capability to override file
// permissions. While this lives the thread does not use it (it stays
// permitted and comes back on destruction), so that a folder's permissions
// stop root as they stop everyone else; other users never hold it.
class PermissionsHoldForRoot {
 public:
  PermissionsHoldForRoot() {
    if (syscall(SYS_capget, &header_, held_) != 0) return;
    __user_cap_data_struct dropped[2] = {held_[0], held_[1]};
    dropped[CAP_TO_INDEX(CAP_DAC_OVERRIDE)].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
    dropped_ = syscall(SYS_capset, &header_, dropped) == 0;
  }
  ~PermissionsHoldForRoot() {
    if (dropped_) syscall(SYS_capset, &header_, held_);
  }
  // Whether the thread now meets the permissions of what it writes.
  bool Holding() const { return dropped_ || geteuid() != 0; }

 private:
  __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct held_[2]{};
  bool dropped_ = false;
};

// Opens the file dialog of PDF로 저장… with the mouse; null if none comes.
QFileDialog* OpenSaveDialog() {
  QTest::mouseClick(SavePdfButton(), Qt::LeftButton);
  auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
  // Typing goes where the dialog's focus is only once the dialog is the active window.
  if (dialog == nullptr || !QTest::qWaitFor([dialog] { return dialog->isActiveWindow(); })) {
    return nullptr;
  }
  return dialog;
}

}  // namespace

class PrintTest : public ComparisonTest {
  Q_OBJECT

 private slots:
  void initTestCase() {
    ComparisonTest::initTestCase();
    QVERIFY(folder_.isValid());
  }

  // Each test starts from the worked example with the comparison showing.
  void init() {
    ComparisonTest::init();
    TypeTheWorkedExample();
    QVERIFY(OpenComparisonByItsButton());
  }

  void buttonsAreThere() {
    QCOMPARE(PrintButton()->text(), Utf8("인쇄(&P)…"));
    QCOMPARE(SavePdfButton()->text(), Utf8("PDF로 저장(&D)…"));
  }

  void pdfReadsAsTheEstimate() {
    const QString pdf = folder_.filePath(QStringLiteral("worked.pdf"));
    QVERIFY(Comparison()->SaveEstimatePdf(pdf));
    const QString text =
        Poppler(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    for (const auto& pieces : kWorkedLines) {
      QStringList line;
      for (std::string_view piece : pieces) line << Utf8(piece);
      QVERIFY2(HasLine(text, line),
               qPrintable(line.join(u'|') + QStringLiteral(" not in:\n") + text));
    }
  }

  // PDF로 저장… through Qt's own file dialog: a name typed without ".pdf" is saved with it.
  void typedNameGetsPdfAdded() {
    QFileDialog* dialog = OpenSaveDialog();
    QVERIFY(dialog != nullptr);
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(name != nullptr);
    const QString typed = folder_.filePath(QStringLiteral("typed"));
    QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(name, typed);
    QTest::keyClick(name, Qt::Key_Return);
    QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
    QVERIFY(QFile::exists(typed + QStringLiteral(".pdf")));
    QVERIFY(!QFile::exists(typed));
  }

  // Qt's own dialogs and boxes speak Korean like the rest of the program,
  // though the test runs under the C locale, and draw it in the program's
  // font: they are windows of their own, which take no owner's.
  void qtsOwnButtonsAreKorean() {
    const QStringList programFont = ui::KoreanFont().families();
    QFileDialog* dialog = OpenSaveDialog();
    QVERIFY(dialog != nullptr);
    const QStringList dialogFont = dialog->font().families();
    QStringList captions;
    for (QAbstractButton* button : dialog->findChild<QDialogButtonBox*>()->buttons()) {
      captions << button->text().remove(QStringLiteral("(&S)"));
    }
    QTest::keyClick(dialog, Qt::Key_Escape);
    QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
    QCOMPARE(captions, Utf8List({"저장", "취소"}));

    QString ok;
    QStringList boxFont;
    Boxes().InspectEachBox([&ok, &boxFont](QMessageBox& box) {
      ok = box.button(QMessageBox::Ok)->text();
      boxFont = box.font().families();
    });
    const bool saved = Comparison()->SaveEstimatePdf(folder_.path());
    Boxes().InspectEachBox(nullptr);
    QVERIFY(!saved);
    QCOMPARE(Boxes().Take().size(), 1);
    QCOMPARE(ok, Utf8("확인"));
    QCOMPARE(dialogFont, programFont);
    QCOMPARE(boxFont, programFont);
  }

  // Today's date as a Korean reader writes it, though the test runs under the C locale.
  void pageIsDatedInKorean() {
    const QDate before = QDate::currentDate();
    const QString pdf = folder_.filePath(QStringLiteral("dated.pdf"));
    QVERIFY(Comparison()->SaveEstimatePdf(pdf));
    const QString text =
        Poppler(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    bool dated = false;
    for (const QDate& day : {before, QDate::currentDate()}) {
      const QString line =
          Utf8("작성일: %1년 %2월 %3일").arg(day.year()).arg(day.month()).arg(day.day());
      dated = dated ||
              text.contains(QRegularExpression(
                  QStringLiteral("^ *") + QRegularExpression::escape(line) + QStringLiteral(" *$"),
                  QRegularExpression::MultilineOption));
    }
    QVERIFY2(dated, qPrintable(text));
  }

  // With VAT chosen in the window the page shows the figures with it and says
  // so, and its chart is the window's: the same totals along its axis.
  void followsTheWindowsVat() {
    auto* vatBox = Comparison()->findChild<QCheckBox*>("VatBox");
    const QStringList without = TotalAxisLabels();
    QTest::mouseClick(vatBox, Qt::LeftButton);
    QVERIFY(vatBox->isChecked());
    const QStringList with = TotalAxisLabels();
    const QString pdf = folder_.filePath(QStringLiteral("vat.pdf"));
    const bool saved = Comparison()->SaveEstimatePdf(pdf);
    QTest::mouseClick(vatBox, Qt::LeftButton);
    QVERIFY(saved);
    const QString text =
        Poppler(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    for (const QStringList& line :
         {Utf8List({"부가세 10% 포함"}),
          Utf8List({"[데이터 중심] Data 라이트", "16,500.00원", "12,870.00원", "6,600.00원",
                    "35,970.00원", "선택"})}) {
      QVERIFY2(HasLine(text, line),
               qPrintable(line.join(u'|') + QStringLiteral(" not in:\n") + text));
    }
    QVERIFY2(!text.contains(Utf8("부가세 별도")), qPrintable(text));
    QVERIFY2(with != without, qPrintable(with.join(u' ')));
    for (const QString& label : with) QVERIFY2(text.contains(label), qPrintable(label));
  }

  // Whatever the fields hold, the page is one A4 sheet with every part on
  // it: the usage as it was read, never the entry as typed. Here the data
  // field holds all it takes, 32,767 characters, pasted in.
  void longestEntryStillFitsOnePage() {
    QApplication::clipboard()->setText(QString(32766, u'0') + u'1');
    Retype(Field("Edit4"), QString());
    QTest::keyClick(Field("Edit4"), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(Field("Edit4")->text().size(), 32767);
    const QString pdf = folder_.filePath(QStringLiteral("longest.pdf"));
    QVERIFY(Comparison()->SaveEstimatePdf(pdf));
    const QString info = Poppler(QStringLiteral("pdfinfo"), {pdf});
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
    const QString text =
        Poppler(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    for (const QStringList& line :
         {Utf8List({"데이터 사용량: 1 패킷"}), Utf8List({"총 사용료", "26,700.00원"}),
          Utf8List({"부가세 별도"}), Utf8List({"WOLU PDA 전용 요금 계산기 1.0"})}) {
      QVERIFY2(HasLine(text, line),
               qPrintable(line.join(u'|') + QStringLiteral(" not in:\n") + text));
    }
    QVERIFY2(!text.contains(QStringLiteral("0000000000")), qPrintable(text));
  }

  // Under the chart, each line's name beside a piece of its dash, so that a
  // print in black and white tells them apart.
  void legendNamesEveryLine() {
    const QString pdf = folder_.filePath(QStringLiteral("legend.pdf"));
    QVERIFY(Comparison()->SaveEstimatePdf(pdf));
    const QString text =
        Poppler(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    QVERIFY2(HasLine(text, Utf8List({"Data 슬림형", "Data 라이트", "Data 레귤러"})),
             qPrintable(text));
  }

  void pdfIsOneA4PageWithFontsEmbedded() {
    const QString pdf = folder_.filePath(QStringLiteral("page.pdf"));
    QVERIFY(Comparison()->SaveEstimatePdf(pdf));
    const QString info = Poppler(QStringLiteral("pdfinfo"), {pdf});
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
    QVERIFY2(info.contains(QStringLiteral("595 x 842 pts")), qPrintable(info));
    // Below the two header lines, one line per font; "emb" is the fifth column from the end.
    const QStringList fonts =
        Poppler(QStringLiteral("pdffonts"), {pdf}).split(u'\n', Qt::SkipEmptyParts);
    QVERIFY2(fonts.size() > 2, qPrintable(fonts.join(u'\n')));
    for (const QString& line : fonts.mid(2)) {
      const QStringList columns = line.split(u' ', Qt::SkipEmptyParts);
      QCOMPARE(columns.at(columns.size() - 5), QStringLiteral("yes"));
    }
  }

  // The chart is drawn on the page: its lines show in their colours.
  void chartLinesShowInTheirColours() {
    const QString pdf = folder_.filePath(QStringLiteral("chart.pdf"));
    QVERIFY(Comparison()->SaveEstimatePdf(pdf));
    const QString prefix = folder_.filePath(QStringLiteral("chart"));
    Poppler(QStringLiteral("pdftoppm"),
            {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("100"),
             QStringLiteral("-singlefile"), pdf, prefix});
    const QImage page =
        QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
    QVERIFY(!page.isNull());
    for (QRgb colour : LineColoursOnPaper()) {
      QVERIFY2(HasColourNear(page, colour), qPrintable(QColor(colour).name()));
    }
  }

  void failureNamesPathAndReason_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("reason");
    const QString folderPath = folder_.filePath(QStringLiteral("a folder.pdf"));
    QDir().mkpath(folderPath);
    QTest::newRow("path is a folder") << folderPath << Utf8("같은 이름의 폴더가 있습니다.");
    QTest::newRow("no such folder")
        << folder_.filePath(QStringLiteral("gone/estimate.pdf")) << Utf8("폴더가 없습니다.");
  }

  void failureNamesPathAndReason() {
    QFETCH(QString, path);
    QFETCH(QString, reason);
    const QStringList before = FilesIn(folder_.path());
    QVERIFY(!Comparison()->SaveEstimatePdf(path));
    QCOMPARE(Boxes().Take(),
             QStringList{QStringLiteral("warning ") + Utf8("오류: PDF를 저장하지 못했습니다.\n") +
                         path + u'\n' + reason});
    QCOMPARE(FilesIn(folder_.path()), before);
  }

  // A folder this process cannot write in, made so; root too is held to
  // its permissions for the while.
  void unwritableFolderSaysSoAndLeavesNothing() {
    QTemporaryDir locked;
    QVERIFY(QFile::setPermissions(locked.path(), QFile::ReadOwner | QFile::ExeOwner));
    const QString path = QDir(locked.path()).filePath(QStringLiteral("estimate.pdf"));
    bool saved = true;
    {
      const PermissionsHoldForRoot held;
      QVERIFY2(held.Holding(), "root could not set aside its capability to override permissions");
      saved = Comparison()->SaveEstimatePdf(path);
    }
    QVERIFY(!saved);
    const QStringList boxes = Boxes().Take();
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes[0].startsWith(QStringLiteral("warning ") +
                                 Utf8("오류: PDF를 저장하지 못했습니다.\n") + path + u'\n' +
                                 Utf8("폴더에 파일을 만들 수 없습니다 (")),
             qPrintable(boxes[0]));
    QVERIFY(!QFile::exists(path));
    QFile::setPermissions(locked.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(FilesIn(locked.path()), QStringList());
  }

  // A write that fails part-way, as on a full disk, leaves the file that was
  // there as it was, and no temporary file beside it.
  void failedWriteKeepsTheOldFile_data() {
    QTest::addColumn<qint64>("shortBy");  // bytes short of a whole page; 0: stopped at 4 KB
    QTest::newRow("early") << qint64(0);
    QTest::newRow("in its last bytes") << qint64(16);
  }

  void failedWriteKeepsTheOldFile() {
    QFETCH(qint64, shortBy);
    QTemporaryDir target;
    rlim_t bytes = 4096;
    if (shortBy > 0) {
      const QString whole = target.filePath(QStringLiteral("whole.pdf"));
      QVERIFY(Comparison()->SaveEstimatePdf(whole));
      bytes = rlim_t(QFileInfo(whole).size() - shortBy);
      QVERIFY(QFile::remove(whole));
    }
    const QString path = target.filePath(QStringLiteral("estimate.pdf"));
    const QByteArray old = QByteArrayLiteral("the estimate saved before");
    {
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(old);
    }
    bool saved = true;
    {
      const FileSizeLimit limit(bytes);
      saved = Comparison()->SaveEstimatePdf(path);
    }
    QVERIFY(!saved);
    const QStringList boxes = Boxes().Take();
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes[0].contains(Utf8("파일을 끝까지 쓰지 못했습니다.")), qPrintable(boxes[0]));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), old);
    QCOMPARE(FilesIn(target.path()), QStringList{QStringLiteral("estimate.pdf")});
  }

  // Overwriting a file whose name takes all 255 bytes a name may have leaves
  // no room for the temporary file's name beside it: the box says the name
  // is too long, not that the disk is full, and the old file stays.
  void nameTooLongForTheTemporaryFileSaysSo() {
    QTemporaryDir target;
    const QString name = Utf8("견").repeated(83) + QStringLiteral("ab.pdf");
    QCOMPARE(QFile::encodeName(name).size(), 255);
    const QString path = target.filePath(name);
    const QByteArray old = QByteArrayLiteral("the estimate saved before");
    {
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(old);
    }
    QVERIFY(!Comparison()->SaveEstimatePdf(path));
    QCOMPARE(Boxes().Take(),
             QStringList{QStringLiteral("warning ") + Utf8("오류: PDF를 저장하지 못했습니다.\n") +
                         path + u'\n' + Utf8("파일 이름이 너무 깁니다.")});
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), old);
    QCOMPARE(FilesIn(target.path()), QStringList{name});
  }

  void ctrlPOpensPreviewOfOnePage_data() {
    QTest::addColumn<bool>("fromMain");
    QTest::newRow("main window") << true;
    QTest::newRow("comparison window") << false;
  }

  void ctrlPOpensPreviewOfOnePage() {
    QFETCH(bool, fromMain);
    QWidget* window = fromMain ? static_cast<QWidget*>(Form1) : Comparison();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier);
    QPrintPreviewDialog* preview = nullptr;
    QTRY_VERIFY((preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget())) !=
                nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(preview));
    auto* pages = preview->findChild<QPrintPreviewWidget*>();
    QVERIFY(pages != nullptr);
    QTRY_COMPARE(pages->pageCount(), 1);
    QCOMPARE(preview->parentWidget(), Comparison());
    preview->close();
    QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
  }

  void mainWindowDescribesTheShortcut() {
    QVERIFY(Form1->accessibleDescription().contains(QStringLiteral("Ctrl+P")));
  }

  // Here no printer is set up: 인쇄… says so once the print system has said.
  void printWithoutPrinterSaysSo() {
    if (!QPrinterInfo::availablePrinters().isEmpty()) QSKIP("a printer is set up here");
    QTest::mouseClick(PrintButton(), Qt::LeftButton);
    const QStringList boxes = Boxes().TakeOnceShown();
    // A print dialog in place of the box would wait for a person: it is turned down.
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->reject();
    QCOMPARE(boxes, QStringList{QStringLiteral("warning ") + Utf8("경고: ") +
                                Utf8("사용할 수 있는 프린터가 없습니다.\n프린터를 설치하거나 "
                                     "\"PDF로 저장…\"으로 저장하세요.")});
  }

  // An entry that is not a number: the page says so where the figures would be.
  void entryNotANumberSaysSo() {
    Retype(Field("Edit4"), QStringLiteral("20OOO"));
    const QString pdf = folder_.filePath(QStringLiteral("bad-entry.pdf"));
    QVERIFY(Comparison()->SaveEstimatePdf(pdf));
    const QString text = Poppler(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    QVERIFY2(text.contains(Utf8("데이터 사용량에 숫자만 입력하세요")), qPrintable(text));
    QVERIFY2(text.contains(Utf8("15,000.00원")), qPrintable(text));  // the detail up to the amount
    QVERIFY2(!text.contains(Utf8("32,700.00원")), qPrintable(text));
  }

  void noPlanChosenSaysSo() {
    ResetMainWindow();
    TypeTheWorkedEntries();
    const QString pdf = folder_.filePath(QStringLiteral("no-plan.pdf"));
    QVERIFY(Comparison()->SaveEstimatePdf(pdf));
    const QString text = Poppler(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    QVERIFY2(text.contains(Utf8("요금제 미선택")), qPrintable(text));
  }

 private:
  QTemporaryDir folder_;
};

UI_TEST_MAIN(PrintTest)
#include "print_test.moc"
