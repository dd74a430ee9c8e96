#include <array>
#include <cstring>
#include <string_view>
#include <vector>

#include "win32/adapters/win32_ports.h"
#include "win32/toolkit/wide.h"

namespace zevo {

void Win32Memory::Trim() {
  const ULONGLONG now = ::GetTickCount64();
  if (trimmed_ && now - last_trim_ < 1000) return;
  trimmed_ = true;
  last_trim_ = now;
  ::SetProcessWorkingSetSize(::GetCurrentProcess(), static_cast<SIZE_T>(-1),
                             static_cast<SIZE_T>(-1));
}

std::string Win32Environment::ProgramFolder() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length =
        ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return {};
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);
  }
  const auto slash = path.find_last_of(L"\\/");
  if (slash != std::wstring::npos) path.resize(slash);
  return Narrow(path);
}

std::string Win32Environment::TempFolder() {
  const DWORD needed = ::GetEnvironmentVariableW(L"tmp", nullptr, 0);
  if (needed == 0) return {};
  std::wstring value(needed, L'\0');
  const DWORD length = ::GetEnvironmentVariableW(L"tmp", value.data(), needed);
  value.resize(length < needed ? length : 0);
  return Narrow(value);
}

std::string Win32Environment::CurrentFolder() {
  const DWORD needed = ::GetCurrentDirectoryW(0, nullptr);
  if (needed == 0) return {};
  std::wstring value(needed, L'\0');
  const DWORD length = ::GetCurrentDirectoryW(needed, value.data());
  value.resize(length < needed ? length : 0);
  return Narrow(value);
}

bool Win32Environment::FileExists(const std::string& path) {
  const DWORD attributes = ::GetFileAttributesW(Wide(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool Win32Environment::FolderExists(const std::string& path) {
  const DWORD attributes = ::GetFileAttributesW(Wide(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::optional<std::uint64_t> Win32Environment::FileSize(const std::string& path) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!::GetFileAttributesExW(Wide(path).c_str(), GetFileExInfoStandard, &data)) {
    return std::nullopt;
  }
  if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return std::nullopt;
  return (static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

namespace {

struct RegistryPath {
  HKEY root = nullptr;
  std::wstring key;
  std::wstring value;  // empty: the key's default value
};

std::optional<RegistryPath> SplitRegistryPath(const std::string& path) {
  struct Root {
    std::string_view name;
    HKEY key;
  };
  static const std::array<Root, 10> kRoots = {{
      {"HKCU", HKEY_CURRENT_USER},
      {"HKEY_CURRENT_USER", HKEY_CURRENT_USER},
      {"HKLM", HKEY_LOCAL_MACHINE},
      {"HKEY_LOCAL_MACHINE", HKEY_LOCAL_MACHINE},
      {"HKCR", HKEY_CLASSES_ROOT},
      {"HKEY_CLASSES_ROOT", HKEY_CLASSES_ROOT},
      {"HKU", HKEY_USERS},
      {"HKEY_USERS", HKEY_USERS},
      {"HKCC", HKEY_CURRENT_CONFIG},
      {"HKEY_CURRENT_CONFIG", HKEY_CURRENT_CONFIG},
  }};
  const auto first = path.find('\\');
  if (first == std::string::npos) return std::nullopt;
  const std::string_view root_name(path.data(), first);
  RegistryPath result;
  for (const auto& root : kRoots) {
    if (root_name.size() != root.name.size()) continue;
    bool same = true;
    for (std::size_t i = 0; i < root_name.size() && same; ++i) {
      const char a = root_name[i] >= 'a' && root_name[i] <= 'z' ? root_name[i] - 32 : root_name[i];
      same = a == root.name[i];
    }
    if (same) result.root = root.key;
  }
  if (!result.root) return std::nullopt;
  const auto last = path.rfind('\\');
  result.key = Wide(std::string_view(path).substr(first + 1, last - first - 1));
  result.value = Wide(std::string_view(path).substr(last + 1));
  return result;
}

}  // namespace

std::optional<std::string> Win32Registry::ReadString(const std::string& path) {
  const auto where = SplitRegistryPath(path);
  if (!where) return std::nullopt;
  HKEY opened = nullptr;
  if (::RegOpenKeyExW(where->root, where->key.c_str(), 0, KEY_QUERY_VALUE, &opened) !=
      ERROR_SUCCESS) {
    return std::nullopt;
  }
  UniqueRegistryKey key(opened);
  const wchar_t* value_name = where->value.empty() ? nullptr : where->value.c_str();
  DWORD type = 0;
  DWORD bytes = 0;
  if (::RegQueryValueExW(key.get(), value_name, nullptr, &type, nullptr, &bytes) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  std::vector<BYTE> data(bytes + sizeof(wchar_t), 0);
  if (::RegQueryValueExW(key.get(), value_name, nullptr, &type, data.data(), &bytes) !=
      ERROR_SUCCESS) {
    return std::nullopt;
  }
  if (type == REG_SZ || type == REG_EXPAND_SZ) {
    std::wstring text(reinterpret_cast<const wchar_t*>(data.data()), bytes / sizeof(wchar_t));
    while (!text.empty() && text.back() == L'\0') text.pop_back();
    return Narrow(text);
  }
  if (type == REG_DWORD && bytes >= sizeof(DWORD)) {
    DWORD number = 0;
    std::memcpy(&number, data.data(), sizeof number);
    return std::to_string(number);
  }
  return std::nullopt;
}

bool Win32Registry::WriteString(const std::string& path, const std::string& value) {
  const auto where = SplitRegistryPath(path);
  if (!where) return false;
  HKEY created = nullptr;
  if (::RegCreateKeyExW(where->root, where->key.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                        &created, nullptr) != ERROR_SUCCESS) {
    return false;
  }
  UniqueRegistryKey key(created);
  const std::wstring text = Wide(value);
  const auto bytes = static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t));
  return ::RegSetValueExW(key.get(), where->value.empty() ? nullptr : where->value.c_str(), 0,
                          REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                          bytes) == ERROR_SUCCESS;
}

bool Win32FileHold::Hold(const std::string& path) {
  // Reading and writing stay shared; deleting does not, which is the point of holding it.
  file_.reset(::CreateFileW(Wide(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                            nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  return static_cast<bool>(file_);
}

void Win32FileHold::Release() { file_.reset(); }

LocalTime Win32Clock::Now() {
  SYSTEMTIME now{};
  ::GetLocalTime(&now);
  return LocalTime{now.wYear,   now.wMonth,  now.wDay,          now.wHour,
                   now.wMinute, now.wSecond, now.wDayOfWeek + 1};
}

std::int64_t Win32Clock::MonotonicMs() { return static_cast<std::int64_t>(::GetTickCount64()); }

}  // namespace zevo
