// zevo-probe: looks at and pokes the windows of the Wine prefix it runs in, for the end-to-end
// tests. Under Wine a Linux process cannot see the window tree, child controls are not X windows
// and another process's menus cannot be read, so the tests ask this program instead.
//
//   zevo-probe list [--pid P] [--class C] [--title T] [--visible]
//   zevo-probe wait (--title T | --class C | --pid P)... [--visible] [--timeout S]
//   zevo-probe click (--hwnd H | --parent H --text T | --parent H --id N) [--mouse]
//   zevo-probe command --hwnd H --id N
//   zevo-probe post --hwnd H --msg N [--wparam W] [--lparam L]
//   zevo-probe send --hwnd H --msg N [--wparam W] [--lparam L]
//   zevo-probe settext (--hwnd H | --parent H --text T | --parent H --id N) --value V
//   zevo-probe close --hwnd H
//   zevo-probe focus --hwnd H
//   zevo-probe move --hwnd H --x X --y Y [--width W --height H]
//   zevo-probe ps [--name N]
//   zevo-probe screen
//   zevo-probe rows --hwnd H [--columns N]
//
// Output is JSON on stdout (UTF-8); errors go to stderr with exit code 2 for bad usage and 1 for
// a failed action or a wait that timed out. Window handles are printed and accepted in decimal
// (the form the launcher writes into its marker file); 0x-prefixed hex is accepted too.
// Every message to another process's window is posted or sent with a timeout, so a window that
// opens a modal box in response never blocks the probe.
//
// A window of ours (class "Zevo...") may draw parts of itself instead of making child windows for
// them; it describes them through Active Accessibility, and the dump lists them after the child
// windows as entries of class "(windowless)" with "hwnd" 0, the MSAA child id as "id" and the
// MSAA role as "role", whether it holds the keyboard focus as "focused" and its accessible
// description as "description".

#include <windows.h>
// The other system headers need windows.h before them.
#include <commctrl.h>
#include <fcntl.h>
#include <io.h>
#include <objbase.h>
#include <oleacc.h>
#include <tlhelp32.h>
// After windows.h.
#include <psapi.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cwchar>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr UINT kSendTimeoutMs = 2000;
// Asking the windows of a dump for their drawn parts: each window gets this long to hand out its
// accessible object, and all of them together the second figure, so a program that hangs halfway
// through answering costs the dump a moment, not the probe its life.
constexpr UINT kAccessibleTimeoutMs = 1000;
constexpr int kAccessibleBudgetMs = 2500;

std::string ToUtf8(const std::wstring& text) {
  if (text.empty()) return {};
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                       nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size,
                      nullptr, nullptr);
  return out;
}

std::string JsonString(const std::wstring& text) {
  const std::string utf8 = ToUtf8(text);
  std::string out = "\"";
  for (const unsigned char c : utf8) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (c < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  return out + "\"";
}

std::string JsonRect(const RECT& r) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "[%ld, %ld, %ld, %ld]", r.left, r.top, r.right, r.bottom);
  return buf;
}

void Print(const std::string& text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fflush(stdout);
}

[[noreturn]] void Fail(int code, const std::wstring& message) {
  std::fprintf(stderr, "zevo-probe: %s\n", ToUtf8(message).c_str());
  std::exit(code);
}

