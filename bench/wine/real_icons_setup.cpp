// real_icons_setup: makes the files of a group of real records (bench/wine/real_icons) under a
// folder of the Wine prefix and prints the group's record keys, UTF-8, for a settings file.
//
//   real_icons_setup FOLDER
#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <exception>

#include "real_icons/real_icons.h"
#include "win32/toolkit/wide.h"

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) {
    std::fwprintf(stderr, L"usage: real_icons_setup FOLDER\n");
    return 2;
  }
  try {
    const std::string keys = zevo::bench::RecordKeys(zevo::bench::MakeRealIconGroup(argv[1]));
    _setmode(_fileno(stdout), _O_BINARY);
    std::fwrite(keys.data(), 1, keys.size(), stdout);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "real_icons_setup: %s\n", e.what());
    return 1;
  }
  return 0;
}
