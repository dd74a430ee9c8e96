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

bool HasUrlScheme(std::string_view text) {
  auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  auto digit = [](char c) { return c >= '0' && c <= '9'; };
  const auto colon = text.find(':');
  if (colon == std::string_view::npos || colon < 2 || !letter(text[0])) return false;
  for (std::size_t i = 1; i < colon; ++i) {
    const char c = text[i];
    if (!letter(c) && !digit(c) && c != '+' && c != '-' && c != '.') return false;
  }
  return true;
}

std::string NameWithoutExtension(std::string_view path) {
  const std::size_t slash = path.find_last_of("\\/");
  std::string name(slash == std::string_view::npos ? path : path.substr(slash + 1));
  const std::size_t dot = name.rfind('.');
  if (dot != std::string::npos && dot > 0) name.erase(dot);
  return name;
}

}  // namespace zevo
