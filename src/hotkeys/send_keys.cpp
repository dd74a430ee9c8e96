#include "hotkeys/send_keys.h"

#include <array>
#include <cctype>
#include <utility>

#include "core/text.h"

namespace zevo {

namespace {

struct KeyWord {
  std::string_view name;
  std::uint16_t code;
};

constexpr std::array<KeyWord, 30> kKeyWords{{
    {"BACKSPACE", vk::kBackspace},
    {"BS", vk::kBackspace},
    {"BKSP", vk::kBackspace},
    {"BREAK", vk::kPause},
    {"CAPSLOCK", vk::kCapital},
    {"CLEAR", vk::kClear},
    {"DELETE", vk::kDelete},
    {"DEL", vk::kDelete},
    {"DOWN", vk::kDown},
    {"END", vk::kEnd},
    {"ENTER", vk::kReturn},
    {"ESC", vk::kEscape},
    {"HELP", vk::kHelp},
    {"HOME", vk::kHome},
    {"INSERT", vk::kInsert},
    {"INS", vk::kInsert},
    {"LEFT", vk::kLeft},
    {"NUMLOCK", vk::kNumLock},
    {"PGDN", vk::kNext},
    {"PGUP", vk::kPrior},
    {"PRTSC", vk::kSnapshot},
    {"RIGHT", vk::kRight},
    {"SCROLLLOCK", vk::kScroll},
    {"TAB", vk::kTab},
    {"UP", vk::kUp},
    {"ADD", vk::kAdd},
    {"SUBTRACT", vk::kSubtract},
    {"MULTIPLY", vk::kMultiply},
    {"DIVIDE", vk::kDivide},
    {"ESCAPE", vk::kEscape},
}};

// "{x 99999999}" must not turn one press into a flood the system queues for minutes.
constexpr int kMostRepeats = 10000;

// One Unicode scalar value from UTF-8; a malformed byte stands for U+FFFD and is skipped alone.
// Overlong forms, surrogates and values above U+10FFFF are malformed too: typed as they are they
// would reach the target as characters that do not exist.
std::uint32_t NextCodePoint(std::string_view text, std::size_t& pos) {
  const auto lead = static_cast<unsigned char>(text[pos]);
  int length = 0;
  std::uint32_t value = 0;
  if (lead < 0x80) {
    ++pos;
    return lead;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2;
    value = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    value = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    value = lead & 0x07;
  } else {
    ++pos;
    return 0xFFFD;
  }
  if (pos + length > text.size()) {
    ++pos;
    return 0xFFFD;
  }
  for (int i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[pos + i]);
    if ((next & 0xC0) != 0x80) {
      ++pos;
      return 0xFFFD;
    }
    value = (value << 6) | (next & 0x3F);
  }
  constexpr std::uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (value < kSmallest[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
    ++pos;
    return 0xFFFD;
  }
  pos += length;
  return value;
}

std::optional<std::uint16_t> KeyWordCode(std::string_view word) {
  const std::string upper = AsciiUpper(word);
  for (const auto& key : kKeyWords) {
    if (key.name == upper) return key.code;
  }
  if (upper.size() < 2 || upper.size() > 3 || upper[0] != 'F') return std::nullopt;
  int number = 0;
  for (std::size_t i = 1; i < upper.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(upper[i]))) return std::nullopt;
    number = number * 10 + (upper[i] - '0');
  }
  if (number < 1 || number > 16) return std::nullopt;
  return static_cast<std::uint16_t>(vk::kF1 + number - 1);
}

// "12" as a count; no value for anything else.
std::optional<int> RepeatCount(std::string_view digits) {
  if (digits.empty() || digits.size() > 6) return std::nullopt;
  int count = 0;
  for (char c : digits) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    count = count * 10 + (c - '0');
  }
  if (count > kMostRepeats) return std::nullopt;
  return count;
}

enum Modifier : unsigned { kShiftBit = 1, kCtrlBit = 2, kAltBit = 4 };

constexpr std::array<std::pair<unsigned, std::uint16_t>, 3> kModifierKeys{
    {{kShiftBit, vk::kShift}, {kCtrlBit, vk::kControl}, {kAltBit, vk::kMenu}}};

class Parser {
 public:
  explicit Parser(std::string_view text) : text_(text) {}

  std::optional<std::vector<KeyEvent>> Run() {
    while (pos_ < text_.size()) {
      if (!Step()) return std::nullopt;
    }
    if (!groups_.empty()) return std::nullopt;
    Release(pending_);
    return std::move(events_);
  }

