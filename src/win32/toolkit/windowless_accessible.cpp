#include "win32/toolkit/windowless_accessible.h"

#include <oleacc.h>

#include <atomic>
#include <new>
#include <utility>

#include "win32/toolkit/system_library.h"

namespace zevo {
namespace {

// oleacc.dll is looked up when a client first asks: linked at load time it would be loaded (with
// oleaut32.dll) at every start of the program, for a service only assistive technology and UI
// tools use. oleacc.dll needs oleaut32.dll itself, so the string allocator comes from there too.
struct AccessibilityRuntime {
  decltype(&::LresultFromObject) lresult_from_object = nullptr;
  decltype(&::CreateStdAccessibleObject) create_std_object = nullptr;
  decltype(&::SysAllocStringLen) alloc_string = nullptr;
};

// Null when the system cannot serve accessibility clients. The libraries stay loaded for the
// life of the process: objects handed out may be held by clients until the very end.
const AccessibilityRuntime* Runtime() {
  static const AccessibilityRuntime runtime = [] {
    AccessibilityRuntime r;
    const HMODULE oleacc = LoadSystemLibrary(L"oleacc.dll");
    const HMODULE oleaut = LoadSystemLibrary(L"oleaut32.dll");
    r.lresult_from_object =
        LookupFunction<decltype(&::LresultFromObject)>(oleacc, "LresultFromObject");
    r.create_std_object =
        LookupFunction<decltype(&::CreateStdAccessibleObject)>(oleacc, "CreateStdAccessibleObject");
    r.alloc_string = LookupFunction<decltype(&::SysAllocStringLen)>(oleaut, "SysAllocStringLen");
    return r;
  }();
  const bool complete =
      runtime.lresult_from_object && runtime.create_std_object && runtime.alloc_string;
  return complete ? &runtime : nullptr;
}

// Each window that handed out objects carries a number of its own under this property. An object
// answers only while its window carries its number: once the window is gone, and even when a new
// window gets the same handle, the object stops calling back into code that may be gone too.
ATOM TokenAtom() {
  static const ATOM atom = ::GlobalAddAtomW(L"ZevoWindowlessAccessible");
  return atom;
}

HANDLE TokenOf(HWND window) {
  static std::atomic<UINT_PTR> last_token{0};
  const ATOM atom = TokenAtom();
  if (!atom) return nullptr;
  HANDLE token = ::GetPropW(window, MAKEINTATOM(atom));
  if (!token) {
    token = reinterpret_cast<HANDLE>(++last_token);
    if (!::SetPropW(window, MAKEINTATOM(atom), token)) return nullptr;
  }
  return token;
}

VARIANT I4(LONG value) {
  VARIANT v;
  v.vt = VT_I4;
  v.lVal = value;
  return v;
}

VARIANT Empty() {
  VARIANT v;
  v.vt = VT_EMPTY;
  return v;
}

RECT ToScreen(HWND window, RECT rect) {
  // MapWindowPoints, not ClientToScreen: it also turns a mirrored (right-to-left) window's
  // rectangle the right way round.
  ::MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

// The client object of one window. Calls arrive on the window's thread: directly from a client
// of the same thread, through the apartment's messages from anywhere else.
class WindowlessObject final : public IAccessible, public IEnumVARIANT {
 public:
  WindowlessObject(HWND window, HANDLE token, WindowlessItems items,
                   const AccessibilityRuntime& runtime, size_t position = 0) noexcept
      : window_(window),
        token_(token),
        items_(std::move(items)),
        runtime_(runtime),
        position_(position) {}

  // IUnknown. IAccessible is the object's identity.
  STDMETHODIMP QueryInterface(REFIID iid, void** out) override {
    if (!out) return E_POINTER;
    if (iid == __uuidof(IUnknown) || iid == __uuidof(IDispatch) || iid == __uuidof(IAccessible)) {
      *out = static_cast<IAccessible*>(this);
    } else if (iid == __uuidof(IEnumVARIANT)) {
      *out = static_cast<IEnumVARIANT*>(this);
    } else {
      *out = nullptr;
      return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
  }
  STDMETHODIMP_(ULONG) AddRef() override { return ++references_; }
  STDMETHODIMP_(ULONG) Release() override {
    const ULONG left = --references_;
    if (left == 0) delete this;
    return left;
  }

  // IDispatch: clients of IAccessible call it through its vtable.
  STDMETHODIMP GetTypeInfoCount(UINT* count) override {
    if (!count) return E_POINTER;
    *count = 0;
    return S_OK;
  }
  STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo** info) override {
    if (info) *info = nullptr;
    return E_NOTIMPL;
  }
  STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
  STDMETHODIMP Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                      UINT*) override {
    return E_NOTIMPL;
  }

  // IAccessible.
  STDMETHODIMP get_accParent(IDispatch** parent) override {
    if (!parent) return E_POINTER;
    *parent = nullptr;
    if (const HRESULT hr = Reachable(); FAILED(hr)) return hr;
    return runtime_.create_std_object(window_, OBJID_WINDOW, __uuidof(IDispatch),
                                      reinterpret_cast<void**>(parent));
  }
  STDMETHODIMP get_accChildCount(long* count) override {
    if (!count) return E_POINTER;
    *count = 0;
    std::vector<WindowlessItem> items;
    if (const HRESULT hr = Read(items); FAILED(hr)) return hr;
    *count = static_cast<long>(items.size());
    return S_OK;
  }
  STDMETHODIMP get_accChild(VARIANT child, IDispatch** out) override {
    if (!out) return E_POINTER;
    *out = nullptr;
    Target target;
    if (const HRESULT hr = Resolve(child, target); FAILED(hr)) return hr;
    // The items are simple elements, answered by this object; the object itself is no child.
    return target.item ? S_FALSE : E_INVALIDARG;
  }
  STDMETHODIMP get_accName(VARIANT child, BSTR* name) override {
    if (!name) return E_POINTER;
    *name = nullptr;
    Target target;
    if (const HRESULT hr = Resolve(child, target); FAILED(hr)) return hr;
    std::wstring text;
    if (target.item) {
      text = target.item->name;
    } else {
      text.resize(static_cast<size_t>(::GetWindowTextLengthW(window_)) + 1);
      text.resize(static_cast<size_t>(
          ::GetWindowTextW(window_, text.data(), static_cast<int>(text.size()))));
    }
    return String(text, name);
  }
  STDMETHODIMP get_accValue(VARIANT child, BSTR* value) override { return NoText(child, value); }
  STDMETHODIMP get_accDescription(VARIANT child, BSTR* text) override {
    if (!text) return E_POINTER;
    *text = nullptr;
    Target target;
    if (const HRESULT hr = Resolve(child, target); FAILED(hr)) return hr;
    return target.item ? String(target.item->description, text) : S_FALSE;
  }
  STDMETHODIMP get_accRole(VARIANT child, VARIANT* role) override {
    if (!role) return E_POINTER;
    *role = Empty();
    Target target;
    if (const HRESULT hr = Resolve(child, target); FAILED(hr)) return hr;
    *role = I4(target.item ? target.item->role : ROLE_SYSTEM_CLIENT);
    return S_OK;
  }
  STDMETHODIMP get_accState(VARIANT child, VARIANT* state) override {
    if (!state) return E_POINTER;
    *state = Empty();
    Target target;
    if (const HRESULT hr = Resolve(child, target); FAILED(hr)) return hr;
    // Drawn parts of a hidden window are hidden too, as child windows would be.
    const bool shown = ::IsWindowVisible(window_) && (!target.item || target.item->visible);
    LONG bits = shown ? 0 : STATE_SYSTEM_INVISIBLE;
    // The window holds the keyboard focus for the item its keys act on, as a list view holds
    // it for its focused row.
    if (!target.item || target.item->focused) {
      bits |= STATE_SYSTEM_FOCUSABLE;
      if (::GetFocus() == window_) bits |= STATE_SYSTEM_FOCUSED;
    }
    *state = I4(bits);
    return S_OK;
  }
  STDMETHODIMP get_accHelp(VARIANT child, BSTR* help) override { return NoText(child, help); }
  STDMETHODIMP get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override {
    if (!file || !topic) return E_POINTER;
    *file = nullptr;
    *topic = 0;
    Target target;
    if (const HRESULT hr = Resolve(child, target); FAILED(hr)) return hr;
    return S_FALSE;
  }
  STDMETHODIMP get_accKeyboardShortcut(VARIANT child, BSTR* keys) override {
    return NoText(child, keys);
  }
  STDMETHODIMP get_accFocus(VARIANT* focus) override {
    if (!focus) return E_POINTER;
    *focus = Empty();
    if (const HRESULT hr = Reachable(); FAILED(hr)) return hr;
    if (::GetFocus() != window_) return S_FALSE;
    std::vector<WindowlessItem> items;
    if (const HRESULT hr = Read(items); FAILED(hr)) return hr;
    long id = CHILDID_SELF;
    for (const WindowlessItem& item : items) {
      if (item.focused) id = item.id;
    }
    *focus = I4(id);
    return S_OK;
  }
  STDMETHODIMP get_accSelection(VARIANT* selection) override {
    if (!selection) return E_POINTER;
    *selection = Empty();
    if (const HRESULT hr = Reachable(); FAILED(hr)) return hr;
    return S_FALSE;
  }
  STDMETHODIMP get_accDefaultAction(VARIANT child, BSTR* action) override {
    return NoText(child, action);
  }
  STDMETHODIMP accSelect(long, VARIANT child) override { return Unsupported(child); }
  STDMETHODIMP accLocation(long* left, long* top, long* width, long* height,
                           VARIANT child) override {
    if (!left || !top || !width || !height) return E_POINTER;
    *left = *top = *width = *height = 0;
    Target target;
    if (const HRESULT hr = Resolve(child, target); FAILED(hr)) return hr;
    RECT area{};
    if (target.item) {
      area = target.item->client;
    } else {
      ::GetClientRect(window_, &area);
    }
    area = ToScreen(window_, area);
    *left = area.left;
    *top = area.top;
    *width = area.right - area.left;
    *height = area.bottom - area.top;
    return S_OK;
  }
  STDMETHODIMP accNavigate(long direction, VARIANT start, VARIANT* end) override {
    if (!end) return E_POINTER;
    *end = Empty();
    Target target;
    if (const HRESULT hr = Resolve(start, target); FAILED(hr)) return hr;
    const auto& items = target.items;
    switch (direction) {
      case NAVDIR_FIRSTCHILD:
      case NAVDIR_LASTCHILD:
        if (target.item) return E_INVALIDARG;
        if (items.empty()) return S_FALSE;
        *end = I4(direction == NAVDIR_FIRSTCHILD ? items.front().id : items.back().id);
        return S_OK;
      case NAVDIR_NEXT:
      case NAVDIR_PREVIOUS: {
        // The window's own neighbours are its parent's to tell.
        if (!target.item) return S_FALSE;
        const size_t at = target.index;
        if (direction == NAVDIR_NEXT ? at + 1 >= items.size() : at == 0) return S_FALSE;
        *end = I4(items[direction == NAVDIR_NEXT ? at + 1 : at - 1].id);
        return S_OK;
      }
      case NAVDIR_UP:
      case NAVDIR_DOWN:
      case NAVDIR_LEFT:
      case NAVDIR_RIGHT:
        return DISP_E_MEMBERNOTFOUND;
      default:
        return E_INVALIDARG;
    }
  }
  STDMETHODIMP accHitTest(long x, long y, VARIANT* child) override {
    if (!child) return E_POINTER;
    *child = Empty();
    std::vector<WindowlessItem> items;
    if (const HRESULT hr = Read(items); FAILED(hr)) return hr;
    RECT client{};
    ::GetClientRect(window_, &client);
    client = ToScreen(window_, client);
    const POINT point{x, y};
    if (!::PtInRect(&client, point)) return S_FALSE;
    // The last item over the point is the one drawn on top.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
      const RECT area = ToScreen(window_, it->client);
      if (it->visible && ::PtInRect(&area, point)) {
        *child = I4(it->id);
        return S_OK;
      }
    }
    *child = I4(CHILDID_SELF);
    return S_OK;
  }
  STDMETHODIMP accDoDefaultAction(VARIANT child) override { return Unsupported(child); }
  STDMETHODIMP put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
  STDMETHODIMP put_accValue(VARIANT child, BSTR) override { return Unsupported(child); }

