// SPDX-License-Identifier: GPL-3.0-or-later
// The year in the user's own CSV file, through Qt's file dialog: saved and
// opened back (a name typed without ".csv" gets it), each line into its
// month, a file that does not read refused with its line while the months
// stay as they were, a save that fails saying why and leaving the old file;
// and quitting with months not saved asks first.
#include <sys/stat.h>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>

#include "comparison/comparison_test.h"
#include "comparison/year/year_driver.h"
#include "file_size_limit.h"

using ui::Form1;

namespace {

QByteArray Read(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

QString ErrorBox(const QString& text) { return Describe(QMessageBox::Warning, Utf8("오류"), text); }

// The question asked on quitting and on opening over months not saved, as
// the watcher describes it.
QString SaveQuestion() {
  return Describe(QMessageBox::Question, Utf8("1년 요금 비교"),
                  Utf8("1년 사용량을 바꾼 뒤 저장하지 않았습니다.\n저장할까요?"));
}

void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

// The year changed as a person would: a month "typed" or "pasted", the
// "unit"; or only the "VAT" choice or the "plan" in force, which are no
// months; "" for nothing.
void Change(const QString& how) {
  if (how == u"typed") RetypeCell(0, YearModel::Talk, QStringLiteral("41"));
  if (how == u"pasted") PasteIntoMonths(QStringLiteral("41\n"), 0, YearModel::Talk);
  if (how == u"unit") ChooseUnit("MB");
  if (how == u"VAT") Click(YearVatBox());
  if (how == u"plan") ChoosePlanByKeys(6);
}

// Example 1 in the year's window, in MB.
void PasteTheFirstExample() {
  ChooseUnit("MB");
  PasteIntoMonths(Block(kFirstTalk, kFirstData), 0, YearModel::Talk);
}

}  // namespace

class YearFileTest : public ComparisonTest {
  Q_OBJECT

 private slots:
  void initTestCase() {
    ComparisonTest::initTestCase();
    QVERIFY(folder_.isValid());
  }

  // Each function starts from the year as it first opens, with no file.
  void init() {
    ComparisonTest::init();
    OpenYearAfresh();
  }

  // Saved through the dialog and opened back through it: the same months,
  // unit and answer, and the title names the file.
  void savedAndOpenedBackThroughTheDialog() {
    PasteTheFirstExample();
    const QString typed = folder_.filePath(Utf8("내 1년"));
    const QString path = typed + QStringLiteral(".csv");
    {
      const FileDialogAnswer answer(typed);
      Click(YearControl<QPushButton>("SaveButton"));
      QCOMPARE(answer.Title(), Utf8("CSV로 저장"));
    }
    QVERIFY(QFile::exists(path));
    QVERIFY(Read(path).startsWith(
        Utf8("월,통화 시간(분),데이터 사용량(MB)\r\n1,40,2\r\n2,35,8\r\n").toUtf8()));
    QCOMPARE(ShownTitle(), Utf8("내 1년.csv - 1년 요금 비교"));
    QCOMPARE(Year()->windowFilePath(), path);
    QVERIFY(!Year()->Model().Edited());
    QVERIFY(QTest::qWaitForWindowActive(Year()));
    ChooseUnit("KB");
    RetypeCell(0, YearModel::Talk, QStringLiteral("1"));
    QCOMPARE(ShownTitle(), Utf8("내 1년.csv* - 1년 요금 비교"));
    AnswerBoxesWith(Utf8("저장 안 함"));
    {
      const FileDialogAnswer answer(path);
      Click(YearControl<QPushButton>("OpenButton"));
      QCOMPARE(answer.Title(), Utf8("CSV 열기"));
    }
    Boxes().InspectEachBox(nullptr);
    QCOMPARE(Boxes().Take(), QStringList{SaveQuestion()});
    QCOMPARE(MonthColumn(YearModel::Talk), kFirstTalk);
    QCOMPARE(MonthColumn(YearModel::Data), kFirstData);
    QCOMPARE(YearControl<QComboBox>("UnitBox")->currentText(), QStringLiteral("MB"));
    QCOMPARE(Rows(Plans()), FirstExamplePlans());
    QCOMPARE(ShownTitle(), Utf8("내 1년.csv - 1년 요금 비교"));
    QVERIFY(!Year()->Model().Edited());
  }

