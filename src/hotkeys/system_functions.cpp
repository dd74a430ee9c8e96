#include "hotkeys/system_functions.h"

#include "core/text.h"
#include "hotkeys/send_keys.h"
#include "shell/web_browser.h"

namespace zevo {

namespace {

// One argument for the browser: a quote inside would end it early and let the rest of the
// text pass as further arguments, so it travels in its URL-escaped form.
std::string QuotedArgument(std::string_view address) {
  std::string quoted = "\"";
  for (char c : address) {
    if (c == '"') {
      quoted += "%22";
    } else {
      quoted += c;
    }
  }
  quoted += '"';
  return quoted;
}

}  // namespace

std::optional<std::string> DefaultBrowserAddress(std::string_view text) {
  const std::string_view address = Trim(text, kSpacesAndLineBreaks);
  if (address.empty()) return std::nullopt;
  for (std::string_view scheme : {"http://", "https://", "ftp://"}) {
    if (StartsWithNoCase(address, scheme)) return std::string(address);
  }
  // Without a scheme only a plain host-and-path text is taken; anything that could be read as
  // a file, a folder or a command switch is not.
  const bool plain = address.find("://") == std::string_view::npos &&
                     address.find_first_of(" \t\r\n\\\"") == std::string_view::npos &&
                     address.find(':') == std::string_view::npos &&
                     address.find('.') != std::string_view::npos && address.front() != '-' &&
                     address.front() != '/' && address.front() != '.';
  if (!plain) return std::nullopt;
  return "http://" + std::string(address);
}

SystemFunctions::SystemFunctions(Profile& profile, const HotkeyPorts& ports,
                                 HotkeyRegistration& registration)
    : profile_(profile), ports_(ports), registration_(registration) {}

void SystemFunctions::Run(SystemFunction function, int record) {
  const WindowId main = ports_.main_window.Handle();
  switch (function) {
    case SystemFunction::VolumeUp:
      return ports_.devices.SendAppCommand(main, kVolumeUpCommand.first, kVolumeUpCommand.second);
    case SystemFunction::VolumeDown:
      return ports_.devices.SendAppCommand(main, kVolumeDownCommand.first,
                                           kVolumeDownCommand.second);
    case SystemFunction::Mute:
      return ports_.devices.SendAppCommand(main, kMuteCommand.first, kMuteCommand.second);
    case SystemFunction::MonitorOff:
      return ports_.devices.MonitorLowPower(main);
    case SystemFunction::MyComputer:
      static_cast<void>(ports_.shell.RunCommand(std::string(kMyComputerCommand), ShowMode::Normal));
      return;
    case SystemFunction::MyDocuments:
      static_cast<void>(
          ports_.shell.RunCommand(std::string(kMyDocumentsCommand), ShowMode::Normal));
      return;
    case SystemFunction::Explorer:
      static_cast<void>(ports_.shell.RunCommand(std::string(kExplorerCommand), ShowMode::Normal));
      return;
    case SystemFunction::ControlPanel:
      static_cast<void>(
          ports_.shell.RunCommand(std::string(kControlPanelCommand), ShowMode::Normal));
      return;
    case SystemFunction::ToggleMainWindow:
      return ToggleMainWindow();
    case SystemFunction::Quit:
      return Quit();
    case SystemFunction::CdTray:
      return ToggleCdDoor();
    case SystemFunction::CloseForeground:
      return CloseForeground();
    case SystemFunction::MaximiseForeground:
      return ToggleMaximised();
    case SystemFunction::TopmostForeground:
      return ToggleTopmost();
    case SystemFunction::LeftClick:
      return ports_.input.Click(MouseButton::Left);
    case SystemFunction::RightClick:
      return ports_.input.Click(MouseButton::Right);
    case SystemFunction::MouseUp:
      return MoveCursor(0, -state_.mouse_step);
    case SystemFunction::MouseDown:
      return MoveCursor(0, state_.mouse_step);
    case SystemFunction::MouseLeft:
      return MoveCursor(-state_.mouse_step, 0);
    case SystemFunction::MouseRight:
      return MoveCursor(state_.mouse_step, 0);
    case SystemFunction::OpenClipboard:
      return OpenClipboard();
    case SystemFunction::SuspendHotkeys:
      return ToggleSuspended(record);
    case SystemFunction::EndProcess:
    case SystemFunction::PasteText:
      return;  // they need the record's target; the dispatcher runs them
  }
}

void SystemFunctions::ToggleMainWindow() {
  MainWindowLink& main = ports_.main_window;
  if (main.HiddenByToggle()) {
    main.SetHiddenByToggle(false);
    main.ShowWindow();
    main.SetHiddenInTray(false);
    return;
  }
  main.SetHiddenByToggle(true);
  main.CloseSettingsDialog();
  main.CloseTaskDialog();
  main.HideWindow();
  main.SetHiddenInTray(true);
}

void SystemFunctions::Quit() {
  ports_.main_window.RemoveTrayIcon();
  ports_.main_window.Close();
}

void SystemFunctions::ToggleCdDoor() {
  state_.cd_door_open = !state_.cd_door_open;
  ports_.devices.MediaCommand(
      std::string(state_.cd_door_open ? kCdDoorOpenCommand : kCdDoorClosedCommand));
}

void SystemFunctions::CloseForeground() {
  const WindowId front = ports_.windows.Foreground();
  if (front == kNoWindow || front == ports_.main_window.Handle()) return;
  ports_.window_commands.PostClose(front);
}

// Only the last window is remembered: pressing over another window always maximises it and
// forgets the one before.
void SystemFunctions::ToggleMaximised() {
  const WindowId front = ports_.windows.Foreground();
  if (front == kNoWindow) return;
  if (front == state_.max_toggle_window) {
    state_.max_toggle_on = !state_.max_toggle_on;
    ports_.window_commands.Show(front,
                                state_.max_toggle_on ? ShowMode::Maximised : ShowMode::Normal);
    return;
  }
  ports_.window_commands.Show(front, ShowMode::Maximised);
  state_.max_toggle_window = ports_.windows.Foreground();
  state_.max_toggle_on = true;
}

void SystemFunctions::ToggleTopmost() {
  const WindowId front = ports_.windows.Foreground();
  if (front == kNoWindow) return;
  if (front == state_.top_toggle_window) {
    state_.top_toggle_on = !state_.top_toggle_on;
    ports_.windows.SetZOrder(front, state_.top_toggle_on ? ZOrder::Topmost : ZOrder::NotTopmost);
    return;
  }
  ports_.windows.SetZOrder(front, ZOrder::Topmost);
  state_.top_toggle_window = ports_.windows.Foreground();
  state_.top_toggle_on = true;
}

void SystemFunctions::MoveCursor(int dx, int dy) {
  const Point at = ports_.input.CursorPos();
  ports_.input.SetCursorPos({at.x + dx, at.y + dy});
}

void SystemFunctions::OpenClipboard() {
  const auto text = ports_.clipboard.Text();
  if (!text) return;
  const std::string_view address = Trim(*text, kSpacesAndLineBreaks);
  if (address.empty()) return;
  OpenWebAddress(address, true);
}

void SystemFunctions::OpenWebAddress(std::string_view address, bool quoted) {
  // Only text that looks like a web address goes to the default handler.
  OpenWithWebBrowser(ports_.shell, quoted ? QuotedArgument(address) : std::string(address),
                     ShowMode::Normal, DefaultBrowserAddress(address));
}

void SystemFunctions::TypeText(std::string_view text) {
  const auto keys = ParseSendKeys(text);
  if (!keys || keys->empty()) return;
  ports_.input.SendKeys(*keys);
}

void SystemFunctions::ToggleSuspended(int record) {
  if (state_.hotkeys_suspended) {
    registration_.ArmTimer();
    state_.hotkeys_suspended = false;
    return;
  }
  state_.hotkeys_suspended = true;
  registration_.FreeAll(HotkeyCount(profile_));
  // The pressed hotkey stays, so that it can switch the others on again.
  static_cast<void>(registration_.ApplyRecord(record));
}

}  // namespace zevo
