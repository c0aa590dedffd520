// SPDX-License-Identifier: GPL-3.0-or-later
#include "comparison/paper/fake_cups.h"

#include <arpa/inet.h>
#include <cups/cups.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// The least a PPD needs for Qt to take the printer as valid: A4 paper.
constexpr char kPpd[] =
    "*PPD-Adobe: \"4.3\"\n"
    "*FormatVersion: \"4.3\"\n"
    "*FileVersion: \"1.0\"\n"
    "*LanguageVersion: English\n"
    "*LanguageEncoding: ISOLatin1\n"
    "*PCFileName: \"FAKE.PPD\"\n"
    "*Manufacturer: \"Fake\"\n"
    "*Product: \"(Fake)\"\n"
    "*ModelName: \"Fake\"\n"
    "*ShortNickName: \"Fake\"\n"
    "*NickName: \"Fake\"\n"
    "*PSVersion: \"(3010.000) 0\"\n"
    "*LanguageLevel: \"3\"\n"
    "*ColorDevice: True\n"
    "*DefaultColorSpace: RGB\n"
    "*cupsFilter: \"application/vnd.cups-pdf 0 -\"\n"
    "*OpenUI *PageSize/Media Size: PickOne\n"
    "*OrderDependency: 10 AnySetup *PageSize\n"
    "*DefaultPageSize: A4\n"
    "*PageSize A4/A4: \"<</PageSize[595 842]>>setpagedevice\"\n"
    "*CloseUI: *PageSize\n"
    "*OpenUI *PageRegion: PickOne\n"
    "*OrderDependency: 10 AnySetup *PageRegion\n"
    "*DefaultPageRegion: A4\n"
    "*PageRegion A4/A4: \"<</PageSize[595 842]>>setpagedevice\"\n"
    "*CloseUI: *PageRegion\n"
    "*DefaultImageableArea: A4\n"
    "*ImageableArea A4/A4: \"18 18 577 824\"\n"
    "*DefaultPaperDimension: A4\n"
    "*PaperDimension A4/A4: \"595 842\"\n";

// Reads from a connection into `pending` until it holds `wanted` bytes;
// false once the peer or the server closes.
bool ReadUntil(int connection, std::string& pending, std::size_t wanted) {
  // A read may bring more than was asked for. The surplus stays in `pending` for the next call,
  // and when enough is already held nothing is read, so a body of length 0 never waits on the
  // peer.
  char chunk[16384];
  while (pending.size() < wanted) {
    const ssize_t got = read(connection, chunk, sizeof chunk);
    if (got <= 0) return false;
    pending.append(chunk, static_cast<std::size_t>(got));
  }
  return true;
}

// Takes one line ending in CRLF off the front of `pending`, reading more as needed.
bool TakeLine(int connection, std::string& pending, std::string& line) {
  std::size_t end;
  while ((end = pending.find("\r\n")) == std::string::npos) {
    // Asking for one byte more than is held forces one more read of whatever size. The search then
    // starts again from the front, so a CR and LF that came in two separate reads are still found
    // together.
    if (!ReadUntil(connection, pending, pending.size() + 1)) return false;
  }
  line = pending.substr(0, end);
  pending.erase(0, end + 2);
  return true;
}

// `write` may take only part of the data on a socket, so the rest is offered again from `sent`
// until all of it has gone.
bool WriteAll(int connection, const std::string& data) {
  std::size_t sent = 0;
  while (sent < data.size()) {
    const ssize_t wrote = write(connection, data.data() + sent, data.size() - sent);
    if (wrote <= 0) return false;
    sent += static_cast<std::size_t>(wrote);
  }
  return true;
}

