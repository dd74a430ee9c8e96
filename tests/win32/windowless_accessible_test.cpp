// Drawn parts of a window as Active Accessibility tells them, through the calls a screen reader
// makes: AccessibleObjectFromWindow, AccessibleChildren and the IAccessible properties.
#include "win32/toolkit/windowless_accessible.h"

#include <gtest/gtest.h>
#include <oleacc.h>
#include <windows.h>

#include <atomic>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "win32/toolkit/com_ptr.h"
#include "win32_test_support.h"

namespace zevo {
namespace {

constexpr wchar_t kClass[] = L"ZevoWindowlessTestWindow";
constexpr wchar_t kTitle[] = L"绘制窗口";

// A top-level window that draws nothing and describes `items` to whoever asks.
class DrawnWindow {
 public:
  DrawnWindow() {
    WNDCLASSW wc{};
    wc.lpfnWndProc = &DrawnWindow::Proc;
    wc.hInstance = ::GetModuleHandleW(nullptr);
    wc.lpszClassName = kClass;
    ::RegisterClassW(&wc);
    hwnd = ::CreateWindowExW(0, kClass, kTitle, WS_OVERLAPPEDWINDOW | WS_VISIBLE, 200, 150, 400,
                             300, nullptr, nullptr, wc.hInstance, this);
  }
  ~DrawnWindow() {
    if (::IsWindow(hwnd)) ::DestroyWindow(hwnd);
  }
  DrawnWindow(const DrawnWindow&) = delete;
  DrawnWindow& operator=(const DrawnWindow&) = delete;

  RECT ScreenRect(RECT client) const {
    ::MapWindowPoints(hwnd, nullptr, reinterpret_cast<POINT*>(&client), 2);
    return client;
  }

  HWND hwnd = nullptr;
  std::vector<WindowlessItem> items = {
      {11, L"图标一", ROLE_SYSTEM_PUSHBUTTON, {10, 10, 60, 60}, true},
      {12, L"说明文字", ROLE_SYSTEM_STATICTEXT, {10, 62, 110, 80}, true},
      {13, L"隐藏", ROLE_SYSTEM_PUSHBUTTON, {70, 10, 120, 60}, false},
      // Over the first item's lower right corner.
      {14, L"上层", ROLE_SYSTEM_PAGETAB, {40, 40, 90, 90}, true},
  };
  std::atomic<int> reads{0};

 private:
  static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_NCCREATE) {
      ::SetWindowLongPtrW(
          hwnd, GWLP_USERDATA,
          reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams));
    }
    auto* self = reinterpret_cast<DrawnWindow*>(::GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (message == WM_GETOBJECT && self) {
      const auto answer = AnswerGetObject(hwnd, wparam, lparam, [self] {
        ++self->reads;
        return self->items;
      });
      if (answer) return *answer;
    }
    return ::DefWindowProcW(hwnd, message, wparam, lparam);
  }
};

VARIANT Child(long id) {
  VARIANT v;
  ::VariantInit(&v);
  v.vt = VT_I4;
  v.lVal = id;
  return v;
}

struct Described {
  HRESULT hr = E_FAIL;
  std::wstring name;
  LONG role = -1;
  LONG state = -1;
  RECT screen{};
};

Described Describe(IAccessible* acc, long id) {
  Described out;
  BSTR name = nullptr;
  out.hr = acc->get_accName(Child(id), &name);
  if (name) {
    out.name = name;
    ::SysFreeString(name);
  }
  VARIANT role;
  ::VariantInit(&role);
  if (SUCCEEDED(acc->get_accRole(Child(id), &role)) && role.vt == VT_I4) out.role = role.lVal;
  VARIANT state;
  ::VariantInit(&state);
  if (SUCCEEDED(acc->get_accState(Child(id), &state)) && state.vt == VT_I4) {
    out.state = state.lVal;
  }
  long left = 0, top = 0, width = 0, height = 0;
  if (SUCCEEDED(acc->accLocation(&left, &top, &width, &height, Child(id)))) {
    out.screen = {left, top, left + width, top + height};
  }
  return out;
}

