#include "core/profile.h"

#include <chrono>
#include <future>
#include <list>
#include <optional>
#include <system_error>
#include <unordered_map>

#include "core/text.h"
#include "core/text_encoding.h"

namespace zevo {
namespace {

// Blanks as the profile functions trim them around names and values. U+3000 (the ideographic
// space) is deliberately not among them: a value may begin with it.
constexpr std::string_view kFileBlanks = " \t\v\f\x1a";
bool IsBlank(char c) { return kFileBlanks.find(c) != std::string_view::npos; }

// Names are kept in UTF-8, where every byte of a non-ASCII character is 0x80 or above, so
// folding ASCII letters byte by byte never touches a Chinese character.
struct FoldedHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const noexcept {
    std::size_t h = 1469598103934665603ull;
    for (char c : s) h = (h ^ static_cast<unsigned char>(FoldAscii(c))) * 1099511628211ull;
    return h;
  }
};
struct FoldedEqual {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const noexcept {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
      if (FoldAscii(a[i]) != FoldAscii(b[i])) return false;
    return true;
  }
};

std::string_view TrimBlanks(std::string_view s) { return Trim(s, kFileBlanks); }

// The C-string view the profile functions have of a name or value: it ends at a NUL byte.
std::string_view UpToNul(std::string_view s) {
  const auto nul = s.find('\0');
  return nul == std::string_view::npos ? s : s.substr(0, nul);
}

// A value or name may not break the line structure of the file.
std::string OneLine(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c == '\r' || c == '\n' || c == '\0') c = ' ';
  return out;
}

// Text from a Unicode file, or for one, as the UTF-8 it must be: anything else reads as U+FFFD.
std::string ValidUtf8(std::string_view s) {
  for (char c : s) {
    if (static_cast<unsigned char>(c) >= 0x80) return Utf16ToUtf8(Utf8ToUtf16(s));
  }
  return std::string(s);
}

// A name that is stored exactly as it is asked for: well-formed UTF-8 without line breaks (every
// Unicode character survives the code page and back). Checked without building any string,
// since every read asks it.
bool IsPlainName(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    if (b < 0x80) {
      if (b == '\r' || b == '\n' || b == '\0') return false;
      ++i;
      continue;
    }
    const std::size_t length = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : 2;
    if (b < 0xC2 || b > 0xF4 || i + length > s.size()) return false;
    std::uint32_t cp = b & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
      const auto c = static_cast<unsigned char>(s[i + k]);
      if ((c & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (c & 0x3F);
    }
    const bool overlong = (length == 3 && cp < 0x800) || (length == 4 && cp < 0x10000);
    if (overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += length;
  }
  return true;
}

enum class Encoding { Ansi, Utf8, Utf16 };

}  // namespace

