#pragma once
// The base of every window of the program: the HWND is owned by the object, messages reach the
// object through a WM_NCCREATE trampoline, and a DPI change applies the rectangle Windows
// suggests before the window hears of the new DPI.
#include <windows.h>

#include <optional>
#include <string>

namespace zevo {

// A font `points` high at `dpi`, rounded to whole pixels.
HFONT MakePointFont(const wchar_t* face, double points, bool bold, UINT dpi);

class WindowBase {
 public:
  WindowBase() = default;
  virtual ~WindowBase();
  WindowBase(const WindowBase&) = delete;
  WindowBase& operator=(const WindowBase&) = delete;

  HWND Hwnd() const { return hwnd_; }
  // The DPI of the monitor the window is on (96 before the window exists).
  UINT Dpi() const;

 protected:
  // Registers a class whose window procedure is the trampoline; registering twice is harmless.
  static bool RegisterWindowClass(WNDCLASSEXW wc);
  bool CreateWindowOf(const wchar_t* class_name, DWORD ex_style, DWORD style,
                      const std::wstring& title, HWND owner, RECT pixels);

  // One message. Must not throw; the default hands the message to DefWindowProcW.
  virtual LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) noexcept;
  // After the window has moved to the rectangle Windows suggested for a new DPI.
  virtual void OnDpiChanged(UINT /*dpi*/) noexcept {}
  // A plain coloured window: fills the client area with `brush` and gives its labels the same
  // back colour. Answers WM_ERASEBKGND and WM_CTLCOLORSTATIC; nullopt for other messages.
  std::optional<LRESULT> SolidBackground(UINT message, WPARAM wparam, HBRUSH brush,
                                         COLORREF colour) const noexcept;
  // The caption and Alt+Tab show `icon`; a null icon leaves the class's own.
  void SetIcons(HICON icon) const noexcept;

 private:
  static LRESULT CALLBACK Trampoline(HWND hwnd, UINT message, WPARAM wparam,
                                     LPARAM lparam) noexcept;
  LRESULT Dispatch(UINT message, WPARAM wparam, LPARAM lparam) noexcept;

  HWND hwnd_ = nullptr;
};

}  // namespace zevo