std::vector<long> ChildIds(IAccessible* acc) {
  long count = 0;
  EXPECT_EQ(acc->get_accChildCount(&count), S_OK);
  std::vector<VARIANT> children(static_cast<size_t>(count) + 2);
  LONG obtained = 0;
  // Asking for more than there are must hand out just what there is.
  const HRESULT hr = ::AccessibleChildren(acc, 0, count + 2, children.data(), &obtained);
  EXPECT_TRUE(SUCCEEDED(hr)) << std::hex << hr;
  EXPECT_EQ(obtained, count);
  std::vector<long> ids;
  for (LONG i = 0; i < obtained; ++i) {
    EXPECT_EQ(children[i].vt, VT_I4) << "child " << i << " is no simple element";
    ids.push_back(children[i].vt == VT_I4 ? children[i].lVal : -1);
    ::VariantClear(&children[i]);
  }
  return ids;
}

bool operator==(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

class WindowlessAccessible : public ::testing::Test {
 protected:
  void SetUp() override {
    com_ = SUCCEEDED(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    ASSERT_TRUE(::IsWindow(window.hwnd));
    ASSERT_EQ(::AccessibleObjectFromWindow(window.hwnd, OBJID_CLIENT, __uuidof(IAccessible),
                                           acc.put_void()),
              S_OK);
    ASSERT_TRUE(acc);
  }
  void TearDown() override {
    acc.reset();
    if (com_) ::CoUninitialize();
  }

  DrawnWindow window;
  ComPtr<IAccessible> acc;

 private:
  bool com_ = false;
};

TEST_F(WindowlessAccessible, TheClientObjectListsTheItemsInOrderUnderTheWindowObject) {
  EXPECT_EQ(ChildIds(acc.get()), (std::vector<long>{11, 12, 13, 14}));

  const Described self = Describe(acc.get(), CHILDID_SELF);
  EXPECT_EQ(self.hr, S_OK);
  EXPECT_EQ(self.name, kTitle);
  EXPECT_EQ(self.role, ROLE_SYSTEM_CLIENT);
  EXPECT_EQ(self.state & STATE_SYSTEM_INVISIBLE, 0);
  RECT client{};
  ::GetClientRect(window.hwnd, &client);
  EXPECT_TRUE(self.screen == window.ScreenRect(client));

  // The parent is the system's object for the window itself, the one that knows its handle.
  ComPtr<IDispatch> parent;
  ASSERT_EQ(acc->get_accParent(parent.put()), S_OK);
  const auto parent_window = parent.As<IOleWindow>();
  ASSERT_TRUE(parent_window);
  HWND found = nullptr;
  EXPECT_EQ(parent_window->GetWindow(&found), S_OK);
  EXPECT_EQ(found, window.hwnd);
  found = nullptr;
  EXPECT_EQ(::WindowFromAccessibleObject(acc.get(), &found), S_OK);
  EXPECT_EQ(found, window.hwnd);
}

TEST_F(WindowlessAccessible, EachItemTellsItsNameRoleStateAndScreenPlace) {
  for (const WindowlessItem& item : window.items) {
    SCOPED_TRACE(item.id);
    const Described d = Describe(acc.get(), item.id);
    EXPECT_EQ(d.hr, S_OK);
    EXPECT_EQ(d.name, item.name);
    EXPECT_EQ(d.role, item.role);
    EXPECT_EQ(d.state, item.visible ? 0 : STATE_SYSTEM_INVISIBLE);
    EXPECT_TRUE(d.screen == window.ScreenRect(item.client));
  }
}

// The item the window's keys act on: focused while the window has the focus, and the focus of
// the client object; its description is said after its name.
TEST_F(WindowlessAccessible, TheFocusedItemHasTheFocusAndItsDescription) {
  window.items[0].description = L"组：常用，目标：C:\\a.exe";
  window.items[3].focused = true;
  ::SetFocus(window.hwnd);
  ASSERT_EQ(::GetFocus(), window.hwnd);

  EXPECT_EQ(Describe(acc.get(), 14).state, STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_FOCUSED);
  EXPECT_EQ(Describe(acc.get(), 11).state, 0);
  VARIANT focus;
  ::VariantInit(&focus);
  ASSERT_EQ(acc->get_accFocus(&focus), S_OK);
  EXPECT_EQ(focus.vt, VT_I4);
  EXPECT_EQ(focus.lVal, 14);

  BSTR text = nullptr;
  ASSERT_EQ(acc->get_accDescription(Child(11), &text), S_OK);
  EXPECT_EQ(std::wstring(text ? text : L""), L"组：常用，目标：C:\\a.exe");
  ::SysFreeString(text);
  text = nullptr;
  EXPECT_EQ(acc->get_accDescription(Child(12), &text), S_FALSE);
  EXPECT_EQ(text, nullptr);

  // Without the window's focus the item is only focusable, and the client has no focus.
  ::SetFocus(nullptr);
  EXPECT_EQ(Describe(acc.get(), 14).state, STATE_SYSTEM_FOCUSABLE);
  ::VariantInit(&focus);
  EXPECT_EQ(acc->get_accFocus(&focus), S_FALSE);
}

TEST_F(WindowlessAccessible, UnknownChildIdsAreRejected) {
  VARIANT text;
  ::VariantInit(&text);
  text.vt = VT_BSTR;
  text.bstrVal = nullptr;
  for (const VARIANT& child : {Child(99), Child(-1), text}) {
    SCOPED_TRACE(child.vt == VT_I4 ? child.lVal : -1000);
    BSTR name = nullptr;
    EXPECT_EQ(acc->get_accName(child, &name), E_INVALIDARG);
    EXPECT_EQ(name, nullptr);
    VARIANT out;
    ::VariantInit(&out);
    EXPECT_EQ(acc->get_accRole(child, &out), E_INVALIDARG);
    EXPECT_EQ(acc->get_accState(child, &out), E_INVALIDARG);
    long l = 0, t = 0, w = 0, h = 0;
    EXPECT_EQ(acc->accLocation(&l, &t, &w, &h, child), E_INVALIDARG);
  }
  // An item is a simple element, not an object of its own.
  ComPtr<IDispatch> child;
  EXPECT_EQ(acc->get_accChild(Child(11), child.put()), S_FALSE);
  EXPECT_FALSE(child);
}

TEST_F(WindowlessAccessible, HitTestingFindsTheVisibleItemDrawnOnTop) {
  struct Case {
    const char* what;
    POINT client;
    long expected;
  };
  const Case cases[] = {
      {"inside the first item only", {20, 20}, 11},
      {"where a later item covers the first", {50, 50}, 14},
      {"on the last pixel of the text", {109, 79}, 12},
      {"just past the text's right edge", {110, 70}, CHILDID_SELF},
      {"on the hidden item", {100, 20}, CHILDID_SELF},
      {"on blank client area", {300, 200}, CHILDID_SELF},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    POINT screen = c.client;
    ::ClientToScreen(window.hwnd, &screen);
    VARIANT hit;
    ::VariantInit(&hit);
    EXPECT_EQ(acc->accHitTest(screen.x, screen.y, &hit), S_OK);
    EXPECT_EQ(hit.vt, VT_I4);
    EXPECT_EQ(hit.lVal, c.expected);
  }
  // Outside the client area (here on the caption) the object has nothing to say.
  RECT frame{};
  ::GetWindowRect(window.hwnd, &frame);
  VARIANT hit;
  ::VariantInit(&hit);
  EXPECT_EQ(acc->accHitTest(frame.left + 40, frame.top + 5, &hit), S_FALSE);
  EXPECT_EQ(hit.vt, VT_EMPTY);
}

TEST_F(WindowlessAccessible, NavigationWalksTheItemsInOrder) {
  struct Case {
    long direction;
    long start;
    HRESULT hr;
    std::optional<long> end;
  };
  const Case cases[] = {
      {NAVDIR_FIRSTCHILD, CHILDID_SELF, S_OK, 11},
      {NAVDIR_LASTCHILD, CHILDID_SELF, S_OK, 14},
      {NAVDIR_NEXT, 11, S_OK, 12},
      {NAVDIR_NEXT, 13, S_OK, 14},
      {NAVDIR_NEXT, 14, S_FALSE, std::nullopt},
      {NAVDIR_PREVIOUS, 12, S_OK, 11},
      {NAVDIR_PREVIOUS, 11, S_FALSE, std::nullopt},
      {NAVDIR_NEXT, CHILDID_SELF, S_FALSE, std::nullopt},
      {NAVDIR_FIRSTCHILD, 12, E_INVALIDARG, std::nullopt},
      {NAVDIR_NEXT, 99, E_INVALIDARG, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "direction " << c.direction << " from " << c.start);
    VARIANT end;
    ::VariantInit(&end);
    EXPECT_EQ(acc->accNavigate(c.direction, Child(c.start), &end), c.hr);
    if (c.end) {
      EXPECT_EQ(end.vt, VT_I4);
      EXPECT_EQ(end.lVal, *c.end);
    } else {
      EXPECT_EQ(end.vt, VT_EMPTY);
    }
  }
  window.items.clear();
  VARIANT end;
  ::VariantInit(&end);
  EXPECT_EQ(acc->accNavigate(NAVDIR_FIRSTCHILD, Child(CHILDID_SELF), &end), S_FALSE);
  EXPECT_EQ(end.vt, VT_EMPTY);
}

TEST_F(WindowlessAccessible, TheEnumeratorHandsOutChunksAndItsCloneGoesOnFromTheSamePlace) {
  const auto children = acc.As<IEnumVARIANT>();
  ASSERT_TRUE(children);
  VARIANT got[4];
  ULONG fetched = 0;
  ASSERT_EQ(children->Next(3, got, &fetched), S_OK);
  ASSERT_EQ(fetched, 3u);
  EXPECT_EQ(got[2].lVal, 13);

  ComPtr<IEnumVARIANT> clone;
  ASSERT_EQ(children->Clone(clone.put()), S_OK);
  EXPECT_EQ(children->Next(3, got, &fetched), S_FALSE);
  ASSERT_EQ(fetched, 1u);
  EXPECT_EQ(got[0].lVal, 14);
  EXPECT_EQ(clone->Next(1, got, nullptr), S_OK);
  EXPECT_EQ(got[0].lVal, 14);

  ASSERT_EQ(children->Reset(), S_OK);
  EXPECT_EQ(children->Skip(3), S_OK);
  EXPECT_EQ(children->Skip(2), S_FALSE);
  EXPECT_EQ(children->Next(1, got, &fetched), S_FALSE);
  EXPECT_EQ(fetched, 0u);
}

TEST_F(WindowlessAccessible, TheItemsAreReadAgainForEveryQuestion) {
  window.items[0].name = L"改名";
  window.items.erase(window.items.begin() + 1);
  EXPECT_EQ(ChildIds(acc.get()), (std::vector<long>{11, 13, 14}));
  EXPECT_EQ(Describe(acc.get(), 11).name, L"改名");
  EXPECT_EQ(Describe(acc.get(), 12).hr, E_INVALIDARG);

  // Drawn on a hidden window, every item is hidden.
  ::ShowWindow(window.hwnd, SW_HIDE);
  EXPECT_EQ(Describe(acc.get(), 11).state, STATE_SYSTEM_INVISIBLE);
  EXPECT_NE(Describe(acc.get(), CHILDID_SELF).state & STATE_SYSTEM_INVISIBLE, 0);
}

TEST_F(WindowlessAccessible, AWindowThatIsGoneIsNeverAskedAgain) {
  const auto children = acc.As<IEnumVARIANT>();
  ASSERT_TRUE(children);
  ASSERT_TRUE(::DestroyWindow(window.hwnd));
  const int reads = window.reads;

  long count = -1;
  EXPECT_EQ(acc->get_accChildCount(&count), RPC_E_DISCONNECTED);
  EXPECT_EQ(Describe(acc.get(), 11).hr, RPC_E_DISCONNECTED);
  VARIANT hit;
  ::VariantInit(&hit);
  EXPECT_EQ(acc->accHitTest(300, 300, &hit), RPC_E_DISCONNECTED);
  VARIANT got;
  EXPECT_EQ(children->Next(1, &got, nullptr), RPC_E_DISCONNECTED);
  EXPECT_EQ(window.reads, reads);

  // A new window in the same place answers with its own object, not with the old one's.
  DrawnWindow next;
  ComPtr<IAccessible> fresh;
  ASSERT_EQ(::AccessibleObjectFromWindow(next.hwnd, OBJID_CLIENT, __uuidof(IAccessible),
                                         fresh.put_void()),
            S_OK);
  EXPECT_EQ(fresh->get_accChildCount(&count), S_OK);
  EXPECT_EQ(acc->get_accChildCount(&count), RPC_E_DISCONNECTED);
}

TEST_F(WindowlessAccessible, OnlyTheClientObjectIsAnswered) {
  const auto no_items = [] { return std::vector<WindowlessItem>{}; };
  for (const LONG id : {OBJID_WINDOW, OBJID_VSCROLL, OBJID_CARET, OBJID_NATIVEOM, -25L, 1L}) {
    SCOPED_TRACE(id);
    EXPECT_FALSE(AnswerGetObject(window.hwnd, 0, id, no_items));
  }
  // The id may come sign-extended or not in a 64-bit LPARAM.
  for (const LPARAM lparam :
       {static_cast<LPARAM>(OBJID_CLIENT), static_cast<LPARAM>(static_cast<DWORD>(OBJID_CLIENT))}) {
    const auto answer = AnswerGetObject(window.hwnd, 0, lparam, no_items);
    ASSERT_TRUE(answer);
    ComPtr<IAccessible> taken;
    ASSERT_EQ(::ObjectFromLresult(*answer, __uuidof(IAccessible), 0, taken.put_void()), S_OK);
    long count = -1;
    EXPECT_EQ(taken->get_accChildCount(&count), S_OK);
    EXPECT_EQ(count, 0);
  }
}

// A client of another apartment reaches the object through COM's marshalling and the window
// thread's messages, as a screen reader in another process does.
TEST_F(WindowlessAccessible, AClientOnAnotherThreadIsAnsweredOnTheWindowsThread) {
  std::atomic<bool> done{false};
  HRESULT hr = E_FAIL;
  long count = -1;
  std::wstring name;
  LONG state = -1;
  const HWND hwnd = window.hwnd;
  std::thread client([&] {
    const HRESULT com = ::CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    {
      ComPtr<IAccessible> remote;
      hr = ::AccessibleObjectFromWindow(hwnd, OBJID_CLIENT, __uuidof(IAccessible),
                                        remote.put_void());
      if (remote) {
        remote->get_accChildCount(&count);
        const Described d = Describe(remote.get(), 12);
        name = d.name;
        state = Describe(remote.get(), 13).state;
      }
    }
    if (SUCCEEDED(com)) ::CoUninitialize();
    done = true;
  });
  EXPECT_TRUE(testing::PumpUntil([&] { return done.load(); }, 10000));
  // The client cannot end while its call waits for this thread's messages.
  while (!done) testing::PumpUntil([&] { return done.load(); }, 1000);
  client.join();
  EXPECT_EQ(hr, S_OK);
  EXPECT_EQ(count, 4);
  EXPECT_EQ(name, L"说明文字");
  EXPECT_EQ(state, STATE_SYSTEM_INVISIBLE);
}

}  // namespace
}  // namespace zevo
