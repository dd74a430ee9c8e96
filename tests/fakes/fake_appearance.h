#pragma once
// The main window's looks in memory, with a log of what was done to it in order.
#include <set>
#include <string>
#include <vector>

#include "settings/appearance.h"

namespace zevo::testing {

class FakeMainWindowLook : public MainWindowLook {
 public:
  Colour back{0, 192, 0};  // the window's design colour
  std::optional<Colour> controls;
  int opacity = 255;
  std::string picture;  // "" none
  std::set<std::string> unloadable;
  std::vector<std::string> calls;

  Colour BackColour() override { return back; }
  void SetBackColour(Colour colour) override {
    back = colour;
    calls.push_back("back " + Text(colour));
  }
  void ColourControls(Colour colour) override {
    controls = colour;
    calls.push_back("controls " + Text(colour));
  }
  void SetOpacity(int alpha) override {
    opacity = alpha;
    calls.push_back("opacity " + std::to_string(alpha));
  }
  bool LoadPicture(const std::string& path) override {
    calls.push_back("load " + path);
    if (path.empty() || unloadable.count(path)) return false;
    picture = path;
    return true;
  }
  void RemovePicture() override {
    picture.clear();
    calls.push_back("remove picture");
  }
  void StretchPicture() override { calls.push_back("stretch"); }
  void ScaleControls() override { calls.push_back("scale"); }
  void PlaceStatusLineAndGroupList(int status_line_twips, int group_list_twips) override {
    calls.push_back("place " + std::to_string(status_line_twips) + " " +
                    std::to_string(group_list_twips));
  }
  void LetMessagesRun() override { calls.push_back("let messages run"); }

 private:
  static std::string Text(Colour c) {
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
  }
};

}  // namespace zevo::testing
