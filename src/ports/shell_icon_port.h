#pragma once
// The shell's large icon of a path.
#include <memory>
#include <string>

#include "core/file_system.h"

namespace zevo {

// A loaded icon. The Win32 adapter derives from it and owns the icon handle; the models only
// hold it, compare it with null and hand it to the view.
class IconImage {
 public:
  virtual ~IconImage() = default;
};
// Null is a picture without an icon: it shows nothing.
using IconRef = std::shared_ptr<const IconImage>;

class ShellIconPort {
 public:
  virtual ~ShellIconPort() = default;
  // What the file system says about the path now; relative paths resolve against the current
  // folder. A path that names nothing has exists == false.
  virtual FileStamp Stamp(const std::string& path) = 0;
  // The icon the shell shows for the path, or null when the shell cannot resolve it (an empty
  // path, a missing file, a web address).
  virtual IconRef Load(const std::string& path) = 0;
  // Whether the path is on another machine, where a look at the file may hang for as long as
  // the network takes to give up. Paths of the form \\server\share are; the platform knows
  // its mapped drives too.
  virtual bool OnNetwork(const std::string& path);
};

// "\\server\..." (or with forward slashes).
bool IsNetworkPath(const std::string& path);

}  // namespace zevo
