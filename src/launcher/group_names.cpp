#include "launcher/group_names.h"

#include "core/text_encoding.h"

namespace zevo {
namespace {

constexpr std::size_t kReadLimit = 254;  // bytes of the file's encoding, as a read returns

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::string GroupNameAsStored(std::string_view typed) {
  std::string value(typed.substr(0, typed.find('\0')));
  for (char& c : value) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  std::string_view v = value;
  while (!v.empty() && IsBlank(v.front())) v.remove_prefix(1);
  while (!v.empty() && IsBlank(v.back())) v.remove_suffix(1);
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
    v.remove_prefix(1);
    v.remove_suffix(1);
  }
  const std::string ansi = Utf8ToAnsi(v);
  if (ansi.size() <= kReadLimit) return std::string(v);
  std::size_t cut = 0;
  while (cut < ansi.size()) {
    const std::size_t length = AnsiCharLength(ansi, cut);
    if (cut + length > kReadLimit) break;
    cut += length;
  }
  return AnsiToUtf8(std::string_view(ansi).substr(0, cut));
}

int FindGroupNamed(IconStore& store, std::string_view stored_name, int except) {
  const int count = store.GroupCount();
  for (int k = 1; k <= count; ++k) {
    if (k != except && SameSectionName(store.GroupName(k), stored_name)) return k;
  }
  return 0;
}

std::string GroupExistsMessage(std::string_view typed) {
  return "该组已有一个" + std::string(typed) + "组";
}

std::optional<std::string> GroupNameRefusal(IconStore& store, std::string_view typed,
                                            std::string_view stored, int except) {
  // The group's records would share the keys of the hotkeys, the tasks or the settings.
  if (IsProgramSection(stored))
    return "组名 " + std::string(typed) + " 是程序自用的名称，请换一个名称。";
  // Sections match without regard to case: a "tools" beside "Tools" would share its icons.
  if (FindGroupNamed(store, stored, except) != 0) return GroupExistsMessage(typed);
  // A name read back cut would name another section than the one its icons went to.
  if (!FitsProfileValue(typed)) return ValueTooLongMessage("组名");
  return std::nullopt;
}

}  // namespace zevo
