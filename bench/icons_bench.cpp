// Editing groups and icons on the reference file: the group panel's rename, delete and record
// deletions of a full group (352 records) end to end, each one atomic write of the whole file;
// 删除错误 with an existence check per record; and one pointer move of an icon drag.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/profile.h"
#include "core/text_encoding.h"
#include "fakes/fake_panel_view.h"
#include "launcher/icon_drag.h"
#include "launcher/launcher_model.h"
#include "quiet_group_panel.h"
#include "reference_file.h"
#include "settings/group_panel.h"

namespace {

using namespace zevo;

std::string IconsReferencePath() {
  static const std::string path = [] {
    const auto dir =
        std::filesystem::temp_directory_path() / ("zevo-icons-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(std::filesystem::path(IconsReferencePath()).parent_path(), ec);
    });
    return (dir / "TAVO.INI").string();
  }();
  return path;
}

void WriteReference() {
  static const std::string bytes = Utf8ToAnsi(bench::ReferenceFileText());
  std::ofstream(IconsReferencePath(), std::ios::binary | std::ios::trunc) << bytes;
}

// Every other record's target exists: half the group is broken.
class HalfThere : public EnvironmentPort {
 public:
  std::string ProgramFolder() override { return {}; }
  std::string TempFolder() override { return {}; }
  std::string CurrentFolder() override { return {}; }
  bool FileExists(const std::string& path) override { return ++checks % 2 == 0 && !path.empty(); }
  bool FolderExists(const std::string&) override { return false; }
  std::optional<std::uint64_t> FileSize(const std::string&) override { return std::nullopt; }
  int checks = 0;
};

struct Panel {
  Panel() : profile(IconsReferencePath()) {
    (void)profile.Read("TAVO", "run");
    panel.Open();
  }
  Profile profile;
  FakePanelView view;
  bench::QuietGroupPanelPorts quiet;
  HalfThere files;
  GroupPanel panel{GroupPanelPorts{profile, view, quiet, quiet, files, quiet}};
};

// One operation on the first group (352 records), timed from the click to the refreshed title.
template <typename Operation>
void TimeOnFreshFile(benchmark::State& state, Operation operation) {
  for (auto _ : state) {
    state.PauseTiming();
    WriteReference();
    auto panel = std::make_unique<Panel>();
    state.ResumeTiming();
    operation(*panel);
  }
}

void BM_GroupPanelRename352(benchmark::State& state) {
  TimeOnFreshFile(state, [](Panel& p) {
    p.quiet.input = "改名后的组";
    p.panel.OnRenameGroup();
  });
}
BENCHMARK(BM_GroupPanelRename352)->Unit(benchmark::kMillisecond);

void BM_GroupPanelDeleteGroup352(benchmark::State& state) {
  TimeOnFreshFile(state, [](Panel& p) { p.panel.OnDeleteGroup(); });
}
BENCHMARK(BM_GroupPanelDeleteGroup352)->Unit(benchmark::kMillisecond);

void BM_GroupPanelDeleteRecords352(benchmark::State& state) {
  TimeOnFreshFile(state, [](Panel& p) { p.panel.OnDeleteGroupRecords(); });
}
BENCHMARK(BM_GroupPanelDeleteRecords352)->Unit(benchmark::kMillisecond);

void BM_GroupPanelDeleteErrors352(benchmark::State& state) {
  TimeOnFreshFile(state, [](Panel& p) { p.panel.OnDeleteErrorRecords(); });
}
BENCHMARK(BM_GroupPanelDeleteErrors352)->Unit(benchmark::kMillisecond);

