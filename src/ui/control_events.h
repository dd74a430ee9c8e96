#pragma once
// Which handler of a model an event of a control runs, as rows beside the model's control table.
//
// A window forwards every control event to DispatchEvent in one line; native tests fire the same
// events at the same rows through a fake view, so a row naming the wrong handler, the wrong
// control or the wrong argument fails natively rather than only under Windows.
//
//   const EventTable<OptionsPanel> events = {
//       On<&OptionsPanel::OnRgbApply>(options::kRgbApply, ControlEvent::Click),
//       On<&OptionsPanel::OnSliderMoved, EventArg::Value>(options::kSlider, ControlEvent::Change),
//       With<&OptionsPanel::OnRgbBoxClicked>(options::kRedBox, ControlEvent::Click, Channel::Red),
//   };
//   DispatchEvent(events, model, view, id, event);
#include <span>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "ui/panel_view.h"

namespace zevo {

// Push buttons report Press and Release too; a box reports Release once a click has put its
// caret (PanelView::CaretPosition reads it).
enum class ControlEvent {
  Click,        // a button, check box, option or label was clicked; a box was entered
  Change,       // a box's text or a slider's position changed by the user
  Press,        // the left button went down on a styled button ...
  Release,      // ... and came up again
  Select,       // a list's or drop-down's selection changed
  DoubleClick,  // a list row was double-clicked
};

// What a handler with one parameter is given, read from the view when the event arrives.
enum class EventArg {
  None,     // the handler takes nothing
  Index,    // the selected row of a list or drop-down (-1: none)
  Checked,  // the check state of a box or option
  Text,     // the text of a box
  Value,    // the position of a slider
  Caret,    // the caret's place in a box
  Id,       // the control's own id (one handler serving several controls)
};

template <class Model>
struct EventRow {
  int id = 0;
  ControlEvent event = ControlEvent::Click;
  void (*run)(Model& model, PanelView& view, int id, int bound) = nullptr;
  int bound = 0;  // the value a With row gives its handler first
};

template <class Model>
using EventTable = std::vector<EventRow<Model>>;

namespace detail {

template <class T>
struct MemberOf;
template <class Model, class R, class... Args>
struct MemberOf<R (Model::*)(Args...)> {
  using Class = Model;
  using First = std::remove_cvref_t<std::tuple_element_t<0, std::tuple<Args..., void>>>;
};

template <EventArg Arg>
auto ReadArg(PanelView& view, int id) {
  if constexpr (Arg == EventArg::Index) {
    return view.SelectedItem(id);
  } else if constexpr (Arg == EventArg::Checked) {
    return view.Checked(id);
  } else if constexpr (Arg == EventArg::Text) {
    return view.Text(id);
  } else if constexpr (Arg == EventArg::Value) {
    return view.Value(id);
  } else if constexpr (Arg == EventArg::Caret) {
    return view.CaretPosition(id);
  } else {
    static_assert(Arg == EventArg::Id);
    return id;
  }
}

}  // namespace detail

// A row whose handler takes nothing, or the one argument `Arg` names.
template <auto Handler, EventArg Arg = EventArg::None>
EventRow<typename detail::MemberOf<decltype(Handler)>::Class> On(int id, ControlEvent event) {
  using Model = typename detail::MemberOf<decltype(Handler)>::Class;
  return {id, event, [](Model& model, PanelView& view, int control, int) {
            if constexpr (Arg == EventArg::None) {
              (void)view;
              (void)control;
              (model.*Handler)();
            } else {
              (model.*Handler)(detail::ReadArg<Arg>(view, control));
            }
          }};
}

// A row whose handler is given a value fixed by the row first (a preset, a direction, a mode:
// a number, an enumerator or a flag), then the argument `Arg` names, if any.
template <auto Handler, EventArg Arg = EventArg::None, class Bound>
EventRow<typename detail::MemberOf<decltype(Handler)>::Class> With(int id, ControlEvent event,
                                                                   Bound bound) {
  using Traits = detail::MemberOf<decltype(Handler)>;
  using Model = typename Traits::Class;
  using First = typename Traits::First;
  static_assert(std::is_convertible_v<Bound, First> || std::is_enum_v<First>);
  return {id, event,
          [](Model& model, PanelView& view, int control, int value) {
            if constexpr (Arg == EventArg::None) {
              (void)view;
              (void)control;
              (model.*Handler)(static_cast<First>(value));
            } else {
              (model.*Handler)(static_cast<First>(value), detail::ReadArg<Arg>(view, control));
            }
          },
          static_cast<int>(bound)};
}

// Runs the row of (id, event); false when the table has none (the event is not the model's).
template <class Model>
bool DispatchEvent(std::span<const EventRow<Model>> rows, Model& model, PanelView& view, int id,
                   ControlEvent event) {
  for (const EventRow<Model>& row : rows) {
    if (row.id == id && row.event == event) {
      row.run(model, view, id, row.bound);
      return true;
    }
  }
  return false;
}

template <class Model>
bool DispatchEvent(const EventTable<Model>& rows, Model& model, PanelView& view, int id,
                   ControlEvent event) {
  return DispatchEvent(std::span<const EventRow<Model>>(rows), model, view, id, event);
}

// Rows a table answers twice: the second would never run, so a table with any is wrong.
template <class Model>
std::vector<std::pair<int, ControlEvent>> RepeatedRows(std::span<const EventRow<Model>> rows) {
  std::vector<std::pair<int, ControlEvent>> repeated;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      if (rows[i].id == rows[j].id && rows[i].event == rows[j].event) {
        repeated.emplace_back(rows[i].id, rows[i].event);
        break;
      }
    }
  }
  return repeated;
}

}  // namespace zevo
