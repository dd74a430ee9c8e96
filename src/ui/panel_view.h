#pragma once
// What a dialog's model asks of its controls, by the ids of its control table. Setting a value
// from here never runs the control's handler: where setting a value must run the handling of a
// click, the model calls that handler itself, so there is one code path for both.
#include <functional>
#include <string>
#include <vector>

#include "ui/twips.h"

namespace zevo {

class PanelView {
 public:
  virtual ~PanelView() = default;
  virtual void SetVisible(int id, bool visible) = 0;
  virtual void SetEnabled(int id, bool enabled) = 0;
  // Check boxes, option buttons and graphical options.
  virtual void SetChecked(int id, bool checked) = 0;
  virtual bool Checked(int id) = 0;
  // The caption of a button, frame or label, or the text of a box.
  virtual void SetText(int id, const std::string& text) = 0;
  virtual std::string Text(int id) = 0;
  // The position of a slider.
  virtual void SetValue(int id, int value) = 0;
  virtual int Value(int id) = 0;
  virtual void SetBackColour(int id, Colour colour) = 0;
  virtual void Focus(int id) = 0;
  // List boxes and drop-downs; -1: no row selected.
  virtual void SetItems(int id, const std::vector<std::string>& items) = 0;
  virtual void SelectItem(int id, int index) = 0;
  virtual int SelectedItem(int id) = 0;
  // The caret's place in a box, in characters from its start.
  virtual int CaretPosition(int id) = 0;
};

// One-shot and repeating calls on the user-interface thread, keyed by what they run: asking for
// a key that is still pending starts it afresh, so a call asked for twice runs once.
class UiTimers {
 public:
  virtual ~UiTimers() = default;
  virtual void Once(int key, int milliseconds, std::function<void()> call) = 0;
  virtual void Repeat(int key, int milliseconds, std::function<void()> call) = 0;
  virtual void Stop(int key) = 0;
};

}  // namespace zevo
