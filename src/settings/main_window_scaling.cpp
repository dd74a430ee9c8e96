#include "settings/main_window_scaling.h"

#include <array>
#include <cstddef>

namespace zevo {
namespace {

struct Entry {
  LauncherControl control;
  int index;  // within its kind; 0 for a control that is not part of an array
  const char* name;
};

// In the window's control order: the group buttons, the group list, the tabs, each slot with
// its caption, the status line.
constexpr std::size_t kEntryCount = 10 + 1 + 10 + 2 * 32 + 1;
constexpr std::array<Entry, kEntryCount> MakeEntries() {
  std::array<Entry, kEntryCount> entries{};
  std::size_t at = 0;
  for (int k = 1; k <= 10; ++k) entries[at++] = {LauncherControl::GroupButton, k, "GroupButton"};
  entries[at++] = {LauncherControl::GroupList, 0, "GroupList"};
  for (int k = 1; k <= 10; ++k) entries[at++] = {LauncherControl::PageTab, k, "PageTab"};
  for (int s = 1; s <= 32; ++s) {
    entries[at++] = {LauncherControl::Slot, s, "Slot"};
    entries[at++] = {LauncherControl::Caption, s, "Caption"};
  }
  entries[at++] = {LauncherControl::StatusLine, 0, "StatusLine"};
  return entries;
}
constexpr std::array<Entry, kEntryCount> kEntries = MakeEntries();

}  // namespace

int MainWindowControls::ControlCount() { return static_cast<int>(kEntries.size()); }

ScalableControl MainWindowControls::Control(int i) {
  const Entry& e = kEntries.at(static_cast<std::size_t>(i));
  ScalableControl control;
  control.name = e.name;
  if (e.index > 0) control.index = e.index;
  control.box = launcher_.Places().Of(e.control, e.index);
  return control;
}

bool MainWindowControls::MoveControl(int i, int left, int top, std::optional<int> width,
                                     std::optional<int> height) {
  const Entry& e = kEntries.at(static_cast<std::size_t>(i));
  // A drop-down list's height is its font's, not the layout's.
  if (e.control == LauncherControl::GroupList && height) return false;
  const TwipsRect now = launcher_.Places().Of(e.control, e.index);
  launcher_.PlaceControl(e.control, e.index,
                         {left, top, width.value_or(now.width), height.value_or(now.height)});
  return true;
}

}  // namespace zevo
