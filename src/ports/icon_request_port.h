#pragma once
// The pictures of a page's slots, asked for when the page is shown and answered now or later.
// A later answer reaches the launcher through LauncherModel::OnPictureReady on the interface
// thread, with the generation and slot of its request.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ports/shell_icon_port.h"

namespace zevo {

struct IconRequest {
  std::uint64_t generation = 0;  // the page shown when it was asked: each page shown counts one
  int slot = 0;                  // 1..32
  std::string target;            // the record's target
  std::string icon;              // its custom icon file, "" = none
};

class IconRequestPort {
 public:
  virtual ~IconRequestPort() = default;
  // The slot's picture when it is at hand now (null: the record shows no icon), or nothing when
  // it comes later.
  virtual std::optional<IconRef> Request(const IconRequest& request) = 0;
  // What a slot shows while its picture is on the way: neutral, and never null (null is a record
  // without an icon).
  virtual IconRef Placeholder() = 0;
  // The pictures of generations below `generation` are no longer wanted; those not yet made are
  // never made. One already on its way may still arrive.
  virtual void CancelOlderThan(std::uint64_t generation) = 0;
  // Whether Prepare makes anything: asking costs reading the records.
  [[nodiscard]] virtual bool PreparesAhead() const { return false; }
  // Pictures that may be asked for soon (the pages next to the one shown), made ahead where
  // that costs the interface thread nothing; never answered. Cancelled as requests are.
  virtual void Prepare(std::vector<IconRequest>) {}
};

}  // namespace zevo
