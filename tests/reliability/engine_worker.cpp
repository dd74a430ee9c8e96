// zevo-engine-worker: runs one of the program's bulk settings operations over and over on a
// settings file, through the same engine and models as zevo.exe, so that kill_test.py can end
// it at random moments and check what the file holds afterwards.
//
//   zevo-engine-worker FILE rename   moves a group's 352 records between two group names
//   zevo-engine-worker FILE task     saves task 1's 31 keys, each time with a new version
//
// It prints "ready" once the first operation is done and "done" after each later one, and runs
// until it is killed.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/profile.h"
#include "launcher/icon_store.h"
#include "scheduler/task_records.h"

namespace {

const char* const kNames[] = {"工作", "办公"};

void Rename(zevo::Profile& profile, long round) {
  zevo::IconStore store(profile);
  const std::string from = kNames[round % 2], to = kNames[(round + 1) % 2];
  store.MoveGroupRecords(from, to, 1);
}

void SaveTask(zevo::Profile& profile, long round) {
  zevo::BatchScope batch(profile);
  const std::string version = "v" + std::to_string(round);
  for (const zevo::TaskFieldSpec& field : zevo::kTaskFields) {
    (void)zevo::WriteTaskField(profile, 1, field.field, version);
  }
  (void)zevo::WriteProfile(zevo::kTaskSection, zevo::kTaskCountKey, "1", profile);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: zevo-engine-worker FILE rename|task\n", stderr);
    return 2;
  }
  const std::string mode = argv[2];
  if (mode != "rename" && mode != "task") return 2;
  zevo::Profile profile(argv[1]);
  int failures = 0;
  profile.OnWriteFailure([&](const zevo::WriteFailure&) { ++failures; });
  // Continue from the state on disk: the group is where the names list says it is, and a task
  // save carries on from the version stored.
  long first = 0;
  if (mode == "rename") {
    first = profile.Read("组名", "1") == kNames[1] ? 1 : 0;
  } else if (const std::string stored = zevo::ReadTaskField(profile, 1, zevo::TaskField::Path);
             stored.size() > 1) {
    first = std::atol(stored.c_str() + 1) + 1;
  }
  for (long round = first;; ++round) {
    if (mode == "rename") {
      Rename(profile, round);
    } else {
      SaveTask(profile, round);
    }
    // "ready" after the first operation; then one line per operation done, so the kill test
    // can tell how many writes each run completed.
    std::printf(round == first ? "ready\n" : "done\n");
    std::fflush(stdout);
    if (failures > 0) {
      std::fprintf(stderr, "zevo-engine-worker: %d writes failed\n", failures);
      return 1;
    }
  }
}
