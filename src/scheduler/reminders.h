#pragma once
// The text reminder window's behaviour and the program's music player commands.
#include <string>
#include <string_view>
#include <vector>

#include "ports/music_port.h"
#include "ports/task_windows_port.h"

namespace zevo {

inline constexpr std::string_view kReminderCaption = "文字提醒";

// "停止音乐" in the main window's menu: ends a reminder's music before its play count is used up.
inline void StopMusic(MusicPort& player) { player.Stop(); }

// One move of the shake, in twips; the view pauses 40 ms after each.
struct ShakeStep {
  int dx = 0;
  int dy = 0;
  bool operator==(const ShakeStep&) const = default;
};

class ReminderWindowModel {
 public:
  // Sets the label. A text that differs from the label's adds the history line
  // "<text>  ***  hh:mm", puts the time into the caption, selects the new line and returns true:
  // the view then shakes the window 150 ms later. The same text again changes nothing.
  bool SetText(std::string_view text, std::string_view minute_stamp);
  // The same for a line that may be marked as missed or come again; a line marked either way is
  // added even when the label shows its text.
  bool Add(const ReminderLine& line);
  // The shake timer fired: the history becomes visible once it holds more than one line.
  void BeginShake();

  const std::string& Label() const { return label_; }
  const std::vector<std::string>& History() const { return history_; }
  int SelectedLine() const { return static_cast<int>(history_.size()) - 1; }
  bool HistoryVisible() const { return history_visible_; }
  const std::string& Caption() const { return caption_; }

  // Seven rounds of up, left, down, right by 45 twips: the window ends where it started.
  static std::vector<ShakeStep> ShakeSteps();

 private:
  std::string label_;
  std::vector<std::string> history_;
  std::string caption_{kReminderCaption};
  bool history_visible_ = false;
};

}  // namespace zevo
