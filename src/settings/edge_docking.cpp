#include "settings/edge_docking.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/units.h"

namespace zevo {
namespace {

std::int64_t Overlap(const Rect& a, const Rect& b) {
  const std::int64_t w = std::min(a.right, b.right) - std::max(a.left, b.left);
  const std::int64_t h = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
  return w > 0 && h > 0 ? w * h : 0;
}

// The gap between two rectangles along both axes; 0 when they touch or overlap.
std::int64_t Distance(const Rect& a, const Rect& b) {
  const std::int64_t dx =
      std::max<std::int64_t>({0, std::int64_t{b.left} - a.right, std::int64_t{a.left} - b.right});
  const std::int64_t dy =
      std::max<std::int64_t>({0, std::int64_t{b.top} - a.bottom, std::int64_t{a.top} - b.bottom});
  return dx + dy;
}

// The window moved the least distance that puts all of it on the screen, or as much of it as
// fits, top-left first.
Point OntoScreen(const Rect& window, const Rect& screen) {
  const int left =
      std::clamp(window.left, screen.left, std::max(screen.left, screen.right - window.Width()));
  const int top =
      std::clamp(window.top, screen.top, std::max(screen.top, screen.bottom - window.Height()));
  return {left, top};
}

// Strictly inside: the rectangle's own edges are outside it.
bool CursorInside(const Point& cursor, const Rect& r) {
  return r.left < cursor.x && cursor.x < r.right && r.top < cursor.y && cursor.y < r.bottom;
}

// The step worked out on the visible frame `w`: where its top-left corner goes.
std::optional<Point> VisibleFrameStep(const Point& cursor, const Rect& w, const Rect& screen,
                                      int dpi) {
  const Point now{w.left, w.top};
  if (Overlap(w, screen) == 0) {
    const Point onto = OntoScreen(w, screen);
    return onto == now ? std::nullopt : std::optional<Point>(onto);
  }

  // The window's place relative to its screen, in twips.
  const double top = PixelsToTwips(w.top - screen.top, dpi);
  const double left = PixelsToTwips(w.left - screen.left, dpi);
  const double width = PixelsToTwips(w.Width(), dpi);
  const double height = PixelsToTwips(w.Height(), dpi);
  const double screen_width = PixelsToTwips(screen.Width(), dpi);
  auto at_left = [&](double twips) {
    return Point{screen.left + TwipsToPixels(twips, dpi), w.top};
  };
  auto at_top = [&](double twips) { return Point{w.left, screen.top + TwipsToPixels(twips, dpi)}; };

  std::optional<Point> next;
  if (CursorInside(cursor, w)) {
    if (top < 0) {
      next = at_top(-kDockRevealOverhangTwips);
    } else if (left < 0) {
      next = at_left(-kDockRevealOverhangTwips);
    } else if (left + width >= screen_width) {
      next = at_left(screen_width - width + kDockRevealOverhangTwips);
    }
  } else if (w.top - screen.top <= kDockTouchPixels) {
    next = at_top(kDockStripTwips - height);
  } else if (w.left - screen.left <= kDockTouchPixels) {
    next = at_left(kDockStripTwips - width);
  } else if (left + width >= screen_width - kDockTouchRightTwips) {
    next = at_left(screen_width - kDockStripTwips);
  }
  if (next && *next == now) return std::nullopt;
  return next;
}

}  // namespace

Point HiddenAtTop(const Rect& window, const Rect& screen, int dpi, const FrameInsets& inset) {
  const double height = PixelsToTwips(VisibleFrame(window, inset).Height(), dpi);
  return {window.left, screen.top + TwipsToPixels(kDockStripTwips - height, dpi) - inset.top};
}

std::optional<Point> EdgeDockStep(const DockScene& s) {
  if (s.minimised) return std::nullopt;
  const int dpi = s.dpi > 0 ? s.dpi : kDefaultDpi;
  const auto next = VisibleFrameStep(s.cursor, VisibleFrame(s.window, s.inset), s.screen, dpi);
  if (!next) return std::nullopt;
  return Point{next->x - s.inset.left, next->y - s.inset.top};
}

const Rect* ChooseScreen(const Rect& window, const std::vector<Rect>& monitors,
                         const std::optional<Rect>& last) {
  if (last && Overlap(window, *last) > 0) {
    for (const Rect& m : monitors) {
      if (m == *last) return &m;
    }
  }
  const Rect* best = nullptr;
  std::int64_t best_overlap = 0;
  for (const Rect& m : monitors) {
    if (const std::int64_t o = Overlap(window, m); o > best_overlap) {
      best = &m;
      best_overlap = o;
    }
  }
  if (best) return best;
  std::int64_t best_distance = std::numeric_limits<std::int64_t>::max();
  for (const Rect& m : monitors) {
    if (const std::int64_t d = Distance(window, m); d < best_distance) {
      best = &m;
      best_distance = d;
    }
  }
  return best;
}

EdgeDocking::EdgeDocking(Settings& settings, DockingHost& host, UiTimers& timers)
    : settings_(settings), host_(host), timers_(timers) {}

void EdgeDocking::ScheduleStart() {
  timers_.Once(kStartTimer, kDockStartDelayMs, [this] { StartEdgeDocking(); });
}

void EdgeDocking::StartEdgeDocking() {
  if (started_) return;
  started_ = true;
  const Rect window = host_.WindowRect();
  const FrameInsets inset = host_.FrameInset();
  if (const Rect* screen = Screen(VisibleFrame(window, inset))) {
    const Point hidden = HiddenAtTop(window, *screen, host_.Dpi(), inset);
    if (!(hidden == Point{window.left, window.top})) host_.MoveTo(hidden);
  }
  SwitchOn();
}

void EdgeDocking::SwitchOn() {
  if (active_) return;
  active_ = true;
  StartTicking();
}

void EdgeDocking::SwitchOff() {
  active_ = false;
  ticking_ = false;
  timers_.Stop(kTickTimer);
}

void EdgeDocking::StartTicking() {
  if (quiet_) return;
  ticking_ = true;
  timers_.Repeat(kTickTimer, kDockTickMs, [this] { Tick(); });
}

void EdgeDocking::Wake() {
  if (active_ && !ticking_) StartTicking();
}

void EdgeDocking::OnMainAreaMouseMove() {
  if (settings_.TextIs(SettingsKey::AfterLaunch, after_launch::kDock)) SwitchOn();
}

void EdgeDocking::OnDisplayChanged() {
  monitors_.reset();
  Wake();
}

const Rect* EdgeDocking::Screen(const Rect& window) {
  // An empty answer is asked again: no monitor at all is a moment of a display change.
  if (!monitors_ || monitors_->empty()) monitors_ = host_.Monitors();
  const Rect* screen = ChooseScreen(window, *monitors_, last_screen_);
  if (screen) last_screen_ = *screen;
  return screen;
}

void EdgeDocking::SetQuiet(bool quiet) {
  quiet_ = quiet;
  if (quiet) return Rest();
  Wake();
}

void EdgeDocking::Tick() {
  if (quiet_ || host_.IsMinimised()) return Rest();
  const Rect window = host_.WindowRect();
  const FrameInsets inset = host_.FrameInset();
  const Rect visible = VisibleFrame(window, inset);
  const Rect* screen = Screen(visible);
  if (!screen) return;
  const Point cursor = host_.CursorPos();
  const auto next = EdgeDockStep({cursor, window, false, *screen, host_.Dpi(), inset});
  if (next) {
    host_.MoveTo(*next);
    return;
  }
  if (!CursorInside(cursor, visible)) Rest();
}

void EdgeDocking::Rest() {
  ticking_ = false;
  timers_.Stop(kTickTimer);
}

}  // namespace zevo
