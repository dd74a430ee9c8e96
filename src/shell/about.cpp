#include "shell/about.h"

#include "shell/app_identity.h"
#include "shell/home_page.h"
#include "shell/topmost.h"

namespace zevo {

std::string AboutText() {
  return "本软件永久免费，问题和建议欢迎到项目主页留言。\n\n"
         "即时通讯：ZEVO 用户交流群（见项目主页）\n\n"
         "电子邮件：support@zevo.example.org";
}

void ShowAbout(Settings& settings, AppPorts& ports, WindowId main_window) {
  ports.windows.SetZOrder(main_window, ZOrder::NotTopmost);
  (void)ports.prompts.Message(AboutText(), std::string(kMainWindowTitle), PromptIcon::Information,
                              PromptButtons::Ok);
  OpenHomePage(ports.shell);
  ApplyTopmost(settings, ports.windows, main_window);
}

}  // namespace zevo
