// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/fee/window_seams.h"

namespace engine {

// Switches without a default, so that a new enumerator without a name warns.
std::string_view ControlName(Entry entry) {
  switch (entry) {
    case Entry::Edit1: return "Edit1";
    case Entry::Edit2: return "Edit2";
    case Entry::Edit3: return "Edit3";
    case Entry::Edit4: return "Edit4";
  }
  // Reached only when `entry` holds a value outside the enumerators, which a cast can produce; the
  // result is then an empty view.
  return {};
}

// The view points at a string literal, so it stays valid for the whole run and the caller needs no
// copy of it. The overload is chosen by enum type alone.
std::string_view ControlName(ValueLabel label) {
  switch (label) {
    case ValueLabel::basiclabel: return "basiclabel";
    case ValueLabel::packetlabel: return "packetlabel";
    case ValueLabel::voicelabel: return "voicelabel";
    case ValueLabel::freelabel: return "freelabel";
    case ValueLabel::dbasiclabel: return "dbasiclabel";
    case ValueLabel::ddosulabel: return "ddosulabel";
    case ValueLabel::dvoicelabel: return "dvoicelabel";
    case ValueLabel::dpacketlabel: return "dpacketlabel";
    case ValueLabel::ddatalabel: return "ddatalabel";
    case ValueLabel::Label12: return "Label12";
    case ValueLabel::dtotallabel: return "dtotallabel";
  }
  return {};
}

}  // namespace engine
