#include "ui/comparison/print_queue.h"

#include <cups/cups.h>

#include <QLibrary>
#include <optional>

namespace ui {
namespace {

// libcups, opened when the print system is first asked. Linked into the
// module, it would come with GnuTLS, Kerberos and Avahi to everyone who opens
// the comparison, printing or not: 3.5 MB and 10 ms more here.
struct Cups {
  decltype(&cupsGetDests2) getDests;
  decltype(&cupsFreeDests) freeDests;
};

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

const OpenedCups& OpenCups() {
  static const OpenedCups opened = [] {
    QLibrary library(QStringLiteral("cups"), 2);
    Cups found{};
    if (Resolve(library, "cupsGetDests2", found.getDests) &&
        Resolve(library, "cupsFreeDests", found.freeDests)) {
      return OpenedCups{found, {}};
    }
    return OpenedCups{std::nullopt, library.errorString().toStdString()};
  }();
  return opened;
}

}  // namespace

std::vector<std::string> PrintQueues() {
  const std::optional<Cups>& cups = OpenCups().cups;
  // A library that cannot be opened looks like having no queues here; SubmitJob is the one that
  // gives the reason.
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

}  // namespace ui
