#!/usr/bin/env bash
# Installs what is needed, builds zevo.exe and starts it under Wine.
#
# With a display (DISPLAY set) the launcher runs as an ordinary window on it until it is closed.
# Without one, it runs on a virtual screen: the script waits for the main window, saves a
# screenshot, prints its path and ends the program again.
#
# The program lives in a Wine prefix of its own under build/run (kept across runs and rebuilds):
# build/run/prefix/drive_c/ZEVO holds zevo.exe and, beside it, your settings file TAVO.INI.
#
#   ./run.sh [--screenshot FILE]      (FILE: where the headless screenshot goes)
# ZEVO_RUN_DIR moves the run folder; ZEVO_KEEP_RUNNING=1 keeps a headless run going until Ctrl+C.
set -euo pipefail

cd "$(dirname "${BASH_SOURCE[0]}")"
repo=$(pwd)
screenshot="$repo/build/run/screenshot.png"
while [[ $# -gt 0 ]]; do
  case $1 in
    --screenshot) screenshot=$(realpath -m "$2"); shift 2 ;;
    *) echo "usage: ./run.sh [--screenshot FILE]" >&2; exit 2 ;;
  esac
done

./scripts/install-deps.sh
cmake --preset windows >/dev/null
cmake --build --preset windows -j 2

find_exe() {
  find "$repo/build/windows" -name "$1" -type f -not -path '*/CMakeFiles/*' | head -n 1
}
zevo_exe=$(find_exe zevo.exe)
probe_exe=$(find_exe zevo-probe.exe)
[[ -n $zevo_exe ]] || { echo "run.sh: zevo.exe was not built" >&2; exit 1; }

run_dir=$(realpath -m "${ZEVO_RUN_DIR:-$repo/build/run}")
./scripts/prepare-prefix.sh --keep "$run_dir"
program_dir="$run_dir/prefix/drive_c/ZEVO"
mkdir -p "$program_dir"
cp "$zevo_exe" "$program_dir/zevo.exe"
ini_exe=$(find_exe zevo-ini.exe)
[[ -z $ini_exe ]] || cp "$ini_exe" "$program_dir/zevo-ini.exe"
# The files the program reads from its folder: the click sound, the picture of web-address
# icons, the help page. With no TAVO.INI yet, ZEVO writes its own starter file at its first
# start; a settings file the user already has is never touched.
cp -r src/win32/app/files/. "$program_dir/"
[[ -z $probe_exe ]] || cp "$probe_exe" "$program_dir/zevo-probe.exe"

# shellcheck source=scripts/wine-env.sh
source scripts/wine-env.sh
user_display=${DISPLAY:-}
zevo_wine_env "$run_dir"

if [[ -n $user_display ]]; then
  export DISPLAY=$user_display
  # On a real desktop the program's windows are ordinary windows of the user's window manager,
  # not inside Wine's virtual desktop.
  wine reg delete 'HKCU\Software\Wine\Explorer' /v Desktop /f >/dev/null 2>&1 || true
  echo "run.sh: starting $program_dir/zevo.exe on $DISPLAY (settings: $program_dir/TAVO.INI)"
  cd "$program_dir"
  exec wine zevo.exe
fi

# No display: a virtual screen of our own, with Wine's virtual desktop on it.
display_number=$(zevo_free_display)
zevo_start_xvfb "$display_number"
export DISPLAY=":$display_number"
cleanup() {
  wineserver -k 2>/dev/null || true
  zevo_stop_xvfb
}
trap cleanup EXIT
wineserver -p </dev/null >/dev/null 2>&1
wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f </dev/null >/dev/null 2>&1
wine explorer "/desktop=Default,$ZEVO_SCREEN_SIZE" </dev/null >/dev/null 2>&1 &
(cd "$program_dir" && exec wine zevo.exe </dev/null >"$run_dir/zevo.log" 2>&1) &

main_class=ZevoMainWindow
probe() { (cd "$program_dir" && wine zevo-probe.exe "$@" </dev/null 2>/dev/null); }
if ! probe wait --class "$main_class" --timeout 30 >/dev/null; then
  echo "run.sh: the main window did not appear (log: $run_dir/zevo.log)" >&2
  exit 1
fi
# Started hidden in the tray (a settings file without "S"): click the tray icon, as a user would,
# so the picture shows the window.
if ! probe wait --class "$main_class" --visible --timeout 3 >/dev/null; then
  read -r width height < <(echo "${ZEVO_SCREEN_SIZE/x/ }")
  DISPLAY=$DISPLAY xdotool mousemove --sync $((width - 11)) $((height - 10)) click 1 || true
  probe wait --class "$main_class" --visible --timeout 10 >/dev/null || true
fi
# On the very first start the program opens its help page; bring the launcher in front of it.
hwnd=$(probe list --class "$main_class" --visible | python3 -c \
  'import json, sys; w = json.load(sys.stdin); print(w[0]["hwnd"] if w else "")' 2>/dev/null)
[[ -z $hwnd ]] || probe focus --hwnd "$hwnd" >/dev/null || true
# Give the window a moment to paint before the picture is taken.
sleep 1
mkdir -p "$(dirname "$screenshot")"
import -window root "$screenshot"
echo "run.sh: no display, so ZEVO ran on a virtual screen; screenshot: $screenshot"
if [[ ${ZEVO_KEEP_RUNNING:-0} == 1 ]]; then
  echo "run.sh: running on DISPLAY=$DISPLAY until Ctrl+C"
  wait
fi
