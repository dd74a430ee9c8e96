#include "shell/web_browser.h"

namespace zevo {

bool OpenWithWebBrowser(ShellPort& shell, std::string_view parameters, ShowMode show,
                        const std::optional<std::string>& fallback) {
  ShellOpenRequest browser;
  browser.file = std::string(kWebBrowser);
  browser.parameters = std::string(parameters);
  browser.show = show;
  if (shell.Open(browser)) return true;
  if (!fallback) return false;
  ShellOpenRequest handler;
  handler.file = *fallback;
  handler.show = show;
  return static_cast<bool>(shell.Open(handler));
}

}  // namespace zevo
