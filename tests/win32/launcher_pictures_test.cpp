// The launcher's pictures made on a worker thread, on a real window: a page shows its captions
// at once and its pictures when the worker hands them over.
#include "win32/launcher/launcher_pictures.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <set>
#include <string>

#include "core/text_encoding.h"
#include "launcher_test_rig.h"
#include "win32_test_support.h"

namespace zevo {
namespace {

// The real shell's icons, held back until the test lets the worker go.
class GatedShellIcon : public ShellIconPort {
 public:
  explicit GatedShellIcon(ShellIconPort& real) : real_(real) {}
  FileStamp Stamp(const std::string& path) override { return real_.Stamp(path); }
  IconRef Load(const std::string& path) override {
    std::unique_lock lock(mutex_);
    ++loads_;
    load_threads_.insert(::GetCurrentThreadId());
    changed_.notify_all();
    changed_.wait(lock, [this] { return open_; });
    lock.unlock();
    return real_.Load(path);
  }
  bool AwaitFirstLoad() {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::seconds(10), [this] { return loads_ > 0; });
  }
  void Open() {
    std::lock_guard lock(mutex_);
    open_ = true;
    changed_.notify_all();
  }
  std::set<DWORD> LoadThreads() {
    std::lock_guard lock(mutex_);
    return load_threads_;
  }

 private:
  ShellIconPort& real_;
  std::mutex mutex_;
  std::condition_variable changed_;
  int loads_ = 0;
  bool open_ = false;
  std::set<DWORD> load_threads_;
};

// A plain main window: its paint and mouse go to the cells, the pictures' message to the model.
class PicturesParent {
 public:
  PicturesParent() {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = Proc;
    wc.hInstance = ::GetModuleHandleW(nullptr);
    wc.lpszClassName = L"ZevoLauncherPicturesParent";
    ::RegisterClassExW(&wc);
    hwnd = ::CreateWindowExW(0, wc.lpszClassName, L"", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0, 0,
                             900, 600, nullptr, nullptr, wc.hInstance, nullptr);
    ::SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  }
  ~PicturesParent() { ::DestroyWindow(hwnd); }
  HWND hwnd = nullptr;
  LauncherCells* view = nullptr;
  LauncherModel* model = nullptr;
  LauncherPictures* pictures = nullptr;
  int picture_messages = 0;

 private:
  static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    auto* self = reinterpret_cast<PicturesParent*>(::GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (self && self->pictures && self->model && self->pictures->OnMessage(message, *self->model)) {
      ++self->picture_messages;
      return 0;
    }
    if (self && self->view) {
      if (const auto handled = self->view->OnMainMessage(message, wparam, lparam)) return *handled;
    }
    return ::DefWindowProcW(hwnd, message, wparam, lparam);
  }
};

// How many colours the window shows inside `rect`: one for a cell with nothing drawn in it.
int ColoursIn(HWND hwnd, const RECT& rect) {
  const HDC dc = ::GetDC(hwnd);
  std::set<COLORREF> colours;
  for (int y = rect.top; y < rect.bottom; ++y) {
    for (int x = rect.left; x < rect.right; ++x) colours.insert(::GetPixel(dc, x, y));
  }
  ::ReleaseDC(hwnd, dc);
  return static_cast<int>(colours.size());
}

TEST(LauncherPictures, APagePaintsItsCaptionsBeforeItsPicturesAndThePicturesAfter) {
  testing::ScratchFolder scratch(L"zevo-pictures");
  std::string text = "[统计]\r\nb=1\r\n[组名]\r\n1=常用\r\n[常用]\r\n";
  for (int n = 1; n <= 32; ++n) {
    text += std::to_string(n) + "=C:\\windows\\notepad.exe\r\n" + std::to_string(n) + "m=记事本" +
            std::to_string(n) + "\r\n";
  }
  text += "count=32\r\n";
  {
    std::ofstream out(scratch.Path(L"TAVO.INI"), std::ios::binary);
    out << Utf8ToAnsi(text);
  }

  PicturesParent parent;
  testing::LauncherRig rig(scratch.Utf8(L"TAVO.INI"));
  rig.host.window = reinterpret_cast<WindowId>(parent.hwnd);
  GatedShellIcon gate(rig.shell_icons);
  LauncherPictures pictures(gate, parent.hwnd);
  parent.view = &rig.view;
  parent.model = &rig.model;
  parent.pictures = &pictures;
  // The window outlives what it hands its messages to.
  struct Unhook {
    PicturesParent& parent;
    ~Unhook() { parent.view = nullptr, parent.model = nullptr, parent.pictures = nullptr; }
  } unhook{parent};
  ASSERT_TRUE(rig.view.Create(parent.hwnd));
  rig.model.UseIconRequests(pictures.Requests());
  ::ShowWindow(parent.hwnd, SW_SHOWNOACTIVATE);
  rig.model.ShowGroupButtons();
  rig.model.LoadGroupList();

  // The worker is held inside the shell: the page is painted with what it has.
  ASSERT_TRUE(gate.AwaitFirstLoad());
  testing::BareRepaint(parent.hwnd);
  for (int slot = 1; slot <= 32; ++slot) {
    EXPECT_TRUE(rig.model.SlotWaiting(slot)) << slot;
    EXPECT_EQ(rig.view.Caption(slot).text, L"记事本" + std::to_wstring(slot)) << slot;
  }
  // The captions' pixels are not looked at: the test prefix may have no font to draw them with.
  for (int slot : {1, 17, 32}) {
    EXPECT_TRUE(rig.view.Caption(slot).visible) << slot;
    EXPECT_EQ(ColoursIn(parent.hwnd, rig.view.Slot(slot).px), 1) << "placeholder " << slot;
  }

  gate.Open();
  ASSERT_TRUE(testing::PumpUntil(
      [&] {
        for (int slot = 1; slot <= 32; ++slot) {
          if (rig.model.SlotWaiting(slot)) return false;
        }
        return true;
      },
      10000));
  testing::BareRepaint(parent.hwnd);
  for (int slot : {1, 17, 32}) {
    EXPECT_NE(IconHandleOf(rig.view.Slot(slot).picture), nullptr) << slot;
    EXPECT_GT(ColoursIn(parent.hwnd, rig.view.Slot(slot).px), 1) << "picture " << slot;
  }
  // The pictures came by the window's message and were made off this thread.
  EXPECT_GE(parent.picture_messages, 1);
  const std::set<DWORD> threads = gate.LoadThreads();
  ASSERT_EQ(threads.size(), 1u);
  EXPECT_NE(*threads.begin(), ::GetCurrentThreadId());

  pictures.Shutdown();
}

}  // namespace
}  // namespace zevo
