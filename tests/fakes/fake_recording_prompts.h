#pragma once
// Prompts that also remember what the input box and the file chooser were asked with, and give
// the texts of the messages shown.
#include <optional>
#include <string>
#include <vector>

#include "fakes/fake_ports.h"

namespace zevo::testing {

class RecordingPrompts : public FakePrompts {
 public:
  std::vector<std::string> asked;  // "input PROMPT|TITLE|PRESET", "file FILTER|TITLE"
  std::string Input(const std::string& prompt, const std::string& title,
                    const std::string& preset) override {
    asked.push_back("input " + prompt + "|" + title + "|" + preset);
    return FakePrompts::Input(prompt, title, preset);
  }
  std::optional<std::string> ChooseFile(const std::string& filter,
                                        const std::string& title) override {
    asked.push_back("file " + filter + "|" + title);
    return FakePrompts::ChooseFile(filter, title);
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const auto& m : messages) texts.push_back(m.text);
    return texts;
  }
};

}  // namespace zevo::testing
