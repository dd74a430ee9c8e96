#pragma once
// The icon a command or an editor works on, copied from the grid at the moment it asks: the
// group, the record and slot last pressed and what the record holds. Editors keep this copy
// rather than the launcher itself, so they cannot act on a slot the mouse has moved to since.
#include <string>

#include "ports/shell_icon_port.h"

namespace zevo {

struct IconSelection {
  std::string group;
  int record = 0;      // the record pressed last
  int slot = 0;        // the slot pressed last
  int hover_slot = 0;  // the slot under the mouse
  std::string target;
  std::string caption;
  std::string icon;  // custom icon file
  std::string mark;
  IconRef picture;  // what the pressed slot shows
};

}  // namespace zevo