// Options are "--name value" pairs, plus a few bare flags.
class Options {
 public:
  Options(int argc, wchar_t** argv, int first) {
    for (int i = first; i < argc; ++i) {
      std::wstring name = argv[i];
      if (name.rfind(L"--", 0) != 0) Fail(2, L"unexpected argument " + name);
      name = name.substr(2);
      if (name == L"visible" || name == L"mouse" || name == L"all") {
        values_[name] = L"1";
      } else if (i + 1 < argc) {
        values_[name] = argv[++i];
      } else {
        Fail(2, L"missing value for --" + name);
      }
    }
  }
  bool Has(const std::wstring& name) const { return values_.count(name) != 0; }
  std::wstring Text(const std::wstring& name) const {
    auto it = values_.find(name);
    return it == values_.end() ? std::wstring() : it->second;
  }
  long long Number(const std::wstring& name, long long fallback = 0) const {
    if (!Has(name)) return fallback;
    const std::wstring text = Text(name);
    wchar_t* end = nullptr;
    const long long value = std::wcstoll(text.c_str(), &end, 0);
    if (text.empty() || *end != L'\0') Fail(2, L"--" + name + L" needs a number, not " + text);
    return value;
  }
  double Seconds(const std::wstring& name, double fallback) const {
    if (!Has(name)) return fallback;
    const std::wstring text = Text(name);
    wchar_t* end = nullptr;
    const double value = std::wcstod(text.c_str(), &end);
    if (text.empty() || *end != L'\0' || value < 0) {
      Fail(2, L"--" + name + L" needs seconds, not " + text);
    }
    return value;
  }
  HWND Window(const std::wstring& name) const {
    if (!Has(name)) Fail(2, L"missing --" + name);
    const HWND hwnd = reinterpret_cast<HWND>(static_cast<INT_PTR>(Number(name)));
    if (!IsWindow(hwnd)) Fail(1, L"no such window: " + Text(name));
    return hwnd;
  }

 private:
  std::map<std::wstring, std::wstring> values_;
};

std::wstring ClassOf(HWND hwnd) {
  wchar_t buf[256] = {};
  GetClassNameW(hwnd, buf, 256);
  return buf;
}

// WM_GETTEXT is marshalled across processes; GetWindowText is not for another process's controls.
std::wstring TextOf(HWND hwnd) {
  DWORD_PTR length = 0;
  if (!SendMessageTimeoutW(hwnd, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, kSendTimeoutMs,
                           &length)) {
    wchar_t buf[512] = {};
    GetWindowTextW(hwnd, buf, 512);
    return buf;
  }
  std::wstring text(length + 1, L'\0');
  DWORD_PTR copied = 0;
  SendMessageTimeoutW(hwnd, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                      SMTO_ABORTIFHUNG, kSendTimeoutMs, &copied);
  text.resize(copied);
  return text;
}

DWORD ProcessOf(HWND hwnd) {
  DWORD pid = 0;
  GetWindowThreadProcessId(hwnd, &pid);
  return pid;
}

std::optional<int> CheckStateOf(HWND hwnd) {
  const LONG style = GetWindowLongW(hwnd, GWL_STYLE);
  switch (style & BS_TYPEMASK) {
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_3STATE:
    case BS_AUTO3STATE:
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
      break;
    default:
      return std::nullopt;
  }
  DWORD_PTR state = 0;
  if (!SendMessageTimeoutW(hwnd, BM_GETCHECK, 0, 0, SMTO_ABORTIFHUNG, kSendTimeoutMs, &state)) {
    return std::nullopt;
  }
  return static_cast<int>(state);
}

// A list box's rows as a JSON array (LB_GETTEXT is marshalled across processes).
std::string ListBoxItems(HWND hwnd) {
  DWORD_PTR count = 0;
  if (!SendMessageTimeoutW(hwnd, LB_GETCOUNT, 0, 0, SMTO_ABORTIFHUNG, kSendTimeoutMs, &count) ||
      static_cast<LONG_PTR>(count) < 0) {
    return "[]";
  }
  std::string out = "[";
  for (DWORD_PTR i = 0; i < count && i < 1000; ++i) {
    DWORD_PTR length = 0;
    SendMessageTimeoutW(hwnd, LB_GETTEXTLEN, i, 0, SMTO_ABORTIFHUNG, kSendTimeoutMs, &length);
    if (static_cast<LONG_PTR>(length) < 0) length = 0;
    std::wstring text(length + 1, L'\0');
    DWORD_PTR copied = 0;
    SendMessageTimeoutW(hwnd, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text.data()),
                        SMTO_ABORTIFHUNG, kSendTimeoutMs, &copied);
    text.resize(static_cast<LONG_PTR>(copied) < 0 ? 0 : std::min<std::size_t>(copied, length));
    out += (i ? ", " : "") + JsonString(text);
  }
  return out + "]";
}

