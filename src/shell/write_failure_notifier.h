#pragma once
// Tells the user when the settings file cannot be written: once for each cause, so a read-only
// file does not bring up a box for every one of the many writes a single click makes.
#include <set>
#include <string>
#include <utility>

#include "core/profile.h"
#include "ports/prompt_port.h"

namespace zevo {

class WriteFailureNotifier {
 public:
  explicit WriteFailureNotifier(PromptPort& prompts) : prompts_(prompts) {}

  // For Profile::OnWriteFailure.
  void Notify(const WriteFailure& failure);

  // The text of the box.
  static std::string MessageFor(const WriteFailure& failure);

 private:
  PromptPort& prompts_;
  std::set<std::pair<std::string, std::string>> told_;  // (path, reason)
};

}  // namespace zevo
