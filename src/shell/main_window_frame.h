#pragma once
// The main window as start-up, shutdown and the tray see it: its handle, its outer rectangle in
// twips, and showing and hiding. The Win32 main window implements it; tests use a recording fake.
#include "ports/types.h"

namespace zevo {

class MainWindowFrame {
 public:
  virtual ~MainWindowFrame() = default;
  virtual WindowId Id() const = 0;

  // The outer rectangle (frame included), in twips of the window's current DPI.
  virtual double HeightTwips() = 0;
  virtual double WidthTwips() = 0;
  virtual double LeftTwips() = 0;
  virtual double TopTwips() = 0;
  virtual void SetHeightTwips(double twips) = 0;
  virtual void SetWidthTwips(double twips) = 0;
  virtual void SetLeftTwips(double twips) = 0;
  virtual void SetTopTwips(double twips) = 0;

  virtual void Hide() = 0;
  // Shows the window in its restored state (out of the minimised state, not maximised).
  virtual void ShowRestored() = 0;
  // Dispatches the messages already waiting, so a long handler does not freeze the window.
  virtual void LetMessagesRun() = 0;
};

}  // namespace zevo
