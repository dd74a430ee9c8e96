#include "win32/settings/appearance_part.h"

#include "ui/timer_keys.h"
#include "win32/toolkit/colour.h"
#include "win32/toolkit/wide.h"

namespace zevo {
namespace {

// The key of the browser maximiser among the main window's deferred calls.
constexpr int kMaximiserTimer = timer_key::kMaximiseWebWindows;
constexpr int kMaximiserIntervalMs = 200;

}  // namespace

AppearancePart::AppearancePart(Links links)
    : links_(std::move(links)), brush_(::CreateSolidBrush(ToColorref(back_))) {}

AppearancePart::~AppearancePart() = default;

void AppearancePart::OnCreate(MainWindow& window) {
  window_ = &window;
  AppPorts& ports = window.Ports();
  model_ = std::make_unique<Appearance>(AppearancePorts{window.GetSettings(), *this, ports.windows,
                                                        ports.prompts, ports.clock, ports.memory,
                                                        window.GetTray(), window.Id()});
  window.Commands().Register(Command::NewBackground, [this] { model_->ChooseBackground(); });
}

void AppearancePart::ContributeStartup(MainWindow&, StartupHooks& hooks) {
  hooks.ApplyColours = [this] {
    if (model_) model_->ApplyColours();
  };
  hooks.ApplyBackground = [this](const std::string&) {
    if (model_) model_->ApplyBackground();
  };
  hooks.ApplyTransparency = [this](int opacity) {
    if (model_) model_->ApplyTransparency(opacity);
  };
  hooks.StartMaximiseWebWindows = [this] { StartMaximiseWebWindows(); };
}

void AppearancePart::StartMaximiseWebWindows() {
  if (!window_) return;
  window_->Timers().Repeat(kMaximiserTimer, kMaximiserIntervalMs, [this] {
    if (model_) model_->MaximiseWebWindowsTick();
  });
}

void AppearancePart::StopMaximiseWebWindows() {
  if (window_) window_->Timers().Stop(kMaximiserTimer);
}

std::optional<LRESULT> AppearancePart::OnMessage(MainWindow&, UINT message, WPARAM wparam, LPARAM) {
  switch (message) {
    case WM_ERASEBKGND:
      PaintBackground(reinterpret_cast<HDC>(wparam));
      return 1;
    case WM_SIZE:
      if (model_) model_->OnResized(wparam == SIZE_MINIMIZED);
      return std::nullopt;
    case WM_ENTERSIZEMOVE:
      live_resizing_ = true;
      return std::nullopt;
    case WM_EXITSIZEMOVE:
      live_resizing_ = false;
      if (stretched_shown_ && !stretched_smooth_) StretchPicture();
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

void AppearancePart::PaintBackground(HDC dc) {
  if (!window_) return;
  RECT client{};
  ::GetClientRect(window_->Hwnd(), &client);
  ::FillRect(dc, &client, brush_.get());
  const Picture& shown = stretched_shown_ ? stretched_ : picture_;
  if (!shown) return;
  HDC memory = ::CreateCompatibleDC(dc);
  HGDIOBJ old = ::SelectObject(memory, shown.bitmap.get());
  ::BitBlt(dc, 0, 0, shown.width, shown.height, memory, 0, 0, SRCCOPY);
  ::SelectObject(memory, old);
  ::DeleteDC(memory);
}

void AppearancePart::Repaint() {
  // The captions, tabs and status line are transparent: they show the new background only when
  // they paint again too.
  if (window_ && window_->Hwnd()) {
    ::RedrawWindow(window_->Hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
  }
}

void AppearancePart::SetBackColour(Colour colour) {
  // The same colour again (ApplyColours after a preset click) has nothing to repaint.
  if (colour == back_ && brush_) return;
  back_ = colour;
  brush_.reset(::CreateSolidBrush(ToColorref(colour)));
  Repaint();
}

void AppearancePart::ColourControls(Colour colour) {
  if (links_.colour_group_buttons) links_.colour_group_buttons(ToColorref(colour));
}

void AppearancePart::SetOpacity(int alpha) {
  if (!window_ || !window_->Hwnd()) return;
  const HWND hwnd = window_->Hwnd();
  // The layered style joins the others: replacing them would end the acceptance of dropped
  // files (and any other extended style the window has).
  const LONG_PTR ex_style = ::GetWindowLongPtrW(hwnd, GWL_EXSTYLE);
  if (!(ex_style & WS_EX_LAYERED)) ::SetWindowLongPtrW(hwnd, GWL_EXSTYLE, ex_style | WS_EX_LAYERED);
  const int clamped = alpha < 0 ? 0 : (alpha > 255 ? 255 : alpha);
  ::SetLayeredWindowAttributes(hwnd, 0, static_cast<BYTE>(clamped), LWA_ALPHA);
}

namespace {

// The file's last write time and size; false when it cannot be read.
bool PictureFileStamp(const std::wstring& path, ULONGLONG& stamp, ULONGLONG& size) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!::GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) return false;
  stamp = (static_cast<ULONGLONG>(data.ftLastWriteTime.dwHighDateTime) << 32) |
          data.ftLastWriteTime.dwLowDateTime;
  size = (static_cast<ULONGLONG>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
  return true;
}

}  // namespace

bool AppearancePart::LoadPicture(const std::string& path) {
  const std::wstring wide = Wide(path);
  ULONGLONG stamp = 0, size = 0;
  const bool readable = PictureFileStamp(wide, stamp, size);
  const bool same = readable && picture_ && wide == picture_path_ && stamp == picture_stamp_ &&
                    size == picture_size_;
  if (!same) {
    picture_ = readable ? zevo::LoadPicture(wide) : Picture{};
    picture_path_ = picture_ ? wide : std::wstring();
    picture_stamp_ = stamp;
    picture_size_ = size;
    stretched_ = Picture{};
  }
  stretched_shown_ = false;
  Repaint();
  return static_cast<bool>(picture_);
}

void AppearancePart::RemovePicture() {
  picture_ = Picture{};
  picture_path_.clear();
  stretched_ = Picture{};
  stretched_shown_ = false;
  stretched_smooth_ = false;
  Repaint();
}

void AppearancePart::StretchPicture() {
  if (!window_ || !picture_) return;
  RECT client{};
  ::GetClientRect(window_->Hwnd(), &client);
  if (client.right <= 0 || client.bottom <= 0) return;  // minimised: nothing to cover
  const bool smooth = !live_resizing_;
  if (!stretched_ || stretched_.width != client.right || stretched_.height != client.bottom ||
      (smooth && !stretched_smooth_)) {
    stretched_ = ScaledPicture(picture_, client.right, client.bottom,
                               smooth ? Scaling::Smooth : Scaling::Fast);
    stretched_smooth_ = smooth;
  }
  stretched_shown_ = static_cast<bool>(stretched_);
  Repaint();
}

void AppearancePart::ScaleControls() {
  if (links_.scale_controls) links_.scale_controls();
}

void AppearancePart::PlaceStatusLineAndGroupList(int status_line_twips, int group_list_twips) {
  if (links_.place_bottom_controls)
    links_.place_bottom_controls(status_line_twips, group_list_twips);
}

void AppearancePart::LetMessagesRun() {
  // Painting what is pending is what the user sees of it; dispatching every message here would
  // run other handlers in the middle of this one (a resize inside a resize). A step of a drag of
  // the frame paints once, when its controls and picture have their new places: painted here
  // too, every step would be painted twice, the first time with the old layout.
  if (window_ && !live_resizing_) ::UpdateWindow(window_->Hwnd());
}

}  // namespace zevo
