#include "reference_file.h"

namespace zevo::bench {

std::string GroupName(int g) { return "常用工具组" + std::to_string(g); }

std::string ReferenceFileText() {
  std::string t;
  t.reserve(2 << 20);
  t += "[TAVO]\r\nrun=1\r\nh=5850\r\nw=9165\r\nl=3615\r\nt=1500\r\nPATH=1\r\nwindows=2\r\n";
  t += "[统计]\r\nb=50\r\n[组名]\r\n";
  for (int g = 1; g <= 50; ++g) t += std::to_string(g) + "=" + GroupName(g) + "\r\n";
  for (int g = 1; g <= 50; ++g) {
    t += "[" + GroupName(g) + "]\r\n";
    for (int r = 1; r <= 352; ++r) {
      const std::string n = std::to_string(r);
      t += n + "=C:\\Program Files\\应用程序" + std::to_string(g) + "\\工具" + n + ".exe\r\n";
      t += n + "m=文字处理工具" + n + "\r\n";
      t += n + "g=\r\n";
      t += n + "e=C:\\Icons\\" + n + ".ico\r\n";
    }
    t += "count=352\r\n";
  }
  t += "[HOT]\r\nALL=100\r\n";
  for (int h = 1; h <= 100; ++h) {
    const std::string n = std::to_string(h);
    t += n + "=C:\\Windows\\notepad.exe\r\n" + n + "m=记事本\r\n" + n + "k=65\r\n" + n + "s=3\r\n";
  }
  t += "[JH]\r\nALL=300\r\n";
  for (int j = 1; j <= 300; ++j) {
    const std::string n = std::to_string(j);
    t += n + "sj=08:30\r\n" + n + "lx=1\r\n" + n + "p=C:\\Windows\\notepad.exe\r\n" + n +
         "m=每日提醒任务" + n + "\r\n" + n + "zq=0\r\n" + n + "ST=\r\n";
  }
  return t;
}

}  // namespace zevo::bench