// The connection stays open for the next request, so Content-Length is what tells the client where
// this body ends. An empty body gives 0.
std::string HttpResponse(const char* status, const char* type, const std::string& body) {
  return std::string("HTTP/1.1 ") + status + "\r\nContent-Type: " + type +
         "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

// A cursor over a request body for ReadIpp. It refers to the string without owning it, so the
// string must outlive it. After parsing, `at` is the offset just past the IPP message, which
// AnswerIpp uses to find the document.
struct Reading {
  const std::string& data;
  std::size_t at = 0;
};

// Callback for ippReadIO: hands over at most what is left and moves the cursor. With 5 bytes left
// and 8 asked for it gives 5, then 0 for the end.
ssize_t ReadIpp(void* context, ipp_uchar_t* buffer, size_t bytes) {
  auto& reading = *static_cast<Reading*>(context);
  const std::size_t count = std::min(bytes, reading.data.size() - reading.at);
  std::memcpy(buffer, reading.data.data() + reading.at, count);
  reading.at += count;
  return static_cast<ssize_t>(count);
}

ssize_t WriteIpp(void* context, ipp_uchar_t* buffer, size_t bytes) {
  static_cast<std::string*>(context)->append(reinterpret_cast<const char*>(buffer), bytes);
  return static_cast<ssize_t>(bytes);
}

// The same attributes go out whatever the request asked for. The URI carries the port of this
// server, so a client that follows it comes back here.
void AddPrinter(ipp_t* response, int port) {
  const std::string uri =
      "ipp://127.0.0.1:" + std::to_string(port) + "/printers/" + FakeCups::kPrinter;
  ippAddString(response, IPP_TAG_PRINTER, IPP_TAG_NAME, "printer-name", nullptr,
               FakeCups::kPrinter);
  ippAddString(response, IPP_TAG_PRINTER, IPP_TAG_URI, "printer-uri-supported", nullptr,
               uri.c_str());
  ippAddString(response, IPP_TAG_PRINTER, IPP_TAG_URI, "device-uri", nullptr, "file:///dev/null");
  ippAddInteger(response, IPP_TAG_PRINTER, IPP_TAG_ENUM, "printer-state", IPP_PSTATE_IDLE);
  ippAddString(response, IPP_TAG_PRINTER, IPP_TAG_KEYWORD, "printer-state-reasons", nullptr,
               "none");
  ippAddBoolean(response, IPP_TAG_PRINTER, "printer-is-accepting-jobs", 1);
  ippAddBoolean(response, IPP_TAG_PRINTER, "printer-is-shared", 0);
  ippAddInteger(response, IPP_TAG_PRINTER, IPP_TAG_ENUM, "printer-type",
                CUPS_PRINTER_LOCAL | CUPS_PRINTER_COLOR | CUPS_PRINTER_COPIES);
  ippAddString(response, IPP_TAG_PRINTER, IPP_TAG_TEXT, "printer-info", nullptr,
               FakeCups::kPrinter);
  ippAddString(response, IPP_TAG_PRINTER, IPP_TAG_TEXT, "printer-location", nullptr, "");
  ippAddString(response, IPP_TAG_PRINTER, IPP_TAG_TEXT, "printer-make-and-model", nullptr,
               FakeCups::kPrinter);
  ippAddString(response, IPP_TAG_PRINTER, IPP_TAG_MIMETYPE, "document-format-supported", nullptr,
               "application/pdf");
  ippAddRange(response, IPP_TAG_PRINTER, "copies-supported", 1, 99);
}

}  // namespace

// The port is left at 0, so the kernel picks a free one and getsockname then reads it back. The
// thread starts last because Listen uses both the listener and the pipe. The socket is already
// listening by then, so a client can connect as soon as the constructor returns.
FakeCups::FakeCups(Kind kind) : kind_(kind) {
  listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  if (bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
      listen(listener_, 16) != 0 ||
      getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
      pipe2(wake_, O_CLOEXEC) != 0) {
    std::abort();
  }
  port_ = ntohs(address.sin_port);
  listening_ = std::thread([this] { Listen(); });
}

FakeCups::~FakeCups() {
  (void)!write(wake_[1], "x", 1);
  // Joined first, so that no connection or thread can be added while the rest is taken down.
  listening_.join();
  HangUp();
  // The hang-up above ends the reads these threads block in. The mutex must not be held here,
  // since Serve takes it on its way out. Whatever `open_` still holds afterwards has no thread
  // using it and can be closed without the lock.
  for (std::thread& thread : threads_) thread.join();
  for (int connection : open_) close(connection);  // a silent server's
  close(listener_);
  close(wake_[0]);
  close(wake_[1]);
}

