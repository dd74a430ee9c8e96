#include "real_icons.h"

#include <windows.h>
// The other system headers need windows.h before them.
#include <objbase.h>
#include <shlobj.h>

#include <cstdint>
#include <fstream>
#include <stdexcept>

#include "win32/toolkit/wide.h"

namespace zevo::bench {
namespace {

namespace fs = std::filesystem;

struct Program {
  const wchar_t* path;
  const char* caption;
};

// Programs a fresh Wine prefix has, each with a picture of its own.
constexpr Program kPrograms[] = {
    {L"C:\\windows\\notepad.exe", "记事本"},
    {L"C:\\windows\\regedit.exe", "注册表编辑器"},
    {L"C:\\windows\\explorer.exe", "资源管理器"},
    {L"C:\\windows\\hh.exe", "帮助查看器"},
    {L"C:\\windows\\system32\\cmd.exe", "命令提示符"},
    {L"C:\\windows\\system32\\taskmgr.exe", "任务管理器"},
    {L"C:\\windows\\system32\\control.exe", "控制面板"},
    {L"C:\\windows\\system32\\winemine.exe", "扫雷"},
    {L"C:\\windows\\system32\\clock.exe", "时钟"},
    {L"C:\\windows\\system32\\write.exe", "写字板启动器"},
    {L"C:\\windows\\system32\\winefile.exe", "文件管理器"},
    {L"C:\\windows\\system32\\winecfg.exe", "系统设置"},
    {L"C:\\windows\\system32\\msinfo32.exe", "系统信息"},
    {L"C:\\windows\\system32\\oleview.exe", "对象查看器"},
    {L"C:\\windows\\system32\\progman.exe", "程序管理器"},
    {L"C:\\windows\\system32\\winhlp32.exe", "帮助"},
    {L"C:\\windows\\system32\\winver.exe", "版本信息"},
    {L"C:\\windows\\system32\\dxdiag.exe", "诊断工具"},
    {L"C:\\windows\\system32\\uninstaller.exe", "卸载程序"},
    {L"C:\\Program Files\\Internet Explorer\\iexplore.exe", "浏览器"},
    {L"C:\\Program Files\\Windows Media Player\\wmplayer.exe", "媒体播放器"},
    {L"C:\\Program Files\\Windows NT\\Accessories\\wordpad.exe", "写字板"},
};
constexpr int kProgramCount = sizeof kPrograms / sizeof kPrograms[0];
// Shortcuts go to these programs (indexes into kPrograms).
constexpr int kShortcutTo[] = {0, 7, 4, 21, 5, 6};
constexpr int kCustomIconProgram = 4;

static_assert(kProgramCount + sizeof kShortcutTo / sizeof kShortcutTo[0] + 4 == 32,
              "one page: the programs, the shortcuts, a folder, two documents, an icon file");

void Require(bool ok, const std::string& what) {
  if (!ok) throw std::runtime_error(what);
}

void WriteShortcut(const fs::path& link, const fs::path& target) {
  IShellLinkW* shell_link = nullptr;
  Require(SUCCEEDED(::CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER,
                                       IID_PPV_ARGS(&shell_link))),
          "no shell link object (is COM initialised?)");
  shell_link->SetPath(target.c_str());
  shell_link->SetWorkingDirectory(target.parent_path().c_str());
  IPersistFile* file = nullptr;
  bool saved = SUCCEEDED(shell_link->QueryInterface(IID_PPV_ARGS(&file))) &&
               SUCCEEDED(file->Save(link.c_str(), TRUE));
  if (file) file->Release();
  shell_link->Release();
  Require(saved, "cannot write " + Narrow(link.wstring()));
}

void Put32(std::string& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xff);
}
void Put16(std::string& out, std::uint16_t v) {
  out += static_cast<char>(v & 0xff);
  out += static_cast<char>(v >> 8);
}

