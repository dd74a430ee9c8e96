// The worker's pictures kept from one start to the next in the icon cache file, files on the
// network that do not answer, and the pages next to the one shown made ahead.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>

#include "fakes/fake_icon_pixels.h"
#include "fakes/memory_file_system.h"
#include "launcher/icon_cache_file.h"
#include "launcher/icon_requests.h"
#include "launcher/picture_maker.h"
#include "launcher_rig.h"

namespace zevo::testing {
namespace {

using namespace std::chrono_literals;

constexpr char kCachePath[] = "C:\\ZEVO\\zevo-icons.cache";
constexpr char kDeadServer[] = "\\\\server\\share\\";

// A shell for the worker's thread: files with stamps the test may change between starts, and
// a server whose files make every look at them wait until the test lets it go.
class ThreadShell : public ShellIconPort {
 public:
  void AddFiles(int first, int last) {
    std::lock_guard lock(mutex_);
    for (int n = first; n <= last; ++n)
      stamps_["C:\\f" + std::to_string(n) + ".exe"] = {true, false, 1, 1};
  }
  void AddFile(const std::string& path) {
    std::lock_guard lock(mutex_);
    stamps_[path] = {true, false, 1, 1};
  }
  void Touch(const std::string& path) {
    std::lock_guard lock(mutex_);
    ++stamps_[path].modified;
  }
  FileStamp Stamp(const std::string& path) override {
    if (path.starts_with(kDeadServer)) {
      std::unique_lock lock(mutex_);
      ++hung_;
      changed_.notify_all();
      changed_.wait(lock, [this] { return released_; });
      ++left_;
      changed_.notify_all();
      return {};
    }
    std::lock_guard lock(mutex_);
    const auto it = stamps_.find(path);
    return it == stamps_.end() ? FileStamp{} : it->second;
  }
  IconRef Load(const std::string& path) override {
    ++loads;
    return std::make_shared<FakeIcon>(path);
  }
  // Returns once `count` looks at the dead server have begun.
  bool AwaitHung(int count) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, 10s, [&] { return hung_ >= count; });
  }
  // Lets the looks at the dead server end, and returns once none is inside this object.
  void ReleaseServer() {
    std::unique_lock lock(mutex_);
    released_ = true;
    changed_.notify_all();
    changed_.wait(lock, [this] { return left_ == hung_; });
  }
  int Hung() {
    std::lock_guard lock(mutex_);
    return hung_;
  }
  std::atomic<int> loads{0};

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::map<std::string, FileStamp> stamps_;
  bool released_ = false;
  int hung_ = 0;
  int left_ = 0;
};

// The in-memory file system behind a lock, so the test may look while the worker writes.
class LockedFiles : public FileSystem {
 public:
  FileStamp Stamp(const std::string& path) override {
    std::lock_guard lock(mutex);
    return files.Stamp(path);
  }
  std::optional<std::string> ReadAll(const std::string& path) override {
    std::lock_guard lock(mutex);
    return files.ReadAll(path);
  }
  WriteOutcome ReplaceAtomically(const std::string& path, std::string_view bytes) override {
    std::lock_guard lock(mutex);
    return files.ReplaceAtomically(path, bytes);
  }
  WriteOutcome Rename(const std::string& from, const std::string& to) override {
    std::lock_guard lock(mutex);
    return files.Rename(from, to);
  }
  std::mutex mutex;
  MemoryFileSystem files;
};

class KeptPictures : public LauncherRig {
 protected:
  ~KeptPictures() override {
    shell_icons.ReleaseServer();
    Stop();
  }
  // A start of the program: a worker with nothing made yet, reading the cache file.
  void StartWorker(std::chrono::milliseconds network_wait = 2000ms) {
    Stop();
    worker = std::make_unique<BackgroundIconRequests>(
        shell_icons, std::make_shared<FakeIcon>("placeholder"),
        [this](ReadyPicture ready) { mailbox.Put(std::move(ready)); }, WorkQueue::ThreadHooks{},
        PictureKeeping{&locked, &pixels, [] { return std::string(kCachePath); },
                       [] {
                         return PictureSize{32, 96};
                       }},
        network_wait);
    model.UseIconRequests(*worker);
  }
  void Stop() {
    if (worker) worker->Shutdown();
  }
  void DeliverUntil(std::size_t count) { DeliverPictures(mailbox, model, count); }
  int Writes() {
    std::lock_guard lock(locked.mutex);
    return files.writes;
  }
  // The entries of the cache file as written.
  std::vector<IconCacheEntry> CacheEntries() {
    std::lock_guard lock(locked.mutex);
    const auto it = files.files.find(kCachePath);
    EXPECT_NE(it, files.files.end()) << "no cache file";
    if (it == files.files.end()) return {};
    std::optional<std::vector<IconCacheEntry>> entries = DecodeIconCache(it->second);
    EXPECT_TRUE(entries.has_value()) << "the cache file does not decode";
    return entries.value_or(std::vector<IconCacheEntry>{});
  }
  static std::string Target(int n) { return "C:\\f" + std::to_string(n) + ".exe"; }

