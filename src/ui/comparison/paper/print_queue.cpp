// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/comparison/paper/print_queue.h"

#include <cups/cups.h>

#include <QLibrary>
#include <optional>

namespace ui {
namespace {

// libcups, opened when the print system is first asked. Linked into the
// module, it would come with GnuTLS, Kerberos and Avahi to everyone who opens
// the comparison, printing or not: 3.5 MB and 10 ms more here.
struct Cups {
  // Only the types come from cups.h: `decltype` does not call or reference the function, so no
  // entry here makes the module link to libcups. A call added to this file needs its pointer here
  // and its `Resolve` in `OpenCups`.
  decltype(&cupsGetDests2) getDests;
  decltype(&cupsGetNamedDest) getNamedDest;
  decltype(&cupsFreeDests) freeDests;
  decltype(&cupsAddOption) addOption;
  decltype(&cupsFreeOptions) freeOptions;
  decltype(&cupsCreateJob) createJob;
  decltype(&cupsStartDocument) startDocument;
  decltype(&cupsWriteRequestData) writeRequestData;
  decltype(&cupsFinishDocument) finishDocument;
  decltype(&cupsCancelJob2) cancelJob;
  decltype(&cupsLastError) lastError;
  decltype(&cupsLastErrorString) lastErrorString;
  decltype(&ippErrorString) errorString;
};

// `Function` is deduced from the field passed in, so the untyped address is cast to the signature
// cups.h declares for it. The name and the field must match, as the compiler cannot check that
// they do.
template <typename Function>
bool Resolve(QLibrary& library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(library.resolve(name));
  return function != nullptr;
}

// libcups's functions, or why it could not be opened; it stays open for the run.
struct OpenedCups {
  std::optional<Cups> cups;
  std::string failure;
};

// The static is initialized once, even when several threads ask at the same time: the others wait
// for the first. A failure is kept as well, so libcups is not tried again until the program
// restarts.
const OpenedCups& OpenCups() {
  static const OpenedCups opened = [] {
    // Asks for major version 2 (libcups.so.2 on Linux), which needs no development symlink. The
    // library stays loaded after this object goes, since QLibrary does not unload in its
    // destructor.
    QLibrary library(QStringLiteral("cups"), 2);
    Cups found{};
    // The first `Resolve` also loads the library. One missing function fails the whole set, so
    // code holding a `Cups` need not check its pointers.
    if (Resolve(library, "cupsGetDests2", found.getDests) &&
        Resolve(library, "cupsGetNamedDest", found.getNamedDest) &&
        Resolve(library, "cupsFreeDests", found.freeDests) &&
        Resolve(library, "cupsAddOption", found.addOption) &&
        Resolve(library, "cupsFreeOptions", found.freeOptions) &&
        Resolve(library, "cupsCreateJob", found.createJob) &&
        Resolve(library, "cupsStartDocument", found.startDocument) &&
        Resolve(library, "cupsWriteRequestData", found.writeRequestData) &&
        Resolve(library, "cupsFinishDocument", found.finishDocument) &&
        Resolve(library, "cupsCancelJob2", found.cancelJob) &&
        Resolve(library, "cupsLastError", found.lastError) &&
        Resolve(library, "cupsLastErrorString", found.lastErrorString) &&
        Resolve(library, "ippErrorString", found.errorString)) {
      return OpenedCups{found, {}};
    }
    return OpenedCups{std::nullopt, library.errorString().toStdString()};
  }();
  return opened;
}

// To be called on the thread whose request failed, before another request replaces the error. With
// no message text, the status code's own description is used.
std::string LastError(const Cups& cups) {
  const char* message = cups.lastErrorString();
  return message != nullptr && *message != '\0' ? message : cups.errorString(cups.lastError());
}

}  // namespace

std::vector<std::string> PrintQueues() {
  const std::optional<Cups>& cups = OpenCups().cups;
  if (!cups) return {};
  cups_dest_t* queues = nullptr;
  const int count = cups->getDests(CUPS_HTTP_DEFAULT, &queues);
  std::vector<std::string> names;
  for (int i = 0; i < count; ++i) {
    names.push_back(queues[i].instance == nullptr
                        ? std::string(queues[i].name)
                        : std::string(queues[i].name) + '/' + queues[i].instance);
  }
  cups->freeDests(count, queues);
  return names;
}

std::optional<std::string> SubmitJob(const PrintJob& job) {
  const std::optional<Cups>& cups = OpenCups().cups;
  if (!cups) return OpenCups().failure;
  // "Office/draft" gives the printer "Office" and the instance "draft"; "Office" alone gives an
  // empty instance, passed below as null.
  const std::size_t slash = job.queue.find('/');
  const std::string printer = job.queue.substr(0, slash);
  const std::string instance = slash == std::string::npos ? "" : job.queue.substr(slash + 1);
  int count = 0;
  cups_option_t* options = nullptr;
  // The queue's settings first, then what the dialog chose over them, as lp does.
  if (cups_dest_t* queue = cups->getNamedDest(CUPS_HTTP_DEFAULT, printer.c_str(),
                                              instance.empty() ? nullptr : instance.c_str())) {
    // The job is created with the printer's name alone, so an instance's settings reach it only by
    // being copied here.
    for (int i = 0; i < queue->num_options; ++i) {
      count = cups->addOption(queue->options[i].name, queue->options[i].value, count, &options);
    }
    cups->freeDests(1, queue);
  }
  // `addOption` replaces a value of the same name: a queue's copies=1 followed by the dialog's
  // copies=3 leaves a single copies=3.
  for (const auto& [name, value] : job.options) {
    count = cups->addOption(name.c_str(), value.c_str(), count, &options);
  }
  std::optional<std::string> failure;
  const int id =
      cups->createJob(CUPS_HTTP_DEFAULT, printer.c_str(), job.title.c_str(), count, options);
  // Id 0 means no job was made, so there is nothing to cancel.
  if (id == 0) {
    failure = LastError(*cups);
  } else if (cups->startDocument(CUPS_HTTP_DEFAULT, printer.c_str(), id, job.title.c_str(),
                                 CUPS_FORMAT_PDF, 1) != HTTP_STATUS_CONTINUE ||
             cups->writeRequestData(CUPS_HTTP_DEFAULT, job.pdf.data(), job.pdf.size()) !=
                 HTTP_STATUS_CONTINUE ||
             cups->finishDocument(CUPS_HTTP_DEFAULT, printer.c_str()) != IPP_STATUS_OK) {
    // Read before `cancelJob`, whose own outcome would replace the error.
    failure = LastError(*cups);
    // Not left in the queue waiting for a document that will not come.
    cups->cancelJob(CUPS_HTTP_DEFAULT, printer.c_str(), id, 0);
  }
  cups->freeOptions(count, options);
  return failure;
}

}  // namespace ui
