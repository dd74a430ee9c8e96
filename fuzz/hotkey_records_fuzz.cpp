// Hotkey records as another program or a hand edit may leave them: modifier names and key codes
// of any text, any record count. Registration hands the system only what it can take, and the
// key-name and modifier tables decode every value without fault.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>

#include "core/profile.h"
#include "core/text_encoding.h"
#include "fakes/fake_hotkey_port.h"
#include "fakes/memory_file_system.h"
#include "fuzz_check.h"
#include "hotkeys/hotkey_records.h"
#include "hotkeys/hotkey_registration.h"
#include "hotkeys/key_names.h"

namespace {

using zevo::fuzz::Check;

const std::string kPath = "C:\\ZEVO\\TAVO.INI";

void CheckTables(FuzzedDataProvider& in) {
  const int mask = in.ConsumeIntegral<int>();
  const bool win = in.ConsumeBool();
  const zevo::ModifierState& state = zevo::ModifierStateFor(mask, win);
  Check("a captured state has its row", state.mask == (mask & 7) && state.win == win);
  Check("a stored name gives back its bits", zevo::ModifierFlags(state.name) == state.bits);
  const int code = in.ConsumeIntegral<int>();
  const std::string name = zevo::KeyName(code);
  Check("a key name is UTF-8 text", zevo::Utf16ToUtf8(zevo::Utf8ToUtf16(name)) == name);
  Check("only key codes have names", name.empty() || (code > 0 && code < 256));
  Check("the shown text is the prefix and the name",
        zevo::DisplayText(state, code) == std::string(state.prefix) + name);
  const int flags = zevo::ModifierFlags(in.ConsumeRandomLengthString(24));
  Check("modifier bits are Alt, Ctrl, Shift and Win", flags >= 0 && flags <= 15);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  CheckTables(in);

  // The records: a count, then per record a modifier name and a key code, all of any text.
  // Mostly a count near the records; any text now and then (a large count makes every pass
  // walk thousands of empty records, which is slow to fuzz but must work).
  const std::string all = in.ConsumeIntegralInRange(0, 9) == 0
                              ? in.ConsumeRandomLengthString(8)
                              : std::to_string(in.ConsumeIntegralInRange(-2, 60));
  std::string file = "[TAVO]\r\nyj=1\r\n[HOT]\r\nALL=" + all + "\r\n";
  const int records = in.ConsumeIntegralInRange(0, 40);
  for (int n = 1; n <= records; ++n) {
    const std::string number = std::to_string(in.ConsumeIntegralInRange(1, 48));
    file += number + "m=" + in.ConsumeRandomLengthString(24) + "\r\n";
    file += number + "c=" + in.ConsumeRandomLengthString(8) + "\r\n";
  }
  zevo::testing::MemoryFileSystem fs;
  fs.Put(kPath, file);
  zevo::Profile profile(kPath, fs);
  zevo::testing::FakeHotkeyPort port;
  zevo::HotkeyRegistration registration(profile, port);

  for (int round = 0; round < 2; ++round) {
    port.calls.clear();
    Check("registration runs when hotkeys are on", registration.RegisterHotkeys());
    const int count = zevo::HotkeyCount(profile);
    Check("the count is within the identifiers", count >= 0 && count <= zevo::kHighestHotkeyNumber);
    for (const auto& [id, combination] : port.registered) {
      Check("only numbers of records are registered", id >= 1 && id <= count);
      Check("modifier bits are Alt, Ctrl, Shift and Win",
            combination.first >= 0 && combination.first <= 15);
      Check("a key code is a byte", combination.second > 0 && combination.second < 256);
      Check("the registration knows what it holds", registration.IsRegistered(id));
    }
  }
  registration.FreeAll(zevo::HotkeyCount(profile));
  Check("freeing lets go of everything", port.registered.empty());
  return 0;
}