// One drawn part of a window, as the window's accessible object tells it.
struct DrawnPart {
  long id = 0;
  std::wstring name;
  long role = 0;
  bool visible = true;
  bool focused = false;  // the part the window's keys act on, while the window has the focus
  std::wstring description;
  RECT rect{};  // on the screen
};
using DrawnParts = std::map<HWND, std::vector<DrawnPart>>;

bool AsksForDrawnParts(HWND hwnd) { return _wcsnicmp(ClassOf(hwnd).c_str(), L"Zevo", 4) == 0; }

// Fills in what `object` tells of its child `part.id`.
void AskAbout(IAccessible* object, DrawnPart& part) {
  VARIANT child;
  VariantInit(&child);
  child.vt = VT_I4;
  child.lVal = part.id;
  BSTR name = nullptr;
  if (SUCCEEDED(object->get_accName(child, &name)) && name) {
    part.name.assign(name, SysStringLen(name));
  }
  SysFreeString(name);
  VARIANT value;
  VariantInit(&value);
  if (SUCCEEDED(object->get_accRole(child, &value)) && value.vt == VT_I4) part.role = value.lVal;
  VariantClear(&value);
  if (SUCCEEDED(object->get_accState(child, &value)) && value.vt == VT_I4) {
    part.visible = (value.lVal & STATE_SYSTEM_INVISIBLE) == 0;
    part.focused = (value.lVal & STATE_SYSTEM_FOCUSED) != 0;
  }
  VariantClear(&value);
  BSTR description = nullptr;
  if (SUCCEEDED(object->get_accDescription(child, &description)) && description) {
    part.description.assign(description, SysStringLen(description));
  }
  SysFreeString(description);
  long left = 0, top = 0, width = 0, height = 0;
  if (SUCCEEDED(object->accLocation(&left, &top, &width, &height, child))) {
    part.rect = {left, top, left + width, top + height};
  }
}

// Every question is a round trip to the program's thread, a millisecond or more under Wine; the
// round trips of a few threads overlap, which makes a window of many parts (the launcher's 74
// cells) about three times quicker to ask. Runs on a thread of the multithreaded apartment, whose
// other threads may use `object` too.
void AskAboutAll(IAccessible* object, std::vector<DrawnPart>& parts) {
  std::atomic<size_t> next{0};
  const auto work = [&] {
    for (size_t i = next++; i < parts.size(); i = next++) AskAbout(object, parts[i]);
  };
  std::vector<std::thread> helpers;
  for (size_t i = 0; i < std::min<size_t>(3, parts.size() / 8); ++i) {
    helpers.emplace_back([&] {
      const HRESULT com = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
      work();
      if (SUCCEEDED(com)) CoUninitialize();
    });
  }
  work();
  for (std::thread& helper : helpers) helper.join();
}

// The simple-element children of `hwnd`'s client object: none when the window has no object of
// its own (its window procedure leaves WM_GETOBJECT to the system), std::nullopt when it did not
// answer in time. Runs on a thread of the multithreaded apartment.
std::optional<std::vector<DrawnPart>> AskForDrawnParts(HWND hwnd) {
  // The message is sent here, with a timeout, instead of through AccessibleObjectFromWindow,
  // which waits for an answer however long it takes.
  DWORD_PTR answer = 0;
  std::vector<DrawnPart> parts;
  if (!SendMessageTimeoutW(hwnd, WM_GETOBJECT, 0, static_cast<LPARAM>(OBJID_CLIENT),
                           SMTO_ABORTIFHUNG, kAccessibleTimeoutMs, &answer)) {
    // A window that went away meanwhile has nothing to tell; a program that let the request time
    // out is not asked again in this dump.
    if (GetLastError() == ERROR_TIMEOUT) return std::nullopt;
    return parts;
  }
  if (static_cast<LRESULT>(answer) <= 0) return parts;
  IAccessible* object = nullptr;
  if (FAILED(ObjectFromLresult(static_cast<LRESULT>(answer), __uuidof(IAccessible), 0,
                               reinterpret_cast<void**>(&object)))) {
    return parts;
  }
  long count = 0;
  if (SUCCEEDED(object->get_accChildCount(&count)) && count > 0) {
    std::vector<VARIANT> children(static_cast<size_t>(std::min(count, 10000L)));
    LONG obtained = 0;
    if (SUCCEEDED(AccessibleChildren(object, 0, static_cast<LONG>(children.size()), children.data(),
                                     &obtained))) {
      for (LONG i = 0; i < obtained; ++i) {
        const VARIANT& child = children[static_cast<size_t>(i)];
        // A child with an object of its own (VT_DISPATCH) is a window or a part with children of
        // its own, not a simple element.
        if (child.vt == VT_I4 && child.lVal != CHILDID_SELF) parts.push_back({child.lVal});
        VariantClear(&children[static_cast<size_t>(i)]);
      }
      AskAboutAll(object, parts);
    }
  }
  object->Release();
  return parts;
}