  // Lines in any order, months by number or name: each goes to its month,
  // and a month not in the file is empty.
  void eachLineGoesToItsMonth() {
    const QString path = folder_.filePath(QStringLiteral("some months.csv"));
    Write(
        path,
        Utf8("월,통화 시간(분),데이터 사용량(KB)\n3월,90,1024\n1,40,2.5\n12,55,\"7\"\n").toUtf8());
    const FileDialogAnswer answer(path);
    Click(YearControl<QPushButton>("OpenButton"));
    QStringList talk(12), data(12);
    talk[0] = "40", data[0] = "2.5";
    talk[2] = "90", data[2] = "1024";
    talk[11] = "55", data[11] = "7";
    QCOMPARE(MonthColumn(YearModel::Talk), talk);
    QCOMPARE(MonthColumn(YearModel::Data), data);
    QCOMPARE(YearControl<QComboBox>("UnitBox")->currentText(), QStringLiteral("KB"));
    QVERIFY2(YearSentence()->text().startsWith(Utf8("3개월 동안 ")),
             qPrintable(YearSentence()->text()));
  }

  void aFileThatDoesNotReadIsRefused_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("problem");
    QTest::addRow("a header without the talk time")
        << "month,talk,data MB\n1,40,2\n"
        << Utf8(
               "1번째 줄: 첫 줄에 통화 시간 칸이 없습니다. 첫 줄에는 \"월,통화 시간(분),데이터 "
               "사용량(MB)\"처럼 월, 통화 시간(분), 데이터 사용량(패킷, KB, MB 또는 GB) 칸의 "
               "이름이 "
               "있어야 합니다.");
    QTest::addRow("a month twice") << Utf8("월,통화 시간(분),데이터 사용량(MB)\n1,40,2\n1,35,8\n")
                                   << Utf8("3번째 줄: 1월이 2번째 줄에 이미 있습니다.");
    QTest::addRow("a negative cell")
        << Utf8("월,통화 시간(분),데이터 사용량(MB)\n1,40,2\n2,\"-1,035\",8\n")
        << Utf8("3번째 줄: 통화 시간이 음수입니다: \"-1,035\"");
    // Quoted in part, on one line: the box never lays out the file's own text.
    QTest::addRow("a cell of half a megabyte")
        << Utf8("월,통화 시간(분),데이터 사용량(MB)\n1,40,") + QString(500000, u'9') + u'\n'
        << Utf8(
               "2번째 줄: 데이터 사용량이 500000자로 너무 깁니다: "
               "\"999999999999999999999999999999…\" (400자까지)");
  }

  // A box names the path, the line and why; the months, the unit, the title
  // and whether they need saving stay exactly as they were, though the user
  // let them go to open the file.
  void aFileThatDoesNotReadIsRefused() {
    QFETCH(QString, text);
    QFETCH(QString, problem);
    PasteTheFirstExample();
    const QString path = folder_.filePath(QStringLiteral("refused.csv"));
    Write(path, text.toUtf8());
    const QList<QStringList> months = Rows(Months());
    const QList<QStringList> plans = Rows(Plans());
    QCOMPARE(OpenLettingTheMonthsGo(path),
             QStringList({SaveQuestion(),
                          ErrorBox(Utf8("파일을 열지 못했습니다.\n") + path + u'\n' + problem)}));
    QCOMPARE(Rows(Months()), months);
    QCOMPARE(Rows(Plans()), plans);
    QCOMPARE(YearControl<QComboBox>("UnitBox")->currentText(), QStringLiteral("MB"));
    QCOMPARE(ShownTitle(), Utf8("1년 요금 비교*"));
    QVERIFY(Year()->Model().Edited());
  }