 private:
  bool Step() {
    const char c = text_[pos_];
    switch (c) {
      case '+':
        return Hold(kShiftBit);
      case '^':
        return Hold(kCtrlBit);
      case '%':
        return Hold(kAltBit);
      case '~':
        ++pos_;
        TypeKey(vk::kReturn, 1);
        return true;
      case '(':
        ++pos_;
        groups_.push_back(pending_);
        pending_ = 0;
        return true;
      case ')':
        ++pos_;
        if (groups_.empty()) return false;
        Release(pending_);
        pending_ = 0;
        Release(groups_.back());
        groups_.pop_back();
        return true;
      case '{':
        return Braced();
      case '}':
        return false;
      case '\t':
        ++pos_;
        TypeKey(vk::kTab, 1);
        return true;
      case '\r':
        ++pos_;
        if (pos_ < text_.size() && text_[pos_] == '\n') return true;
        TypeKey(vk::kReturn, 1);
        return true;
      case '\n':
        ++pos_;
        TypeKey(vk::kReturn, 1);
        return true;
      default:
        TypeCharacter(NextCodePoint(text_, pos_), 1);
        return true;
    }
  }

  unsigned Held() const {
    unsigned held = pending_;
    for (unsigned group : groups_) held |= group;
    return held;
  }

  bool Hold(unsigned modifier) {
    ++pos_;
    if (Held() & modifier) return false;
    for (const auto& [bit, code] : kModifierKeys) {
      if (bit == modifier) events_.push_back({KeyEvent::Kind::Key, code, false});
    }
    pending_ |= modifier;
    return true;
  }

  // Releases in the reverse order of the presses.
  void Release(unsigned modifiers) {
    for (auto it = kModifierKeys.rbegin(); it != kModifierKeys.rend(); ++it) {
      if (modifiers & it->first) events_.push_back({KeyEvent::Kind::Key, it->second, true});
    }
  }

  void Press(KeyEvent::Kind kind, std::uint32_t code, int times) {
    for (int i = 0; i < times; ++i) {
      events_.push_back({kind, code, false});
      events_.push_back({kind, code, true});
    }
  }

  // A pending modifier lasts for one key; one held by a group lasts until its ")".
  void TypeKey(std::uint16_t code, int times) {
    Press(KeyEvent::Kind::Key, code, times);
    Release(pending_);
    pending_ = 0;
  }

  void TypeCharacter(std::uint32_t ch, int times) {
    // Under a modifier the key itself must go out, or the target sees a character instead of
    // a shortcut: "^c" copies rather than typing "c".
    if (Held() != 0) {
      if (ch >= 'a' && ch <= 'z') return TypeKey(static_cast<std::uint16_t>(ch - 'a' + 'A'), times);
      if ((ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == ' ') {
        return TypeKey(static_cast<std::uint16_t>(ch), times);
      }
    }
    Press(KeyEvent::Kind::Character, ch, times);
    Release(pending_);
    pending_ = 0;
  }

  // "{...}" from the opening brace; "{}}" is the closing brace itself.
  bool Braced() {
    const std::size_t open = pos_;
    std::size_t close;
    if (open + 1 < text_.size() && text_[open + 1] == '}') {
      if (open + 2 >= text_.size() || text_[open + 2] != '}') return false;
      close = open + 2;
    } else {
      close = text_.find('}', open + 1);
      if (close == std::string_view::npos) return false;
    }
    std::string_view inside = text_.substr(open + 1, close - open - 1);
    pos_ = close + 1;

    int times = 1;
    if (const auto blank = inside.rfind(' '); blank != std::string_view::npos && blank > 0) {
      const auto count = RepeatCount(inside.substr(blank + 1));
      if (!count) return false;
      times = *count;
      inside = inside.substr(0, blank);
    }
    if (inside.empty()) return false;

    std::size_t at = 0;
    const std::uint32_t first = NextCodePoint(inside, at);
    if (at == inside.size()) {
      TypeCharacter(first, times);
      return true;
    }
    const auto code = KeyWordCode(inside);
    if (!code) return false;
    TypeKey(*code, times);
    return true;
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  unsigned pending_ = 0;
  std::vector<unsigned> groups_;
  std::vector<KeyEvent> events_;
};

}  // namespace

std::optional<std::vector<KeyEvent>> ParseSendKeys(std::string_view text) {
  return Parser(text).Run();
}

}  // namespace zevo