  // IEnumVARIANT: the children's ids, in the items' order.
  STDMETHODIMP Next(ULONG count, VARIANT* out, ULONG* fetched) override {
    if (fetched) *fetched = 0;
    if (!out || (count > 1 && !fetched)) return E_INVALIDARG;
    std::vector<WindowlessItem> items;
    if (const HRESULT hr = Read(items); FAILED(hr)) return hr;
    ULONG taken = 0;
    for (; taken < count && position_ < items.size(); ++taken, ++position_) {
      out[taken] = I4(items[position_].id);
    }
    if (fetched) *fetched = taken;
    return taken == count ? S_OK : S_FALSE;
  }
  STDMETHODIMP Skip(ULONG count) override {
    std::vector<WindowlessItem> items;
    if (const HRESULT hr = Read(items); FAILED(hr)) return hr;
    const size_t left = position_ < items.size() ? items.size() - position_ : 0;
    position_ += count < left ? count : left;
    return count <= left ? S_OK : S_FALSE;
  }
  STDMETHODIMP Reset() override {
    position_ = 0;
    return S_OK;
  }
  STDMETHODIMP Clone(IEnumVARIANT** copy) override {
    if (!copy) return E_POINTER;
    *copy = nullptr;
    if (const HRESULT hr = Reachable(); FAILED(hr)) return hr;
    auto* twin = new (std::nothrow) WindowlessObject(window_, token_, items_, runtime_, position_);
    if (!twin) return E_OUTOFMEMORY;
    *copy = static_cast<IEnumVARIANT*>(twin);
    return S_OK;
  }

