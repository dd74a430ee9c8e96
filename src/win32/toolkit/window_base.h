#pragma once
// The base of every window of the program: the HWND is owned by the object, messages reach the
// object through a WM_NCCREATE trampoline, a DPI change applies the rectangle Windows suggests
// before the window hears of the new DPI, and a window can run modally over its owner.
#include <windows.h>

#include <optional>
#include <string>

namespace zevo {

// How a window is made: its class and styles, its owner, its size in twips (converted at the
// DPI of the monitor it opens on) and where it goes.
struct WindowSpec {
  enum class Place { AtTwips, CentreOnOwner, CentreOnScreen };
  const wchar_t* class_name = nullptr;
  DWORD style = WS_POPUP;
  DWORD ex_style = 0;
  HWND owner = nullptr;
  std::wstring title;
  double width_twips = 0;
  double height_twips = 0;
  // The size is of the client area (true) or of the whole window (false).
  bool client_size = false;
  Place place = Place::CentreOnOwner;
  double left_twips = 0;  // for Place::AtTwips
  double top_twips = 0;
};

class WindowBase {
 public:
  WindowBase() = default;
  virtual ~WindowBase();
  WindowBase(const WindowBase&) = delete;
  WindowBase& operator=(const WindowBase&) = delete;

  HWND Hwnd() const { return hwnd_; }
  // The DPI of the monitor the window is on (the system's before the window exists).
  UINT Dpi() const;
  // Twips to pixels at the window's DPI.
  int Px(double twips) const;

  // Shows the window and runs its messages until EndModal, until the window is destroyed
  // (closed from outside, or with its owner), or until the program quits; the owner takes no
  // input meanwhile. Returns the code given to EndModal, or `cancelled` for any other end.
  // Modal runs nest: a window opened modally from a modal window ends before the outer one.
  int RunModal(int cancelled = 0);
  // Ends the modal run with `code` and destroys the window; the owner gets its input back
  // before the window goes, so the focus returns to it. Harmless when no run is going on.
  void EndModal(int code);
  bool InModalRun() const { return modal_ != nullptr; }

 protected:
  // Registers a class whose window procedure is the trampoline; registering twice is harmless.
  static bool RegisterWindowClass(WNDCLASSEXW wc);
  bool CreateWindowOf(const wchar_t* class_name, DWORD ex_style, DWORD style,
                      const std::wstring& title, HWND owner, RECT pixels);
  // Registers nothing: the class must exist. Places the window as `spec` says.
  bool CreateFromSpec(const WindowSpec& spec);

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
  struct ModalRun {
    bool done = false;
    int code = 0;
    HWND owner = nullptr;
    bool owner_was_enabled = false;
  };
  static LRESULT CALLBACK Trampoline(HWND hwnd, UINT message, WPARAM wparam,
                                     LPARAM lparam) noexcept;
  LRESULT Dispatch(UINT message, WPARAM wparam, LPARAM lparam) noexcept;
  void GiveInputBackToOwner() noexcept;

  HWND hwnd_ = nullptr;
  ModalRun* modal_ = nullptr;
};

// The rectangle, in screen pixels, of a window `width` x `height` pixels centred on `on` (a
// window) or on the work area of the monitor `on` is on (or the primary one for none), kept
// inside that work area.
RECT CentredRect(HWND on, int width, int height, bool on_window);

}  // namespace zevo
