// A page's pictures asked for when it is shown and painted as they come: captions at once, a
// placeholder meanwhile, and never a picture of another page or of a record edited since.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "fakes/fake_icon_requests.h"
#include "launcher/icon_requests.h"
#include "launcher_rig.h"

namespace zevo::testing {
namespace {

using namespace std::chrono_literals;

class Pictures : public LauncherRig {
 protected:
  Pictures() { model.UseIconRequests(requests); }
  bool ShowsPlaceholder(int slot) { return view.pictures.at(slot - 1) == requests.placeholder; }
  // The generation of the page shown, as its requests carry it.
  std::uint64_t Generation() {
    EXPECT_FALSE(requests.requests.empty());
    return requests.requests.empty() ? 0 : requests.requests.back().generation;
  }
  FakeIconRequests requests;
};

TEST_F(Pictures, APageShowsItsCaptionsAtOnceAndEachPictureAsItComes) {
  StartWith("[G]\n3g=D:\\my.ico\n5m=\n33m=甲\n" + Records(1, 40) + "count=40\n");
  ASSERT_EQ(requests.requests.size(), 32u);
  const std::uint64_t home = Generation();
  for (int slot = 1; slot <= 32; ++slot) {
    const IconRequest& r = requests.requests[slot - 1];
    EXPECT_EQ(r.slot, slot);
    EXPECT_EQ(r.generation, home);
    EXPECT_EQ(r.target, "C:\\f" + std::to_string(slot) + ".exe");
    EXPECT_TRUE(ShowsPlaceholder(slot)) << slot;
    EXPECT_TRUE(model.SlotWaiting(slot)) << slot;
  }
  EXPECT_EQ(requests.requests[2].icon, "D:\\my.ico");
  EXPECT_EQ(view.captions[0], "图标1");
  EXPECT_EQ(view.captions[4], "");  // a target without a caption still asks for its picture

  requests.requests.clear();
  model.OpenPage(1);
  // Records 33..40: eight requests; the empty slots show nothing and ask for nothing.
  ASSERT_EQ(requests.requests.size(), 8u);
  const std::uint64_t page1 = Generation();
  EXPECT_GT(page1, home);
  EXPECT_EQ(requests.cancelled_below, page1);
  EXPECT_EQ(view.captions[0], "甲");
  EXPECT_EQ(view.captions[7], "图标40");
  EXPECT_TRUE(ShowsPlaceholder(8));
  for (int slot = 9; slot <= 32; ++slot) {
    EXPECT_EQ(view.pictures[slot - 1], nullptr) << slot;
    EXPECT_EQ(view.captions[slot - 1], "") << slot;
    EXPECT_FALSE(model.SlotWaiting(slot)) << slot;
  }

  // In any order, each into its own slot.
  const IconRef seventh = std::make_shared<FakeIcon>("C:\\f39.exe");
  model.OnPictureReady(page1, 7, seventh);
  model.OnPictureReady(page1, 2, nullptr);  // the shell had no icon for it
  EXPECT_EQ(view.pictures[6], seventh);
  EXPECT_EQ(model.SlotPicture(7), seventh);
  EXPECT_FALSE(model.SlotWaiting(7));
  EXPECT_EQ(view.pictures[1], nullptr);
  EXPECT_FALSE(model.SlotWaiting(2));
  EXPECT_TRUE(ShowsPlaceholder(1));
  EXPECT_TRUE(model.SlotWaiting(1));
}

TEST_F(Pictures, AStalePictureNeverLandsInASlot) {
  StartWith("[G]\n" + Records(1, 40) + "count=40\n");
  const std::uint64_t home = Generation();
  const IconRef stale = std::make_shared<FakeIcon>("stale");
  const IconRef fresh = std::make_shared<FakeIcon>("fresh");
  const IconRef edited = std::make_shared<FakeIcon>("edited");

  // The page was left before the picture came.
  model.OpenPage(1);
  const std::uint64_t page1 = Generation();
  model.OnPictureReady(home, 3, stale);
  EXPECT_TRUE(ShowsPlaceholder(3));
  // Back on the home page: the home page's old pictures are of another showing too.
  model.SelectGroupByButton(1);
  const std::uint64_t again = Generation();
  model.OnPictureReady(home, 4, stale);
  model.OnPictureReady(page1, 4, stale);
  EXPECT_TRUE(ShowsPlaceholder(4));
  // The same page loaded again (the icon size changed) asks anew.
  model.ReloadPage();
  const std::uint64_t reloaded = Generation();
  EXPECT_GT(reloaded, again);
  model.OnPictureReady(again, 5, stale);
  EXPECT_TRUE(ShowsPlaceholder(5));
  // A slot an edit filled since keeps what the edit put there.
  model.SetSlot(6, edited, "新");
  model.OnPictureReady(reloaded, 6, stale);
  EXPECT_EQ(view.pictures[5], edited);
  // A slot that asked for nothing, and slots that do not exist.
  model.OpenPage(1);
  const std::uint64_t last = Generation();
  model.OnPictureReady(last, 20, stale);
  model.OnPictureReady(last, 0, stale);
  model.OnPictureReady(last, 33, stale);
  EXPECT_EQ(view.pictures[19], nullptr);
  // An answer lands once; a second one for the slot is of no request.
  model.OnPictureReady(last, 1, fresh);
  model.OnPictureReady(last, 1, stale);
  EXPECT_EQ(view.pictures[0], fresh);
  for (const IconRef& p : view.pictures) EXPECT_NE(p, stale);
}

// Once a page is whole its neighbours' pictures are asked for ahead, next page first, and
// never past the records there are or the last page there is.
TEST_F(Pictures, TheNeighbouringPagesArePreparedOncePerPageShown) {
  const auto prepared_targets = [&] {
    std::vector<std::string> targets;
    for (const IconRequest& r : requests.prepared) {
      EXPECT_EQ(r.generation, Generation());
      targets.push_back(r.target);
    }
    requests.prepared.clear();
    return targets;
  };
  const auto targets = [](int first, int last) {
    std::vector<std::string> out;
    for (int n = first; n <= last; ++n) out.push_back("C:\\f" + std::to_string(n) + ".exe");
    return out;
  };
  StartWith("[G]\n" + Records(1, 39) + "41m=甲\n42g=D:\\my.ico\n" + Records(43, 352) +
            "count=352\n");
  model.PrepareNeighbours();
  std::vector<std::string> home = targets(33, 64);
  home.erase(home.begin() + 7, home.begin() + 10);
  home.insert(home.begin() + 7, "");  // record 42: only a custom icon
  EXPECT_EQ(prepared_targets(), home);
  model.PrepareNeighbours();
  EXPECT_TRUE(requests.prepared.empty()) << "once per page shown";

  model.OpenPage(3);
  model.PrepareNeighbours();
  std::vector<std::string> around = targets(129, 160);
  const std::vector<std::string> before = targets(65, 96);
  around.insert(around.end(), before.begin(), before.end());
  EXPECT_EQ(prepared_targets(), around);

  model.OpenPage(10);
  model.PrepareNeighbours();
  EXPECT_EQ(prepared_targets(), targets(289, 320)) << "no page after the last";

  model.SelectGroupByButton(2);  // group H has no records
  model.PrepareNeighbours();
  EXPECT_TRUE(requests.prepared.empty());
}

// A shell whose icons take until the test lets the worker go; usable from any thread.
class SlowShell : public ShellIconPort {
 public:
  explicit SlowShell(std::set<std::string> files) : files_(std::move(files)) {}
  FileStamp Stamp(const std::string& path) override {
    return files_.count(path) ? FileStamp{true, false, 1, 1} : FileStamp{};
  }
  IconRef Load(const std::string& path) override {
    std::unique_lock lock(mutex_);
    ++loads;
    busy_.notify_all();
    busy_.wait(lock, [this] { return open_; });
    return files_.count(path) ? std::make_shared<FakeIcon>(path) : nullptr;
  }
  void AwaitFirstLoad() {
    std::unique_lock lock(mutex_);
    ASSERT_TRUE(busy_.wait_for(lock, 10s, [this] { return loads > 0; }));
  }
  void Open() {
    std::lock_guard lock(mutex_);
    open_ = true;
    busy_.notify_all();
  }
  std::atomic<int> loads{0};

