#pragma once
// The launcher's view and host as tests see them: the state a window would show, and the host
// operations as plain words.
#include <array>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "launcher/launcher_view.h"

namespace zevo::testing {

class FakeLauncherView : public LauncherView {
 public:
  std::string title = "桌面图标Lumo 1.7";
  std::array<std::string, 10> buttons{};
  std::array<bool, 10> button_visible{};
  std::vector<std::string> list_items;
  bool list_visible = false;
  int list_selection = -1;
  std::array<IconRef, 32> pictures{};
  std::array<std::string, 32> captions{};
  std::array<bool, 32> pressed{};
  std::array<bool, 10> tab_visible{};
  std::array<bool, 10> tab_border{};
  bool status_border = false;
  std::string status_text;
  bool status_visible = false;
  HoverFrameLines frame;
  bool frame_visible = false;
  // Controls placed away from where they were.
  std::map<std::pair<LauncherControl, int>, TwipsRect> places;
  bool natural_size = false;
  bool pending_cursor = false;
  bool move_cursor = false;
  int icon_menus = 0;
  int icon_menu_slot = 0;  // where the keyboard opened the icon menu
  int group_menus = 0;
  int picture_sets = 0;
  int frame_sets = 0;
  std::optional<SearchStrip> strip;  // shown while a search runs

  void SetTitle(const std::string& t) override { title = t; }
  void SetGroupButton(int k, const std::string& c, bool v) override {
    buttons.at(k - 1) = c;
    button_visible.at(k - 1) = v;
  }
  void SetGroupList(const std::vector<std::string>& items, bool v) override {
    list_items = items;
    list_visible = v;
  }
  void SelectGroupListItem(int i) override { list_selection = i; }
  void SetSlotPicture(int s, const IconRef& p) override {
    pictures.at(s - 1) = p;
    ++picture_sets;
  }
  void SetSlotCaption(int s, const std::string& c) override { captions.at(s - 1) = c; }
  void SetSlotPressed(int s, bool p) override { pressed.at(s - 1) = p; }
  void SetTabVisible(int k, bool v) override { tab_visible.at(k - 1) = v; }
  void SetTabBorder(int k, bool b) override { tab_border.at(k - 1) = b; }
  void SetStatusBorder(bool b) override { status_border = b; }
  void SetStatusText(const std::string& t) override { status_text = t; }
  void SetStatusVisible(bool v) override { status_visible = v; }
  void SetFrame(const HoverFrameLines& l, bool v) override {
    frame = l;
    frame_visible = v;
    ++frame_sets;
  }
  void PlaceControl(LauncherControl c, int i, const TwipsRect& p) override { places[{c, i}] = p; }
  void SetIconsNaturalSize(bool n) override { natural_size = n; }
  void SetPendingCursor(bool p) override {
    pending_cursor = p;
    move_cursor = false;
  }
  void SetMoveCursor() override { move_cursor = true; }
  void ShowIconMenu() override { ++icon_menus; }
  void ShowIconMenuAt(int slot) override {
    ++icon_menus;
    icon_menu_slot = slot;
  }
  void ShowGroupMenu() override { ++group_menus; }
  void SetSearchStrip(const std::optional<SearchStrip>& s) override { strip = s; }

  std::vector<int> VisibleTabs() const {
    std::vector<int> v;
    for (int k = 1; k <= 10; ++k) {
      if (tab_visible[k - 1]) v.push_back(k);
    }
    return v;
  }
};

class FakeLauncherHost : public LauncherHost {
 public:
  WindowId window = 0x1234;
  std::vector<std::string> calls;
  WindowPlacement placement{3615, 1500, 9165, 5850};
  int screen_width = 19200;
  int twips_per_pixel = 15;

  WindowId MainWindow() override { return window; }
  void Minimise() override { calls.push_back("minimise"); }
  void HideToTray() override { calls.push_back("tray"); }
  void CloseMainWindow() override { calls.push_back("close"); }
  void ApplyTopmost() override { calls.push_back("topmost"); }
  WindowPlacement PlacementTwips() override { return placement; }
  void MoveTwips(const WindowPlacement& p) override {
    placement = p;
    calls.push_back("move " + std::to_string(p.left) + "," + std::to_string(p.top));
  }
  int ScreenWidthTwips() override { return screen_width; }
  int TwipsPerPixel() override { return twips_per_pixel; }
};

}  // namespace zevo::testing
