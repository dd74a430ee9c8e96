#pragma once
// The colours the program's windows share.
#include "ui/twips.h"

namespace zevo {

// The settings dialog, the task window, the hotkey editor and the main window before any colour
// is applied.
inline constexpr Colour kDialogGreen{0, 192, 0};
// The reminder and countdown windows.
inline constexpr Colour kNoticeYellow{192, 192, 0};

}  // namespace zevo
