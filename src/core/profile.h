#pragma once
// The settings-file engine.
//
// Format (the Windows profile format, read the way the platform's profile functions read it):
//   [Section]            a section header; the name runs to the last "]" on the line
//   key=value            a key; blanks and tabs around key and value are trimmed
//   anything else        kept as it is, never a key (comments, blank lines, lines without "=")
// Keys above the first header belong to the section with the empty name; a header whose name is
// blank ("[ ]", "[]") opens no section that any name finds, so its keys are read by no one (they
// stay in the file). Names match without regard to ASCII letter case; of duplicate sections and
// duplicate keys the first wins. A value that starts and ends with the same quote (" or ')
// reads back without both quotes. A name is looked up as writing it would store it: with its
// line breaks as blanks and without the blanks around it.
//
// Encoding: the file is in the Chinese ANSI code page (GB18030, a superset of GBK); a file that
// starts with a UTF-8 or UTF-16LE byte-order mark is read and written in that encoding instead.
// Every string crossing this interface is UTF-8. Bytes that are no character read as "?", as the
// platform reads them (see AnsiToUtf8), and keep their bytes in the file. A read returns at most
// 254 bytes of the value as counted in the code page, never cutting a character in two.
//
// Writing: only the line that changes is touched; every other byte of the file stays as it was.
// A new key goes after the last non-blank line of its section, a new section at the end of the
// file. A line break inside a value is stored as a space, so a value can never forge a line.
// Each write replaces the file atomically (see FileSystem::ReplaceAtomically). Inside a
// BatchScope the writes collect in memory and reach the disk once, when the outermost scope ends.
//
// The parsed file is cached; before each read the engine compares the file's stamp with the one
// it parsed and parses again when another process has changed it.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/file_system.h"

namespace zevo {

// A write that did not reach the disk.
struct WriteFailure {
  std::string path;    // the settings file
  std::string reason;  // the system's reason
};

class Profile {
 public:
  explicit Profile(std::string path, FileSystem& fs = NativeFileSystem());
  ~Profile();
  Profile(const Profile&) = delete;
  Profile& operator=(const Profile&) = delete;

  const std::string& Path() const { return path_; }

  // The value, or "" when the file, the section or the key is absent.
  std::string Read(std::string_view section, std::string_view key);
  // The values of many keys of one section, in the order asked, each exactly as Read gives it.
  // The file is checked and the section found once for all of them: a page of the launcher
  // asks for 128 keys at each switch.
  std::vector<std::string> ReadMany(std::string_view section, std::span<const std::string> keys);
  // Creates the file, section or key as needed. False when the file could not be written;
  // the failure also goes to the failure handler.
  bool Write(std::string_view section, std::string_view key, std::string_view value);
  // Removes the key's line. The section stays, even when it is left empty.
  bool Delete(std::string_view section, std::string_view key);

  // Every section name and, per section, every key with its value, as Read sees them.
  std::vector<std::string> SectionNames();
  std::vector<std::pair<std::string, std::string>> Entries(std::string_view section);

  // Called for every write that fails (not more often than writes happen; callers decide how
  // often to tell the user).
  void OnWriteFailure(std::function<void(const WriteFailure&)> handler);

  // Drops the cache so the next read parses the file again.
  void Invalidate();
  // A number that changes whenever what reads answer may have changed since it was last taken:
  // the file was parsed again (another program changed it) or written through this engine. The
  // file is checked first, as a read checks it. Lets a caller keep what it made from the file
  // until the file changes.
  std::uint64_t Revision();
  // Reads and parses the file on a thread of its own while the caller goes on with other work
  // (at start-up: building the windows); the first use of the file waits for that parse, then
  // checks the file's stamp as after any parse. Only the file system's Stamp and ReadAll run on
  // that thread.
  void ParseAhead();

  // Rolling copies of the file beside it, newest first: "TAVO.INI.1" to "TAVO.INI.5". An
  // operation that rewrites many keys after one answer keeps one first, so one wrong click
  // loses nothing for good.
  static constexpr int kBackupCopies = 5;
  static std::string BackupPath(std::string_view path, int n);
  // Copies the file as it is on disk now to copy 1, each older copy moving one place up (the
  // oldest drops off). Nothing is done when the file is missing or equals copy 1. False, and
  // the failure handler told, when a copy could not be written.
  bool KeepBackup();
  // Makes copy n (1 to kBackupCopies) the settings file, atomically; the file it replaces is
  // kept as copy 1 first, so a restore can be undone the same way. False when copy n is
  // missing or the file could not be written (the reason goes to the failure handler).
  bool RestoreBackup(int n);

 private:
  friend class BatchScope;
  struct Parsed;
  struct Op;
  Parsed& Current(bool force_check);
  std::unique_ptr<Parsed> ParseNow();
  void Reparse();
  bool TakeParseAhead();
  bool Apply(const Op& op);
  bool Save();
  void BeginBatch();
  bool EndBatch();
  bool Fail(const std::string& reason);

  std::string path_;
  FileSystem& fs_;
  std::unique_ptr<Parsed> parsed_;
  std::future<std::unique_ptr<Parsed>> ahead_;
  std::function<void(const WriteFailure&)> on_failure_;
  std::int64_t last_check_us_ = 0;
  std::uint64_t revision_ = 0;
  int batch_depth_ = 0;
  std::vector<Op> batch_ops_;
};

// Collects the writes made while it lives into one atomic write at its end.
class BatchScope {
 public:
  explicit BatchScope(Profile& profile);
  ~BatchScope();
  BatchScope(const BatchScope&) = delete;
  BatchScope& operator=(const BatchScope&) = delete;

  // Ends the batch now instead of at the end of the scope. False when its writes did not reach
  // the disk (the failure handler has been told). Inside an outer scope the writes wait for
  // that one, and the answer is true.
  bool End();

 private:
  Profile& profile_;
  bool ended_ = false;
  bool written_ = true;
};

// The most a read returns of a value, in the code page's bytes whatever the file's own encoding:
// the platform's profile functions hand a value over in a 255-byte buffer with its closing zero.
inline constexpr std::size_t kProfileReadLimit = 254;
// Whether a value (UTF-8) reads back whole. A value that does not would come back cut, so a
// path, a caption or a text a user supplies is refused where it is entered, before anything of
// it is written.
bool FitsProfileValue(std::string_view value);
// The one message that refuses such a value; `what` names it as the user knows it ("路径").
std::string ValueTooLongMessage(std::string_view what);
// What to write for a value that must read back exactly as given: a value that starts and ends
// with the same quote reads back without them, so it is written with one more pair ("\"a b\""
// becomes "\"\"a b\"\"", which reads as "\"a b\""). Every other value is written as it is.
std::string KeepingQuotes(std::string_view value);

// The one-value operations by their names elsewhere in the program.
inline std::string ReadProfile(std::string_view section, std::string_view key, Profile& file) {
  return file.Read(section, key);
}
inline bool WriteProfile(std::string_view section, std::string_view key, std::string_view value,
                         Profile& file) {
  return file.Write(section, key, value);
}
inline bool DeleteProfileKey(std::string_view section, std::string_view key, Profile& file) {
  return file.Delete(section, key);
}

// Whether two names reach the same section: letter case does not count (ASCII letters), nor do
// the blanks around a name.
bool SameSectionName(std::string_view a, std::string_view b);

}  // namespace zevo
