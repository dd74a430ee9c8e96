#pragma once
// How the main window looks and sits: its colour and background picture (painted behind every
// transparent control), its opacity, its reaction to resizing and minimising, and the timer that
// maximises browser windows. The decisions are the Appearance model's; this part paints and
// calls Windows.
//
// The program (app/program.h) adds it after the launcher and hands it the launcher's buttons to
// colour:
#include <windows.h>

#include <functional>
#include <memory>
#include <optional>

#include "settings/appearance.h"
#include "ui/palette.h"
#include "win32/frame/main_window.h"
#include "win32/settings/picture.h"

namespace zevo {

class AppearancePart : public MainWindowPart, public MainWindowLook {
 public:
  struct Links {
    // Gives the launcher's group buttons the colour.
    std::function<void(COLORREF)> colour_group_buttons;
    // Places the status line and the group list so many twips above the bottom.
    std::function<void(int status_line_twips, int group_list_twips)> place_bottom_controls;
    // The proportional layout of the main window's controls.
    std::function<void()> scale_controls;
  };

  explicit AppearancePart(Links links);
  ~AppearancePart() override;

  void OnCreate(MainWindow& window) override;
  void ContributeStartup(MainWindow& window, StartupHooks& hooks) override;
  std::optional<LRESULT> OnMessage(MainWindow& window, UINT message, WPARAM wparam,
                                   LPARAM lparam) override;

  // Null before the window exists.
  Appearance* Model() { return model_.get(); }
  void StartMaximiseWebWindows();
  void StopMaximiseWebWindows();

  // MainWindowLook
  Colour BackColour() override { return back_; }
  void SetBackColour(Colour colour) override;
  void ColourControls(Colour colour) override;
  void SetOpacity(int alpha) override;
  bool LoadPicture(const std::string& path) override;
  void RemovePicture() override;
  void StretchPicture() override;
  void ScaleControls() override;
  void PlaceStatusLineAndGroupList(int status_line_twips, int group_list_twips) override;
  void LetMessagesRun() override;

  // For tests.
  bool HasPicture() const { return static_cast<bool>(picture_); }
  bool PictureStretched() const { return stretched_shown_; }
  bool PictureSmooth() const { return stretched_smooth_; }

 private:
  void PaintBackground(HDC dc);
  void Repaint();

  Links links_;
  MainWindow* window_ = nullptr;
  std::unique_ptr<Appearance> model_;
  Colour back_ = kDialogGreen;
  UniqueBrush brush_;
  Picture picture_;
  // Which file `picture_` came from, and that file's size and time: loading the same unchanged
  // file again (every opening of the settings dialog does) decodes nothing.
  std::wstring picture_path_;
  ULONGLONG picture_stamp_ = 0;
  ULONGLONG picture_size_ = 0;
  // The picture as it was last stretched, at the size of the inner area then: drawn as it is
  // until the next stretch, so painting never scales; kept for a stretch to the same size.
  Picture stretched_;
  bool stretched_shown_ = false;
  // While the user drags the window's frame, each step scales the picture fast; the size the
  // drag ends at is scaled smoothly once.
  bool live_resizing_ = false;
  bool stretched_smooth_ = false;
};

}  // namespace zevo