// Shuts down without closing: a blocked read returns, but the descriptor number stays taken, so it
// cannot pass to a new connection while Serve still uses it.
void FakeCups::HangUp() {
  const std::lock_guard lock(mutex_);
  for (int connection : open_) shutdown(connection, SHUT_RDWR);
}

void FakeCups::AnswerAgain() {
  // Cleared before hanging up, so that a client that reconnects at once is answered and not held
  // again. The requests already held are dropped, not answered late.
  silenced_ = false;
  HangUp();
}

std::string FakeCups::Address() const { return "127.0.0.1:" + std::to_string(port_); }

// It is the presence of a message that refuses, so an empty one refuses too.
void FakeCups::RefuseJobs(const std::string& message) {
  const std::lock_guard lock(mutex_);
  refusal_ = message;
}

// A copy made under the lock, so a test can look through it while jobs still arrive. A job whose
// Send-Document has not come yet has an empty document.
std::vector<FakeCups::Job> FakeCups::Jobs() const {
  const std::lock_guard lock(mutex_);
  return jobs_;
}

void FakeCups::Listen() {
  for (;;) {
    pollfd watched[2] = {{listener_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
    // An interrupted poll is simply tried again; only the wake pipe ends the loop.
    if (poll(watched, 2, -1) < 0) continue;
    if (watched[1].revents != 0) return;
    const int connection = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (connection < 0) continue;
    ++connections_;
    // Held until the thread is started, so Serve cannot take its connection off the list before it
    // has been put there, and HangUp sees the list whole.
    const std::lock_guard lock(mutex_);
    open_.push_back(connection);
    // A silent server holds the connection and reads nothing.
    if (kind_ == Kind::OnePrinter) threads_.emplace_back([this, connection] { Serve(connection); });
  }
}

// One HTTP/1.1 request after another on the same connection, as libcups keeps it.
void FakeCups::Serve(int connection) {
  // Lives as long as the connection, since bytes read past one request are the start of the next.
  std::string pending;
  for (;;) {
    std::string line;
    if (!TakeLine(connection, pending, line)) break;
    // "POST /printers/Fake HTTP/1.1" gives the method "POST" and, from offset 5 up to the next
    // space, the path "/printers/Fake".
    const std::string method = line.substr(0, line.find(' '));
    const std::size_t pathStart = line.find(' ') + 1;
    const std::string path = line.substr(pathStart, line.find(' ', pathStart) - pathStart);
    std::size_t length = 0;
    bool chunked = false;
    bool expectContinue = false;
    while (TakeLine(connection, pending, line) && !line.empty()) {
      const std::size_t colon = line.find(':');
      if (colon == std::string::npos) continue;
      const std::string name = line.substr(0, colon);
      const std::string value = line.substr(line.find_first_not_of(' ', colon + 1));
      // HTTP header names are compared without regard to case. With no Content-Length and no
      // chunking the body counts as empty.
      if (strcasecmp(name.c_str(), "Content-Length") == 0) length = std::stoul(value);
      if (strcasecmp(name.c_str(), "Transfer-Encoding") == 0) chunked = value == "chunked";
      if (strcasecmp(name.c_str(), "Expect") == 0) expectContinue = true;
    }
    // Must go out before the body is read: the client may hold the body back until it sees this,
    // and both sides would wait.
    if (expectContinue && !WriteAll(connection, "HTTP/1.1 100 Continue\r\n\r\n")) break;
    std::string body;
    if (chunked) {
      for (;;) {
        if (!TakeLine(connection, pending, line)) return;
        // Sizes are hexadecimal: "1a" is 26 bytes, so 28 are awaited and erased with the closing
        // CRLF, and 26 kept. A chunk of size 0 ends the body.
        const std::size_t size = std::stoul(line, nullptr, 16);
        if (!ReadUntil(connection, pending, size + 2)) return;
        body += pending.substr(0, size);
        pending.erase(0, size + 2);
        if (size == 0) break;
      }
    } else {
      if (!ReadUntil(connection, pending, length)) break;
      body = pending.substr(0, length);
      pending.erase(0, length);
    }
    // Tested only once the whole request is in, so the client has finished sending and is waiting
    // for an answer. Answer is not run, so a held Create-Job leaves no job behind.
    if (silenced_) {  // holds the request until the connection closes
      char byte;
      while (read(connection, &byte, 1) > 0) {
      }
      break;
    }
    const std::string response = Answer(method, path, body);
    if (response.empty() || !WriteAll(connection, response)) break;
  }
  // Taken off the list and closed under one lock, so HangUp cannot shut down a number that has
  // already been closed and given to another connection.
  const std::lock_guard lock(mutex_);
  std::erase(open_, connection);
  close(connection);
}

// Any POST is taken as IPP, whatever its path. A refused job is still 200 OK in HTTP; the refusal
// is in the IPP status inside the body.
std::string FakeCups::Answer(const std::string& method, const std::string& path,
                             const std::string& body) {
  if (method == "POST") return HttpResponse("200 OK", "application/ipp", AnswerIpp(body));
  if (method == "GET" && path == std::string("/printers/") + kPrinter + ".ppd") {
    return HttpResponse("200 OK", "application/vnd.cups-ppd", kPpd);
  }
  return HttpResponse("404 Not Found", "text/plain", "");
}

std::string FakeCups::AnswerIpp(const std::string& body) {
  Reading reading{body};
  ipp_t* request = ippNew();
  ippReadIO(&reading, ReadIpp, 1, nullptr, request);
  // Starts from the request, so the response carries its request id. An operation not handled
  // below gets this bare response.
  ipp_t* response = ippNewResponse(request);
  switch (ippGetOperation(request)) {
    case IPP_OP_CREATE_JOB: {
      const std::lock_guard lock(mutex_);
      if (refusal_) {
        ippSetStatusCode(response, IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS);
        ippAddString(response, IPP_TAG_OPERATION, IPP_TAG_TEXT, "status-message", nullptr,
                     refusal_->c_str());
        break;
      }
      Job job;
      for (ipp_attribute_t* attribute = ippFirstAttribute(request); attribute != nullptr;
           attribute = ippNextAttribute(request)) {
        // libcups separates attribute groups with nameless entries, which hold nothing to record.
        if (ippGetName(attribute) == nullptr) continue;
        char value[1024];
        ippAttributeString(attribute, value, sizeof value);
        // Kept by name, so a later attribute of the same name replaces an earlier one; values are
        // cut to 1,023 characters.
        job.attributes[ippGetName(attribute)] = value;
      }
      jobs_.push_back(job);
      // The id is the job's place in the list, counted from 1. Jobs are never removed, so no id
      // comes twice.
      ippAddInteger(response, IPP_TAG_JOB, IPP_TAG_INTEGER, "job-id",
                    static_cast<int>(jobs_.size()));
      ippAddInteger(response, IPP_TAG_JOB, IPP_TAG_ENUM, "job-state", IPP_JSTATE_PENDING);
      break;
    }
    case IPP_OP_SEND_DOCUMENT: {
      const std::lock_guard lock(mutex_);
      // The document follows the IPP message in the same body: if the message takes 120 of 300
      // bytes, the document is the last 180. It goes to the newest job without a look at the job
      // id in the request, so a job's document has to arrive before the next job is created.
      if (!jobs_.empty()) jobs_.back().document = body.substr(reading.at);
      break;
    }
    case IPP_OP_CUPS_GET_DEFAULT:
    case IPP_OP_CUPS_GET_PRINTERS:
    case IPP_OP_GET_PRINTER_ATTRIBUTES: AddPrinter(response, port_); break;
    default: break;
  }
  std::string encoded;
  ippWriteIO(&encoded, WriteIpp, 1, nullptr, response);
  ippDelete(request);
  ippDelete(response);
  return encoded;
}

CupsServerInUse::CupsServerInUse(const FakeCups& server) {
  // Set before the call below, which makes libcups drop the server this thread had and go back to
  // its default, taken from the environment.
  setenv("CUPS_SERVER", server.Address().c_str(), 1);
  cupsSetServer(nullptr);
}

CupsServerInUse::~CupsServerInUse() {
  // The same order as on the way in, so this thread does not pick up the fake server's address
  // again.
  unsetenv("CUPS_SERVER");
  cupsSetServer(nullptr);
}
