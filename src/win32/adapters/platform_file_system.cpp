// The settings engine's file layer on Windows.
#include <windows.h>

#include <string>

#include "core/file_system.h"
#include "core/text_encoding.h"

namespace zevo {
namespace {

std::wstring Wide(const std::string& utf8) {
  const std::u16string u = Utf8ToUtf16(utf8);
  return std::wstring(u.begin(), u.end());
}

std::string SystemReason(DWORD error) {
  wchar_t* text = nullptr;
  const DWORD n = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::u16string message;
  if (n && text) message.assign(reinterpret_cast<const char16_t*>(text), n);
  if (text) LocalFree(text);
  while (!message.empty() && (message.back() == u'\r' || message.back() == u'\n' ||
                              message.back() == u' ' || message.back() == u'.'))
    message.pop_back();
  std::string reason = Utf16ToUtf8(message);
  if (reason.empty()) reason = "error " + std::to_string(error);
  return reason;
}

std::int64_t Ticks(const FILETIME& t) {
  return (static_cast<std::int64_t>(t.dwHighDateTime) << 32) | t.dwLowDateTime;
}

class Win32FileSystem : public FileSystem {
 public:
  FileStamp Stamp(const std::string& path) override {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExW(Wide(path).c_str(), GetFileExInfoStandard, &data)) return {};
    FileStamp stamp;
    stamp.exists = true;
    stamp.is_folder = (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    stamp.size = (static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
    stamp.modified = Ticks(data.ftLastWriteTime) * 100;
    return stamp;
  }

  std::optional<std::string> ReadAll(const std::string& path) override {
    HANDLE file = CreateFileW(Wide(path).c_str(), GENERIC_READ,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return std::nullopt;
    std::string bytes;
    LARGE_INTEGER size{};
    if (GetFileSizeEx(file, &size)) bytes.reserve(static_cast<std::size_t>(size.QuadPart));
    char buffer[65536];
    DWORD got = 0;
    bool ok = true;
    while ((ok = ReadFile(file, buffer, sizeof buffer, &got, nullptr)) && got > 0)
      bytes.append(buffer, got);
    CloseHandle(file);
    if (!ok) return std::nullopt;
    return bytes;
  }

  WriteOutcome ReplaceAtomically(const std::string& path, std::string_view bytes) override {
    const std::wstring target = Wide(path);
    const DWORD attributes = GetFileAttributesW(target.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES) {
      if (attributes & FILE_ATTRIBUTE_DIRECTORY) return {false, SystemReason(ERROR_DIRECTORY)};
      if (attributes & FILE_ATTRIBUTE_READONLY) return {false, SystemReason(ERROR_ACCESS_DENIED)};
    }
    // The temporary file lives beside the target so that the final rename stays on one volume
    // and is atomic.
    std::wstring folder = target;
    const auto slash = folder.find_last_of(L"\\/");
    folder = slash == std::wstring::npos ? L"." : folder.substr(0, slash);
    wchar_t temp[MAX_PATH + 16];
    if (!GetTempFileNameW(folder.c_str(), L"zvo", 0, temp))
      return {false, SystemReason(GetLastError())};
    HANDLE file =
        CreateFileW(temp, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
      const DWORD error = GetLastError();
      DeleteFileW(temp);
      return {false, SystemReason(error)};
    }
    std::size_t done = 0;
    DWORD error = 0;
    while (done < bytes.size() && !error) {
      const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1 << 20));
      DWORD wrote = 0;
      if (!WriteFile(file, bytes.data() + done, chunk, &wrote, nullptr)) error = GetLastError();
      done += wrote;
    }
    if (!error && !FlushFileBuffers(file)) error = GetLastError();
    CloseHandle(file);
    if (!error &&
        !MoveFileExW(temp, target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
      error = GetLastError();
    if (error) {
      DeleteFileW(temp);
      return {false, SystemReason(error)};
    }
    return {};
  }

  WriteOutcome Rename(const std::string& from, const std::string& to) override {
    if (!MoveFileExW(Wide(from).c_str(), Wide(to).c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
      return {false, SystemReason(GetLastError())};
    }
    return {};
  }

  bool RecentlyModified(const FileStamp& stamp) override {
    FILETIME now{};
    GetSystemTimeAsFileTime(&now);
    return Ticks(now) * 100 - stamp.modified < 2'000'000'000;
  }

  std::int64_t RecheckIntervalMicroseconds() const override { return 1000; }
  // The tick count is read from memory the system keeps current; the precise counters cost a
  // kernel (under Wine a server) call, which would dominate a cached read.
  std::int64_t NowMicroseconds() override {
    return static_cast<std::int64_t>(GetTickCount64()) * 1000;
  }
};

}  // namespace

FileSystem& NativeFileSystem() {
  static Win32FileSystem fs;
  return fs;
}

}  // namespace zevo