  ThreadShell shell_icons;
  LockedFiles locked;
  MemoryFileSystem& files = locked.files;
  FakeIconPixels pixels;
  PictureMailbox mailbox;
  std::unique_ptr<BackgroundIconRequests> worker;
};

TEST_F(KeptPictures, TheNextStartShowsThePageFromTheCacheFileWithoutTheShell) {
  shell_icons.AddFiles(1, 32);
  shell_icons.AddFile("D:\\my.ico");
  StartWorker();
  StartWith("[G]\n" + Records(1, 32) + "3g=D:\\my.ico\n7g=D:\\gone.ico\ncount=32\n");
  DeliverUntil(32);
  ASSERT_EQ(shell_icons.loads, 32);
  EXPECT_EQ(SlotIcon(3), "D:\\my.ico");
  EXPECT_EQ(SlotIcon(7), Target(7)) << "a custom icon that is gone shows the target's";
  Stop();
  const std::vector<IconCacheEntry> entries = CacheEntries();
  ASSERT_EQ(entries.size(), 32u);
  EXPECT_EQ(entries[2].key.custom_icon, "D:\\my.ico");
  EXPECT_EQ(entries[2].picture.bytes, "D:\\my.ico");
  EXPECT_EQ(entries[0].key.icon_pixels, 32);
  EXPECT_EQ(entries[0].key.dpi, 96);

  // The second start: every picture from the file, the shell not asked once.
  StartWorker();
  model.ReloadPage();
  DeliverUntil(32);
  EXPECT_EQ(shell_icons.loads, 32);
  EXPECT_EQ(pixels.made, 32);
  EXPECT_EQ(SlotIcon(1), "kept:" + Target(1));
  EXPECT_EQ(SlotIcon(3), "kept:D:\\my.ico");
  EXPECT_EQ(SlotIcon(7), "kept:" + Target(7));
  Stop();

  // Between two starts a program and the custom icon file change: those two come from the
  // shell again, the others still from the file, and the file holds the new pictures after.
  shell_icons.Touch(Target(5));
  shell_icons.Touch("D:\\my.ico");
  StartWorker();
  model.ReloadPage();
  DeliverUntil(32);
  EXPECT_EQ(shell_icons.loads, 34);
  EXPECT_EQ(SlotIcon(5), Target(5));
  EXPECT_EQ(SlotIcon(3), "D:\\my.ico");
  EXPECT_EQ(SlotIcon(6), "kept:" + Target(6));
  Stop();
  ASSERT_EQ(CacheEntries().size(), 32u);
  StartWorker();
  model.ReloadPage();
  DeliverUntil(32);
  EXPECT_EQ(shell_icons.loads, 34);
  EXPECT_EQ(SlotIcon(5), "kept:" + Target(5));
}

TEST_F(KeptPictures, ADamagedCacheFileIsIgnoredAndWrittenAnew) {
  shell_icons.AddFiles(1, 32);
  for (const std::string& bytes : {std::string("ZVIC\x01\0\0\0", 8), std::string(5000, 'x')}) {
    files.files[kCachePath] = bytes;
    StartWorker();
    StartWith("[G]\n" + Records(1, 32) + "count=32\n");
    DeliverUntil(32);
    for (int slot = 1; slot <= 32; ++slot) EXPECT_EQ(SlotIcon(slot), Target(slot)) << slot;
    Stop();
    EXPECT_EQ(CacheEntries().size(), 32u);
    shell_icons.Touch(Target(1));  // the next round starts from a damaged file again
  }
}

// The file is written once the worker has run out of work, not only when the program ends.
TEST_F(KeptPictures, TheCacheFileIsWrittenWhenTheWorkerIsIdle) {
  shell_icons.AddFiles(1, 32);
  StartWorker();
  StartWith("[G]\n" + Records(1, 32) + "count=32\n");
  DeliverUntil(32);
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  while (Writes() == 0 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(1ms);
  }
  ASSERT_EQ(Writes(), 1) << "written while the program runs on";
  EXPECT_EQ(CacheEntries().size(), 32u);
  // Pages already kept add nothing: the end has nothing new to write.
  model.ReloadPage();
  EXPECT_TRUE(model.PageWhole());
  Stop();
  EXPECT_EQ(Writes(), 1);
}

