#pragma once
// The project page: opened once on the first run, at most once a month on day 1, 2 or 3, and
// from the About box.
#include <string>
#include <utility>

#include "ports/clock_port.h"
#include "ports/shell_port.h"
#include "ports/system_port.h"
#include "shell/settings_keys.h"

namespace zevo {

// Where the home page is: the help page in the program's folder.
std::string HomePageAddress(EnvironmentPort& environment);

// Opens the page the way it always was opened: "Iexplore.exe" with the address, minimised.
// Where that browser cannot be started the page goes to the default browser instead.
void OpenHomePage(ShellPort& shell, const std::string& address);

class HomePage {
 public:
  HomePage(Settings& settings, ShellPort& shell, RegistryPort& registry, ClockPort& clock,
           std::string address)
      : settings_(settings),
        shell_(shell),
        registry_(registry),
        clock_(clock),
        address_(std::move(address)) {}

  // On the first run (no registry marker): opens the page, writes the marker "1.7" and
  // remembers that the page was shown in this run.
  void FirstRunMarker();

  // The monthly visit in its three parts. Start-up runs VisitDay1, then other work, then
  // VisitDays2And3 and Rearm; each honours HomePageShown. Shutdown runs VisitAll, which opens
  // the page whatever this run did before.
  void VisitDay1() { VisitDay1(true); }
  void VisitDays2And3() { VisitDays2And3(true); }
  void Rearm();
  void VisitAll() {
    VisitDay1(false);
    VisitDays2And3(false);
    Rearm();
  }

  bool HomePageShown() const { return shown_; }

 private:
  void VisitDay1(bool consult_shown);
  void VisitDays2And3(bool consult_shown);
  void OpenUnlessShown(bool consult_shown);

  Settings& settings_;
  ShellPort& shell_;
  RegistryPort& registry_;
  ClockPort& clock_;
  std::string address_;
  bool shown_ = false;
};

}  // namespace zevo
