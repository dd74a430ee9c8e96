#pragma once
// The rest of the program as the group panel sees it: the title it was given and the calls in
// order.
#include <string>
#include <vector>

#include "settings/group_panel.h"

namespace zevo::testing {

class FakeGroupPanelHost : public GroupPanelHost {
 public:
  std::string title;
  std::vector<std::string> calls;
  void SetTitleText(const std::string& text) override { title = text; }
  void ShowGroupButtonsNow() override { calls.push_back("buttons now"); }
  void ScheduleShowGroupButtons() override { calls.push_back("buttons later"); }
  void ScheduleLoadGroupList() override { calls.push_back("group list later"); }
};

}  // namespace zevo::testing
