#pragma once
// Group names as the settings file holds them. A name is stored as a value under "组名" and used
// as a section name; what reads back is not always what was typed (blanks around it go, a pair
// of quotes around it goes, a line break becomes a space, and a read stops after 254 bytes), and
// sections match without regard to letter case. Two names that read back as one section would
// share their icons, so names are compared in the form they read back.
#include <optional>
#include <string>
#include <string_view>

#include "launcher/icon_store.h"

namespace zevo {

// The name as a read of the value gives it back.
std::string GroupNameAsStored(std::string_view typed);

// The position (1.."b") of a group that names the same section as `stored_name`, leaving out
// position `except`; 0 when there is none.
int FindGroupNamed(IconStore& store, std::string_view stored_name, int except = 0);

// The refusal the program shows for a name that is taken.
std::string GroupExistsMessage(std::string_view typed);

// Why the group at position `except` (0 for a new group) may not be called `typed`, which reads
// back as `stored`: the name of one of the program's own sections, or of another group, in any
// letter case. Nothing when the name is free.
std::optional<std::string> GroupNameRefusal(IconStore& store, std::string_view typed,
                                            std::string_view stored, int except = 0);

}  // namespace zevo