// The drawn parts of `windows`, asked on a thread of their own: a COM call into a program that
// stops answering would otherwise hold the probe for good. What has not come back when the budget
// is spent is left out; the thread is left behind and ends with the probe.
DrawnParts AskForAllDrawnParts(const std::vector<HWND>& windows) {
  if (windows.empty()) return {};
  struct Job {
    std::mutex mutex;
    std::condition_variable finished_one;
    DrawnParts found;
    bool done = false;
  };
  auto job = std::make_shared<Job>();
  std::thread([job, windows] {
    const HRESULT com = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    std::set<DWORD> silent;  // processes that let a request time out
    for (const HWND hwnd : windows) {
      const DWORD pid = ProcessOf(hwnd);
      if (silent.count(pid)) continue;
      auto parts = AskForDrawnParts(hwnd);
      if (!parts) silent.insert(pid);
      const std::lock_guard<std::mutex> lock(job->mutex);
      if (parts && !parts->empty()) job->found[hwnd] = std::move(*parts);
    }
    if (SUCCEEDED(com)) CoUninitialize();
    const std::lock_guard<std::mutex> lock(job->mutex);
    job->done = true;
    job->finished_one.notify_all();
  }).detach();
  std::unique_lock<std::mutex> lock(job->mutex);
  job->finished_one.wait_for(lock, std::chrono::milliseconds(kAccessibleBudgetMs),
                             [&] { return job->done; });
  return job->found;
}

