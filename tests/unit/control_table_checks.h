#pragma once
// Checks every panel's control table answers alike: each control inside its container (or the
// dialog), and no two controls of one container on top of each other.
#include <gtest/gtest.h>

#include <functional>

#include "ui/control_spec.h"

namespace zevo::testing {

inline void ExpectEveryControlInsideItsContainer(ControlTable table, const TwipsRect& dialog) {
  for (const ControlSpec& row : table) {
    TwipsRect inside = dialog;
    if (row.container != 0) {
      const ControlSpec* container = FindControl(table, row.container);
      ASSERT_NE(container, nullptr) << row.caption;
      EXPECT_TRUE(container->kind == ControlKind::Frame || container->kind == ControlKind::Panel);
      inside = {0, 0, container->place.width, container->place.height};
    }
    EXPECT_GE(row.place.left, inside.left) << row.caption << " (" << row.id << ")";
    EXPECT_GE(row.place.top, inside.top) << row.caption << " (" << row.id << ")";
    EXPECT_LE(row.place.Right(), inside.Right()) << row.caption << " (" << row.id << ")";
    EXPECT_LE(row.place.Bottom(), inside.Bottom()) << row.caption << " (" << row.id << ")";
  }
}

// `shown_in_turn` names pairs that share a place because only one of them is shown at a time.
inline void ExpectNoTwoControlsOfOneContainerOverlap(
    ControlTable table, const std::function<bool(int, int)>& shown_in_turn = {}) {
  for (const ControlSpec& a : table) {
    for (const ControlSpec& b : table) {
      if (a.id >= b.id || a.container != b.container) continue;
      if (shown_in_turn && shown_in_turn(a.id, b.id)) continue;
      const bool apart = a.place.Right() <= b.place.left || b.place.Right() <= a.place.left ||
                         a.place.Bottom() <= b.place.top || b.place.Bottom() <= a.place.top;
      EXPECT_TRUE(apart) << a.caption << " (" << a.id << ") and " << b.caption << " (" << b.id
                         << ")";
    }
  }
}

}  // namespace zevo::testing
