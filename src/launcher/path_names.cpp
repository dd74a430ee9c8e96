#include "launcher/path_names.h"

namespace zevo {

std::string RemoveAll(std::string_view text, std::string_view what) {
  if (what.empty()) return std::string(text);
  std::string out;
  std::size_t pos = 0;
  while (true) {
    const std::size_t hit = text.find(what, pos);
    if (hit == std::string_view::npos) break;
    out.append(text.substr(pos, hit - pos));
    pos = hit + what.size();
  }
  out.append(text.substr(pos));
  return out;
}

std::string ExtensionOf(std::string_view path) {
  const std::size_t dot = path.rfind('.');
  if (dot == std::string_view::npos) return {};
  const std::size_t slash = path.rfind('\\');
  if (slash != std::string_view::npos && slash > dot) return {};
  return std::string(path.substr(dot + 1));
}

std::string DerivedName(std::string_view listed_name, std::string_view path) {
  std::string dotted(1, '.');
  dotted.append(ExtensionOf(path));
  return RemoveAll(listed_name, dotted);
}

}  // namespace zevo
