#pragma once
#include <string>
#include <vector>

#include "hotkeys/main_window_link.h"

namespace zevo::testing {

class FakeMainWindowLink : public MainWindowLink {
 public:
  WindowId handle = 7;
  bool hidden_by_toggle = false;
  bool hidden_in_tray = false;
  bool visible = true;
  std::vector<std::string> calls;  // "show", "hide", "close settings", "remove tray", "close"

  WindowId Handle() override { return handle; }
  bool HiddenByToggle() override { return hidden_by_toggle; }
  void SetHiddenByToggle(bool hidden) override { hidden_by_toggle = hidden; }
  void SetHiddenInTray(bool hidden) override { hidden_in_tray = hidden; }
  void ShowWindow() override {
    visible = true;
    calls.push_back("show");
  }
  void HideWindow() override {
    visible = false;
    calls.push_back("hide");
  }
  void CloseSettingsDialog() override { calls.push_back("close settings"); }
  void CloseTaskDialog() override { calls.push_back("close tasks"); }
  void RemoveTrayIcon() override { calls.push_back("remove tray"); }
  void Close() override { calls.push_back("close"); }
};

}  // namespace zevo::testing
