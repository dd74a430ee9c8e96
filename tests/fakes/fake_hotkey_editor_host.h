#pragma once
// The rest of the program as the hotkey panel sees it: its calls in order, and the process the
// picker answers with.
#include <optional>
#include <string>
#include <vector>

#include "hotkeys/hotkey_editor.h"

namespace zevo::testing {

class FakeHotkeyEditorHost : public HotkeyEditorHost {
 public:
  std::vector<std::string> calls;  // "out of topmost", "pick N", "hide", "close"
  std::optional<std::string> picked;
  void MoveMainWindowOutOfTopmost() override { calls.push_back("out of topmost"); }
  std::optional<std::string> PickProcess(const std::vector<ProcessEntry>& table) override {
    calls.push_back("pick " + std::to_string(table.size()));
    return picked;
  }
  void HideDialog() override { calls.push_back("hide"); }
  void CloseDialog() override { calls.push_back("close"); }
};

}  // namespace zevo::testing
