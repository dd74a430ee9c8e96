// The hotkeys' work per key press and per registration pass, over an in-memory settings file:
// a press reads its record from the file at that moment (no cache), a pass reads every record.
#include <benchmark/benchmark.h>

#include <string>

#include "fakes/fake_file_listing.h"
#include "fakes/fake_panel_view.h"
#include "hotkeys/hotkey_editor.h"
#include "hotkeys/send_keys.h"
#include "unit/hotkeys_fixture.h"

namespace {

using namespace zevo;
using namespace zevo::testing;

// `records` hotkeys, Ctrl+Alt with A, B, C ... and then other modifiers, each starting a program.
std::string HotSection(int records, const std::string& count) {
  std::string ini = "[TAVO]\r\nyj=1\r\n[HOT]\r\nALL=" + count + "\r\n";
  for (int i = 1; i <= records; ++i) {
    const std::string n = std::to_string(i);
    ini += n + "m=Ctrl+Alt\r\n" + n + "c=" + std::to_string(48 + i % 43) + "\r\n" + n +
           "p=C:\\Program Files\\Tool " + n + "\\tool.exe\r\n" + n + "v=工具 " + n + "\r\n" + n +
           "e=\r\n" + n + "n=Alt + Ctrl + X\r\n";
  }
  return ini;
}

void BM_HotkeyPress(benchmark::State& state) {
  const int records = static_cast<int>(state.range(0));
  HotkeysFixture rig(HotSection(records, std::to_string(records)));
  for (auto _ : state) {
    rig.service.DispatchHotkey(records);
    rig.shell.opened.clear();
  }
}
BENCHMARK(BM_HotkeyPress)->Arg(10)->Arg(200);

void BM_RegistrationPass(benchmark::State& state) {
  const int records = static_cast<int>(state.range(0));
  HotkeysFixture rig(HotSection(records, std::to_string(records)));
  for (auto _ : state) {
    benchmark::DoNotOptimize(rig.service.Registration().RegisterHotkeys());
    rig.hotkeys.calls.clear();
  }
}
BENCHMARK(BM_RegistrationPass)->Arg(10)->Arg(200);

class QuietEditorHost : public HotkeyEditorHost {
 public:
  void MoveMainWindowOutOfTopmost() override {}
  std::optional<std::string> PickProcess(const std::vector<ProcessEntry>&) override {
    return std::nullopt;
  }
  void HideDialog() override {}
  void CloseDialog() override {}
};

// 确定 of a new hotkey on a file of `records` (the check whether its combination is taken, the
// writes) and the registration pass the timer then runs, as the user waits for the hotkey to
// work. The file is put back and parsed again between iterations, outside the timing.
void BM_EditorSaveAndRegistrationPass(benchmark::State& state) {
  const int records = static_cast<int>(state.range(0));
  const std::string ini = HotSection(records, std::to_string(records));
  HotkeysFixture rig(ini);
  FakePanelView view;
  FakeUiTimers timers;
  FakePrompts prompts;
  FakeFileListing listing;
  QuietEditorHost host;
  for (auto _ : state) {
    HotkeyEditor editor(rig.profile, rig.service.Registration(),
                        HotkeyEditorPorts{prompts, listing, rig.processes, rig.environment}, view,
                        timers, host);
    editor.OnKeyDown(17, kCtrlMask);
    editor.OnKeyDown(18, kCtrlMask | kAltMask);
    editor.OnKeyDown(123, kCtrlMask | kAltMask);  // F12: no record of the file uses it
    view.SetText(hotkey_editor::kPathBox, "C:\\Tools\\new.exe");
    view.SetText(hotkey_editor::kNameBox, "新工具");
    editor.OnSaveClicked();
    rig.service.Registration().Tick();
    state.PauseTiming();
    if (rig.hotkeys.registered.count(records + 1) == 0) {
      state.SkipWithError("the new hotkey was not registered");
    }
    rig.Put(ini);
    benchmark::DoNotOptimize(rig.profile.Read("HOT", "ALL"));  // parsed again, untimed
    rig.hotkeys.calls.clear();
    view.log.clear();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_EditorSaveAndRegistrationPass)->Arg(10)->Arg(200);

// A damaged count far beyond the records present: the pass is bounded by the highest number
// that can be registered at all.
void BM_RegistrationPassWithHugeCount(benchmark::State& state) {
  HotkeysFixture rig(HotSection(10, "2000000000"));
  for (auto _ : state) {
    benchmark::DoNotOptimize(rig.service.Registration().RegisterHotkeys());
    rig.hotkeys.calls.clear();
  }
}
BENCHMARK(BM_RegistrationPassWithHugeCount)->Unit(benchmark::kMillisecond);

void BM_ParseSendKeys(benchmark::State& state) {
  std::string text;
  while (text.size() < 1000) text += "你好, world{ENTER}+(abc)^v{LEFT 2}";
  for (auto _ : state) benchmark::DoNotOptimize(ParseSendKeys(text));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseSendKeys);

}  // namespace
