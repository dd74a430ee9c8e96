#include "shell/web_browser.h"

namespace zevo {

void OpenWithWebBrowser(ShellPort& shell, std::string_view parameters, ShowMode show,
                        const std::optional<std::string>& fallback) {
  ShellOpenRequest browser;
  browser.file = std::string(kWebBrowser);
  browser.parameters = std::string(parameters);
  browser.show = show;
  if (shell.Open(browser) || !fallback) return;
  ShellOpenRequest handler;
  handler.file = *fallback;
  handler.show = show;
  (void)shell.Open(handler);
}

}  // namespace zevo
