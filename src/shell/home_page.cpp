#include "shell/home_page.h"

#include <string>

#include "shell/app_identity.h"
#include "shell/web_browser.h"

namespace zevo {

std::string HomePageAddress(EnvironmentPort& environment) {
  return environment.ProgramFolder() + "\\" + std::string(kHelpPage);
}

void OpenHomePage(ShellPort& shell, const std::string& address) {
  // Quoted: the program's folder may hold blanks ("C:\Users\Li Lei\..."), and the browser
  // would take each part for an address of its own.
  OpenWithWebBrowser(shell, "\"" + address + "\"", ShowMode::Minimised, address);
}

void HomePage::FirstRunMarker() {
  const std::string key(kFirstRunKey);
  if (registry_.ReadString(key)) return;
  OpenHomePage(shell_, address_);
  (void)registry_.WriteString(key, std::string(kAppVersion));
  shown_ = true;
}

void HomePage::OpenUnlessShown(bool consult_shown) {
  if (consult_shown && shown_) return;
  OpenHomePage(shell_, address_);
}

void HomePage::VisitDay1(bool consult_shown) {
  if (settings_.TextIs(SettingsKey::VisitDay1, "1") && clock_.Now().day == 1) {
    OpenUnlessShown(consult_shown);
    (void)settings_.Write(SettingsKey::VisitDay1, "0");
    (void)settings_.Write(SettingsKey::VisitDay2, "0");
    (void)settings_.Write(SettingsKey::VisitDay3, "0");
  }
}

void HomePage::VisitDays2And3(bool consult_shown) {
  if (settings_.TextIs(SettingsKey::VisitDay2, "1") && clock_.Now().day == 2) {
    OpenUnlessShown(consult_shown);
    (void)settings_.Write(SettingsKey::VisitDay2, "0");
    (void)settings_.Write(SettingsKey::VisitDay3, "0");
  }
  if (settings_.TextIs(SettingsKey::VisitDay3, "1") && clock_.Now().day == 3) {
    OpenUnlessShown(consult_shown);
    (void)settings_.Write(SettingsKey::VisitDay3, "0");
  }
}

void HomePage::Rearm() {
  const int day = clock_.Now().day;
  if (!settings_.TextIs(SettingsKey::VisitDay1, "1") && day != 1) {
    (void)settings_.Write(SettingsKey::VisitDay1, "1");
  }
  if (!settings_.TextIs(SettingsKey::VisitDay2, "1") && day != 1 && day != 2) {
    (void)settings_.Write(SettingsKey::VisitDay2, "1");
  }
  if (!settings_.TextIs(SettingsKey::VisitDay3, "1") && day != 1 && day != 2 && day != 3) {
    (void)settings_.Write(SettingsKey::VisitDay3, "1");
  }
}

}  // namespace zevo
