#pragma once
// Files and text dropped on the main window.
//
// DropHook is the window's file-drop hook: while started, the window accepts dropped files and
// a WM_DROPFILES reports its first file, trimmed of surrounding spaces, through GetFileName.
// The main window's parts see its messages in order, so the hook sits in that chain instead of
// replacing the window procedure.
//
// LauncherDropTarget is the window's OLE drag-and-drop interface: text becomes a web address,
// a file list is added file by file.
#include <ole2.h>
#include <shellapi.h>
#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "win32/toolkit/dropped_text.h"

namespace zevo {

class DropHook {
 public:
  // Raised once per drop with the dropped path.
  std::function<void(const std::string& file)> GetFileName;
  // Where the drop landed, in client pixels, before GetFileName.
  std::function<void(POINT client)> DropPoint;

  void Start_SubClass(HWND window);
  void Stop_SubClass(HWND window);
  bool Started() const { return window_ != nullptr; }
  // WM_DROPFILES while started: handled, and the drop released.
  std::optional<LRESULT> OnMessage(UINT message, WPARAM wparam, LPARAM lparam);
  ~DropHook();

 private:
  HWND window_ = nullptr;
};

class LauncherDropTarget : public IDropTarget {
 public:
  std::function<void()> OnEnter;
  std::function<void(POINT client)> OnOver;
  std::function<void(const std::string& text)> OnText;
  std::function<void(const std::vector<std::string>& files)> OnFiles;

  explicit LauncherDropTarget(HWND window) : window_(window) {}
  virtual ~LauncherDropTarget() = default;

  // IUnknown
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override;
  ULONG STDMETHODCALLTYPE AddRef() override;
  ULONG STDMETHODCALLTYPE Release() override;
  // IDropTarget
  HRESULT STDMETHODCALLTYPE DragEnter(IDataObject* data, DWORD keys, POINTL at,
                                      DWORD* effect) override;
  HRESULT STDMETHODCALLTYPE DragOver(DWORD keys, POINTL at, DWORD* effect) override;
  HRESULT STDMETHODCALLTYPE DragLeave() override;
  HRESULT STDMETHODCALLTYPE Drop(IDataObject* data, DWORD keys, POINTL at, DWORD* effect) override;

 private:
  void Track(POINTL at);
  HWND window_;
  LONG references_ = 1;
  bool acceptable_ = false;
};

// The dropped data as the window takes it: text first (DroppedText), else a file list.
std::vector<std::string> DroppedFiles(IDataObject* data);
std::vector<std::string> FilesOfDrop(HDROP drop, bool first_only);

}  // namespace zevo
