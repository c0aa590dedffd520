/*
 * Turns the window's enumerators into control names by using each value as an index into a fixed
 * table, so table order must follow enumerator order and a value must lie within its table.
 */
#include "engine/window_seams.h"

#include <array>

namespace engine {

std::string_view ControlName(Entry entry) {
  static constexpr std::array<std::string_view, 4> kNames{"Edit1", "Edit2", "Edit3", "Edit4"};
  return kNames[static_cast<std::size_t>(entry)];
}

std::string_view ControlName(ValueLabel label) {
  static constexpr std::array<std::string_view, 11> kNames{
      "basiclabel",  "packetlabel", "voicelabel",   "freelabel",
      "dbasiclabel", "ddosulabel",  "dvoicelabel",  "dpacketlabel",
      "ddatalabel",  "Label12",     "dtotallabel",
  };
  return kNames[static_cast<std::size_t>(label)];
}

}  // namespace engine
