#include "launcher/launcher_layout.h"

#include <cstdlib>
#include <optional>

namespace zevo {
namespace {

constexpr std::array<int, 4> kSlotRowTop{960, 2040, 3120, 4200};
constexpr std::array<int, 4> kCaptionRowTop{1515, 2610, 3675, 4755};
constexpr int kColumnStep = 1080;

int Column(int slot) { return (slot - 1) % 8; }  // 0-based
int Row(int slot) { return ((slot - 1) / 8) % 4; }

// The kinds of control in the order LauncherPlaces keeps them, with how many each has and the
// number of the first (a kind of one is numbered 0).
struct Kind {
  LauncherControl control;
  int count;
  int first;
};
constexpr std::array<Kind, 6> kKinds{{{LauncherControl::GroupButton, 10, 1},
                                      {LauncherControl::GroupList, 1, 0},
                                      {LauncherControl::PageTab, 10, 1},
                                      {LauncherControl::Slot, 32, 1},
                                      {LauncherControl::Caption, 32, 1},
                                      {LauncherControl::StatusLine, 1, 0}}};

// The control's position in LauncherPlaces' table.
std::optional<std::size_t> Position(LauncherControl control, int index) {
  std::size_t at = 0;
  for (const Kind& kind : kKinds) {
    if (kind.control == control) {
      if (index < kind.first || index >= kind.first + kind.count) return std::nullopt;
      return at + static_cast<std::size_t>(index - kind.first);
    }
    at += static_cast<std::size_t>(kind.count);
  }
  return std::nullopt;
}

}  // namespace

TwipsRect GroupButtonRect(int k) { return {360 + 840 * (k - 1), 120, 855, 375}; }
TwipsRect GroupListRect() { return {3960, 5160, 1095, 300}; }
TwipsRect PageTabRect(int k) { return {600 + 840 * (k - 1), 555, 375, 255}; }

TwipsRect SlotRect(int slot) {
  return {600 + kColumnStep * Column(slot), kSlotRowTop[Row(slot)], 495, 495};
}

TwipsRect CaptionRect(int slot) {
  // The second caption was laid out a little lower than its row in the designer.
  const int top = slot == 2 ? 1560 : kCaptionRowTop[Row(slot)];
  return {360 + kColumnStep * Column(slot), top, 975, 180};
}

TwipsRect StatusLineRect() { return {0, 5595, 9015, 255}; }

TwipsRect DesignPlace(LauncherControl control, int index) {
  if (!Position(control, index)) return {};
  switch (control) {
    case LauncherControl::GroupButton:
      return GroupButtonRect(index);
    case LauncherControl::GroupList:
      return GroupListRect();
    case LauncherControl::PageTab:
      return PageTabRect(index);
    case LauncherControl::Slot:
      return SlotRect(index);
    case LauncherControl::Caption:
      return CaptionRect(index);
    case LauncherControl::StatusLine:
      return StatusLineRect();
  }
  return {};
}

LauncherPlaces::LauncherPlaces() {
  for (const Kind& kind : kKinds) {
    for (int index = kind.first; index < kind.first + kind.count; ++index) {
      places_.at(*Position(kind.control, index)) = DesignPlace(kind.control, index);
    }
  }
}

TwipsRect LauncherPlaces::Of(LauncherControl control, int index) const {
  const auto at = Position(control, index);
  return at ? places_[*at] : TwipsRect{};
}

bool LauncherPlaces::Set(LauncherControl control, int index, const TwipsRect& place) {
  const auto at = Position(control, index);
  if (!at || places_[*at] == place) return false;
  places_[*at] = place;
  return true;
}

HoverFrameLines FrameAround(const TwipsRect& c, const HoverFrameLines& current) {
  const int l = c.left, t = c.top, w = c.width, h = c.height;
  HoverFrameLines f = current;
  f.top = {l - 10, t - 10, l + w + 25, t - 10, current.top.colour};
  f.bottom = {l - 10, t + h + 10, l + w + 30, t + h + 10, current.bottom.colour};
  f.left = {l - 10, t - 10, l - 10, t + h + 25, current.left.colour};
  f.right = {l + w + 10, t - 10, l + w + 10, t + h + 25, current.right.colour};
  return f;
}

HoverFrameLines RaisedFrameColours(const HoverFrameLines& current) {
  HoverFrameLines f = current;
  f.top.colour = kFrameLight;
  f.left.colour = kFrameLight;
  f.bottom.colour = kFrameDark;
  f.right.colour = kFrameDark;
  return f;
}

WindowPlacement SlideOutOfSight(WindowPlacement w, int screen_width, int tolerance) {
  auto near = [tolerance](int value, int expected) {
    return std::abs(value - expected) <= tolerance;
  };
  const int right_docked_left = screen_width - w.width + 10;
  const bool docked = near(w.top, -10) || near(w.left, -10) || near(w.left, right_docked_left);
  if (!docked) w.top = -10;
  if (near(w.top, -10)) w.top = 40 - w.height;
  if (near(w.left, -10)) w.left = 40 - w.width;
  if (near(w.left, right_docked_left)) w.left = screen_width - 40;
  return w;
}

}  // namespace zevo
