#include "win32/launcher/launcher_drop.h"

#include <shellapi.h>

#include "win32/toolkit/wide.h"

namespace zevo {

std::vector<std::string> FilesOfDrop(HDROP drop, bool first_only) {
  std::vector<std::string> files;
  const UINT count = ::DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
  for (UINT i = 0; i < count && !(first_only && i > 0); ++i) {
    const UINT length = ::DragQueryFileW(drop, i, nullptr, 0);
    std::wstring name(length + 1, L'\0');
    const UINT got = ::DragQueryFileW(drop, i, name.data(), length + 1);
    name.resize(got);
    files.push_back(Narrow(name));
  }
  return files;
}

DropHook::~DropHook() {
  if (window_ && ::IsWindow(window_)) Stop_SubClass(window_);
}

void DropHook::Start_SubClass(HWND window) {
  window_ = window;
  ::DragAcceptFiles(window, TRUE);
}

void DropHook::Stop_SubClass(HWND window) {
  ::DragAcceptFiles(window, FALSE);
  window_ = nullptr;
}

std::optional<LRESULT> DropHook::OnMessage(UINT message, WPARAM wparam, LPARAM) {
  if (message != WM_DROPFILES || !window_) return std::nullopt;
  auto drop = reinterpret_cast<HDROP>(wparam);
  POINT at{};
  ::DragQueryPoint(drop, &at);
  const auto files = FilesOfDrop(drop, /*first_only=*/true);
  ::DragFinish(drop);
  if (DropPoint) DropPoint(at);
  if (!files.empty() && GetFileName) GetFileName(files.front());
  return 0;
}

std::vector<std::string> DroppedFiles(IDataObject* data) {
  FORMATETC format{CF_HDROP, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
  STGMEDIUM medium{};
  if (FAILED(data->GetData(&format, &medium))) return {};
  std::vector<std::string> files;
  if (auto drop = static_cast<HDROP>(::GlobalLock(medium.hGlobal))) {
    files = FilesOfDrop(drop, false);
    ::GlobalUnlock(medium.hGlobal);
  }
  ::ReleaseStgMedium(&medium);
  return files;
}

HRESULT LauncherDropTarget::QueryInterface(REFIID riid, void** object) {
  if (!object) return E_POINTER;
  if (riid == IID_IUnknown || riid == IID_IDropTarget) {
    *object = static_cast<IDropTarget*>(this);
    AddRef();
    return S_OK;
  }
  *object = nullptr;
  return E_NOINTERFACE;
}

ULONG LauncherDropTarget::AddRef() {
  return static_cast<ULONG>(::InterlockedIncrement(&references_));
}

ULONG LauncherDropTarget::Release() {
  // The part owns the object; the count only keeps OLE's bookkeeping honest.
  return static_cast<ULONG>(::InterlockedDecrement(&references_));
}

void LauncherDropTarget::Track(POINTL at) {
  POINT client{at.x, at.y};
  ::ScreenToClient(window_, &client);
  if (OnOver) OnOver(client);
}

HRESULT LauncherDropTarget::DragEnter(IDataObject* data, DWORD, POINTL at, DWORD* effect) {
  FORMATETC text{CF_UNICODETEXT, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
  FORMATETC files{CF_HDROP, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
  acceptable_ = data && (data->QueryGetData(&text) == S_OK || data->QueryGetData(&files) == S_OK);
  if (OnEnter) OnEnter();
  if (acceptable_) Track(at);
  *effect = acceptable_ ? DROPEFFECT_COPY : DROPEFFECT_NONE;
  return S_OK;
}

HRESULT LauncherDropTarget::DragOver(DWORD, POINTL at, DWORD* effect) {
  if (acceptable_) Track(at);
  *effect = acceptable_ ? DROPEFFECT_COPY : DROPEFFECT_NONE;
  return S_OK;
}

HRESULT LauncherDropTarget::DragLeave() {
  acceptable_ = false;
  return S_OK;
}

HRESULT LauncherDropTarget::Drop(IDataObject* data, DWORD, POINTL at, DWORD* effect) {
  *effect = DROPEFFECT_NONE;
  if (!data) return S_OK;
  try {
    Track(at);
    if (auto text = DroppedText(data)) {
      if (OnText && !text->empty()) OnText(*text);
      *effect = DROPEFFECT_COPY;
      return S_OK;
    }
    const auto files = DroppedFiles(data);
    if (!files.empty() && OnFiles) {
      OnFiles(files);
      *effect = DROPEFFECT_COPY;
    }
  } catch (...) {
    // A drop must never take the drag source down with us.
  }
  return S_OK;
}

}  // namespace zevo
