#include "ui/font_config_start.h"

#include <fontconfig/fontconfig.h>
#include <locale.h>

#include <cstdlib>
#include <system_error>

namespace ui {

namespace {

// Qt takes a launcher's startup token out of the environment while it
// connects to the display, and fontconfig reads the environment as it starts:
// the two must not overlap.
bool LaunchedWithStartupToken() {
  return std::getenv("DESKTOP_STARTUP_ID") != nullptr ||
         std::getenv("XDG_ACTIVATION_TOKEN") != nullptr;
}

// QApplication sets the process locale meanwhile, and fontconfig reads
// numbers in its files through the locale: the thread keeps one of its own.
void StartInTheCLocale() {
  const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
  if (c != locale_t{}) uselocale(c);
  FcInit();
  if (c != locale_t{}) {
    uselocale(LC_GLOBAL_LOCALE);
    freelocale(c);
  }
}

}  // namespace

// Where no thread starts, fontconfig starts in line when Qt first asks for it;
// asked twice, it starts once.
FontConfigStart::FontConfigStart() {
  if (LaunchedWithStartupToken()) return;
  try {
    thread_ = std::thread(StartInTheCLocale);
  } catch (const std::system_error&) {
  }
}

FontConfigStart::~FontConfigStart() { Wait(); }

void FontConfigStart::Wait() {
  if (thread_.joinable()) thread_.join();
}

}  // namespace ui
