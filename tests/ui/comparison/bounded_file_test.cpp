// SPDX-License-Identifier: GPL-3.0-or-later
// A file chosen to open is read only when it is a regular file within the
// bound: a FIFO, a device, a socket or a folder is refused for what it is,
// without waiting on it, and a source without end is read no further than
// the bound.
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>

#include "ui/comparison/bounded_file.h"

namespace {

constexpr std::size_t kBound = 1024 * 1024;

QString Expected(const char* reason) { return QString::fromUtf8(reason); }

// A socket bound at `path` for as long as it lives.
class BoundSocket {
 public:
  explicit BoundSocket(const QString& path) : fd_(socket(AF_UNIX, SOCK_STREAM, 0)) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    std::strncpy(address.sun_path, name.constData(), sizeof(address.sun_path) - 1);
    bound_ = bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
  }
  ~BoundSocket() { close(fd_); }
  bool Bound() const { return bound_; }

 private:
  int fd_;
  bool bound_ = false;
};

}  // namespace

class BoundedFileTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QVERIFY(folder_.isValid()); }

  void aFileWithinTheBoundIsReadWhole() {
    const QString path = folder_.filePath(QStringLiteral("whole.csv"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(kBound, 'x'));
    file.close();
    const ui::BoundedFile read = ui::ReadBoundedFile(path, kBound);
    QVERIFY(!read.problem);
    QCOMPARE(read.bytes.size(), kBound);
  }

  void whatIsNoRegularFileIsRefusedForWhatItIs_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("problem");
    const QString device = Expected("장치 파일이라서 열 수 없습니다. 일반 파일을 고르세요.");
    QTest::addRow("a folder") << folder_.path() << Expected("폴더입니다. 파일을 고르세요.");
    QTest::addRow("a device") << QStringLiteral("/dev/null") << device;
    const QString link = folder_.filePath(QStringLiteral("zero.csv"));
    QFile::link(QStringLiteral("/dev/zero"), link);
    QTest::addRow("/dev/zero behind a .csv link") << link << device;
    QTest::addRow("too large") << Large()
                               << Expected("파일이 너무 큽니다. 1 MB까지 열 수 있습니다.");
  }

  void whatIsNoRegularFileIsRefusedForWhatItIs() {
    QFETCH(QString, path);
    QFETCH(QString, problem);
    const ui::BoundedFile read = ui::ReadBoundedFile(path, kBound);
    QCOMPARE(read.problem.value_or(QString()), problem);
    QVERIFY(read.bytes.empty());
  }

  void aSocketIsRefused() {
    const QString path = folder_.filePath(QStringLiteral("socket.csv"));
    const BoundSocket socket(path);
    QVERIFY(socket.Bound());
    QCOMPARE(ui::ReadBoundedFile(path, kBound).problem.value_or(QString()),
             Expected("소켓이라서 열 수 없습니다. 일반 파일을 고르세요."));
  }

  // A FIFO with no writer is refused at once. Should the open wait for a
  // writer, one comes after a second and says so, so that the test ends.
  void aFifoIsRefusedWithoutWaitingForAWriter() {
    const QString path = folder_.filePath(QStringLiteral("fifo.csv"));
    QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    std::atomic<bool> done = false, rescued = false;
    std::thread writer([&] {
      const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(1);
      while (!done && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      }
      if (done) return;
      rescued = true;
      close(open(QFile::encodeName(path).constData(), O_WRONLY));
    });
    const ui::BoundedFile read = ui::ReadBoundedFile(path, kBound);
    done = true;
    writer.join();
    QVERIFY2(!rescued, "the open waited for a writer");
    QCOMPARE(read.problem.value_or(QString()),
             Expected("파이프(FIFO)라서 열 수 없습니다. 일반 파일을 고르세요."));
  }

  // A source that says nothing of its size is read to just past the bound:
  // the writer is held up once the reader stops, long before it is done.
  void aSourceWithoutEndIsReadNoFurtherThanTheBound() {
    int ends[2];
    QCOMPARE(socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
    constexpr std::size_t kOffered = 16 * kBound;
    std::atomic<std::size_t> written = 0;
    std::thread writer([&] {
      const std::string chunk(64 * 1024, 'x');
      while (written < kOffered) {
        const ssize_t sent = send(ends[1], chunk.data(), chunk.size(), MSG_NOSIGNAL);
        if (sent <= 0) break;
        written += static_cast<std::size_t>(sent);
      }
      close(ends[1]);
    });
    std::string bytes;
    const ui::ReadEnd end = ui::ReadAtMost(ends[0], kBound, bytes);
    const std::size_t read = bytes.size();
    shutdown(ends[0], SHUT_RDWR);  // the writer's next send fails
    writer.join();
    close(ends[0]);
    QCOMPARE(end, ui::ReadEnd::PastBound);
    QVERIFY2(read <= kBound + 64 * 1024, qPrintable(QString::number(read)));
    QVERIFY2(written < kOffered / 2, qPrintable(QString::number(written)));
  }

 private:
  // A file one byte past the bound.
  QString Large() {
    const QString path = folder_.filePath(QStringLiteral("large.csv"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(QByteArray(kBound + 1, '1'));
    return path;
  }

  QTemporaryDir folder_;
};

QTEST_GUILESS_MAIN(BoundedFileTest)
#include "bounded_file_test.moc"