std::int64_t FileSystem::NowMicroseconds() {
  using namespace std::chrono;
  return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

struct Profile::Op {
  enum Kind { Write, Delete } kind;
  std::string section, key, value;
};

struct Profile::Parsed {
  enum class Kind : unsigned char { Other, Header, Key, KeyWithoutValue };
  struct Line {
    std::string text;  // without its line end, in the file's encoding (UTF-8 for Unicode files)
    std::string eol;
    Kind kind = Kind::Other;
    std::size_t value_begin = 0;  // Key: where the value starts
  };
  using LineList = std::list<Line>;
  using KeyIndex = std::unordered_map<std::string, LineList::iterator, FoldedHash, FoldedEqual>;
  struct Section {
    std::string name;                          // UTF-8
    std::optional<LineList::iterator> header;  // none for the lines above the first header
    KeyIndex keys;                             // first occurrence of each key
    // "[ ]": the platform finds no section by a blank name, so its keys answer to no name.
    bool unnamed = false;
  };

  FileStamp stamp;
  std::string raw;  // the bytes this state was read from or last written as
  Encoding encoding = Encoding::Ansi;
  std::string bom;
  std::string default_eol = "\r\n";
  LineList lines;
  std::vector<Section> sections;  // in file order; [0] holds the lines above the first header
  std::unordered_map<std::string, std::size_t, FoldedHash, FoldedEqual> first_section;

  std::string Decode(std::string_view s) const {
    return encoding == Encoding::Ansi ? AnsiToUtf8(s) : ValidUtf8(s);
  }
  std::string Encode(std::string_view utf8) const {
    return encoding == Encoding::Ansi ? Utf8ToAnsi(utf8) : ValidUtf8(utf8);
  }

  // The name a section or key asked for by `name` is stored and found under: a line break
  // cannot be stored and what the file's encoding cannot hold is replaced, so a name is looked
  // up as what writing it would have put in the file. Otherwise a write would add a second
  // section that no read ever finds.
  std::string StoredName(std::string_view name) const {
    name = TrimBlanks(name);
    if (IsPlainName(name)) return std::string(name);
    return std::string(TrimBlanks(Decode(Encode(OneLine(name)))));
  }

  static void Classify(Line& line) {
    std::string_view t = line.text;
    std::size_t i = 0;
    while (i < t.size() && IsBlank(t[i])) ++i;
    if (i == t.size()) {
      line.kind = Kind::Other;
      return;
    }
    if (t[i] == '[') {
      const auto close = t.rfind(']');
      if (close != std::string_view::npos && close > i) {
        line.kind = Kind::Header;
        return;
      }
    }
    const auto eq = t.find('=', i);
    if (eq == std::string_view::npos) {
      line.kind = Kind::KeyWithoutValue;
      return;
    }
    line.kind = Kind::Key;
    std::size_t v = eq + 1;
    while (v < t.size() && IsBlank(t[v])) ++v;
    line.value_begin = v;
  }

  std::string HeaderName(const Line& line) const {
    std::string_view t = line.text;
    const auto open = t.find('[');
    const auto close = t.rfind(']');
    return Decode(TrimBlanks(UpToNul(TrimBlanks(t.substr(open + 1, close - open - 1)))));
  }
  std::string KeyName(const Line& line) const {
    std::string_view t = line.text;
    const auto eq = line.kind == Kind::Key ? t.find('=') : t.size();
    // Blanks before a NUL byte end the name too: a name is always asked for without them.
    return Decode(TrimBlanks(UpToNul(TrimBlanks(t.substr(0, eq)))));
  }
  std::string_view RawValue(const Line& line) const {
    std::string_view v = std::string_view(line.text).substr(line.value_begin);
    while (!v.empty() && IsBlank(v.back())) v.remove_suffix(1);
    v = UpToNul(v);
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
      v.remove_prefix(1);
      v.remove_suffix(1);
    }
    return v;
  }

  Section& AddSection(LineList::iterator header) {
    Section section;
    section.name = HeaderName(*header);
    section.header = header;
    section.unnamed = section.name.empty();
    sections.push_back(std::move(section));
    if (!sections.back().unnamed)
      first_section.try_emplace(sections.back().name, sections.size() - 1);
    return sections.back();
  }

  void Index(Section& section, LineList::iterator it) {
    if (it->kind == Kind::Key || it->kind == Kind::KeyWithoutValue)
      section.keys.try_emplace(KeyName(*it), it);
  }

  void Load(std::string bytes) {
    raw = std::move(bytes);
    std::string_view body = raw;
    std::string unicode;
    if (body.substr(0, 3) == "\xEF\xBB\xBF") {
      encoding = Encoding::Utf8;
      bom = "\xEF\xBB\xBF";
      body.remove_prefix(3);
    } else if (body.substr(0, 2) == "\xFF\xFE") {
      encoding = Encoding::Utf16;
      bom = "\xFF\xFE";
      std::u16string units((body.size() - 2) / 2, u'\0');
      for (std::size_t i = 0; i < units.size(); ++i)
        units[i] = static_cast<char16_t>(static_cast<unsigned char>(body[2 + 2 * i]) |
                                         (static_cast<unsigned char>(body[3 + 2 * i]) << 8));
      unicode = Utf16ToUtf8(units);
      body = unicode;
    }
    bool eol_seen = false;
    sections.push_back(Section{});
    std::size_t pos = 0;
    while (pos < body.size()) {
      // A plain scan: find_first_of looks each byte up in its set with a call of its own,
      // and this loop runs over every byte of the file at every start.
      std::size_t end = pos;
      while (end < body.size() && body[end] != '\r' && body[end] != '\n') ++end;
      Line line;
      if (end == body.size()) {
        line.text = std::string(body.substr(pos));
        pos = body.size();
      } else {
        std::size_t eol_len =
            (body[end] == '\r' && end + 1 < body.size() && body[end + 1] == '\n') ? 2 : 1;
        line.text = std::string(body.substr(pos, end - pos));
        line.eol = std::string(body.substr(end, eol_len));
        if (!eol_seen) {
          default_eol = line.eol;
          eol_seen = true;
        }
        pos = end + eol_len;
      }
      Classify(line);
      auto it = lines.insert(lines.end(), std::move(line));
      if (it->kind == Kind::Header) {
        AddSection(it);
      } else {
        Index(sections.back(), it);
      }
    }
  }

  std::string Serialize() const {
    std::string body;
    body.reserve(raw.size() + 64);
    for (const auto& line : lines) {
      body += line.text;
      body += line.eol;
    }
    if (encoding != Encoding::Utf16) return bom + body;
    std::u16string units = Utf8ToUtf16(body);
    std::string out = bom;
    out.reserve(bom.size() + units.size() * 2);
    for (char16_t u : units) {
      out.push_back(static_cast<char>(u & 0xFF));
      out.push_back(static_cast<char>(u >> 8));
    }
    return out;
  }

  // The value of a key of a section (none: the section is absent) as a read hands it over.
  std::string Value(const Section* section, std::string_view key) const;

  Section* FindSection(std::string_view name) {
    const auto it = first_section.find(name);
    if (it != first_section.end()) return &sections[it->second];
    // The lines above the first header answer to the empty name.
    return name.empty() ? &sections[0] : nullptr;
  }

  LineList::iterator NextHeader(const Section& section) {
    const auto index = static_cast<std::size_t>(&section - sections.data());
    return index + 1 < sections.size() ? *sections[index + 1].header : lines.end();
  }

  static bool IsBlankLine(const Line& line) { return TrimBlanks(line.text).empty(); }

  // Keeps a file that ends without a line break from gluing our new line to its last one.
  void TerminateLastLine() {
    if (!lines.empty() && lines.back().eol.empty()) lines.back().eol = default_eol;
  }

  LineList::iterator InsertLine(LineList::iterator before, std::string text) {
    if (before == lines.end()) TerminateLastLine();
    Line line;
    line.text = std::move(text);
    line.eol = default_eol;
    Classify(line);
    return lines.insert(before, std::move(line));
  }

  void Write(std::string_view asked_section, std::string_view asked_key, std::string_view value) {
    const std::string section_name = StoredName(asked_section);
    const std::string key = StoredName(asked_key);
    const std::string stored_value = Encode(OneLine(value));
    Section* section = FindSection(section_name);
    if (!section) {
      section = &AddSection(InsertLine(lines.end(), "[" + Encode(section_name) + "]"));
    }
    if (auto found = section->keys.find(key); found != section->keys.end()) {
      Line& line = *found->second;
      if (line.kind == Kind::KeyWithoutValue) {
        line.text += "=";
        Classify(line);
      }
      line.text.resize(line.value_begin);
      line.text += stored_value;
      // A value that starts with blanks moves where the value begins, as the next parse of the
      // file will see it.
      Classify(line);
      return;
    }
    // After the last line of the section that is not blank.
    auto before = NextHeader(*section);
    const auto first = section->header ? std::next(*section->header) : lines.begin();
    while (before != first && IsBlankLine(*std::prev(before))) --before;
    auto it = InsertLine(before, Encode(key) + "=" + stored_value);
    section->keys.try_emplace(KeyName(*it), it);
  }

  void Delete(std::string_view asked_section, std::string_view asked_key) {
    const std::string key = StoredName(asked_key);
    Section* section = FindSection(StoredName(asked_section));
    if (!section) return;
    auto found = section->keys.find(key);
    if (found == section->keys.end()) return;
    auto gone = found->second;
    const std::string name = found->first;
    section->keys.erase(found);
    const auto end = NextHeader(*section);
    auto it = std::next(gone);
    lines.erase(gone);
    // A later duplicate of the key now answers for it, as it would on the next parse.
    for (; it != end; ++it) {
      if ((it->kind == Kind::Key || it->kind == Kind::KeyWithoutValue) &&
          FoldedEqual{}(KeyName(*it), name)) {
        section->keys.try_emplace(name, it);
        break;
      }
    }
  }
};

