// The panel's lists: the entries of list boxes and drop-downs, and report views with columns
// placed in twips, rows with check boxes, and the notices a list sends (a row chosen, a box
// ticked) reported as control events.
#include <windows.h>
// The other system headers need windows.h before them.
#include <commctrl.h>

#include "core/units.h"
#include "win32/toolkit/colour.h"
#include "win32/toolkit/redraw.h"
#include "win32/toolkit/wide.h"
#include "win32/toolkit/win32_panel.h"

namespace zevo {
namespace {

// A list column that names no width is an inch wide, as list views make them by default.
constexpr int kDefaultColumnTwips = 1440;

}  // namespace

void Win32Panel::SetItems(int id, const std::vector<std::string>& items) {
  Entry* entry = Find(id);
  if (!entry || !entry->hwnd) return;
  ++applying_;
  switch (entry->row->kind) {
    case ControlKind::ListBox:
      ::SendMessageW(entry->hwnd, LB_RESETCONTENT, 0, 0);
      for (const std::string& item : items) {
        ::SendMessageW(entry->hwnd, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(item).c_str()));
      }
      break;
    case ControlKind::ComboBox:
      ::SendMessageW(entry->hwnd, CB_RESETCONTENT, 0, 0);
      for (const std::string& item : items) {
        ::SendMessageW(entry->hwnd, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(item).c_str()));
      }
      break;
    case ControlKind::ListView: {
      ListView_DeleteAllItems(entry->hwnd);
      if (Header_GetItemCount(ListView_GetHeader(entry->hwnd)) == 0) {
        LVCOLUMNW column{};
        column.mask = LVCF_WIDTH;
        RECT client{};
        ::GetClientRect(entry->hwnd, &client);
        column.cx = client.right;
        ListView_InsertColumn(entry->hwnd, 0, &column);
      }
      int row = 0;
      for (const std::string& item : items) {
        std::wstring wide = Wide(item);
        LVITEMW lv{};
        lv.mask = LVIF_TEXT;
        lv.iItem = row++;
        lv.pszText = wide.data();
        ListView_InsertItem(entry->hwnd, &lv);
      }
      break;
    }
    default:
      break;
  }
  --applying_;
}

