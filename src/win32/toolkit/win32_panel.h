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

#include "ui/control_events.h"
#include "ui/control_spec.h"
#include "ui/panel_view.h"
#include "win32/toolkit/fonts.h"
#include "win32/toolkit/unique_resource.h"

namespace zevo {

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
  int CaretPosition(int id) override;

  // Beyond PanelView, for windows whose controls need more than the shared vocabulary.

  // Each character typed into a box is offered first: false drops it. `text` is the box's text
  // before the character.
  using KeyFilter = std::function<bool(int id, int character, const std::string& text)>;
  void SetKeyFilter(KeyFilter filter) { key_filter_ = std::move(filter); }
  // Files dropped from the shell on the box `id` go to the drop handler (paths in UTF-8).
  using DropHandler = std::function<void(int id, const std::vector<std::string>& files)>;
  void SetDropHandler(DropHandler handler) { drop_handler_ = std::move(handler); }
  void AcceptDroppedFiles(int id);
  void SelectAllText(int id);
  // A tooltip over the control showing `text`; an empty text removes it.
  void SetTooltip(int id, const std::string& text);
  // The icon a Picture row shows (the caller keeps it alive); null shows nothing.
  void SetPicture(int id, HICON icon);

  // Report list views: columns, rows with a check box each, and a text colour per cell.
  struct ListColumn {
    std::string header;
    int width_twips = 0;  // 0: the list view's own default width
  };
  struct ListCell {
    std::string text;
    std::optional<Colour> fore;  // none: the list's text colour
  };
  struct ListRow {
    std::vector<ListCell> cells;
    bool checked = false;
  };
  void SetListColumns(int id, const std::vector<ListColumn>& columns);
  // Replaces every row; ticking their boxes here reports nothing.
  void SetListRows(int id, const std::vector<ListRow>& rows);
  bool ListRowChecked(int id, int row) const;
  // The user ticked or cleared the box of `row` (which need not be the selected row).
  using CheckHandler = std::function<void(int id, int row, bool checked)>;
  void SetCheckHandler(CheckHandler handler) { check_handler_ = std::move(handler); }

 private:
  struct Entry {
    const ControlSpec* row = nullptr;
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
  int ContainerDepth(const Entry& entry) const;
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

  // What the additions beyond PanelView keep.
  struct ListData {
    std::vector<ListColumn> columns;
    std::vector<std::vector<std::optional<Colour>>> colours;  // by row, then column
  };
  void HookControls();
  void LayoutListColumns(UINT dpi);
  static LRESULT CALLBACK ControlProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam,
                                      UINT_PTR subclass_id, DWORD_PTR panel) noexcept;
  std::optional<LRESULT> OnControlMessage(const Entry& entry, UINT message, WPARAM wparam,
                                          LPARAM lparam);
  std::optional<LRESULT> OnListNotify(const Entry& entry, LPARAM lparam);
  // `drop`: the HDROP of WM_DROPFILES.
  void OnDroppedFiles(int id, WPARAM drop);
  std::optional<LRESULT> OnBoxColour(UINT message, WPARAM wparam, LPARAM lparam);
  KeyFilter key_filter_;
  DropHandler drop_handler_;
  CheckHandler check_handler_;
  HWND tooltip_ = nullptr;
  std::map<int, std::wstring> tooltip_texts_;
  std::map<int, ListData> lists_;
};

}  // namespace zevo
