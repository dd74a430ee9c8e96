// The editing panel's controls, each once: what it is, its caption and its place in twips.
#include <array>

#include "scheduler/task_editor.h"

namespace zevo {
namespace {

using namespace task_editor_id;

constexpr Colour kPathBoxGrey = BgrColour(0xE0E0E0);
constexpr Colour kTimeRed = BgrColour(0x0000FF);
constexpr FontSpec kTimeFont{"宋体", 12, true};

constexpr ControlSpec Row(int id, ControlKind kind, std::string_view caption, TwipsRect place,
                          int container, bool visible = true) {
  return {.id = id,
          .kind = kind,
          .caption = caption,
          .place = place,
          .container = container,
          .visible = visible};
}
constexpr ControlSpec Back(ControlSpec row, Colour colour) {
  row.back = colour;
  return row;
}
constexpr ControlSpec ReadOnly(ControlSpec row) {
  row.read_only = true;
  return row;
}

using K = ControlKind;
// The detail panels share one place below the type frame.
constexpr TwipsRect kDetailArea{0, 2400, 7620, 2280};

constexpr auto kControls = std::to_array<ControlSpec>({
    Row(kPathLabel, K::Label, "执行路径", {0, 60, 900, 255}, kPanel),
    Back(Row(kPathBox, K::Edit, "", {900, 0, 4300, 315}, kPanel), kPathBoxGrey),
    Row(kPathIcon, K::Picture, "", {5300, 0, 480, 480}, kPanel),
    Row(kAddPathButton, K::StyledButton, "添加", {5880, 0, 800, 330}, kPanel),
    Row(kWebButton, K::StyledButton, "网址", {6780, 0, 800, 330}, kPanel),
    Row(kWindowModeCombo, K::ComboBox, "", {900, 420, 1500, 300}, kPanel),
    Row(kNewWindowCheck, K::CheckBox, "新窗口打开", {2520, 420, 1400, 300}, kPanel, false),
    Row(kTimeLabel, K::Label, "执行时间", {0, 900, 900, 255}, kPanel),
    [] {
      ControlSpec row = Row(kTimeBox, K::Edit, "", {900, 840, 900, 375}, kPanel);
      row.fore = kTimeRed;
      row.font = kTimeFont;
      return row;
    }(),
    Row(kTimePlus, K::PushButton, "+", {1830, 840, 330, 375}, kPanel),
    Row(kTimeMinus, K::PushButton, "-", {2190, 840, 330, 375}, kPanel),
    Row(kNowButton, K::StyledButton, "当前时间", {2640, 855, 1000, 345}, kPanel),
    Row(kReminderButton, K::StyledButton, "系统提醒", {3720, 855, 1000, 345}, kPanel),
    Back(Row(kIntervalButton, K::StyledButton, "设置间隔时间", {4800, 855, 1300, 345}, kPanel),
         kIntervalButtonNormal),
    Row(kActionCombo, K::ComboBox, "添加系统操作", {6180, 855, 1440, 300}, kPanel),
    Row(kNameLabel, K::Label, "名称", {0, 1380, 900, 255}, kPanel),
    Row(kNameBox, K::Edit, "", {900, 1320, 3000, 315}, kPanel),
    Row(kTypeFrame, K::Frame, "类型", {0, 1740, 7620, 570}, kPanel),
    Row(kDailyOption, K::OptionButton, "每天时间", {120, 240, 1300, 255}, kTypeFrame),
    Row(kWeekdayOption, K::OptionButton, "指定星期", {1560, 240, 1300, 255}, kTypeFrame),
    Row(kMonthDayOption, K::OptionButton, "指定月日", {3000, 240, 1300, 255}, kTypeFrame),
    Row(kDayOfMonthOption, K::OptionButton, "指定每号", {4440, 240, 1300, 255}, kTypeFrame),
    Row(kAfterStartupOption, K::OptionButton, "当ZEVO启动", {5880, 240, 1600, 255}, kTypeFrame),
    Row(kDeleteAfterRunCheck, K::CheckBox, "运行一次后删除本任务", {0, 4800, 2500, 300}, kPanel),
    Row(kDisableAfterRunCheck, K::CheckBox, "运行一次后清空本任务", {2600, 4800, 2500, 300},
        kPanel),
    Row(kSaveButton, K::StyledButton, "确定", {5300, 4760, 1100, 390}, kPanel),
    Row(kViewButton, K::StyledButton, "查看", {6500, 4760, 1100, 390}, kPanel),

    Row(kIntervalPanel, K::Panel, "", kDetailArea, kPanel, false),
    Row(kEveryLabel, K::Label, "每", {0, 60, 300, 255}, kIntervalPanel),
    Row(kIntervalValueBox, K::Edit, "30", {330, 0, 800, 315}, kIntervalPanel),
    Row(kIntervalUnitLabel, K::Label, "", {1160, 60, 600, 255}, kIntervalPanel),
    Row(kOnceLabel, K::Label, "执行一次", {1800, 60, 900, 255}, kIntervalPanel),
    Row(kUnitChoiceLabel, K::Label, "间隔选择", {0, 480, 900, 255}, kIntervalPanel),
    Row(kIntervalUnitCombo, K::ComboBox, "", {960, 420, 1200, 300}, kIntervalPanel),
    Row(kRepeatCountLabel, K::Label, "循环次数", {0, 900, 900, 255}, kIntervalPanel),
    Row(kRepeatCountBox, K::Edit, "2", {960, 840, 800, 315}, kIntervalPanel),
    Row(kEndlessCheck, K::CheckBox, "无限循环", {1900, 840, 1300, 300}, kIntervalPanel),

    Row(kWeekdayPanel, K::Panel, "", kDetailArea, kPanel, false),
    Row(kWeekdayCombo, K::ComboBox, "", {0, 0, 1500, 300}, kWeekdayPanel),
    Row(kMonthDayPanel, K::Panel, "", kDetailArea, kPanel, false),
    Row(kMonthCombo, K::ComboBox, "", {0, 0, 1100, 300}, kMonthDayPanel),
    Row(kDayCombo, K::ComboBox, "", {1200, 0, 1100, 300}, kMonthDayPanel),
    Row(kDayOfMonthPanel, K::Panel, "", kDetailArea, kPanel, false),
    Row(kDayOfMonthCombo, K::ComboBox, "", {0, 0, 1100, 300}, kDayOfMonthPanel),

    Row(kStartupPanel, K::Panel, "", kDetailArea, kPanel, false),
    Row(kStartupDaysBox, K::Edit, "0", {0, 0, 700, 315}, kStartupPanel),
    Row(kStartupDaysLabel, K::Label, "天", {730, 60, 300, 255}, kStartupPanel),
    Row(kStartupHoursBox, K::Edit, "0", {1100, 0, 700, 315}, kStartupPanel),
    Row(kStartupHoursLabel, K::Label, "时", {1830, 60, 300, 255}, kStartupPanel),
    Row(kStartupMinutesBox, K::Edit, "0", {2200, 0, 700, 315}, kStartupPanel),
    Row(kStartupMinutesLabel, K::Label, "分", {2930, 60, 300, 255}, kStartupPanel),
    Row(kStartupSecondsBox, K::Edit, "60", {3300, 0, 700, 315}, kStartupPanel),
    Row(kStartupSecondsLabel, K::Label, "秒", {4030, 60, 300, 255}, kStartupPanel),

    Row(kReminderPanel, K::Panel, "", kDetailArea, kPanel, false),
    Row(kReminderTextCheck, K::CheckBox, "弹出提醒文字", {0, 0, 1800, 300}, kReminderPanel),
    Row(kReminderTextBox, K::MultiLineEdit, "", {0, 360, 3600, 1800}, kReminderPanel, false),
    Row(kMusicCheck, K::CheckBox, "音乐播放", {3800, 0, 1400, 300}, kReminderPanel),
    Row(kMusicPanel, K::Panel, "", {3800, 360, 3820, 1800}, kReminderPanel, false),
    Row(kMusicFileBox, K::Edit, "", {0, 0, 2700, 315}, kMusicPanel),
    Row(kAddMusicButton, K::StyledButton, "添加音乐", {2760, 0, 1000, 330}, kMusicPanel),
    Row(kPlayCountLabel, K::Label, "播放次数", {0, 480, 800, 255}, kMusicPanel),
    Row(kPlayCountBox, K::Edit, "1", {840, 420, 600, 315}, kMusicPanel),
    Row(kVolumeLabel, K::Label, "音量", {1560, 480, 500, 255}, kMusicPanel),
    [] {
      ControlSpec row = Row(kVolumeBar, K::Slider, "", {2100, 420, 1660, 300}, kMusicPanel);
      row.minimum = -3000;
      row.maximum = -1;
      return row;
    }(),
    Row(kTestMusicButton, K::StyledButton, "测试", {0, 960, 900, 345}, kMusicPanel),
    Row(kPauseMusicButton, K::StyledButton, "暂停", {1000, 960, 900, 345}, kMusicPanel),

    Row(kCheckProcessPanel, K::Panel, "", kDetailArea, kPanel, false),
    Row(kWhenAbsentCheck, K::CheckBox, "当没此进程", {0, 0, 1600, 300}, kCheckProcessPanel),
    Row(kAbsentPanel, K::Panel, "", {0, 360, 7620, 900}, kCheckProcessPanel, false),
    Row(kAbsentLabel, K::Label, "当没进程", {0, 60, 900, 255}, kAbsentPanel),
    Row(kCheckedProcessBox, K::Edit, "", {900, 0, 1800, 315}, kAbsentPanel),
    Row(kPickCheckedProcess, K::PushButton, "+", {2740, 0, 330, 315}, kAbsentPanel),
    Row(kThenRunLabel, K::Label, "则运行", {3160, 60, 700, 255}, kAbsentPanel),
    ReadOnly(Row(kAbsentProgramBox, K::Edit, "", {3860, 0, 2800, 315}, kAbsentPanel)),
    Row(kAbsentPathButton, K::StyledButton, "路径", {6740, 0, 800, 330}, kAbsentPanel),
    Row(kWhenPresentCheck, K::CheckBox, "当有则运行", {0, 480, 1600, 300}, kAbsentPanel),
    ReadOnly(Row(kPresentProgramBox, K::Edit, "", {3860, 480, 2800, 315}, kAbsentPanel, false)),
    Row(kPresentPathButton, K::StyledButton, "路径", {6740, 480, 800, 330}, kAbsentPanel, false),

    Row(kFilePanel, K::Panel, "", kDetailArea, kPanel, false),
    Row(kSourceFrame, K::Frame, "", {0, 0, 5000, 700}, kFilePanel),
    Row(kSourceBox, K::Edit, "", {120, 260, 3200, 315}, kSourceFrame),
    Row(kSourceFileButton, K::StyledButton, "文件", {3400, 250, 700, 330}, kSourceFrame),
    Row(kSourceFolderButton, K::StyledButton, "目录", {4180, 250, 700, 330}, kSourceFrame),
    Row(kModeFrame, K::Frame, "", {5100, 0, 2520, 700}, kFilePanel, false),
    Row(kDeleteDirectOption, K::OptionButton, "直接删除", {120, 260, 1100, 300}, kModeFrame),
    Row(kDeleteToBinOption, K::OptionButton, "删除到回收站", {1240, 260, 1250, 300}, kModeFrame),
    Row(kDestinationFrame, K::Frame, "", {0, 780, 5000, 700}, kFilePanel, false),
    Row(kDestinationBox, K::Edit, "", {120, 260, 3900, 315}, kDestinationFrame),
    Row(kDestinationFolderButton, K::StyledButton, "目录", {4100, 250, 700, 330},
        kDestinationFrame),
    Row(kKeepExistingCheck, K::CheckBox, "不替换原有文件以时间命名", {0, 1560, 3000, 300},
        kFilePanel, false),
    Row(kNoProgressCheck, K::CheckBox, "不显示进度条", {3100, 1560, 1800, 300}, kFilePanel, false),

    Row(kEndProcessPanel, K::Panel, "", kDetailArea, kPanel, false),
    Row(kEndProcessLabel, K::Label, "添加要结束进程", {0, 60, 1500, 255}, kEndProcessPanel),
    Row(kEndProcessBox, K::Edit, "", {1500, 0, 2400, 315}, kEndProcessPanel),
    Row(kPickEndProcess, K::PushButton, "+", {3940, 0, 330, 315}, kEndProcessPanel),

    Row(kCountdownFrame, K::Frame, "", {0, 2400, 4400, 700}, kPanel, false),
    Row(kCountdownCheck, K::CheckBox, "倒计时提醒", {120, 260, 1400, 300}, kCountdownFrame),
    Row(kCountdownBox, K::Edit, "15", {1600, 250, 700, 315}, kCountdownFrame, false),
    Row(kCountdownLabel, K::Label, "秒倒计时提示", {2360, 300, 1600, 255}, kCountdownFrame, false),
});

}  // namespace

ControlTable TaskEditorControls() { return kControls; }

}  // namespace zevo