void Win32Panel::SelectItem(int id, int index) {
  Entry* entry = Find(id);
  if (!entry || !entry->hwnd) return;
  ++applying_;
  switch (entry->row->kind) {
    case ControlKind::ListBox:
      ::SendMessageW(entry->hwnd, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
      break;
    case ControlKind::ComboBox:
      ::SendMessageW(entry->hwnd, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
      break;
    case ControlKind::ListView:
      ListView_SetItemState(entry->hwnd, -1, 0, LVIS_SELECTED);
      if (index >= 0) {
        ListView_SetItemState(entry->hwnd, index, LVIS_SELECTED | LVIS_FOCUSED,
                              LVIS_SELECTED | LVIS_FOCUSED);
      }
      break;
    default:
      break;
  }
  --applying_;
}

int Win32Panel::SelectedItem(int id) {
  Entry* entry = Find(id);
  if (!entry || !entry->hwnd) return -1;
  switch (entry->row->kind) {
    case ControlKind::ListBox:
      return static_cast<int>(::SendMessageW(entry->hwnd, LB_GETCURSEL, 0, 0));
    case ControlKind::ComboBox:
      return static_cast<int>(::SendMessageW(entry->hwnd, CB_GETCURSEL, 0, 0));
    case ControlKind::ListView:
      return ListView_GetNextItem(entry->hwnd, -1, LVNI_SELECTED);
    default:
      return -1;
  }
}

void Win32Panel::SetListColumns(int id, const std::vector<ListColumn>& columns) {
  Entry* entry = Find(id);
  if (!entry || !entry->hwnd || entry->row->kind != ControlKind::ListView) return;
  const HWND list = entry->hwnd;
  while (ListView_DeleteColumn(list, 0)) {
  }
  const int d = static_cast<int>(fonts_.Dpi());
  int index = 0;
  for (const ListColumn& column : columns) {
    std::wstring header = Wide(column.header);
    LVCOLUMNW lv{};
    lv.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
    lv.pszText = header.data();
    lv.cx = TwipsToPixels(column.width_twips ? column.width_twips : kDefaultColumnTwips, d);
    lv.iSubItem = index;
    ListView_InsertColumn(list, index++, &lv);
  }
  lists_[id].columns = columns;
}

void Win32Panel::LayoutListColumns(UINT dpi) {
  const int d = static_cast<int>(dpi);
  for (const auto& [id, data] : lists_) {
    const HWND list = Control(id);
    if (!list) continue;
    for (std::size_t i = 0; i < data.columns.size(); ++i) {
      const int twips = data.columns[i].width_twips;
      ListView_SetColumnWidth(list, static_cast<int>(i),
                              TwipsToPixels(twips ? twips : kDefaultColumnTwips, d));
    }
  }
}

void Win32Panel::SetListRows(int id, const std::vector<ListRow>& rows) {
  Entry* entry = Find(id);
  if (!entry || !entry->hwnd || entry->row->kind != ControlKind::ListView) return;
  const HWND list = entry->hwnd;
  ListData& data = lists_[id];
  ++applying_;
  // One repaint for the whole fill instead of one per row.
  const bool paused = PauseRedraw(list);
  ListView_DeleteAllItems(list);
  data.colours.clear();
  data.colours.reserve(rows.size());
  ListView_SetItemCount(list, static_cast<int>(rows.size()));
  int index = 0;
  for (const ListRow& row : rows) {
    std::vector<std::optional<Colour>> colours;
    for (std::size_t column = 0; column < row.cells.size(); ++column) {
      std::wstring text = Wide(row.cells[column].text);
      if (column == 0) {
        LVITEMW item{};
        item.mask = LVIF_TEXT;
        item.iItem = index;
        item.pszText = text.data();
        ListView_InsertItem(list, &item);
      } else {
        ListView_SetItemText(list, index, static_cast<int>(column), text.data());
      }
      colours.push_back(row.cells[column].fore);
    }
    if (row.cells.empty()) {
      LVITEMW item{};
      item.iItem = index;
      ListView_InsertItem(list, &item);
    }
    ListView_SetCheckState(list, index, row.checked ? TRUE : FALSE);
    data.colours.push_back(std::move(colours));
    ++index;
  }
  ResumeRedraw(list, paused);
  ::InvalidateRect(list, nullptr, TRUE);
  --applying_;
}

bool Win32Panel::ListRowChecked(int id, int row) const {
  const HWND list = Control(id);
  return list && ListView_GetCheckState(list, row) != 0;
}

std::optional<LRESULT> Win32Panel::OnListNotify(const Entry& entry, LPARAM lparam) {
  if (entry.row->kind != ControlKind::ListView) return std::nullopt;
  const auto* header = reinterpret_cast<const NMHDR*>(lparam);
  if (header->code == NM_CUSTOMDRAW) {
    auto* draw = reinterpret_cast<NMLVCUSTOMDRAW*>(lparam);
    switch (draw->nmcd.dwDrawStage) {
      case CDDS_PREPAINT:
        return CDRF_NOTIFYITEMDRAW;
      case CDDS_ITEMPREPAINT:
        return CDRF_NOTIFYSUBITEMDRAW;
      case CDDS_ITEMPREPAINT | CDDS_SUBITEM: {
        draw->clrText = ::GetSysColor(COLOR_WINDOWTEXT);
        const auto it = lists_.find(entry.row->id);
        const auto row = static_cast<std::size_t>(draw->nmcd.dwItemSpec);
        const auto column = static_cast<std::size_t>(draw->iSubItem);
        if (it != lists_.end() && row < it->second.colours.size() &&
            column < it->second.colours[row].size() && it->second.colours[row][column]) {
          draw->clrText = ToColorref(*it->second.colours[row][column]);
        }
        return CDRF_NEWFONT;
      }
      default:
        return CDRF_DODEFAULT;
    }
  }
  if (header->code == LVN_ITEMCHANGED) {
    const auto* change = reinterpret_cast<const NMLISTVIEW*>(lparam);
    const UINT old_image = change->uOldState & LVIS_STATEIMAGEMASK;
    const UINT new_image = change->uNewState & LVIS_STATEIMAGEMASK;
    // A row that had no box yet is being made, not ticked by anyone.
    if ((change->uChanged & LVIF_STATE) && old_image != 0 && new_image != old_image) {
      if (applying_ == 0 && check_handler_) {
        check_handler_(entry.row->id, change->iItem, new_image == INDEXTOSTATEIMAGEMASK(2));
      }
      return 0;
    }
  }
  return std::nullopt;
}

}  // namespace zevo