TEST_F(KeptPictures, AFileOnADeadServerLeavesItsSlotWaitingAndHoldsUpNothingElse) {
  shell_icons.AddFiles(1, 32);
  StartWorker(100ms);
  StartWith("[G]\n1=" + std::string(kDeadServer) + "a.exe\n1m=远程\n" + Records(2, 4) +
            "5=" + kDeadServer + "b.exe\n" + Records(6, 32) + "count=32\n");
  DeliverUntil(30);
  EXPECT_EQ(view.captions[0], "远程");
  EXPECT_EQ(SlotIcon(2), Target(2));
  EXPECT_EQ(SlotIcon(32), Target(32));
  std::this_thread::sleep_for(50ms);
  EXPECT_TRUE(mailbox.TakeAll().empty());
  for (const int slot : {1, 5}) {
    EXPECT_EQ(SlotIcon(slot), "placeholder") << slot;
    EXPECT_TRUE(model.SlotWaiting(slot)) << slot;
  }
  // The second file of the server was refused at once: one look hangs, not one per file.
  EXPECT_EQ(shell_icons.Hung(), 1);
}

TEST_F(KeptPictures, EndingTheProgramDoesNotWaitForAServer) {
  shell_icons.AddFiles(1, 32);
  StartWorker(30s);
  StartWith("[G]\n1=" + std::string(kDeadServer) + "a.exe\n" + Records(2, 32) + "count=32\n");
  ASSERT_TRUE(shell_icons.AwaitHung(1));
  auto stopped = std::async(std::launch::async, [this] { Stop(); });
  EXPECT_EQ(stopped.wait_for(5s), std::future_status::ready);
  EXPECT_TRUE(model.SlotWaiting(1));
}

TEST_F(KeptPictures, ThePagesNextToTheOneShownAreMadeAheadAndShowAtOnce) {
  shell_icons.AddFiles(1, 352);
  StartWorker();
  StartWith("[G]\n" + Records(1, 352) + "count=352\n");
  DeliverUntil(32);
  ASSERT_TRUE(model.PageWhole());
  model.PrepareNeighbours();
  const auto await_loads = [&](int count) {
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (shell_icons.loads < count && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(1ms);
    }
    return shell_icons.loads == count;
  };
  ASSERT_TRUE(await_loads(64));
  model.OpenPage(1);
  for (int slot = 1; slot <= 32; ++slot) {
    EXPECT_FALSE(model.SlotWaiting(slot)) << slot;
    EXPECT_EQ(SlotIcon(slot), Target(32 + slot)) << slot;
  }
  // A page whole at once asks for its neighbours itself: the page after it (the home page is
  // made already).
  EXPECT_TRUE(await_loads(96));
}

// Paging back and forth shows what was seen a moment ago without a look at its files; after
// that moment a changed file is noticed again.
TEST(PictureMakerTest, ARecordSeenAMomentAgoIsShownWithoutALookAtItsFiles) {
  FakeShellIcon shell;
  shell.AddFile("C:\\a.exe");
  shell.AddFile("D:\\b.ico");
  ShellIconCache made(shell);
  PictureMaker::Clock::time_point now{};
  PictureMaker maker(made, nullptr, [&] { return now; });
  ASSERT_EQ(IconPath(maker.Make("C:\\a.exe", "").value_or(nullptr)), "C:\\a.exe");
  ASSERT_EQ(IconPath(maker.Make("C:\\x.exe", "D:\\b.ico").value_or(nullptr)), "D:\\b.ico");
  const int looks = shell.stamps;

  now += PictureMaker::kTrustedFor - std::chrono::milliseconds(1);
  shell.Touch("C:\\a.exe");
  EXPECT_EQ(IconPath(maker.Known("C:\\a.exe", "").value_or(nullptr)), "C:\\a.exe");
  EXPECT_EQ(IconPath(maker.Known("C:\\x.exe", "D:\\b.ico").value_or(nullptr)), "D:\\b.ico");
  EXPECT_EQ(shell.stamps, looks);

  // The moment is over: the changed program must be made again, the other is still as it was.
  now += std::chrono::milliseconds(1);
  EXPECT_FALSE(maker.Known("C:\\a.exe", "").has_value());
  EXPECT_EQ(IconPath(maker.Known("C:\\x.exe", "D:\\b.ico").value_or(nullptr)), "D:\\b.ico");
  EXPECT_GT(shell.stamps, looks);
  EXPECT_EQ(shell.loads, 2);
  EXPECT_EQ(IconPath(maker.Make("C:\\a.exe", "").value_or(nullptr)), "C:\\a.exe");
  EXPECT_EQ(shell.loads, 3);

  // Pictures of another size (a Clear) are not trusted either.
  made.Clear();
  maker.ForgetRecent();
  EXPECT_FALSE(maker.Known("C:\\x.exe", "D:\\b.ico").has_value());
}

}  // namespace
}  // namespace zevo::testing
