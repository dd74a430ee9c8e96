#!/usr/bin/env bash
# Installs what is needed, builds and runs every test layer:
#   0. the lint (clang-format and the settings-key catalogue, scripts/lint.py)
#   1. native unit tests (Linux, AddressSanitizer + UndefinedBehaviorSanitizer), then every
#      fuzz target over its committed corpus and 20 seconds of fuzzing (clang, libFuzzer)
#   2. Win32 tests (built with mingw-w64, run under Wine by CTest on a virtual screen)
#   3. end-to-end tests (the real zevo.exe on a headless Wine desktop, driven with pytest)
# Every layer runs even when an earlier one fails; the last line is "N passed, N failed" over all
# layers, and the exit status is non-zero on any failure.
#
# ZEVO_BUILD_ROOT (default: build) moves all build folders, e.g. for a run from a clean folder.
set -uo pipefail

cd "$(dirname "${BASH_SOURCE[0]}")"
repo=$(pwd)
build_root=${ZEVO_BUILD_ROOT:-build}
mkdir -p "$build_root"
build_root=$(cd "$build_root" && pwd)
native_dir="$build_root/native"
windows_dir="$build_root/windows"
results="$build_root/test-results"
mkdir -p "$results"

total_passed=0
total_failed=0
summary=()
started=$SECONDS

note() { printf '\n==== %s\n' "$*"; }

# Adds a layer's counts from a JUnit file (CTest's or pytest's); a missing file counts as one
# failure, so a layer that never ran can never look green.
count_junit() {
  local layer=$1 file=$2 seconds=$3 counts passed failed
  if [[ -f $file ]]; then
    counts=$(python3 - "$file" <<'EOF'
import sys
import xml.etree.ElementTree as ET
root = ET.parse(sys.argv[1]).getroot()
suites = [root] if root.tag == "testsuite" else root.findall("testsuite")
tests = failed = skipped = 0
names = []
for suite in suites:
    for case in suite.iter("testcase"):
        tests += 1
        if case.find("failure") is not None or case.find("error") is not None:
            failed += 1
            names.append(f"{case.get('classname', '')}.{case.get('name', '')}")
        elif case.find("skipped") is not None or case.get("status") in ("disabled", "notrun"):
            skipped += 1
print(tests - failed - skipped, failed, " ".join(names[:10]))
EOF
    ) || counts="0 1"
  else
    counts="0 1"
  fi
  read -r passed failed names <<<"$counts"
  total_passed=$((total_passed + passed))
  total_failed=$((total_failed + failed))
  summary+=("$(printf '%-10s %4d passed, %d failed  (%ds)' "$layer" "$passed" "$failed" "$seconds")")
  # The summary is what the end of a long log shows: it names what failed.
  [[ -z ${names:-} ]] || summary+=("$(printf '%-10s failed: %s' "" "$names")")
}

# CTest prints a line per test (hundreds): show the failures in full, then its own summary.
show_ctest_log() {
  local log=$1
  if grep -q 'tests passed, 0 tests failed' "$log"; then
    tail -n 3 "$log"
  else
    grep -v -E '^ *[0-9]+/[0-9]+ Test +#[0-9]+: .* Passed' "$log" | tail -n 400
  fi
  echo "(full log: $log)"
}

layer_failed() {
  total_failed=$((total_failed + 1))
  summary+=("$(printf '%-10s %s' "$1" "$2")")
}

note "installing dependencies"
if ! ./scripts/install-deps.sh; then
  echo "test.sh: installing the dependencies failed"
  echo "0 passed, 1 failed"
  exit 1
fi

# ---- 0. lint -------------------------------------------------------------------------------------
note "lint: formatting and the settings-key catalogue"
t=$SECONDS
if python3 scripts/lint.py; then
  total_passed=$((total_passed + 1))
  summary+=("$(printf '%-10s %4d passed, %d failed  (%ds)' lint 1 0 $((SECONDS - t)))")
else
  layer_failed lint "scripts/lint.py found the problems listed above"
fi

