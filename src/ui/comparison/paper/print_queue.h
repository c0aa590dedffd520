// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The print system asked through libcups directly. Each call waits for as
// long as the server takes to answer, which for a server that hangs is
// minutes: they are made on threads of their own. libcups keeps its
// connection and its last error per thread, so threads do not share them.
// With no libcups to open, there is no queue, and a job says why.
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ui {

// The print queues there are, as Qt names them: "printer" or "printer/instance".
std::vector<std::string> PrintQueues();

// A PDF to print, with what the print dialog chose for it.
struct PrintJob {
  std::string queue;                                         // "printer" or "printer/instance"
  std::string title;                                         // what the queue shows the job as
  std::vector<std::pair<std::string, std::string>> options;  // CUPS job options
  std::string pdf;
};

// Hands `job` to its queue, over the queue's own settings (those of its
// instance too). Nothing once the queue has taken the whole document;
// otherwise why not, in the print system's words.
std::optional<std::string> SubmitJob(const PrintJob& job);

}  // namespace ui
