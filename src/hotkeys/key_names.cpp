#include "hotkeys/key_names.h"

#include <utility>

namespace zevo {

namespace {

struct NamedKey {
  int code;
  std::string_view name;
};

// Keys whose names are not derived from their codes.
constexpr std::array<NamedKey, 30> kNamedKeys{{
    {9, "Tab"},    {13, "回车"},  {19, "Pause Break"}, {32, "空格"},         {33, "PgUp"},
    {34, "PgDn"},  {35, "End"},   {36, "Home"},        {37, "左"},           {38, "上"},
    {39, "右"},    {40, "下"},    {45, "Insert"},      {46, "Delete"},       {106, "小 *"},
    {107, "小 +"}, {109, "小 -"}, {111, "小 /"},       {145, "Scroll Lock"}, {186, ";"},
    {187, "="},    {188, ","},    {189, "-"},          {190, "."},           {191, "/"},
    {192, "~"},    {219, "["},    {220, "\\"},         {221, "]"},           {222, "'"},
}};

}  // namespace

const ModifierState& ModifierStateFor(int mask, bool win) {
  const int wanted = mask & 7;
  for (const auto& state : kModifierStates) {
    if (state.mask == wanted && state.win == win) return state;
  }
  return kModifierStates.front();  // unreachable: the table covers all 16 states
}

int ModifierFlags(std::string_view name) {
  if (name.empty()) return 0;
  for (const auto& state : kModifierStates) {
    if (state.name == name) return state.bits;
  }
  return 0;
}

std::string KeyName(int code) {
  if (code >= 48 && code <= 57) return std::string(1, static_cast<char>(code));
  if (code >= 65 && code <= 90) return std::string(1, static_cast<char>(code));
  // Appending, not "F" + to_string(...): GCC 12 warns falsely about the latter.
  if (code >= 96 && code <= 105) return std::string("小 ").append(std::to_string(code - 96));
  if (code >= 112 && code <= 123) return std::string("F").append(std::to_string(code - 111));
  for (const auto& key : kNamedKeys) {
    if (key.code == code) return std::string(key.name);
  }
  return {};
}

std::string DisplayText(const ModifierState& state, int code) {
  return std::string(state.prefix) + KeyName(code);
}

}  // namespace zevo
