#pragma once
// The controls of one control table, made on a window: created from the rows, placed from their
// twips at the window's DPI (again at every DPI change), coloured from the rows and their
// containers, and their notifications handed to the model as plain events. It is the PanelView
// the model talks to: setting a value from the model never reports an event back.
//
//   Win32Panel panel(kOptionsControls, /*id_base=*/100, [&](int id, ControlEvent e) {...});
//   panel.Create(hwnd, kDialogBack);
//   // in the window's HandleMessage:
//   if (auto answer = panel.OnParentMessage(message, wparam, lparam)) return *answer;
//   // in OnDpiChanged: panel.Layout(dpi);
#include <windows.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ui/control_spec.h"
#include "ui/panel_view.h"
#include "win32/toolkit/fonts.h"
#include "win32/toolkit/unique_resource.h"

namespace zevo {

enum class ControlEvent {
  Click,        // a button, check box, option or label was clicked; a box was entered
  Change,       // a box's text or a slider's position changed by the user
  Press,        // the left button went down on a styled button ...
  Release,      // ... and came up again
  Select,       // a list's or drop-down's selection changed
  DoubleClick,  // a list row was double-clicked
};

class Win32Panel : public PanelView {
 public:
  using EventHandler = std::function<void(int id, ControlEvent event)>;

  // Control ids on the window are id_base + the row's id, so several panels share a window.
  Win32Panel(ControlTable table, int id_base, EventHandler on_event);
  ~Win32Panel() override;
  Win32Panel(const Win32Panel&) = delete;
  Win32Panel& operator=(const Win32Panel&) = delete;

  // Creates every control on `parent` (hidden rows stay hidden), `origin` twips from the
  // parent's client corner; `back` is the colour of what lies under the controls.
  bool Create(HWND parent, Colour back, TwipsRect origin = {});
  // Places every control and gives it its font for `dpi`.
  void Layout(UINT dpi);
  // Shows or hides the whole panel; the rows keep their own visibility for when it shows again.
  void SetShown(bool shown);
  bool Shown() const { return shown_; }
  // WM_COMMAND, WM_HSCROLL, WM_NOTIFY and the WM_CTLCOLOR* messages of the panel's controls;
  // nullopt for everything else (and for other panels' controls).
  std::optional<LRESULT> OnParentMessage(UINT message, WPARAM wparam, LPARAM lparam);

  HWND Control(int id) const;
  int IdOf(HWND control) const;
  // The window rectangle of a control in its parent's client pixels (empty for unknown ids).
  RECT ControlRect(int id) const;

  // PanelView
  void SetVisible(int id, bool visible) override;
  void SetEnabled(int id, bool enabled) override;
  void SetChecked(int id, bool checked) override;
  bool Checked(int id) override;
  void SetText(int id, const std::string& text) override;
  std::string Text(int id) override;
  void SetValue(int id, int value) override;
  int Value(int id) override;
  void SetBackColour(int id, Colour colour) override;
  void Focus(int id) override;
  void SetItems(int id, const std::vector<std::string>& items) override;
  void SelectItem(int id, int index) override;
  int SelectedItem(int id) override;

 private:
  struct Entry {
    const ControlSpec* spec = nullptr;
    HWND hwnd = nullptr;
    bool visible = true;  // the row's own visibility, as the model last set it
    std::optional<Colour> back;
  };
  Entry* Find(int id);
  const Entry* Find(int id) const;
  Entry* FindByHwnd(HWND hwnd);
  bool EffectivelyVisible(const Entry& entry) const;
  void ApplyVisibility();
  Colour BackOf(const Entry& entry) const;
  HBRUSH BrushOf(Colour colour);
  TwipsRect AbsolutePlace(const Entry& entry) const;
  void Report(int id, ControlEvent event);
  std::optional<LRESULT> OnCommand(WORD id, WORD code, HWND control);

  ControlTable table_;
  int id_base_;
  EventHandler on_event_;
  HWND parent_ = nullptr;
  Colour back_;
  TwipsRect origin_;
  bool shown_ = true;
  std::vector<Entry> entries_;
  FontCache fonts_;
  std::map<unsigned, UniqueBrush> brushes_;
  // Above zero while the panel itself changes a control, whose notifications are then no user's.
  int applying_ = 0;
};

}  // namespace zevo
