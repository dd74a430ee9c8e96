#pragma once
// The panel 高级设置 of the settings dialog: options that change how the program behaves around
// the rest of the desktop. Unlike the options panel it writes nothing until 保存; 取消, Esc and
// the close command leave the file as it was.
#include <array>
#include <functional>
#include <string_view>

#include "scheduler/missed_reminders.h"
#include "shell/settings_keys.h"
#include "ui/control_events.h"
#include "ui/control_spec.h"
#include "ui/palette.h"
#include "ui/panel_view.h"

namespace zevo {

namespace advanced {
enum Id : int {
  kFrame = 1,  // "高级设置"
  kQuiet,
  kQuietNote,
  kCatchUp,
  kCatchUpNote,
  kSave,
  kCancel,
};
}  // namespace advanced

inline constexpr std::string_view kAdvancedTitle = "高级设置";

namespace advanced_layout {
constexpr ControlSpec Box(int id, std::string_view caption, int top) {
  return {.id = id,
          .kind = ControlKind::CheckBox,
          .caption = caption,
          .place = {240, top, 3000, 270},
          .container = advanced::kFrame,
          .back = kDialogGreen};
}
// Under its box, indented to the box's text; room for a second line on a narrow font.
constexpr ControlSpec Note(int id, std::string_view text, int top) {
  return {.id = id,
          .kind = ControlKind::Label,
          .caption = text,
          .place = {510, top, 5010, 480},
          .container = advanced::kFrame,
          .back = kDialogGreen};
}
constexpr ControlSpec Button(int id, std::string_view caption, int left) {
  return {.id = id,
          .kind = ControlKind::StyledButton,
          .caption = caption,
          .place = {left, 3030, 1095, 375},
          .container = advanced::kFrame};
}
}  // namespace advanced_layout

inline constexpr std::array kAdvancedControls = {
    ControlSpec{.id = advanced::kFrame,
                .kind = ControlKind::Frame,
                .caption = kAdvancedTitle,
                .place = {230, 80, 5655, 3725},
                .back = kDialogGreen},
    advanced_layout::Box(advanced::kQuiet, "全屏时免打扰", 480),
    advanced_layout::Note(advanced::kQuietNote,
                          "全屏程序（游戏、演示）在前台时暂停热键、停靠滑出和文字提醒", 810),
    advanced_layout::Box(advanced::kCatchUp, "补显错过的提醒", 1530),
    advanced_layout::Note(advanced::kCatchUpNote,
                          "电脑睡眠或本程序未运行时错过的当天提醒，在唤醒或启动时补显一次", 1860),
    advanced_layout::Button(advanced::kSave, "保存", 3165),
    advanced_layout::Button(advanced::kCancel, "取消", 4425),
};

// The check boxes and their keys: ticked from the stored value when the panel opens, written
// as "1" or "0" by 保存.
struct AdvancedOption {
  int id;
  SettingsKey key;
  bool (*ticked)(std::string_view stored);
};

// "ZvQuiet": on only when "1". "ZvCatchUp" (CatchUpWanted): on unless "0", so a file without
// it catches up.
bool QuietWanted(std::string_view stored);

inline constexpr std::array kAdvancedOptions = {
    AdvancedOption{advanced::kQuiet, SettingsKey::QuietFullScreen, QuietWanted},
    AdvancedOption{advanced::kCatchUp, SettingsKey::CatchUpReminders, CatchUpWanted},
};

class AdvancedPanel {
 public:
  AdvancedPanel(Settings& settings, PanelView& view) : settings_(settings), view_(view) {}

  // Each box as its key says.
  void Load();
  // Writes every box's key in one write of the file, then closes the dialog.
  void OnSave();
  // Closes the dialog; nothing is written.
  void OnCancel();
  void SetCloseHandler(std::function<void()> close) { close_ = std::move(close); }

 private:
  void Close();

  Settings& settings_;
  PanelView& view_;
  std::function<void()> close_;
};

// Which handler each control's events run. The boxes are read when 保存 is clicked.
const EventTable<AdvancedPanel>& AdvancedEvents();

}  // namespace zevo
