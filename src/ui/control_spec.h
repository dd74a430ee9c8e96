#pragma once
// One row per control of a window or panel: what it is, its caption, where it sits and how it
// looks. A model names its controls by these ids and reads its settings keys from its own table;
// the Win32 side creates every control from the same rows and lays them out again whenever the
// DPI changes, so the place of a control is written down exactly once.
#include <optional>
#include <span>
#include <string_view>

#include "ui/twips.h"

namespace zevo {

enum class ControlKind {
  Frame,  // a captioned group box; controls inside name it as their container
  Panel,  // an uncaptioned area with its own back colour (a container too)
  Label,  // static text
  CheckBox,
  OptionButton,     // a round option; the options of one container are one group
  GraphicalOption,  // an option drawn as a push button that stays down while chosen
  PushButton,       // a standard push button
  StyledButton,     // the program's flat button on its own back colour
  Edit,             // a one-line text box
  MultiLineEdit,
  Slider,  // a horizontal track bar
  ListBox,
  ComboBox,  // a drop-down list
  ListView,  // a report view with check boxes
  Picture,   // an icon or image, drawn by the view
};

struct FontSpec {
  std::string_view face = "宋体";
  double points = 9;
  bool bold = false;
  bool operator==(const FontSpec&) const = default;
};

struct ControlSpec {
  int id = 0;
  ControlKind kind = ControlKind::Label;
  std::string_view caption;
  TwipsRect place;    // relative to the container's inner area
  int container = 0;  // the id of the Frame or Panel it sits in; 0: the window itself
  bool visible = true;
  bool enabled = true;
  std::optional<Colour> back;  // none: the container's colour
  std::optional<Colour> fore;
  FontSpec font;
  // Slider range; ignored by other kinds.
  int minimum = 0;
  int maximum = 0;
  // Edits the user can read and select but not type into.
  bool read_only = false;
  // Boxes and labels: the text centred in the control.
  bool centred = false;
  // One-line boxes: text dragged from another program and dropped on the box becomes its text.
  bool accepts_dropped_text = false;
};

using ControlTable = std::span<const ControlSpec>;

// The row of `id`; null when the table has none.
inline const ControlSpec* FindControl(ControlTable table, int id) {
  for (const ControlSpec& row : table) {
    if (row.id == id) return &row;
  }
  return nullptr;
}

// Where the row of `id` puts its control in the dialog: its place with its containers' places
// added (a row's place counts from its container's corner).
inline TwipsRect PlaceInDialog(ControlTable table, int id) {
  const ControlSpec& row = *FindControl(table, id);
  TwipsRect place = row.place;
  for (int outer = row.container; outer != 0;) {
    const ControlSpec& container = *FindControl(table, outer);
    place.left += container.place.left;
    place.top += container.place.top;
    outer = container.container;
  }
  return place;
}

}  // namespace zevo