 private:
  ~WindowlessObject() = default;

  // What a child id names, read now: the window itself (no item) or one of the items.
  struct Target {
    std::vector<WindowlessItem> items;
    const WindowlessItem* item = nullptr;
    size_t index = 0;
  };

  HRESULT Reachable() const {
    const ATOM atom = TokenAtom();
    if (!::IsWindow(window_) || (token_ && ::GetPropW(window_, MAKEINTATOM(atom)) != token_)) {
      return RPC_E_DISCONNECTED;
    }
    // The items belong to the window's thread; with the window's thread in a single-threaded
    // apartment no other thread gets here.
    if (::GetWindowThreadProcessId(window_, nullptr) != ::GetCurrentThreadId()) {
      return RPC_E_WRONG_THREAD;
    }
    return S_OK;
  }

  HRESULT Read(std::vector<WindowlessItem>& items) const noexcept {
    if (const HRESULT hr = Reachable(); FAILED(hr)) return hr;
    try {
      if (items_) items = items_();
    } catch (const std::bad_alloc&) {
      return E_OUTOFMEMORY;
    } catch (...) {
      return E_FAIL;
    }
    return S_OK;
  }

  HRESULT Resolve(const VARIANT& child, Target& target) const noexcept {
    if (const HRESULT hr = Read(target.items); FAILED(hr)) return hr;
    if (child.vt != VT_I4) return E_INVALIDARG;
    if (child.lVal == CHILDID_SELF) return S_OK;
    for (size_t i = 0; i < target.items.size(); ++i) {
      if (target.items[i].id == child.lVal) {
        target.item = &target.items[i];
        target.index = i;
        return S_OK;
      }
    }
    return E_INVALIDARG;
  }

