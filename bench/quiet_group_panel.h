#pragma once
// What the group panel talks to, made quiet for timing it: every question is answered Yes, the
// input box answers `input`, and nothing is shown or trimmed.
#include <optional>
#include <string>

#include "ports/prompt_port.h"
#include "ports/system_port.h"
#include "settings/group_panel.h"

namespace zevo::bench {

class QuietGroupPanelPorts : public GroupPanelHost, public MemoryPort, public PromptPort {
 public:
  std::string input;
  // GroupPanelHost
  void SetTitleText(const std::string&) override {}
  void ShowGroupButtonsNow() override {}
  void ScheduleShowGroupButtons() override {}
  void ScheduleLoadGroupList() override {}
  // MemoryPort
  void Trim() override {}
  // PromptPort
  PromptAnswer Message(const std::string&, const std::string&, PromptIcon, PromptButtons) override {
    return PromptAnswer::Yes;
  }
  std::string Input(const std::string&, const std::string&, const std::string&) override {
    return input;
  }
  std::optional<std::string> ChooseFile(const std::string&, const std::string&) override {
    return std::nullopt;
  }
  std::optional<std::string> ChooseFolder(const std::string&) override { return std::nullopt; }
};

}  // namespace zevo::bench
