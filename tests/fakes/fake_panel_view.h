#pragma once
// A panel's controls in memory: what the model last set, and a log of every change in order.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ui/control_spec.h"
#include "ui/panel_view.h"

namespace zevo {

class FakePanelView : public PanelView {
 public:
  struct Control {
    bool visible = true;
    bool enabled = true;
    bool checked = false;
    std::string text;
    int value = 0;
    Colour back;
    std::vector<std::string> items;
    int selected = -1;
    int caret = 0;
  };

  void SetVisible(int id, bool visible) override {
    controls[id].visible = visible;
    Log(id, visible ? "show" : "hide");
  }
  void SetEnabled(int id, bool enabled) override {
    controls[id].enabled = enabled;
    Log(id, enabled ? "enable" : "disable");
  }
  void SetChecked(int id, bool checked) override {
    controls[id].checked = checked;
    Log(id, checked ? "check" : "uncheck");
  }
  bool Checked(int id) override { return controls[id].checked; }
  void SetText(int id, const std::string& text) override {
    controls[id].text = text;
    Log(id, "text " + text);
  }
  std::string Text(int id) override { return controls[id].text; }
  void SetValue(int id, int value) override {
    controls[id].value = value;
    Log(id, "value " + std::to_string(value));
  }
  int Value(int id) override { return controls[id].value; }
  void SetBackColour(int id, Colour colour) override {
    controls[id].back = colour;
    Log(id, "colour " + std::to_string(colour.r) + "," + std::to_string(colour.g) + "," +
                std::to_string(colour.b));
  }
  void Focus(int id) override {
    focused = id;
    Log(id, "focus");
  }
  void SetItems(int id, const std::vector<std::string>& items) override {
    controls[id].items = items;
    controls[id].selected = -1;
    Log(id, "items " + std::to_string(items.size()));
  }
  void SelectItem(int id, int index) override {
    controls[id].selected = index;
    Log(id, "select " + std::to_string(index));
  }
  int SelectedItem(int id) override { return controls[id].selected; }
  int CaretPosition(int id) override { return controls[id].caret; }

  std::map<int, Control> controls;
  int focused = 0;
  // "id:what", in the order the model asked.
  std::vector<std::string> log;

 private:
  void Log(int id, const std::string& what) { log.push_back(std::to_string(id) + ":" + what); }
};

// A panel's controls as a fresh window creates them from its table: captions and texts as
// designed, nothing ticked or chosen, sliders at their minimum.
inline void CreateControls(FakePanelView& view, ControlTable table) {
  for (const ControlSpec& spec : table) {
    FakePanelView::Control& control = view.controls[spec.id];
    control.visible = spec.visible;
    control.enabled = spec.enabled;
    control.text = std::string(spec.caption);
    control.value = spec.minimum;
    if (spec.back) control.back = *spec.back;
  }
}

// Timers that run only when the test says so.
class FakeUiTimers : public UiTimers {
 public:
  struct Pending {
    int milliseconds = 0;
    bool repeating = false;
    std::function<void()> call;
  };
  void Once(int key, int milliseconds, std::function<void()> call) override {
    pending[key] = {milliseconds, false, std::move(call)};
    ++requests[key];
  }
  void Repeat(int key, int milliseconds, std::function<void()> call) override {
    pending[key] = {milliseconds, true, std::move(call)};
    ++requests[key];
  }
  void Stop(int key) override { pending.erase(key); }
  bool IsPending(int key) const { return pending.count(key) != 0; }
  // Runs the timer of `key` once, as its tick would; a one-shot is gone afterwards.
  bool Fire(int key) {
    auto it = pending.find(key);
    if (it == pending.end()) return false;
    std::function<void()> call = it->second.call;
    if (!it->second.repeating) pending.erase(it);
    if (call) call();
    return true;
  }
  // Runs every pending one-shot (and each repeating timer once), in key order.
  void FireAll() {
    std::vector<int> keys;
    for (const auto& [key, p] : pending) keys.push_back(key);
    for (int key : keys) Fire(key);
  }

  std::map<int, Pending> pending;
  std::map<int, int> requests;
};

}  // namespace zevo