  HRESULT String(const std::wstring& text, BSTR* out) const {
    if (text.empty()) return S_FALSE;
    *out = runtime_.alloc_string(text.data(), static_cast<UINT>(text.size()));
    return *out ? S_OK : E_OUTOFMEMORY;
  }

  // A text property the window and its items do not have.
  HRESULT NoText(const VARIANT& child, BSTR* out) const {
    if (!out) return E_POINTER;
    *out = nullptr;
    Target target;
    if (const HRESULT hr = Resolve(child, target); FAILED(hr)) return hr;
    return S_FALSE;
  }

  HRESULT Unsupported(const VARIANT& child) const {
    Target target;
    if (const HRESULT hr = Resolve(child, target); FAILED(hr)) return hr;
    return DISP_E_MEMBERNOTFOUND;
  }

  std::atomic<ULONG> references_{1};
  const HWND window_;
  const HANDLE token_;
  const WindowlessItems items_;
  const AccessibilityRuntime& runtime_;
  size_t position_;
};

}  // namespace

std::optional<LRESULT> AnswerGetObject(HWND window, WPARAM wparam, LPARAM lparam,
                                       WindowlessItems items) {
  // The object id travels in the low 32 bits; 64-bit senders may or may not sign-extend it.
  if (static_cast<LONG>(static_cast<DWORD>(lparam)) != OBJID_CLIENT) return std::nullopt;
  const AccessibilityRuntime* runtime = Runtime();
  if (!runtime || !::IsWindow(window)) return std::nullopt;
  auto* object =
      new (std::nothrow) WindowlessObject(window, TokenOf(window), std::move(items), *runtime);
  if (!object) return std::nullopt;
  // The client's reference is taken by the marshalled form; ours ends here.
  const LRESULT result = runtime->lresult_from_object(__uuidof(IAccessible), wparam,
                                                      static_cast<IAccessible*>(object));
  object->Release();
  // A failure comes back as a negative HRESULT: the window then answers as any other would.
  if (result <= 0) return std::nullopt;
  return result;
}

}  // namespace zevo
