// zevo-ini: reads and writes the settings file from the command line, through the same engine
// the program uses, so scripts and backups see exactly what the program sees.
//
//   zevo-ini FILE get SECTION KEY          prints the value (UTF-8) and a newline
//   zevo-ini FILE set SECTION KEY VALUE    writes the value
//   zevo-ini FILE delete SECTION KEY       removes the key
//   zevo-ini FILE dump                     prints every section and key as the program sees them
//   zevo-ini FILE restore N                makes the backup copy FILE.N the settings file
#include <cstdio>
#include <string>
#include <vector>

#include "core/profile.h"

#ifdef _WIN32
#include <windows.h>

#include "core/text_encoding.h"
#endif

namespace {

int Usage() {
  std::fputs(
      "usage: zevo-ini FILE get SECTION KEY\n"
      "       zevo-ini FILE set SECTION KEY VALUE\n"
      "       zevo-ini FILE delete SECTION KEY\n"
      "       zevo-ini FILE dump\n"
      "       zevo-ini FILE restore N\n"
      "\n"
      "Before an operation that rewrites many keys at once (deleting a group, its records, a\n"
      "task or a hotkey) the program keeps a copy of the file beside it: FILE.1 is the newest,\n"
      "FILE.5 the oldest. 'restore N' makes copy N the settings file again; the file it replaces\n"
      "is kept as FILE.1 first, so a restore can be undone the same way. Close the program\n"
      "first, or it may write its own state over the restored file.\n",
      stderr);
  return 2;
}

void Print(const std::string& text) { std::fwrite(text.data(), 1, text.size(), stdout); }

int Run(const std::vector<std::string>& args) {
  if (args.size() < 2) return Usage();
  zevo::Profile profile(args[0]);
  std::string failure;
  profile.OnWriteFailure([&](const zevo::WriteFailure& f) {
    failure = "zevo-ini: cannot write " + f.path + ": " + f.reason + "\n";
  });
  const std::string& command = args[1];
  if (command == "get" && args.size() == 4) {
    Print(profile.Read(args[2], args[3]) + "\n");
    return 0;
  }
  if ((command == "set" && args.size() == 5) || (command == "delete" && args.size() == 4)) {
    const bool ok = command == "set" ? profile.Write(args[2], args[3], args[4])
                                     : profile.Delete(args[2], args[3]);
    if (ok) return 0;
    std::fputs(failure.c_str(), stderr);
    return 1;
  }
  if (command == "restore" && args.size() == 3) {
    const std::string& n = args[2];
    if (n.size() != 1 || n[0] < '1' || n[0] > '0' + zevo::Profile::kBackupCopies) return Usage();
    if (profile.RestoreBackup(n[0] - '0')) return 0;
    if (failure.empty()) {
      failure = "zevo-ini: no backup copy " + zevo::Profile::BackupPath(args[0], n[0] - '0') + "\n";
    }
    std::fputs(failure.c_str(), stderr);
    return 1;
  }
  if (command == "dump" && args.size() == 2) {
    for (const auto& section : profile.SectionNames()) {
      Print("[" + section + "]\n");
      for (const auto& [key, value] : profile.Entries(section)) Print(key + "=" + value + "\n");
    }
    return 0;
  }
  return Usage();
}

}  // namespace

#ifdef _WIN32
int wmain(int argc, wchar_t** argv) {
  SetConsoleOutputCP(CP_UTF8);
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i)
    args.push_back(zevo::Utf16ToUtf8(reinterpret_cast<const char16_t*>(argv[i])));
  return Run(args);
}
#else
int main(int argc, char** argv) { return Run(std::vector<std::string>(argv + 1, argv + argc)); }
#endif
