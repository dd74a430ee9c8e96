#pragma once
// A recording fake of the system's hotkey registration: one combination per identifier, and a
// combination held elsewhere (another program, another identifier) cannot be registered again.
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ports/hotkey_port.h"

namespace zevo::testing {

class FakeHotkeyPort : public HotkeyPort {
 public:
  using Combination = std::pair<int, int>;  // modifiers, key code
  std::map<int, Combination> registered;    // id -> combination
  std::set<Combination> held_by_others;
  std::vector<std::string> calls;  // "register 1 3,65 ok", "unregister 1 ok"

  bool Register(int id, int modifiers, int key_code) override {
    const Combination wanted{modifiers, key_code};
    bool ok = key_code > 0 && held_by_others.count(wanted) == 0 && registered.count(id) == 0;
    for (const auto& [other, combination] : registered) {
      if (combination == wanted) ok = false;
    }
    if (ok) registered[id] = wanted;
    calls.push_back("register " + std::to_string(id) + " " + std::to_string(modifiers) + "," +
                    std::to_string(key_code) + (ok ? " ok" : " refused"));
    return ok;
  }
  bool Unregister(int id) override {
    const bool ok = registered.erase(id) > 0;
    calls.push_back("unregister " + std::to_string(id) + (ok ? " ok" : " none"));
    return ok;
  }

  // The identifier a key press would reach, as the system finds it; 0 for none.
  int Pressed(int modifiers, int key_code) const {
    for (const auto& [id, combination] : registered) {
      if (combination == Combination{modifiers, key_code}) return id;
    }
    return 0;
  }
};

}  // namespace zevo::testing