# ---- 1. native ----------------------------------------------------------------------------------
note "native: configure, build, unit tests"
t=$SECONDS
if cmake --preset native -B "$native_dir" >"$results/native-configure.log" 2>&1 &&
  cmake --build "$native_dir" -j 2; then
  rm -f "$results/native.xml"
  ctest --test-dir "$native_dir" -j 2 --timeout 300 --output-on-failure \
    --output-junit "$results/native.xml" >"$results/native-ctest.log" 2>&1
  show_ctest_log "$results/native-ctest.log"
  count_junit native "$results/native.xml" $((SECONDS - t))
else
  cat "$results/native-configure.log"
  layer_failed native "build failed"
fi

# ---- 1b. fuzz targets ---------------------------------------------------------------------------
note "fuzz: every target over its corpus, then 20 s of fuzzing each"
t=$SECONDS
rm -f "$results/fuzz.xml"
ZEVO_FUZZ_BUILD="$build_root/fuzz" ./scripts/fuzz.sh ci 20 "$results/fuzz.xml"
count_junit fuzz "$results/fuzz.xml" $((SECONDS - t))

# ---- 2. Win32 under Wine ------------------------------------------------------------------------
note "windows: configure, build, Win32 tests under Wine"
t=$SECONDS
windows_built=0
if cmake --preset windows -B "$windows_dir" >"$results/windows-configure.log" 2>&1 &&
  cmake --build "$windows_dir" -j 2; then
  windows_built=1
  run_dir="$build_root/wine-ctest"
  if ./scripts/prepare-prefix.sh "$run_dir"; then
    rm -f "$results/win32.xml"
    (
      # shellcheck source=scripts/wine-env.sh
      source scripts/wine-env.sh
      # A screen of its own even for these windowless suites: hotkeys, input and the clipboard
      # are served by Wine's X11 driver and fail under the null graphics driver.
      zevo_start_xvfb "$(zevo_free_display)" || exit 1
      zevo_wine_env "$run_dir" ":$ZEVO_XVFB_DISPLAY"
      # A persistent server: each test exe then starts in milliseconds. Wine's services and its
      # desktop are started here, with no pipes, so none of them holds on to CTest's pipes.
      wineserver -p </dev/null >/dev/null 2>&1
      wine cmd /c exit </dev/null >/dev/null 2>&1
      wine explorer "/desktop=Default,$ZEVO_SCREEN_SIZE" </dev/null >/dev/null 2>&1 &
      # One at a time: these suites share one desktop, one keyboard state and one foreground
      # window, and a key held by one test must not reach another.
      ctest --test-dir "$windows_dir" -j 1 --timeout 300 --output-on-failure \
        --output-junit "$results/win32.xml" >"$results/win32-ctest.log" 2>&1
      wineserver -k 2>/dev/null
      zevo_stop_xvfb
      true
    )
    count_junit win32 "$results/win32.xml" $((SECONDS - t))
  else
    layer_failed win32 "Wine prefix could not be prepared"
  fi
else
  cat "$results/windows-configure.log"
  layer_failed win32 "build failed"
fi

# ---- 3. end to end ------------------------------------------------------------------------------
note "end-to-end: zevo.exe on a headless Wine desktop"
t=$SECONDS
if [[ $windows_built -eq 1 ]]; then
  rm -f "$results/e2e.xml"
  ZEVO_WINDOWS_BUILD="$windows_dir" ZEVO_E2E_SCREENS="$build_root/e2e-screens" \
    /usr/bin/python3 -m pytest tests/e2e -q -p no:cacheprovider \
    --junitxml="$results/e2e.xml" </dev/null
  status=$?
  # 5: nothing collected; the JUnit file then counts no test either way.
  if [[ $status -ne 0 && $status -ne 1 && $status -ne 5 ]]; then
    layer_failed e2e "pytest stopped with status $status"
  else
    count_junit e2e "$results/e2e.xml" $((SECONDS - t))
  fi
  echo "screenshots: $build_root/e2e-screens"
else
  layer_failed e2e "not run: the Windows build failed"
fi

note "summary ($((SECONDS - started)) s)"
printf '%s\n' "${summary[@]}"
echo "$total_passed passed, $total_failed failed"
[[ $total_failed -eq 0 ]]
