#pragma once
// The rest of the program as the icon property editor sees it: the pictures and captions it set,
// by slot, and its other calls in order.
#include <map>
#include <string>
#include <vector>

#include "fakes/fake_shell_icon.h"
#include "settings/property_editor.h"

namespace zevo::testing {

class FakePropertyEditorHost : public PropertyEditorHost {
 public:
  std::string editor_picture = "(none)";
  std::map<int, std::string> slot_pictures;  // slot -> icon path ("" = cleared)
  std::map<int, std::string> slot_captions;
  std::vector<std::string> calls;
  void ShowEditorPicture(const IconRef& p) override { editor_picture = IconPath(p); }
  void SetSlotPicture(int slot, const IconRef& p) override { slot_pictures[slot] = IconPath(p); }
  void SetSlotCaption(int slot, const std::string& c) override { slot_captions[slot] = c; }
  void LeaveTopmost() override { calls.push_back("leave topmost"); }
  void HideDialog() override { calls.push_back("hide"); }
  void ClearLastHoveredGroupName() override { calls.push_back("forget hovered group"); }
};

}  // namespace zevo::testing
