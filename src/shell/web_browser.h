#pragma once
// Web addresses open in the browser the program always named; where that browser cannot be
// started (most systems today), the shell's default handler opens the address instead.
#include <optional>
#include <string>
#include <string_view>

#include "ports/shell_port.h"

namespace zevo {

inline constexpr std::string_view kWebBrowser = "Iexplore.exe";

// Starts kWebBrowser with `parameters`; when it cannot be started, opens `fallback` through the
// shell (nothing when there is none). True when one of them started.
bool OpenWithWebBrowser(ShellPort& shell, std::string_view parameters, ShowMode show,
                        const std::optional<std::string>& fallback);

}  // namespace zevo