void CollectAskedWindows(HWND hwnd, int depth, std::vector<HWND>& out) {
  if (AsksForDrawnParts(hwnd)) out.push_back(hwnd);
  if (depth >= 32) return;
  for (HWND child = GetWindow(hwnd, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    CollectAskedWindows(child, depth + 1, out);
  }
}

std::string DescribeDrawnPart(const DrawnPart& part, DWORD pid) {
  char head[256];
  std::snprintf(head, sizeof head,
                "{\"hwnd\": 0, \"id\": %ld, \"pid\": %lu, \"visible\": %s, \"enabled\": true, "
                "\"iconic\": false, \"style\": 0, \"exstyle\": 0, ",
                part.id, static_cast<unsigned long>(pid), part.visible ? "true" : "false");
  std::string out = head;
  out += "\"class\": \"(windowless)\", \"text\": " + JsonString(part.name);
  out += ", \"rect\": " + JsonRect(part.rect) + ", \"client\": " + JsonRect(part.rect);
  out += ", \"role\": " + std::to_string(part.role);
  out += std::string(", \"focused\": ") + (part.focused ? "true" : "false");
  out += ", \"description\": " + JsonString(part.description) + ", \"children\": []}";
  return out;
}

std::string Describe(HWND hwnd, int depth, const DrawnParts& drawn) {
  RECT window = {};
  GetWindowRect(hwnd, &window);
  RECT client = {};
  GetClientRect(hwnd, &client);
  POINT origin = {0, 0};
  ClientToScreen(hwnd, &origin);
  OffsetRect(&client, origin.x, origin.y);

  const std::wstring cls = ClassOf(hwnd);
  char head[512];
  std::snprintf(head, sizeof head,
                "{\"hwnd\": %lld, \"id\": %lld, \"pid\": %lu, \"visible\": %s, \"enabled\": %s, "
                "\"iconic\": %s, \"style\": %lu, \"exstyle\": %lu, ",
                static_cast<long long>(reinterpret_cast<INT_PTR>(hwnd)),
                static_cast<long long>(GetWindowLongPtrW(hwnd, GWLP_ID)),
                static_cast<unsigned long>(ProcessOf(hwnd)),
                IsWindowVisible(hwnd) ? "true" : "false", IsWindowEnabled(hwnd) ? "true" : "false",
                IsIconic(hwnd) ? "true" : "false",
                static_cast<unsigned long>(GetWindowLongW(hwnd, GWL_STYLE)),
                static_cast<unsigned long>(GetWindowLongW(hwnd, GWL_EXSTYLE)));
  std::string out = head;
  out += "\"class\": " + JsonString(cls) + ", \"text\": " + JsonString(TextOf(hwnd));
  out += ", \"rect\": " + JsonRect(window) + ", \"client\": " + JsonRect(client);
  if (_wcsicmp(cls.c_str(), L"Button") == 0) {
    if (const auto check = CheckStateOf(hwnd)) out += ", \"check\": " + std::to_string(*check);
  }
  // A layered window's opacity, as its owner last set it.
  BYTE alpha = 0;
  DWORD flags = 0;
  if ((GetWindowLongW(hwnd, GWL_EXSTYLE) & WS_EX_LAYERED) &&
      GetLayeredWindowAttributes(hwnd, nullptr, &alpha, &flags) && (flags & LWA_ALPHA)) {
    out += ", \"alpha\": " + std::to_string(alpha);
  }
  if (_wcsicmp(cls.c_str(), L"ListBox") == 0) out += ", \"items\": " + ListBoxItems(hwnd);
  out += ", \"children\": [";
  bool first = true;
  // A bound on depth keeps a pathological tree from recursing without end.
  if (depth < 32) {
    for (HWND child = GetWindow(hwnd, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
      if (!first) out += ", ";
      out += Describe(child, depth + 1, drawn);
      first = false;
    }
  }
  if (const auto parts = drawn.find(hwnd); parts != drawn.end()) {
    for (const DrawnPart& part : parts->second) {
      if (!first) out += ", ";
      out += DescribeDrawnPart(part, ProcessOf(hwnd));
      first = false;
    }
  }
  return out + "]}";
}

bool Matches(HWND hwnd, const Options& options) {
  if (options.Has(L"pid") && ProcessOf(hwnd) != static_cast<DWORD>(options.Number(L"pid"))) {
    return false;
  }
  if (options.Has(L"class") && _wcsicmp(ClassOf(hwnd).c_str(), options.Text(L"class").c_str())) {
    return false;
  }
  if (options.Has(L"title") && TextOf(hwnd) != options.Text(L"title")) return false;
  if (options.Has(L"visible") && !IsWindowVisible(hwnd)) return false;
  return true;
}

std::vector<HWND> TopLevelWindows(const Options& options) {
  struct Search {
    const Options* options;
    std::vector<HWND> found;
  } search{&options, {}};
  EnumWindows(
      [](HWND hwnd, LPARAM param) -> BOOL {
        auto* s = reinterpret_cast<Search*>(param);
        if (Matches(hwnd, *s->options)) s->found.push_back(hwnd);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

std::string DescribeAll(const std::vector<HWND>& windows) {
  std::vector<HWND> asked;
  for (const HWND hwnd : windows) CollectAskedWindows(hwnd, 0, asked);
  const DrawnParts drawn = AskForAllDrawnParts(asked);
  std::string out = "[";
  for (size_t i = 0; i < windows.size(); ++i) {
    if (i) out += ",\n ";
    out += Describe(windows[i], 0, drawn);
  }
  return out + "]\n";
}

int List(const Options& options) {
  Print(DescribeAll(TopLevelWindows(options)));
  return 0;
}

int Wait(const Options& options) {
  if (!options.Has(L"title") && !options.Has(L"class") && !options.Has(L"pid")) {
    Fail(2, L"wait needs --title, --class or --pid");
  }
  const ULONGLONG deadline =
      GetTickCount64() + static_cast<ULONGLONG>(options.Seconds(L"timeout", 10) * 1000);
  for (;;) {
    const auto found = TopLevelWindows(options);
    if (!found.empty()) {
      Print(DescribeAll(found));
      return 0;
    }
    if (GetTickCount64() >= deadline) Fail(1, L"timed out waiting for the window");
    Sleep(50);
  }
}

HWND FindChild(HWND parent, const Options& options) {
  struct Search {
    const Options* options;
    HWND found;
  } search{&options, nullptr};
  EnumChildWindows(
      parent,
      [](HWND hwnd, LPARAM param) -> BOOL {
        auto* s = reinterpret_cast<Search*>(param);
        const bool hit = s->options->Has(L"id")
                             ? GetWindowLongPtrW(hwnd, GWLP_ID) == s->options->Number(L"id")
                             : TextOf(hwnd) == s->options->Text(L"text");
        if (hit) s->found = hwnd;
        return hit ? FALSE : TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

HWND Target(const Options& options) {
  if (options.Has(L"hwnd")) return options.Window(L"hwnd");
  const HWND parent = options.Window(L"parent");
  if (!options.Has(L"id") && !options.Has(L"text")) Fail(2, L"--parent needs --id or --text");
  const HWND child = FindChild(parent, options);
  if (!child) Fail(1, L"no matching control under the parent");
  return child;
}

int Click(const Options& options) {
  const HWND target = Target(options);
  const bool button = _wcsicmp(ClassOf(target).c_str(), L"Button") == 0;
  if (button && !options.Has(L"mouse")) {
    // Posted, not sent: a button whose handler opens a modal box would otherwise hold the probe.
    PostMessageW(target, BM_CLICK, 0, 0);
  } else {
    RECT client = {};
    GetClientRect(target, &client);
    const LPARAM at =
        MAKELPARAM((client.right - client.left) / 2, (client.bottom - client.top) / 2);
    PostMessageW(target, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageW(target, WM_LBUTTONUP, 0, at);
  }
  Print("{\"clicked\": " + std::to_string(reinterpret_cast<INT_PTR>(target)) + "}\n");
  return 0;
}

int Command(const Options& options) {
  const HWND hwnd = options.Window(L"hwnd");
  const WORD id = static_cast<WORD>(options.Number(L"id"));
  if (!PostMessageW(hwnd, WM_COMMAND, MAKEWPARAM(id, 0), 0)) Fail(1, L"PostMessage failed");
  return 0;
}

int Post(const Options& options, bool send) {
  const HWND hwnd = options.Window(L"hwnd");
  if (!options.Has(L"msg")) Fail(2, L"missing --msg");
  const UINT msg = static_cast<UINT>(options.Number(L"msg"));
  const WPARAM wparam = static_cast<WPARAM>(options.Number(L"wparam"));
  const LPARAM lparam = static_cast<LPARAM>(options.Number(L"lparam"));
  if (!send) {
    if (!PostMessageW(hwnd, msg, wparam, lparam)) Fail(1, L"PostMessage failed");
    return 0;
  }
  DWORD_PTR result = 0;
  if (!SendMessageTimeoutW(hwnd, msg, wparam, lparam, SMTO_ABORTIFHUNG, kSendTimeoutMs, &result)) {
    Fail(1, L"SendMessageTimeout failed or timed out");
  }
  Print("{\"result\": " + std::to_string(static_cast<long long>(result)) + "}\n");
  return 0;
}

int SetText(const Options& options) {
  const HWND hwnd = Target(options);
  if (!options.Has(L"value")) Fail(2, L"settext needs --value");
  const std::wstring text = options.Text(L"value");
  DWORD_PTR result = 0;
  if (!SendMessageTimeoutW(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()),
                           SMTO_ABORTIFHUNG, kSendTimeoutMs, &result)) {
    Fail(1, L"WM_SETTEXT failed or timed out");
  }
  return 0;
}

int Close(const Options& options) {
  if (!PostMessageW(options.Window(L"hwnd"), WM_CLOSE, 0, 0)) Fail(1, L"PostMessage failed");
  return 0;
}

int Focus(const Options& options) {
  const HWND hwnd = options.Window(L"hwnd");
  if (!SetForegroundWindow(hwnd)) Fail(1, L"SetForegroundWindow failed");
  return 0;
}

int Move(const Options& options) {
  const HWND hwnd = options.Window(L"hwnd");
  if (!options.Has(L"x") || !options.Has(L"y")) Fail(2, L"move needs --x and --y");
  const bool resize = options.Has(L"width") || options.Has(L"height");
  RECT rect = {};
  GetWindowRect(hwnd, &rect);
  const int width = static_cast<int>(options.Number(L"width", rect.right - rect.left));
  const int height = static_cast<int>(options.Number(L"height", rect.bottom - rect.top));
  const UINT flags = SWP_NOZORDER | SWP_NOACTIVATE | (resize ? 0 : SWP_NOSIZE);
  if (!SetWindowPos(hwnd, nullptr, static_cast<int>(options.Number(L"x")),
                    static_cast<int>(options.Number(L"y")), width, height, flags)) {
    Fail(1, L"SetWindowPos failed");
  }
  return 0;
}

int Processes(const Options& options) {
  const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (snapshot == INVALID_HANDLE_VALUE) Fail(1, L"CreateToolhelp32Snapshot failed");
  PROCESSENTRY32W entry = {};
  entry.dwSize = sizeof entry;
  std::string out = "[";
  bool first = true;
  for (BOOL more = Process32FirstW(snapshot, &entry); more;
       more = Process32NextW(snapshot, &entry)) {
    if (options.Has(L"name") && _wcsicmp(entry.szExeFile, options.Text(L"name").c_str())) continue;
    if (!first) out += ",\n ";
    out += "{\"pid\": " + std::to_string(entry.th32ProcessID) +
           ", \"parent\": " + std::to_string(entry.th32ParentProcessID) +
           ", \"exe\": " + JsonString(entry.szExeFile) + "}";
    first = false;
  }
  CloseHandle(snapshot);
  Print(out + "]\n");
  return 0;
}

// The rows of another process's report list view: each row's cell texts, its check box and its
// rectangle on the screen. The list's messages take pointers, so the item and the text buffer
// live in the list's own process for the call.
int Rows(const Options& options) {
  const HWND list = options.Window(L"hwnd");
  const int columns = static_cast<int>(options.Number(L"columns", 1));
  const HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE,
                                     FALSE, ProcessOf(list));
  if (!process) Fail(1, L"cannot open the list's process");
  constexpr int kChars = 1024;
  const SIZE_T size = sizeof(LVITEMW) + kChars * sizeof(wchar_t);
  auto* remote = static_cast<char*>(
      VirtualAllocEx(process, nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
  if (!remote) Fail(1, L"cannot reach into the list's process");
  auto* remote_text = reinterpret_cast<wchar_t*>(remote + sizeof(LVITEMW));
  DWORD_PTR count = 0;
  SendMessageTimeoutW(list, LVM_GETITEMCOUNT, 0, 0, SMTO_ABORTIFHUNG, kSendTimeoutMs, &count);
  std::string out = "[";
  for (int row = 0; row < static_cast<int>(count); ++row) {
    out += row ? ", {\"cells\": [" : "{\"cells\": [";
    for (int column = 0; column < columns; ++column) {
      LVITEMW item{};
      item.iSubItem = column;
      item.pszText = remote_text;
      item.cchTextMax = kChars;
      WriteProcessMemory(process, remote, &item, sizeof item, nullptr);
      DWORD_PTR length = 0;
      SendMessageTimeoutW(list, LVM_GETITEMTEXTW, row, reinterpret_cast<LPARAM>(remote),
                          SMTO_ABORTIFHUNG, kSendTimeoutMs, &length);
      std::wstring text(static_cast<size_t>(length), L'\0');
      if (length)
        ReadProcessMemory(process, remote_text, text.data(), length * sizeof(wchar_t), nullptr);
      out += (column ? ", " : "") + JsonString(text);
    }
    DWORD_PTR state = 0;
    SendMessageTimeoutW(list, LVM_GETITEMSTATE, row, LVIS_STATEIMAGEMASK, SMTO_ABORTIFHUNG,
                        kSendTimeoutMs, &state);
    RECT rect{LVIR_BOUNDS, 0, 0, 0};
    WriteProcessMemory(process, remote, &rect, sizeof rect, nullptr);
    DWORD_PTR ok = 0;
    SendMessageTimeoutW(list, LVM_GETITEMRECT, row, reinterpret_cast<LPARAM>(remote),
                        SMTO_ABORTIFHUNG, kSendTimeoutMs, &ok);
    ReadProcessMemory(process, remote, &rect, sizeof rect, nullptr);
    MapWindowPoints(list, nullptr, reinterpret_cast<POINT*>(&rect), 2);
    out += "], \"checked\": ";
    out += ((state & LVIS_STATEIMAGEMASK) >> 12) == 2 ? "true" : "false";
    out += ", \"rect\": " + JsonRect(rect) + "}";
  }
  VirtualFreeEx(process, remote, 0, MEM_RELEASE);
  CloseHandle(process);
  Print(out + "]\n");
  return 0;
}

// What a long run watches for leaks: the process's handles, GDI and USER objects and private
// bytes, as one JSON object.
int Stats(const Options& options) {
  const auto pid = static_cast<DWORD>(options.Number(L"pid"));
  const HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, pid);
  if (!process) Fail(1, L"cannot open process " + std::to_wstring(pid));
  DWORD handles = 0;
  GetProcessHandleCount(process, &handles);
  PROCESS_MEMORY_COUNTERS_EX memory = {};
  memory.cb = sizeof memory;
  GetProcessMemoryInfo(process, reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&memory), sizeof memory);
  char buf[256];
  std::snprintf(buf, sizeof buf,
                "{\"handles\": %lu, \"gdi\": %lu, \"user\": %lu, \"private_bytes\": %llu, "
                "\"working_set\": %llu}\n",
                handles, GetGuiResources(process, GR_GDIOBJECTS),
                GetGuiResources(process, GR_USEROBJECTS),
                static_cast<unsigned long long>(memory.PrivateUsage),
                static_cast<unsigned long long>(memory.WorkingSetSize));
  CloseHandle(process);
  Print(buf);
  return 0;
}

int Screen() {
  RECT work = {};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  const HWND tray = FindWindowW(L"Shell_TrayWnd", nullptr);
  RECT tray_rect = {};
  if (tray) GetWindowRect(tray, &tray_rect);
  const HWND foreground = GetForegroundWindow();
  char buf[320];
  std::snprintf(
      buf, sizeof buf,
      "{\"width\": %d, \"height\": %d, \"work\": %s, \"tray\": %s, \"foreground\": %lld}\n",
      GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), JsonRect(work).c_str(),
      tray ? JsonRect(tray_rect).c_str() : "null",
      static_cast<long long>(reinterpret_cast<INT_PTR>(foreground)));
  Print(buf);
  return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 2)
    Fail(2,
         L"usage: zevo-probe "
         L"list|wait|click|command|post|send|settext|close|focus|move|ps|screen|rows|stats "
         L"...");
  // Plain "\n" line ends: the output is read on Linux.
  _setmode(_fileno(stdout), _O_BINARY);
  const std::wstring verb = argv[1];
  const Options options(argc, argv, 2);
  if (verb == L"list") return List(options);
  if (verb == L"wait") return Wait(options);
  if (verb == L"click") return Click(options);
  if (verb == L"command") return Command(options);
  if (verb == L"post") return Post(options, false);
  if (verb == L"send") return Post(options, true);
  if (verb == L"settext") return SetText(options);
  if (verb == L"close") return Close(options);
  if (verb == L"focus") return Focus(options);
  if (verb == L"move") return Move(options);
  if (verb == L"ps") return Processes(options);
  if (verb == L"screen") return Screen();
  if (verb == L"rows") return Rows(options);
  if (verb == L"stats") return Stats(options);
  Fail(2, L"unknown command " + verb);
}
