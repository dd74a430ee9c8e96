#pragma once
// The reference settings file the benchmarks run on: about 1.5 MB, as a heavy user's file
// grows to: 50 groups of 352 icons with Chinese captions, 100 hotkeys and 300 tasks.
#include <string>

namespace zevo::bench {

// UTF-8 text of the file; write it through Utf8ToAnsi to get the bytes on disk.
std::string ReferenceFileText();
// The name of group g (1..50).
std::string GroupName(int g);

}  // namespace zevo::bench
