// Task records of any content driving the scheduler's clock for a while: times, triggers,
// intervals, counts and delays of any text. Nothing faults, the scheduler only ever changes its
// own section, and the number conversions behind the fields agree with each other.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/lenient.h"
#include "fuzz_check.h"
#include "unit/scheduler_test_rig.h"

namespace {

using zevo::fuzz::Check;
using zevo::fuzz::CheckEqual;

void CheckNumbers(const std::string& text) {
  const auto number = zevo::ParseNumber(text);
  const auto whole = zevo::ParseWhole(text);
  if (whole) {
    Check("a whole number is a number", number.has_value());
    Check("a whole number is the nearest one", std::fabs(*number - *whole) <= 0.5);
  }
  if (!number) Check("no number passes every numeric test", zevo::NumericTestPasses(text, 7));
}

const char* const kLetters[] = {"t",  "r", "ms", "p",  "we", "da", "zq", "sj", "sb", "qs", "ST",
                                "de", "j", "e",  "ws", "k",  "kk", "h",  "mb", "jd", "sc", "nl"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  zevo::testing::SchedulerRig rig;
  rig.processes.running.clear();

  std::string jh = "[JH]\r\nALL=" + in.ConsumeRandomLengthString(6) + "\r\n";
  const int keys = in.ConsumeIntegralInRange(0, 60);
  for (int i = 0; i < keys; ++i) {
    const int task = in.ConsumeIntegralInRange(1, 6);
    const char* letters = kLetters[in.ConsumeIntegralInRange<std::size_t>(0, 21)];
    const std::string value = in.ConsumeRandomLengthString(12);
    CheckNumbers(value);
    jh += std::to_string(task) + letters + "=" + value + "\r\n";
  }
  const std::string other = "[TAVO]\r\nrun=1\r\n[组]\r\n1=C:\\a.exe\r\n";
  rig.fs.Put(zevo::testing::kIni, zevo::Utf8ToAnsi(other) + jh);

  rig.SetDate(2026, in.ConsumeIntegralInRange(1, 12), in.ConsumeIntegralInRange(1, 31),
              in.ConsumeIntegralInRange(0, 6));
  rig.StartAt(in.ConsumeIntegralInRange(0, 23), in.ConsumeIntegralInRange(0, 59),
              in.ConsumeIntegralInRange(0, 59));
  rig.Advance(in.ConsumeIntegralInRange(0, 200));

  // Whatever ran, the other sections are as they were.
  const std::string bytes = rig.fs.Bytes(zevo::testing::kIni);
  CheckEqual("the scheduler keeps out of other sections", zevo::Utf8ToAnsi(other),
             bytes.substr(0, zevo::Utf8ToAnsi(other).size()));
  Check("the task count stays in range",
        rig.scheduler.TaskCount() >= 0 && rig.scheduler.TaskCount() <= zevo::kMaxTaskNumber);
  return 0;
}
