// The launcher on the reference file: a page switch with a warm icon cache, a cold start to the
// first page, a keystroke of type-to-find with its page of results, and a group rename that
// moves 352 records and writes the file once.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/profile.h"
#include "core/text_encoding.h"
#include "launcher/launcher_model.h"
#include "reference_file.h"

namespace {

using namespace zevo;

std::string LauncherReferencePath() {
  static const std::string path = [] {
    const auto dir = std::filesystem::temp_directory_path() /
                     ("zevo-launcher-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(std::filesystem::path(LauncherReferencePath()).parent_path(), ec);
    });
    return (dir / "TAVO.INI").string();
  }();
  return path;
}

void WriteReference() {
  static const std::string bytes = Utf8ToAnsi(bench::ReferenceFileText());
  std::ofstream(LauncherReferencePath(), std::ios::binary | std::ios::trunc) << bytes;
}

// The shell as cheap as it gets, so the figures are the model's and the settings engine's.
class QuickIcons : public ShellIconPort {
 public:
  FileStamp Stamp(const std::string& path) override {
    return FileStamp{!path.empty(), false, path.size(), 1};
  }
  IconRef Load(const std::string&) override {
    ++loads;
    return std::make_shared<IconImage>();
  }
  int loads = 0;
};

class NullView : public LauncherView {
 public:
  void PlaceControl(LauncherControl, int, const TwipsRect&) override {}
  void SetTitle(const std::string&) override {}
  void SetGroupButton(int, const std::string&, bool) override {}
  void SetGroupList(const std::vector<std::string>&, bool) override {}
  void SelectGroupListItem(int) override {}
  void SetSlotPicture(int, const IconRef& p) override { benchmark::DoNotOptimize(p.get()); }
  void SetSlotCaption(int, const std::string& c) override { benchmark::DoNotOptimize(c.data()); }
  void SetSlotPressed(int, bool) override {}
  void SetTabVisible(int, bool) override {}
  void SetTabBorder(int, bool) override {}
  void SetStatusBorder(bool) override {}
  void SetStatusText(const std::string&) override {}
  void SetStatusVisible(bool) override {}
  void SetFrame(const HoverFrameLines&, bool) override {}
  void SetIconsNaturalSize(bool) override {}
  void SetPendingCursor(bool) override {}
  void SetMoveCursor() override {}
  void ShowIconMenu() override {}
  void ShowIconMenuAt(int) override {}
  void ShowGroupMenu() override {}
  void SetSearchStrip(const std::optional<SearchStrip>&) override {}
};

class NullHost : public LauncherHost {
 public:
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

class Quiet : public ShellPort,
              public WindowPort,
              public PromptPort,
              public MemoryPort,
              public FileListingPort,
              public ShortcutPort,
              public SoundPort {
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
  std::string ClassName(WindowId) override { return {}; }
  void ShowMaximised(WindowId) override {}
  FrameInsets FrameInset(WindowId) override { return {}; }
  WindowId ProgramWindow(const std::string&) override { return kNoWindow; }
  void BringToFront(WindowId) override {}
  Rect ScreenRect() override { return {}; }
  PromptAnswer Message(const std::string&, const std::string&, PromptIcon, PromptButtons) override {
    return PromptAnswer::Ok;
  }
  std::string Input(const std::string&, const std::string&, const std::string&) override {
    return {};
  }
  std::optional<std::string> ChooseFile(const std::string&, const std::string&) override {
    return std::nullopt;
  }
  std::optional<std::string> ChooseFolder(const std::string&) override { return std::nullopt; }
  void Trim() override {}
  std::optional<ListedEntry> Find(const std::string&) override { return std::nullopt; }
  std::string Target(const std::string&) override { return {}; }
  ShortcutLink Link(const std::string&) override { return {}; }
  bool WriteDesktopShortcut(const DesktopShortcut&) override { return false; }
  void PlayAsync(const std::string&) override {}
};

struct Launcher {
  explicit Launcher(Profile& profile)
      : cache(icons),
        model(LauncherPorts{profile, quiet, quiet, quiet, quiet, cache, quiet, quiet, quiet}, view,
              host) {}
  QuickIcons icons;
  ShellIconCache cache;
  Quiet quiet;
  NullView view;
  NullHost host;
  LauncherModel model;
};

// A click on a page tab: 32 slots read from the file, icons from the warm cache.
void BM_PageSwitchWarmCache(benchmark::State& state) {
  WriteReference();
  Profile profile(LauncherReferencePath());
  Launcher launcher(profile);
  launcher.model.ShowGroupButtons();
  launcher.model.LoadGroupList();
  for (int k = 1; k <= 10; ++k) launcher.model.OpenPage(k);  // warms the cache
  int k = 1;
  for (auto _ : state) {
    launcher.model.OpenPage(k);
    k = k % 10 + 1;
  }
  state.counters["shell_loads"] = launcher.icons.loads;
}
BENCHMARK(BM_PageSwitchWarmCache)->Unit(benchmark::kMicrosecond);

// Start-up's share of the launcher: parse the 1.5 MB file, the buttons, the group list and the
// first group's home page with a cold icon cache.
void BM_ColdStartToFirstPage(benchmark::State& state) {
  WriteReference();
  for (auto _ : state) {
    Profile profile(LauncherReferencePath());
    Launcher launcher(profile);
    launcher.model.ShowGroupButtons();
    launcher.model.LoadGroupList();
    benchmark::DoNotOptimize(launcher.model.CurrentGroup().data());
  }
}
BENCHMARK(BM_ColdStartToFirstPage)->Unit(benchmark::kMillisecond);

// One keystroke of type-to-find as the window sees it: the search over the 17,600 records of the
// index made at the first key, and the results page filled (32 records read from their groups,
// pictures from the warm cache, tabs, frame and strip). Each iteration is one keystroke: the
// query's last character taken off and typed again, in turn.
void BM_SearchKeystrokeWithResultsPage(benchmark::State& state) {
  static const char* const kQueries[] = {"wzcl", "工具12", "jsb"};
  const std::string query = kQueries[state.range(0)];
  WriteReference();
  Profile profile(LauncherReferencePath());
  Launcher launcher(profile);
  launcher.model.ShowGroupButtons();
  launcher.model.LoadGroupList();
  const std::u32string code_points = Utf8ToCodePoints(query);
  const std::string last = CodePointsToUtf8(code_points.substr(code_points.size() - 1));
  launcher.model.OnSearchText(query);  // the first key makes the index
  launcher.model.OnSearchBackspace();
  launcher.model.OnSearchText(last);  // every picture of the page in the cache
  bool whole = true;
  for (auto _ : state) {
    if (whole) {
      launcher.model.OnSearchBackspace();
    } else {
      launcher.model.OnSearchText(last);
    }
    whole = !whole;
  }
  if (!whole) launcher.model.OnSearchText(last);
  state.SetLabel(query + ": " + std::to_string(launcher.model.Search().MatchCount()) + " found");
}
BENCHMARK(BM_SearchKeystrokeWithResultsPage)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// Renaming a group: 352 records moved to a new section, the count recounted, one atomic write
// of the whole file.
void BM_GroupRename352Records(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    WriteReference();
    auto profile = std::make_unique<Profile>(LauncherReferencePath());
    (void)profile->Read("TAVO", "run");
    IconStore store(*profile);
    state.ResumeTiming();
    store.MoveGroupRecords(bench::GroupName(1), "改名后的组", 1);
  }
}
BENCHMARK(BM_GroupRename352Records)->Unit(benchmark::kMillisecond);

}  // namespace