 private:
  const std::set<std::string> files_;
  std::mutex mutex_;
  std::condition_variable busy_;
  bool open_ = false;
};

class WorkerPictures : public LauncherRig {
 protected:
  WorkerPictures() { model.UseIconRequests(worker); }
  static std::set<std::string> Files() {
    std::set<std::string> files{"D:\\my.ico"};
    for (int n = 1; n <= 352; ++n) files.insert("C:\\f" + std::to_string(n) + ".exe");
    return files;
  }
  void DeliverUntil(std::size_t count) { DeliverPictures(mailbox, model, count); }
  SlowShell shell_icons{Files()};
  PictureMailbox mailbox;
  BackgroundIconRequests worker{shell_icons, std::make_shared<FakeIcon>("placeholder"),
                                [this](ReadyPicture ready) { mailbox.Put(std::move(ready)); }};
};

TEST_F(WorkerPictures, CaptionsAndTheStatusLineNeverWaitForThePictures) {
  StartWith("[G]\n" + Records(1, 32) + "3g=D:\\my.ico\ncount=32\n");
  shell_icons.AwaitFirstLoad();  // the worker is stuck in the shell
  for (int slot = 1; slot <= 32; ++slot) {
    EXPECT_EQ(view.captions[slot - 1], "图标" + std::to_string(slot));
    EXPECT_EQ(SlotIcon(slot), "placeholder") << slot;
  }
  model.OnSlotMouseMove(4);
  EXPECT_EQ(view.status_text, "C:\\f4.exe");

  shell_icons.Open();
  DeliverUntil(32);
  for (int slot = 1; slot <= 32; ++slot) {
    const std::string expected = slot == 3 ? "D:\\my.ico" : "C:\\f" + std::to_string(slot) + ".exe";
    EXPECT_EQ(SlotIcon(slot), expected) << slot;
    EXPECT_FALSE(model.SlotWaiting(slot)) << slot;
  }
}

TEST_F(WorkerPictures, PagingQuicklyMakesOnlyThePicturesOfThePageLastShown) {
  StartWith("[G]\n" + Records(1, 352) + "count=352\n");
  shell_icons.AwaitFirstLoad();
  for (int k = 1; k <= 10; ++k) model.OpenPage(k);
  shell_icons.Open();
  // The picture the worker was making when the pages changed is made and thrown away; of the
  // pages between, nothing at all.
  DeliverUntil(32);
  EXPECT_EQ(shell_icons.loads, 1 + 32);
  for (int slot = 1; slot <= 32; ++slot) {
    EXPECT_EQ(SlotIcon(slot), "C:\\f" + std::to_string(320 + slot) + ".exe") << slot;
  }
  worker.Shutdown();
  model.OpenPage(1);
  std::this_thread::sleep_for(20ms);
  EXPECT_TRUE(mailbox.TakeAll().empty()) << "nothing is made after the worker ended";
  EXPECT_EQ(shell_icons.loads, 33);
}

// After a DPI change the pictures made are of the old size: once cleared, the page's pictures
// are made again on the worker.
TEST_F(WorkerPictures, AClearedCacheMakesThePageAgainOnTheWorker) {
  StartWith("[G]\n" + Records(1, 32) + "count=32\n");
  shell_icons.Open();
  DeliverUntil(32);
  ASSERT_EQ(shell_icons.loads, 32);
  // What the worker made shows at once when the page is shown again.
  model.ReloadPage();
  for (int slot = 1; slot <= 32; ++slot) {
    EXPECT_FALSE(model.SlotWaiting(slot)) << slot;
    EXPECT_EQ(SlotIcon(slot), "C:\\f" + std::to_string(slot) + ".exe") << slot;
  }
  EXPECT_EQ(shell_icons.loads, 32) << "the worker keeps what it made";

  worker.ClearCache();
  model.ReloadPage();
  DeliverUntil(32);
  EXPECT_EQ(shell_icons.loads, 64);
  for (int slot = 1; slot <= 32; ++slot) {
    EXPECT_EQ(SlotIcon(slot), "C:\\f" + std::to_string(slot) + ".exe") << slot;
  }
}

}  // namespace
}  // namespace zevo::testing