// An icon file of 16, 32 and 48 pixels, 32-bit colour: a disc in a colour of its own per page,
// so that no two pages share a picture.
std::string IconFile(int page) {
  const int sizes[] = {16, 32, 48};
  std::string images[3];
  for (int i = 0; i < 3; ++i) {
    const int n = sizes[i];
    std::string& image = images[i];
    Put32(image, 40);
    Put32(image, n);
    Put32(image, 2 * n);  // the colour rows and the mask rows
    Put16(image, 1);
    Put16(image, 32);
    for (int k = 0; k < 6; ++k) Put32(image, 0);
    for (int y = 0; y < n; ++y) {
      for (int x = 0; x < n; ++x) {
        const int dx = 2 * x + 1 - n, dy = 2 * y + 1 - n;
        const bool inside = dx * dx + dy * dy <= n * n;
        image += static_cast<char>(40 + 20 * page);   // blue
        image += static_cast<char>(200 - 15 * page);  // green
        image += static_cast<char>(x * 255 / n);      // red
        image += static_cast<char>(inside ? 255 : 0);
      }
    }
    image.append(static_cast<std::size_t>(((n + 31) / 32) * 4 * n), '\0');
  }
  std::string file;
  Put16(file, 0);
  Put16(file, 1);
  Put16(file, 3);
  std::uint32_t offset = 6 + 3 * 16;
  for (int i = 0; i < 3; ++i) {
    file += static_cast<char>(sizes[i] % 256);
    file += static_cast<char>(sizes[i] % 256);
    file += '\0';
    file += '\0';
    Put16(file, 1);
    Put16(file, 32);
    Put32(file, static_cast<std::uint32_t>(images[i].size()));
    Put32(file, offset);
    offset += static_cast<std::uint32_t>(images[i].size());
  }
  for (const std::string& image : images) file += image;
  return file;
}

void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
  Require(out.good(), "cannot write " + Narrow(path.wstring()));
}

RealRecord Record(const fs::path& target, const std::string& caption, const fs::path& icon = {}) {
  return {Narrow(target.wstring()), caption, icon.empty() ? "" : Narrow(icon.wstring())};
}

}  // namespace

std::vector<RealRecord> MakeRealIconGroup(const fs::path& root) {
  (void)::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  std::vector<RealRecord> records;
  for (int page = 0; page <= 10; ++page) {
    const fs::path folder = root / (L"页" + std::to_wstring(page));
    fs::create_directories(folder);
    // The programs: where the system keeps them on the first page, copies of them after it.
    std::vector<fs::path> programs;
    for (const Program& program : kPrograms) {
      const fs::path source = program.path;
      Require(fs::exists(source), "the prefix has no " + Narrow(source.wstring()));
      fs::path path = source;
      if (page > 0) {
        path = folder / source.filename();
        if (!fs::exists(path)) fs::copy_file(source, path);
      }
      programs.push_back(path);
      records.push_back(Record(path, program.caption));
    }
    for (int to : kShortcutTo) {
      const std::string caption = std::string(kPrograms[to].caption) + " 快捷方式";
      const fs::path link = folder / (Wide(caption) + L".lnk");
      if (!fs::exists(link)) WriteShortcut(link, programs[static_cast<std::size_t>(to)]);
      records.push_back(Record(link, caption));
    }
    const fs::path documents = folder / L"资料";
    fs::create_directories(documents);
    records.push_back(Record(documents, "资料"));
    for (int d = 1; d <= 2; ++d) {
      const fs::path text = folder / (L"说明" + std::to_wstring(d) + L".txt");
      WriteFile(text, "Readme " + std::to_string(d) + "\r\n");
      records.push_back(Record(text, "说明" + std::to_string(d)));
    }
    const fs::path icon = folder / L"自定义.ico";
    WriteFile(icon, IconFile(page));
    records.push_back(Record(programs[kCustomIconProgram], "自定义图标", icon));
  }
  return records;
}

std::string RecordKeys(const std::vector<RealRecord>& records) {
  std::string text;
  for (std::size_t i = 0; i < records.size(); ++i) {
    const std::string n = std::to_string(i + 1);
    text += n + "=" + records[i].target + "\r\n" + n + "m=" + records[i].caption + "\r\n";
    if (!records[i].icon.empty()) text += n + "g=" + records[i].icon + "\r\n";
  }
  return text;
}

}  // namespace zevo::bench
