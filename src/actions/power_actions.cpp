#include "actions/power_actions.h"

#include <cmath>
#include <cstdio>

#include "core/lenient.h"

namespace zevo {
namespace {

// A count shown as the standard number-to-text conversion shows it: "9", or "1.5" for the
// fractions a hand-written value can bring.
std::string FormatCount(double value) {
  if (value == std::floor(value) && std::fabs(value) < 1e15) {
    return std::to_string(static_cast<long long>(value));
  }
  char text[32];
  std::snprintf(text, sizeof text, "%.15g", value);
  return text;
}

}  // namespace

std::string CountdownCaption(PowerKind kind) {
  switch (kind) {
    case PowerKind::ShutDown:
      return "倒计时关机";
    case PowerKind::Restart:
      return "倒计时重启";
    case PowerKind::LogOff:
      return "倒计时注销";
  }
  return "倒计时关机";
}

bool WantsCountdown(std::string_view countdown_text) {
  return ParseNumber(countdown_text).has_value();
}

void CountdownModel::Open(PowerKind kind, std::string_view countdown_text) {
  kind_ = kind;
  caption_ = CountdownCaption(kind);
  number_ = std::string(countdown_text);
  const auto value = ParseNumber(countdown_text);
  if (!value || std::isnan(*value)) {
    counting_ = false;
    PowerAction(power_, kind_);
    return;
  }
  value_ = *value;
  counting_ = true;
  NumberChanged();
}

void CountdownModel::Tick() {
  if (!counting_) return;
  value_ -= 1;
  number_ = FormatCount(value_);
  NumberChanged();
}

void CountdownModel::NumberChanged() {
  if (value_ > 0) return;
  counting_ = false;
  PowerAction(power_, kind_);
}

void CountdownModel::Confirm() { PowerAction(power_, kind_); }

void CountdownModel::Cancel() { counting_ = false; }

}  // namespace zevo
