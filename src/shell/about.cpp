#include "shell/about.h"

#include "shell/app_identity.h"
#include "shell/home_page.h"
#include "shell/topmost.h"

namespace zevo {

std::string AboutText() {
  return "本软件永久免费。使用说明见程序目录中的帮助页 help\\index.html，关闭本框后自动打开。\n\n"
         "即时通讯：暂未开设\n\n"
         "电子邮件：暂未开设";
}

void ShowAbout(Settings& settings, AppPorts& ports, WindowId main_window) {
  ports.windows.SetZOrder(main_window, ZOrder::NotTopmost);
  (void)ports.prompts.Message(AboutText(), std::string(kMainWindowTitle), PromptIcon::Information,
                              PromptButtons::Ok);
  OpenHomePage(ports.shell, HomePageAddress(ports.environment));
  ApplyTopmost(settings, ports.windows, main_window);
}

}  // namespace zevo