Profile::Profile(std::string path, FileSystem& fs) : path_(std::move(path)), fs_(fs) {}
// A parse still running ahead ends before the file system it reads from may go.
Profile::~Profile() {
  if (ahead_.valid()) ahead_.wait();
}

void Profile::OnWriteFailure(std::function<void(const WriteFailure&)> handler) {
  on_failure_ = std::move(handler);
}

void Profile::Invalidate() {
  if (ahead_.valid()) ahead_.wait();
  ahead_ = {};
  parsed_.reset();
}

std::unique_ptr<Profile::Parsed> Profile::ParseNow() {
  auto fresh = std::make_unique<Parsed>();
  fresh->stamp = fs_.Stamp(path_);
  std::optional<std::string> bytes;
  if (fresh->stamp.exists && !fresh->stamp.is_folder) bytes = fs_.ReadAll(path_);
  fresh->Load(bytes ? std::move(*bytes) : std::string());
  return fresh;
}

void Profile::Reparse() {
  parsed_ = ParseNow();
  ++revision_;
}

std::uint64_t Profile::Revision() {
  Current(false);
  return revision_;
}

void Profile::ParseAhead() {
  if (parsed_ || ahead_.valid()) return;
  try {
    ahead_ = std::async(std::launch::async, [this] { return ParseNow(); });
  } catch (const std::system_error&) {
    // No thread to be had: the first use parses, as without this call.
  }
}