  // Saved by a spreadsheet from a sheet with its own headings, among other
  // columns, in C.UTF-8 ("," between fields, "2,048.00" quoted) and in
  // de_DE.UTF-8 (";", "2.048,00"): the same year, the same answer.
  void aSpreadsheetsOwnFileGivesTheSameAnswer_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("unit");
    QStringList kilobytes;
    for (const QString& megabytes : kFirstData)
      kilobytes << QString::number(megabytes.toInt() * 1024);
    QTest::addColumn<QStringList>("data");
    QTest::addRow("C, MB") << "calc_c_mb.csv"
                           << "MB" << kFirstData;
    QTest::addRow("de_DE, MB") << "calc_de_mb.csv"
                               << "MB" << kFirstData;
    QTest::addRow("C, KB grouped") << "calc_c_kb.csv"
                                   << "KB" << kilobytes;
    QTest::addRow("de_DE, KB grouped") << "calc_de_kb.csv"
                                       << "KB" << kilobytes;
  }

  void aSpreadsheetsOwnFileGivesTheSameAnswer() {
    QFETCH(QString, name);
    QFETCH(QString, unit);
    QFETCH(QStringList, data);
    ChooseUnit("패킷");  // a change of the months: opening asks first
    QCOMPARE(OpenLettingTheMonthsGo(QString::fromUtf8(YEAR_SHEETS "/") + name),
             QStringList{SaveQuestion()});
    QCOMPARE(MonthColumn(YearModel::Talk), kFirstTalk);
    QCOMPARE(MonthColumn(YearModel::Data), data);
    QCOMPARE(YearControl<QComboBox>("UnitBox")->currentText(), unit);
    QCOMPARE(Rows(Plans()), FirstExamplePlans());
    QVERIFY(!Year()->Model().Edited());
  }

  void whatIsNoYearIsRefusedAtOnce_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("reason");
    const QString fifo = folder_.filePath(QStringLiteral("fifo.csv"));
    QFile::remove(fifo);
    mkfifo(QFile::encodeName(fifo).constData(), 0600);
    QTest::addRow("a FIFO, without a writer")
        << fifo << Utf8("파이프(FIFO)라서 열 수 없습니다. 일반 파일을 고르세요.");
    const QString zero = folder_.filePath(QStringLiteral("zero.csv"));
    QFile::link(QStringLiteral("/dev/zero"), zero);
    QTest::addRow("/dev/zero behind a .csv link")
        << zero << Utf8("장치 파일이라서 열 수 없습니다. 일반 파일을 고르세요.");
    const QString large = folder_.filePath(QStringLiteral("large.csv"));
    Write(large, Utf8("월,통화 시간(분),데이터 사용량(MB)\n").toUtf8() +
                     QByteArray(2 * 1024 * 1024, '\n'));
    QTest::addRow("2 MB") << large << Utf8("파일이 너무 큽니다. 1 MB까지 열 수 있습니다.");
    const QString utf16 = folder_.filePath(QStringLiteral("utf16.csv"));
    QByteArray wide("\xFF\xFE", 2);
    const QString text = Utf8("월,통화 시간(분),데이터 사용량(MB)\r\n1,40,2\r\n");
    wide.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    Write(utf16, wide);
    QTest::addRow("UTF-16") << utf16
                            << Utf8(
                                   "CSV 파일이 아닙니다. UTF-16으로 저장된 파일입니다. UTF-8로 "
                                   "저장해서 여세요.");
    const QString png = folder_.filePath(QStringLiteral("picture.csv"));
    static const char kPngStart[] = "\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\0\x10";
    Write(png, QByteArray(kPngStart, sizeof kPngStart - 1));
    QTest::addRow("a picture")
        << png << Utf8("CSV 파일이 아닙니다. 글자가 아닌 바이트(NUL)가 들어 있습니다.");
  }

  // Through the dialog, once the months are let go, a box says why at once;
  // the months stay as they were.
  void whatIsNoYearIsRefusedAtOnce() {
    QFETCH(QString, path);
    QFETCH(QString, reason);
    PasteTheFirstExample();
    const QList<QStringList> months = Rows(Months());
    QCOMPARE(OpenLettingTheMonthsGo(path),
             QStringList({SaveQuestion(),
                          ErrorBox(Utf8("파일을 열지 못했습니다.\n") + path + u'\n' + reason)}));
    QCOMPARE(Rows(Months()), months);
    QCOMPARE(Rows(Plans()), FirstExamplePlans());
  }

  void aSaveThatFailsSaysWhy_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("badCell");  // typed in March's talk time
    QTest::addColumn<int>("sizeLimit");    // bytes a file may reach, or 0
    QTest::addColumn<QString>("reason");
    QTest::addRow("a folder of that name") << "a folder.csv"
                                           << "" << 0 << Utf8("같은 이름의 폴더가 있습니다.");
    QTest::addRow("a cell that does not read")
        << "bad cell.csv"
        << "x" << 0 << Utf8("3월 통화 시간을 읽을 수 없습니다");
    QTest::addRow("a full disk")
        << "full.csv"
        << "" << 64 << Utf8("파일을 끝까지 쓰지 못했습니다. 디스크 공간을 확인하세요 (");
  }

  // A box names the path and why; a file saved before stays as it was, and
  // nothing is left beside it.
  void aSaveThatFailsSaysWhy() {
    QFETCH(QString, name);
    QFETCH(QString, badCell);
    QFETCH(int, sizeLimit);
    QFETCH(QString, reason);
    PasteTheFirstExample();
    if (!badCell.isEmpty()) RetypeCell(2, YearModel::Talk, badCell);
    QTemporaryDir target;
    const QString path = target.filePath(name);
    const QByteArray before = QByteArrayLiteral("the year saved before");
    if (name.startsWith(QStringLiteral("a folder"))) {
      QVERIFY(QDir().mkpath(path));
    } else {
      Write(path, before);
    }
    bool saved = true;
    {
      const FileSizeLimit limit(sizeLimit > 0 ? rlim_t(sizeLimit) : RLIM_INFINITY);
      saved = Year()->SaveCsvFile(path);
    }
    QVERIFY(!saved);
    const QStringList boxes = Boxes().Take();
    QCOMPARE(boxes.size(), 1);
    const QString said = ErrorBox(Utf8("파일을 저장하지 못했습니다.\n") + path + u'\n' + reason);
    QVERIFY2(boxes[0].startsWith(said), qPrintable(boxes[0]));
    if (QFileInfo(path).isFile()) QCOMPARE(Read(path), before);
    QCOMPARE(QDir(target.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{name});
    QCOMPARE(ShownTitle(), Utf8("1년 요금 비교*"));
    QVERIFY(Year()->Model().Edited());
  }

  void quittingWithMonthsNotSavedAsks_data() {
    QTest::addColumn<QString>("change");  // as Change makes it
    QTest::addColumn<bool>("inAFile");    // saved to a file before the change
    QTest::addColumn<QString>("answer");  // the button clicked; "" for no question
    QTest::addColumn<bool>("mayQuit");
    QTest::addColumn<bool>("savedNow");  // the change is in the file afterwards
    QTest::addRow("nothing changed: no question") << "" << false << "" << true << false;
    QTest::addRow("the VAT choice: no question") << "VAT" << false << "" << true << false;
    QTest::addRow("the plan in force: no question") << "plan" << false << "" << true << false;
    QTest::addRow("저장 안 함") << "typed" << false << Utf8("저장 안 함") << true << false;
    QTest::addRow("a paste, 저장 안 함")
        << "pasted" << false << Utf8("저장 안 함") << true << false;
    QTest::addRow("the unit, 저장 안 함") << "unit" << false << Utf8("저장 안 함") << true << false;
    QTest::addRow("저장 to the file opened") << "typed" << true << Utf8("저장") << true << true;
    QTest::addRow("저장 through the dialog") << "typed" << false << Utf8("저장") << true << true;
  }

  // The question over the year's window, with 저장, 저장 안 함 and 취소;
  // the program may end once it is answered and what was asked done.
  void quittingWithMonthsNotSavedAsks() {
    QFETCH(QString, change);
    QFETCH(bool, inAFile);
    QFETCH(QString, answer);
    QFETCH(bool, mayQuit);
    QFETCH(bool, savedNow);
    const QString path = folder_.filePath(QStringLiteral("quit.csv"));
    QFile::remove(path);
    if (inAFile) QVERIFY(Year()->SaveCsvFile(path));
    Change(change);
    AnswerBoxesWith(answer);
    const FileDialogAnswer saveAs(path);
    ui::ComparisonWindow& module = *Comparison();
    const bool quit = module.MayQuit();
    Boxes().InspectEachBox(nullptr);
    QCOMPARE(quit, mayQuit);
    QCOMPARE(Boxes().Take(), answer.isEmpty() ? QStringList() : QStringList{SaveQuestion()});
    QCOMPARE(Read(path).contains("\r\n1,41,0\r\n"), savedNow);
    QCOMPARE(Year()->Model().Edited(), !answer.isEmpty() && !savedNow);
  }

  // 취소: the main window's close is refused and the program runs on, the
  // months still to be saved.
  void cancellingTheQuestionKeepsTheProgramRunning() {
    RetypeCell(0, YearModel::Talk, QStringLiteral("41"));
    AnswerBoxesWith(Utf8("취소"));
    const bool closed = Form1->close();
    Boxes().InspectEachBox(nullptr);
    QVERIFY(!closed);
    QCOMPARE(Boxes().Take(), QStringList{SaveQuestion()});
    QVERIFY(Form1->isVisible());
    QVERIFY(Year()->isVisible());
    QVERIFY(Year()->Model().Edited());
  }

  void openingOverMonthsNotSavedAsks_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("opened");      // the other file's months show afterwards
    QTest::addColumn<bool>("savedFirst");  // the change is in the first file afterwards
    QTest::addRow("취소") << Utf8("취소") << false << false;
    QTest::addRow("저장 안 함") << Utf8("저장 안 함") << true << false;
    QTest::addRow("저장") << Utf8("저장") << true << true;
  }

  // CSV 열기… over months changed since they were saved asks first, as
  // quitting does: 취소 leaves the months, the file and the title as they
  // were and opens no dialog; 저장 saves them to their file, then opens.
  void openingOverMonthsNotSavedAsks() {
    QFETCH(QString, answer);
    QFETCH(bool, opened);
    QFETCH(bool, savedFirst);
    const QString first = folder_.filePath(QStringLiteral("first.csv"));
    const QString other = folder_.filePath(QStringLiteral("other.csv"));
    Write(other, Utf8("월,통화 시간(분),데이터 사용량(MB)\n1,99,9\n").toUtf8());
    PasteTheFirstExample();
    QVERIFY(Year()->SaveCsvFile(first));
    RetypeCell(0, YearModel::Talk, QStringLiteral("41"));
    const QList<QStringList> changed = Rows(Months());
    AnswerBoxesWith(answer);
    QString dialogTitle;
    {
      const FileDialogAnswer dialog(other);
      Click(YearControl<QPushButton>("OpenButton"));
      dialogTitle = dialog.Title();
    }
    Boxes().InspectEachBox(nullptr);
    QCOMPARE(Boxes().Take(), QStringList{SaveQuestion()});
    QCOMPARE(dialogTitle, opened ? Utf8("CSV 열기") : QString());
    QCOMPARE(MonthCell(0, YearModel::Talk).data().toString(),
             opened ? QStringLiteral("99") : QStringLiteral("41"));
    if (!opened) QCOMPARE(Rows(Months()), changed);
    QCOMPARE(Year()->Model().Edited(), !opened);
    QCOMPARE(ShownTitle(),
             opened ? Utf8("other.csv - 1년 요금 비교") : Utf8("first.csv* - 1년 요금 비교"));
    QCOMPARE(Read(first).contains("\r\n1,41,2\r\n"), savedFirst);
  }

  // Each file dialog, the CSV's and the page's, starts in the folder the
  // last one was answered in.
  void fileDialogsStartInTheFolderLastUsed() {
    QTemporaryDir csvFolder, pdfFolder;
    PasteTheFirstExample();
    {
      const FileDialogAnswer answer(csvFolder.filePath(QStringLiteral("a year.csv")));
      Click(YearControl<QPushButton>("SaveButton"));
    }
    QString pdfDialogFolder;
    {
      const FileDialogAnswer answer(pdfFolder.filePath(QStringLiteral("a page.pdf")));
      Click(YearControl<QPushButton>("SavePdfButton"));
      QTRY_VERIFY(!answer.Title().isEmpty());
      pdfDialogFolder = answer.Folder();
    }
    QTRY_VERIFY(QFile::exists(pdfFolder.filePath(QStringLiteral("a page.pdf"))));
    QString openDialogFolder;
    {
      const FileDialogAnswer answer(csvFolder.filePath(QStringLiteral("a year.csv")));
      Click(YearControl<QPushButton>("OpenButton"));
      openDialogFolder = answer.Folder();
    }
    QCOMPARE(pdfDialogFolder, QDir(csvFolder.path()).absolutePath());
    QCOMPARE(openDialogFolder, QDir(pdfFolder.path()).absolutePath());
  }

 private:
  // Each box from now on answered with its button captioned `answer`.
  void AnswerBoxesWith(const QString& answer) {
    Boxes().InspectEachBox([answer](QMessageBox& box) {
      for (QAbstractButton* button : box.buttons()) {
        if (button->text() == answer) Click(button);
      }
    });
  }

  // CSV 열기… over months not saved, which the user lets go (저장 안 함),
  // and `path` answered in the dialog; the boxes that came.
  QStringList OpenLettingTheMonthsGo(const QString& path) {
    AnswerBoxesWith(Utf8("저장 안 함"));
    {
      const FileDialogAnswer answer(path);
      Click(YearControl<QPushButton>("OpenButton"));
    }
    Boxes().InspectEachBox(nullptr);
    return Boxes().Take();
  }

  QTemporaryDir folder_;
};

UI_TEST_MAIN(YearFileTest)
#include "year_file_test.moc"
