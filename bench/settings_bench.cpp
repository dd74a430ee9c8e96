// Docking and scaling on the main window's scale: one idle docking tick, and one resize step
// over 200 controls (most of them parked, like the hidden controls of the real window).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/profile.h"
#include "fakes/fake_docking_host.h"
#include "fakes/fake_panel_view.h"
#include "fakes/settings_file_rig.h"
#include "settings/edge_docking.h"
#include "settings/layout_scaling.h"

namespace {

using namespace zevo;

// Controls that cost nothing to move, so the figures are the model's.
class NullWindow : public ScalableWindow {
 public:
  NullWindow() {
    for (int i = 0; i < 200; ++i) {
      ScalableControl c;
      c.name = i < 150 ? "Control" + std::to_string(i % 15) : "Lone" + std::to_string(i);
      if (i < 150) c.index = i / 15;
      c.is_line = i % 50 == 49;
      c.box = {i % 3 == 0 ? 600 + i : 600 + i - kOffscreenOffset, 100 + i, 495, 495};
      c.line = {100, 100 + i, 900, 100 + i};
      controls.push_back(c);
    }
  }
  std::string Name() override { return "MainWindow"; }
  bool IsMinimised() override { return false; }
  TwipsRect OuterTwips() override { return {3615, 1500, 9165, 5850}; }
  double InnerWidthTwips() override { return inner_width; }
  double InnerHeightTwips() override { return 5445; }
  int ControlCount() override { return static_cast<int>(controls.size()); }
  ScalableControl Control(int i) override { return controls[i]; }
  bool MoveControl(int, int left, int, std::optional<int>, std::optional<int>) override {
    benchmark::DoNotOptimize(left);
    return true;
  }
  bool SetLineEnds(int, const LineEnds& ends) override {
    benchmark::DoNotOptimize(ends.x1);
    return true;
  }
  void TurnOffIntegralHeight(int) override {}

  std::vector<ScalableControl> controls;
  double inner_width = 9045;
};

void BM_ScaleTwoHundredControls(benchmark::State& state) {
  NullWindow window;
  LayoutScaling scaling;
  scaling.ScaleControls(window);  // the record
  int step = 0;
  for (auto _ : state) {
    window.inner_width = 4000 + (step++ % 100) * 50;
    scaling.ScaleControls(window);
  }
}
BENCHMARK(BM_ScaleTwoHundredControls);

void BM_IdleDockingTick(benchmark::State& state) {
  testing::SettingsFileRig file;
  testing::FakeDockingHost host;  // the pointer rests below the window
  host.monitors.push_back({1280, 0, 2560, 800});
  FakeUiTimers timers;
  EdgeDocking docking(file.settings, host, timers);
  docking.StartEdgeDocking();
  for (auto _ : state) docking.Tick();
}
BENCHMARK(BM_IdleDockingTick);

}  // namespace