// The model's share of one pointer move while an icon is dragged (a new slot each time).
class NoView : public LauncherView, public LauncherHost {
 public:
  void PlaceControl(LauncherControl, int, const TwipsRect&) override {}
  void SetTitle(const std::string&) override {}
  void SetGroupButton(int, const std::string&, bool) override {}
  void SetGroupList(const std::vector<std::string>&, bool) override {}
  void SelectGroupListItem(int) override {}
  void SetSlotPicture(int, const IconRef&) override {}
  void SetSlotCaption(int, const std::string&) override {}
  void SetSlotPressed(int, bool) override {}
  void SetTabVisible(int, bool) override {}
  void SetTabBorder(int, bool) override {}
  void SetStatusBorder(bool) override {}
  void SetStatusText(const std::string&) override {}
  void SetStatusVisible(bool) override {}
  void SetFrame(const HoverFrameLines& l, bool) override { benchmark::DoNotOptimize(&l); }
  void SetIconsNaturalSize(bool) override {}
  void SetPendingCursor(bool) override {}
  void SetMoveCursor() override {}
  void ShowIconMenu() override {}
  void ShowIconMenuAt(int) override {}
  void ShowGroupMenu() override {}
  void SetSearchStrip(const std::optional<SearchStrip>&) override {}
  WindowId MainWindow() override { return 1; }
  void Minimise() override {}
  void HideToTray() override {}
  void CloseMainWindow() override {}
  void ApplyTopmost() override {}
  WindowPlacement PlacementTwips() override { return {}; }
  void MoveTwips(const WindowPlacement&) override {}
  int ScreenWidthTwips() override { return 19200; }
  int TwipsPerPixel() override { return 15; }
};

class Nothing : public ShellPort,
                public WindowPort,
                public MemoryPort,
                public FileListingPort,
                public ShortcutPort,
                public SoundPort,
                public ShellIconPort {
 public:
  ShellStart Open(const ShellOpenRequest&) override { return {}; }
  bool RunCommand(const std::string&, ShowMode) override { return true; }
  bool ElevatedAboveDesktop() override { return false; }
  void SetZOrder(WindowId, ZOrder, bool) override {}
  void BeginDrag(WindowId) override {}
  std::string Title(WindowId) override { return {}; }
  bool IsOurMainWindow(WindowId) override { return false; }
  void ShowNormal(WindowId) override {}
  void MoveTo(WindowId, Point) override {}
  WindowId Foreground() override { return 0; }
  Point CursorPos() override { return {}; }
  Rect ScreenRect() override { return {}; }
  std::string ClassName(WindowId) override { return {}; }
  void ShowMaximised(WindowId) override {}
  FrameInsets FrameInset(WindowId) override { return {}; }
  WindowId ProgramWindow(const std::string&) override { return kNoWindow; }
  void BringToFront(WindowId) override {}
  void Trim() override {}
  std::optional<ListedEntry> Find(const std::string&) override { return std::nullopt; }
  std::string Target(const std::string&) override { return {}; }
  ShortcutLink Link(const std::string&) override { return {}; }
  bool WriteDesktopShortcut(const DesktopShortcut&) override { return false; }
  void PlayAsync(const std::string&) override {}
  FileStamp Stamp(const std::string& path) override {
    return FileStamp{!path.empty(), false, path.size(), 1};
  }
  IconRef Load(const std::string&) override { return std::make_shared<IconImage>(); }
};

void BM_DragOverSlot(benchmark::State& state) {
  WriteReference();
  Profile profile(IconsReferencePath());
  Nothing os;
  bench::QuietGroupPanelPorts prompts;
  ShellIconCache cache(os);
  NoView view;
  LauncherModel model(LauncherPorts{profile, os, os, prompts, os, cache, os, os, os}, view, view);
  model.ShowGroupButtons();
  model.LoadGroupList();
  IconDrag drag(model, profile);
  model.OnSlotMouseMove(1);
  if (!drag.StartIconDrag()) state.SkipWithError("no icon in slot 1");
  int slot = 1;
  for (auto _ : state) {
    slot = slot % kSlotsPerPage + 1;
    drag.DragOverSlot(slot);
  }
}
BENCHMARK(BM_DragOverSlot)->Unit(benchmark::kMicrosecond);

}  // namespace