bool Profile::TakeParseAhead() {
  if (!ahead_.valid()) return false;
  // The parse's own failure (out of memory) surfaces here, where a parse of the first use would
  // have raised it.
  parsed_ = ahead_.get();
  ++revision_;
  return true;
}

Profile::Parsed& Profile::Current(bool force_check) {
  // The file may have changed while it was parsed ahead: its stamp is compared at once.
  if (TakeParseAhead()) force_check = true;
  // Inside a batch our own pending state is the truth until it is written.
  if (parsed_ && batch_depth_ > 0) return *parsed_;
  const auto now = fs_.NowMicroseconds();
  if (parsed_ && !force_check && now - last_check_us_ < fs_.RecheckIntervalMicroseconds())
    return *parsed_;
  last_check_us_ = now;
  if (!parsed_) {
    Reparse();
    return *parsed_;
  }
  const FileStamp stamp = fs_.Stamp(path_);
  if (stamp != parsed_->stamp) {
    Reparse();
  } else if (stamp.exists && fs_.RecentlyModified(stamp)) {
    // Same size and time, but the time may be too coarse to show a quick rewrite.
    const auto bytes = fs_.ReadAll(path_);
    if (bytes && *bytes != parsed_->raw) Reparse();
  }
  return *parsed_;
}

namespace {

// The platform hands a value over through a 255-byte buffer in the code page: a longer value
// loses what does not fit, never half a character.
std::string CutToReadLimit(std::string utf8) {
  const std::string ansi = Utf8ToAnsi(utf8);
  if (ansi.size() <= kProfileReadLimit) return utf8;
  std::size_t cut = 0;
  while (cut < ansi.size()) {
    const std::size_t len = AnsiCharLength(ansi, cut);
    if (cut + len > kProfileReadLimit) break;
    cut += len;
  }
  return AnsiToUtf8(std::string_view(ansi).substr(0, cut));
}

}  // namespace

bool FitsProfileValue(std::string_view value) {
  return Utf8ToAnsi(value).size() <= kProfileReadLimit;
}

std::string ValueTooLongMessage(std::string_view what) {
  const std::string limit = std::to_string(kProfileReadLimit);
  const std::string characters = std::to_string(kProfileReadLimit / 2);  // two bytes each
  std::string text(what);
  text += "太长：设置文件每项最多保存 " + limit + " 个字节（约 " + characters +
          " 个汉字），请换一个较短的";
  text += what;
  text += "。";
  return text;
}

std::string KeepingQuotes(std::string_view value) {
  // The read takes the blanks around a value off before it looks for the quotes.
  const std::string_view core = Trim(value, kSpacesAndTabs);
  const bool quoted = core.size() >= 2 && (core.front() == '"' || core.front() == '\'') &&
                      core.back() == core.front();
  if (!quoted) return std::string(value);
  return core.front() + std::string(core) + core.back();
}

std::string Profile::Parsed::Value(const Section* section, std::string_view key) const {
  if (!section) return {};
  const auto found = section->keys.find(StoredName(key));
  if (found == section->keys.end() || found->second->kind != Kind::Key) return {};
  const std::string_view value = RawValue(*found->second);
  // What the code page reads never takes more bytes than the file holds, so a short value
  // needs no cut.
  if (encoding == Encoding::Ansi && value.size() <= kProfileReadLimit) return AnsiToUtf8(value);
  return CutToReadLimit(Decode(value));
}

std::string Profile::Read(std::string_view section, std::string_view key) {
  Parsed& p = Current(false);
  return p.Value(p.FindSection(p.StoredName(section)), key);
}

std::vector<std::string> Profile::ReadMany(std::string_view section,
                                           std::span<const std::string> keys) {
  Parsed& p = Current(false);
  const Parsed::Section* s = p.FindSection(p.StoredName(section));
  std::vector<std::string> values;
  values.reserve(keys.size());
  for (const std::string& key : keys) values.push_back(p.Value(s, key));
  return values;
}

