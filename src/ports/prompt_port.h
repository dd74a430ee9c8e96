#pragma once
// Message boxes, the input box and the file and folder choosers.
#include <optional>
#include <string>

#include "ports/types.h"

namespace zevo {

enum class PromptIcon { None, Information, Question, Warning, Error };
enum class PromptButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class PromptAnswer { Ok = 1, Cancel = 2, Yes = 6, No = 7 };

inline constexpr const char* kProgramTitle = "ZEVO";

class PromptPort {
 public:
  virtual ~PromptPort() = default;
  virtual PromptAnswer Message(const std::string& text, const std::string& title, PromptIcon icon,
                               PromptButtons buttons) = 0;
  // "" when cancelled.
  virtual std::string Input(const std::string& prompt, const std::string& title,
                            const std::string& default_text) = 0;
  // Filter as the system takes it: pairs separated by "|" ("程序|*.exe|所有文件|*.*").
  virtual std::optional<std::string> ChooseFile(const std::string& filter,
                                                const std::string& title) = 0;
  // The same, opening in `initial_folder` (relative to the current folder); where a chooser
  // cannot start in a folder, it starts where ChooseFile does.
  virtual std::optional<std::string> ChooseFileFrom(const std::string& filter,
                                                    const std::string& title,
                                                    const std::string& initial_folder) {
    (void)initial_folder;
    return ChooseFile(filter, title);
  }
  virtual std::optional<std::string> ChooseFolder(const std::string& title) = 0;
};

}  // namespace zevo
