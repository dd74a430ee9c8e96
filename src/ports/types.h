#pragma once
#include <cstdint>

namespace zevo {

// A window of the system, as the models see it: an opaque number (the handle's value).
using WindowId = std::uintptr_t;
inline constexpr WindowId kNoWindow = 0;

// Show commands as the shell takes them.
enum class ShowMode : int { Hidden = 0, Normal = 1, Minimised = 2, Maximised = 3 };

}  // namespace zevo