bool Profile::Apply(const Op& op) {
  Parsed& p = Current(true);
  if (op.kind == Op::Write)
    p.Write(op.section, op.key, op.value);
  else
    p.Delete(op.section, op.key);
  ++revision_;
  if (batch_depth_ > 0) {
    batch_ops_.push_back(op);
    return true;
  }
  return Save();
}

bool Profile::Fail(const std::string& reason) {
  // Reads must show what the disk holds, not the change that did not get there.
  parsed_.reset();
  if (on_failure_) on_failure_(WriteFailure{path_, reason});
  return false;
}

bool Profile::Save() {
  const FileStamp before = fs_.Stamp(path_);
  if (before.is_folder) return Fail("a folder stands where the file should be");
  std::string bytes = parsed_->Serialize();
  const WriteOutcome outcome = fs_.ReplaceAtomically(path_, bytes);
  if (!outcome) return Fail(outcome.reason);
  parsed_->raw = std::move(bytes);
  parsed_->stamp = fs_.Stamp(path_);
  last_check_us_ = fs_.NowMicroseconds();
  return true;
}

bool Profile::Write(std::string_view section, std::string_view key, std::string_view value) {
  return Apply(Op{Op::Write, std::string(TrimBlanks(section)), std::string(TrimBlanks(key)),
                  std::string(value)});
}

bool Profile::Delete(std::string_view section, std::string_view key) {
  section = TrimBlanks(section);
  key = TrimBlanks(key);
  {
    // Deleting what is not there changes nothing and writes nothing.
    Parsed& p = Current(true);
    Parsed::Section* s = p.FindSection(p.StoredName(section));
    if (!s || s->keys.find(p.StoredName(key)) == s->keys.end()) return true;
  }
  return Apply(Op{Op::Delete, std::string(section), std::string(key), {}});
}

std::vector<std::string> Profile::SectionNames() {
  Parsed& p = Current(false);
  std::vector<std::string> names;
  if (!p.sections[0].keys.empty()) names.push_back("");
  for (std::size_t i = 1; i < p.sections.size(); ++i) {
    if (p.sections[i].unnamed) continue;
    if (p.first_section.at(p.sections[i].name) == i) names.push_back(p.sections[i].name);
  }
  return names;
}

std::vector<std::pair<std::string, std::string>> Profile::Entries(std::string_view section) {
  Parsed& p = Current(false);
  std::vector<std::pair<std::string, std::string>> entries;
  Parsed::Section* s = p.FindSection(p.StoredName(section));
  if (!s) return entries;
  const auto first = s->header ? std::next(*s->header) : p.lines.begin();
  const auto end = p.NextHeader(*s);
  for (auto it = first; it != end; ++it) {
    if (it->kind != Parsed::Kind::Key) continue;
    const std::string name = p.KeyName(*it);
    const auto indexed = s->keys.find(name);
    if (indexed == s->keys.end() || indexed->second != it) continue;  // a shadowed duplicate
    entries.emplace_back(name, p.Value(s, name));
  }
  return entries;
}

void Profile::BeginBatch() {
  if (batch_depth_ == 0) {
    Current(true);
    batch_ops_.clear();
  }
  ++batch_depth_;
}

bool Profile::EndBatch() {
  if (--batch_depth_ > 0) return true;
  if (batch_ops_.empty()) return true;
  auto ops = std::move(batch_ops_);
  batch_ops_.clear();
  // Another program may have changed the file while the batch ran: apply our changes to what
  // is on disk now rather than writing back a copy that would undo theirs.
  if (fs_.Stamp(path_) != parsed_->stamp) {
    Reparse();
    for (const auto& op : ops) {
      if (op.kind == Op::Write)
        parsed_->Write(op.section, op.key, op.value);
      else
        parsed_->Delete(op.section, op.key);
    }
  }
  return Save();
}

BatchScope::BatchScope(Profile& profile) : profile_(profile) { profile_.BeginBatch(); }

BatchScope::~BatchScope() {
  if (!ended_) profile_.EndBatch();
}

bool BatchScope::End() {
  if (!ended_) {
    ended_ = true;
    written_ = profile_.EndBatch();
  }
  return written_;
}

bool SameSectionName(std::string_view a, std::string_view b) {
  return FoldedEqual{}(TrimBlanks(a), TrimBlanks(b));
}

}  // namespace zevo
