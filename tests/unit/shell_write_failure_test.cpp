#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "fakes/fake_ports.h"
#include "fakes/settings_file_rig.h"
#include "shell/write_failure_notifier.h"

namespace zevo::testing {
namespace {

TEST(WriteFailureNotifierTest, TellsOncePerCauseWithPathAndReason) {
  FakePrompts prompts;
  WriteFailureNotifier notifier(prompts);
  notifier.Notify({"C:\\ZEVO\\TAVO.INI", "拒绝访问。"});
  notifier.Notify({"C:\\ZEVO\\TAVO.INI", "拒绝访问。"});
  notifier.Notify({"C:\\ZEVO\\TAVO.INI", "磁盘空间不足。"});
  notifier.Notify({"D:\\Other\\TAVO.INI", "拒绝访问。"});

  ASSERT_EQ(prompts.messages.size(), 3u);
  EXPECT_EQ(prompts.messages[0].text, "设置文件无法写入\nC:\\ZEVO\\TAVO.INI\n拒绝访问。");
  EXPECT_EQ(prompts.messages[0].title, "ZEVO");
  EXPECT_EQ(prompts.messages[0].icon, PromptIcon::Warning);
  EXPECT_EQ(prompts.messages[1].text, "设置文件无法写入\nC:\\ZEVO\\TAVO.INI\n磁盘空间不足。");
  EXPECT_EQ(prompts.messages[2].text, "设置文件无法写入\nD:\\Other\\TAVO.INI\n拒绝访问。");
}

// While the box is open its message loop runs timers, which may write and fail again.
class ReenteringPrompts : public FakePrompts {
 public:
  std::function<void()> while_shown;
  PromptAnswer Message(const std::string& text, const std::string& title, PromptIcon icon,
                       PromptButtons buttons) override {
    const auto answer = FakePrompts::Message(text, title, icon, buttons);
    if (while_shown) std::exchange(while_shown, nullptr)();
    return answer;
  }
};

TEST(WriteFailureNotifierTest, AFailureWhileTheBoxIsOpenDoesNotOpenAnother) {
  ReenteringPrompts prompts;
  WriteFailureNotifier notifier(prompts);
  prompts.while_shown = [&] { notifier.Notify({"C:\\ZEVO\\TAVO.INI", "拒绝访问。"}); };
  notifier.Notify({"C:\\ZEVO\\TAVO.INI", "拒绝访问。"});
  EXPECT_EQ(prompts.messages.size(), 1u);
}

TEST(WriteFailureNotifierTest, FailedSettingsWritesReachTheUserOnce) {
  SettingsFileRig rig;
  rig.Put("[TAVO]\r\nrun=1\r\n");
  rig.FailWrites("拒绝访问。");
  FakePrompts prompts;
  WriteFailureNotifier notifier(prompts);
  rig.profile.OnWriteFailure([&](const WriteFailure& failure) { notifier.Notify(failure); });

  EXPECT_FALSE(rig.profile.Write("TAVO", "h", "5850"));
  EXPECT_FALSE(rig.profile.Write("TAVO", "w", "9165"));
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text, "设置文件无法写入\nC:\\ZEVO\\TAVO.INI\n拒绝访问。");
  EXPECT_EQ(rig.Bytes(), "[TAVO]\r\nrun=1\r\n");
}

}  // namespace
}  // namespace zevo::testing
