#pragma once
// The rest of the program as the icon commands see it: the property editors opened, and how often
// the group buttons were to be shown again.
#include <vector>

#include "launcher/icon_editing.h"

namespace zevo::testing {

class FakeIconEditingHost : public IconEditingHost {
 public:
  std::vector<IconSelection> editors;
  int button_refreshes = 0;
  void OpenPropertyEditor(const IconSelection& selection) override { editors.push_back(selection); }
  void ScheduleShowGroupButtons() override { ++button_refreshes; }
};

}  // namespace zevo::testing
