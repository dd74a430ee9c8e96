// What sleep, an unlock, a reconnect, a clock change and a display change renew, each through the
// ports: one burst of events renews each thing once.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakes/fake_panel_view.h"
#include "fakes/fake_rearm_targets.h"
#include "fakes/fake_tray_port.h"
#include "shell/desktop_rearm.h"
#include "shell_rig.h"

namespace zevo::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

struct RearmRig : ShellRig {
  FakeTrayPort icon;
  Tray tray{icon, frame, memory};
  FakeRearmTargets targets{journal};
  FakeUiTimers timers;
  DesktopRearm rearm{targets, tray, frame, timers};
  int resumed = 0;

  RearmRig() {
    rearm.SubscribeResumed([this] {
      ++resumed;
      journal.push_back("resumed");
    });
  }
  void Fire() { ASSERT_TRUE(timers.Fire(DesktopRearm::kTimer)); }
  // The window left off every monitor, as after the removal of the monitor it was on.
  void OffEveryMonitor() {
    frame.left = 30000;
    frame.top = 2000;
  }
};

TEST(DesktopRearmTest, EachEventRenewsWhatItsRowSays) {
  struct Case {
    DesktopEvent event;
    std::vector<std::string> journal;
    int resumed;
  };
  const Case cases[] = {
      {DesktopEvent::Resumed,
       {"renew hotkeys", "recompute task clock", "left 10035", "top 2000", "resumed"},
       1},
      {DesktopEvent::SessionUnlocked,
       {"renew hotkeys", "recompute task clock", "left 10035", "top 2000"},
       0},
      {DesktopEvent::SessionReconnected,
       {"renew hotkeys", "recompute task clock", "left 10035", "top 2000"},
       0},
      {DesktopEvent::ClockChanged, {"recompute task clock"}, 0},
      {DesktopEvent::DisplayChanged, {"left 10035", "top 2000"}, 0},
  };
  for (const Case& c : cases) {
    RearmRig rig;
    rig.tray.AddTrayIcon();
    rig.icon.present = false;  // the shell lost the icon while the session was away
    rig.OffEveryMonitor();
    rig.rearm.On(c.event);
    EXPECT_THAT(rig.journal, IsEmpty()) << "nothing before the delay";
    ASSERT_TRUE(rig.timers.IsPending(DesktopRearm::kTimer));
    EXPECT_EQ(rig.timers.pending[DesktopRearm::kTimer].milliseconds, kRearmDelayMs);
    rig.Fire();
    EXPECT_THAT(rig.journal, ElementsAreArray(c.journal)) << static_cast<int>(c.event);
    EXPECT_EQ(rig.resumed, c.resumed);
    const bool tray_renewed = (RearmActionsFor(c.event) & rearm::kTrayIcon) != 0;
    EXPECT_EQ(rig.icon.present, tray_renewed) << static_cast<int>(c.event);
  }
}

TEST(DesktopRearmTest, ABurstOfEventsRenewsEachThingOnceAfterTheLastOfThem) {
  RearmRig rig;
  rig.OffEveryMonitor();
  // A resume as Windows reports it: both power messages, the unlock, the clock, the displays.
  for (DesktopEvent e :
       {DesktopEvent::Resumed, DesktopEvent::Resumed, DesktopEvent::SessionUnlocked,
        DesktopEvent::ClockChanged, DesktopEvent::DisplayChanged}) {
    rig.rearm.On(e);
  }
  EXPECT_EQ(rig.timers.requests[DesktopRearm::kTimer], 5) << "each event starts the delay afresh";
  rig.Fire();
  EXPECT_THAT(rig.journal, ElementsAre("renew hotkeys", "recompute task clock", "left 10035",
                                       "top 2000", "resumed"));
  EXPECT_EQ(rig.rearm.Pending(), 0u);
  EXPECT_FALSE(rig.timers.IsPending(DesktopRearm::kTimer));
}

TEST(DesktopRearmTest, TheTrayIconComesBackOnlyWhenTheModeWantsItAndAWindowOnScreenStays) {
  RearmRig rig;  // no tray mode: the icon was never added
  rig.rearm.On(DesktopEvent::SessionUnlocked);
  rig.Fire();
  EXPECT_THAT(rig.icon.calls, IsEmpty());
  EXPECT_THAT(rig.journal, ElementsAre("renew hotkeys", "recompute task clock"));

  RearmRig hidden;  // hidden in the tray, the icon still there: asked again, nothing changes
  hidden.tray.HideToTray();
  hidden.journal.clear();
  hidden.rearm.On(DesktopEvent::Resumed);
  hidden.Fire();
  EXPECT_THAT(hidden.icon.calls, ElementsAre("add", "add"));
  EXPECT_TRUE(hidden.icon.present);
  EXPECT_FALSE(hidden.frame.visible) << "a window hidden in the tray stays hidden";
}

TEST(DesktopRearmTest, AWindowDockedMostlyOffItsMonitorIsNotPulledBack) {
  RearmRig rig;
  rig.frame.top = 25 - rig.frame.height;  // hidden at the top edge: a strip stays on the screen
  rig.rearm.On(DesktopEvent::DisplayChanged);
  rig.Fire();
  EXPECT_THAT(rig.journal, IsEmpty());
}

}  // namespace
}  // namespace zevo::testing
