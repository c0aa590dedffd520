#pragma once
// Starts fontconfig on another core: reading its configuration and font
// caches is a third of the work before the first paint, and needs nothing
// from the display the application is meanwhile connecting to.
#include <thread>

namespace ui {

class FontConfigStart {
 public:
  FontConfigStart();
  ~FontConfigStart();
  FontConfigStart(const FontConfigStart&) = delete;
  FontConfigStart& operator=(const FontConfigStart&) = delete;

  // Returns once fontconfig is ready; the first font the windows ask for needs it.
  void Wait();

 private:
  std::thread thread_;
};

}  // namespace ui
