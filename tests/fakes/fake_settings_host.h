#pragma once
// The rest of the program as the settings dialog sees it: every call written into a journal the
// test may share with the settings file, so effects and writes read in one ordered list.
#include <string>
#include <vector>

#include "settings/settings_dialog.h"
#include "settings/settings_host.h"

namespace zevo::testing {

inline std::string ColourText(Colour c) {
  return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

class FakeSettingsHost : public SettingsHost {
 public:
  explicit FakeSettingsHost(std::vector<std::string>& journal) : journal_(journal) {}

  void SetMainBackColour(Colour colour) override {
    journal_.push_back("SetMainBackColour " + ColourText(colour));
  }
  void ApplyColours() override { Note("ApplyColours"); }
  void AddTrayIcon() override { Note("AddTrayIcon"); }
  void RemoveTrayIcon() override { Note("RemoveTrayIcon"); }
  void ApplyTransparency(int value) override {
    journal_.push_back("ApplyTransparency " + std::to_string(value));
  }
  void ShowStatusLine(bool shown) override {
    Note(shown ? "ShowStatusLine shown" : "ShowStatusLine hidden");
  }
  void ScaleControls() override { Note("ScaleControls"); }
  void LoadBackgroundPicture(const std::string& path) override {
    journal_.push_back("LoadBackgroundPicture " + path);
  }
  void RemoveBackgroundPicture() override { Note("RemoveBackgroundPicture"); }
  void StretchBackground() override { Note("StretchBackground"); }
  void StartMaximiseWebWindows() override { Note("StartMaximiseWebWindows"); }
  void StopMaximiseWebWindows() override { Note("StopMaximiseWebWindows"); }
  void HotkeysDisabledChanged(bool ticked) override {
    Note(ticked ? "HotkeysDisabledChanged ticked" : "HotkeysDisabledChanged unticked");
  }
  void RefreshGroupButtons() override { Note("RefreshGroupButtons"); }
  void FocusHotkeyBox() override { Note("FocusHotkeyBox"); }
  void ClearLastHoveredGroupName() override { Note("ClearLastHoveredGroupName"); }
  void StartEdgeDocking() override { Note("StartEdgeDocking"); }
  void StopEdgeDocking() override { Note("StopEdgeDocking"); }
  void EndEditingExisting() override { Note("EndEditingExisting"); }
  void ApplyTopmost() override { Note("ApplyTopmost"); }
  void LetMessagesRun() override { Note("LetMessagesRun"); }

 private:
  void Note(const char* what) { journal_.push_back(what); }
  std::vector<std::string>& journal_;
};

// The dialog window: what the frame asked of it, into the same journal.
class FakeSettingsDialogWindow : public SettingsDialogWindow {
 public:
  explicit FakeSettingsDialogWindow(std::vector<std::string>& journal) : journal_(journal) {}
  void CopyMainWindowIcon() override { journal_.push_back("dialog CopyMainWindowIcon"); }
  void ShowPanel(SettingsPanel panel) override {
    journal_.push_back("dialog ShowPanel " + std::to_string(static_cast<int>(panel)));
  }
  void SetTitleText(const std::string& text) override {
    title = text;
    journal_.push_back("dialog title " + text);
  }
  void ShowModal() override { journal_.push_back("dialog ShowModal"); }
  void Unload() override { journal_.push_back("dialog Unload"); }

  std::string title;

 private:
  std::vector<std::string>& journal_;
};

}  // namespace zevo::testing
