#!/usr/bin/env bash
# Runs the window timings (zevo_win32_timing.exe, sources in bench/wine/timing/) under Wine on a
# private Xvfb display, in a prefix of their own under build/wine-timing. Arguments go to the
# executable (a Google Test program), e.g.
#   bench/wine/timing.sh --gtest_filter=SettingsTiming.*
# Build it first: cmake --preset windows && cmake --build build/windows --target zevo_win32_timing
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
exe="$root/build/windows/bench/zevo_win32_timing.exe"
if [[ ! -f $exe ]]; then
  echo "timing.sh: $exe is not built (cmake --build build/windows --target zevo_win32_timing)" >&2
  exit 1
fi
run_dir="$root/build/wine-timing"
"$root/scripts/prepare-prefix.sh" "$run_dir" >/dev/null
# shellcheck source=../../scripts/wine-env.sh
source "$root/scripts/wine-env.sh"
zevo_start_xvfb "$(zevo_free_display)"
zevo_wine_env "$run_dir" ":$ZEVO_XVFB_DISPLAY"
trap 'wineserver -k 2>/dev/null; zevo_stop_xvfb' EXIT
# The program's windows sit on a virtual desktop of the screen's size, as in the Win32 suites.
wine explorer "/desktop=Default,$ZEVO_SCREEN_SIZE" </dev/null >/dev/null 2>&1 &
wine "$exe" "$@"
