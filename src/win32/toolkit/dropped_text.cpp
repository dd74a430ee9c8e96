#include "win32/toolkit/dropped_text.h"

#include <commctrl.h>

#include <string_view>

#include "win32/toolkit/wide.h"

namespace zevo {
namespace {

constexpr UINT_PTR kTextDropId = 0x5A44;

FORMATETC TextFormat() { return {CF_UNICODETEXT, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL}; }

// One line: each run of line breaks becomes one blank.
std::wstring OneLine(std::wstring_view text) {
  std::wstring line;
  line.reserve(text.size());
  bool in_break = false;
  for (const wchar_t c : text) {
    const bool is_break = c == L'\r' || c == L'\n';
    if (is_break && !in_break) line.push_back(L' ');
    if (!is_break) line.push_back(c);
    in_break = is_break;
  }
  return line;
}

class TextDropTarget final : public IDropTarget {
 public:
  explicit TextDropTarget(HWND box) : box_(box) {}

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override {
    if (!object) return E_POINTER;
    if (riid == IID_IUnknown || riid == IID_IDropTarget) {
      *object = static_cast<IDropTarget*>(this);
      AddRef();
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override {
    return static_cast<ULONG>(::InterlockedIncrement(&references_));
  }
  // OLE holds the target from its registration to its revocation.
  ULONG STDMETHODCALLTYPE Release() override {
    const LONG left = ::InterlockedDecrement(&references_);
    if (left == 0) delete this;
    return static_cast<ULONG>(left);
  }

  HRESULT STDMETHODCALLTYPE DragEnter(IDataObject* data, DWORD, POINTL, DWORD* effect) override {
    FORMATETC text = TextFormat();
    acceptable_ = data && data->QueryGetData(&text) == S_OK;
    *effect = Effect(*effect);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE DragOver(DWORD, POINTL, DWORD* effect) override {
    *effect = Effect(*effect);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE DragLeave() override {
    acceptable_ = false;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Drop(IDataObject* data, DWORD, POINTL, DWORD* effect) override {
    const DWORD allowed = *effect;
    *effect = DROPEFFECT_NONE;
    acceptable_ = false;
    if (!data || !Takes()) return S_OK;
    try {
      const auto text = DroppedText(data);
      if (!text) return S_OK;
      const std::wstring line = OneLine(Wide(*text));
      ::SetFocus(box_);
      ::SendMessageW(box_, EM_SETSEL, 0, -1);
      ::SendMessageW(box_, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(line.c_str()));
      *effect = Chosen(allowed);
    } catch (...) {
      // A drop must never take the drag source down with us.
    }
    return S_OK;
  }

 private:
  bool Takes() const {
    return ::IsWindowEnabled(box_) && (::GetWindowLongPtrW(box_, GWL_STYLE) & ES_READONLY) == 0;
  }
  // A copy where the source allows it: a drop on a box never takes the text away from its source
  // unless the source offers nothing else.
  static DWORD Chosen(DWORD allowed) {
    if (allowed & DROPEFFECT_COPY) return DROPEFFECT_COPY;
    if (allowed & DROPEFFECT_MOVE) return DROPEFFECT_MOVE;
    return DROPEFFECT_NONE;
  }
  DWORD Effect(DWORD allowed) const {
    return acceptable_ && Takes() ? Chosen(allowed) : DROPEFFECT_NONE;
  }

  HWND box_;
  LONG references_ = 1;
  bool acceptable_ = false;
};

LRESULT CALLBACK TextDropProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR id,
                              DWORD_PTR) noexcept {
  if (message == WM_DESTROY) ::RevokeDragDrop(hwnd);
  if (message == WM_NCDESTROY) ::RemoveWindowSubclass(hwnd, &TextDropProc, id);
  return ::DefSubclassProc(hwnd, message, wparam, lparam);
}

}  // namespace

std::optional<std::string> DroppedText(IDataObject* data) {
  FORMATETC format = TextFormat();
  STGMEDIUM medium{};
  if (FAILED(data->GetData(&format, &medium))) return std::nullopt;
  std::optional<std::string> text;
  if (const auto* chars = static_cast<const wchar_t*>(::GlobalLock(medium.hGlobal))) {
    const SIZE_T bytes = ::GlobalSize(medium.hGlobal);
    std::wstring_view view(chars, bytes / sizeof(wchar_t));
    view = view.substr(0, view.find(L'\0'));
    text = Narrow(view);
    ::GlobalUnlock(medium.hGlobal);
  }
  ::ReleaseStgMedium(&medium);
  return text;
}

bool AcceptDroppedText(HWND box) {
  if (!box || !::IsWindow(box)) return false;
  auto* target = new TextDropTarget(box);
  const HRESULT registered = ::RegisterDragDrop(box, target);
  target->Release();  // OLE's own reference keeps it while registered
  if (FAILED(registered)) return false;
  ::SetWindowSubclass(box, &TextDropProc, kTextDropId, 0);
  return true;
}

}  // namespace zevo
