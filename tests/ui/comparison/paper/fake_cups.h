// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A print server of the test's own on 127.0.0.1, which libcups (and through
// it Qt) talks to once CUPS_SERVER names it: either one that takes
// connections and never answers, or one with a single printer, "Fake", that
// takes jobs or refuses them, and can stop answering. It speaks just enough IPP over HTTP for
// listing printers, reading one's PPD, and a job made with Create-Job and
// Send-Document.
#include <atomic>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

class FakeCups {
 public:
  enum class Kind { Silent, OnePrinter };
  static constexpr const char* kPrinter = "Fake";

  // What a job came with: its Create-Job attributes, each as
  // ippAttributeString renders it, and its document.
  struct Job {
    std::map<std::string, std::string> attributes;
    std::string document;
  };

  explicit FakeCups(Kind kind);
  // Closes every connection, so that a client still waiting gets an error.
  ~FakeCups();
  FakeCups(const FakeCups&) = delete;
  FakeCups& operator=(const FakeCups&) = delete;

  // "127.0.0.1:<port>", as CUPS_SERVER takes it.
  std::string Address() const;
  // Connections taken so far.
  int Connections() const { return connections_; }
  // From now on Create-Job fails with server-error-not-accepting-jobs and
  // this status message.
  void RefuseJobs(const std::string& message);
  std::vector<Job> Jobs() const;
  // From now on requests are read and never answered, as by a server
  // stopped (SIGSTOP) while its clients wait.
  void StopAnswering() { silenced_ = true; }
  // Answers again, once it has closed the connections whose requests it held.
  void AnswerAgain();

 private:
  // Closes every open connection, so that a client waiting gets an error.
  void HangUp();
  void Listen();
  void Serve(int connection);
  // The HTTP response to one request; empty to close the connection.
  std::string Answer(const std::string& method, const std::string& path, const std::string& body);
  std::string AnswerIpp(const std::string& body);

  const Kind kind_;
  int listener_ = -1;
  int port_ = 0;
  int wake_[2] = {-1, -1};  // written to when the server closes
  std::atomic<int> connections_ = 0;
  std::atomic<bool> silenced_ = false;
  mutable std::mutex mutex_;
  std::vector<int> open_;  // connections still open
  std::vector<std::thread> threads_;
  std::optional<std::string> refusal_;
  std::vector<Job> jobs_;
  std::thread listening_;
};

// Points libcups at `server` for the whole process while it lives: the
// environment for threads still to ask, and this thread's own setting,
// which libcups reads once per thread and keeps.
class CupsServerInUse {
 public:
  explicit CupsServerInUse(const FakeCups& server);
  ~CupsServerInUse();
};
