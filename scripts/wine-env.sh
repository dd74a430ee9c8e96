# Sourced (bash): the environment every Wine process of this project runs in, and helpers for a
# headless X display. Nothing here touches the user's own ~/.wine or home folder.
#
#   zevo_wine_env DIR [DISPLAY]  exports WINEPREFIX=DIR/prefix and the rest for a run folder DIR
#   zevo_free_display            prints a display number no X server uses
#   zevo_start_xvfb N            starts Xvfb :N (1280x800x24), waits for it, sets ZEVO_XVFB_PID
#                                and ZEVO_XVFB_DISPLAY (N)
#   zevo_stop_xvfb               ends the Xvfb started above, by its pid

ZEVO_ROOT=${ZEVO_ROOT:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}
ZEVO_SCREEN_SIZE=1280x800

zevo_wine_env() {
  local dir=$1
  mkdir -p "$dir/home" "$dir/xdg-data"
  # Sound goes nowhere: the null ALSA device lets playback calls succeed without a sound card.
  printf '</usr/share/alsa/alsa.conf>\npcm.!default { type null }\nctl.!default { type null }\n' \
    >"$dir/asound-null.conf"
  export WINEPREFIX="$dir/prefix"
  export WINEARCH=win64
  export WINEDEBUG=-all
  export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
  # Code page 936 for the ANSI functions, and the CJK font fallback.
  export LANG=zh_CN.UTF-8
  export LC_ALL=zh_CN.UTF-8
  export XDG_DATA_HOME="$dir/xdg-data"
  export ALSA_CONFIG_PATH="$dir/asound-null.conf"
  export HOME="$dir/home"
  if [[ -n ${2:-} ]]; then export DISPLAY=$2; fi
}

zevo_free_display() {
  local n
  for ((n = 90 + RANDOM % 400; ; n++)); do
    if [[ ! -e /tmp/.X11-unix/X$n && ! -e /tmp/.X$n-lock ]]; then
      echo "$n"
      return 0
    fi
  done
}

zevo_start_xvfb() {
  local n=$1 i
  ZEVO_XVFB_DISPLAY=$n
  Xvfb ":$n" -screen 0 "${ZEVO_SCREEN_SIZE}x24" -nolisten tcp >/dev/null 2>&1 &
  ZEVO_XVFB_PID=$!
  for ((i = 0; i < 100; i++)); do
    if DISPLAY=":$n" xdpyinfo >/dev/null 2>&1; then return 0; fi
    if ! kill -0 "$ZEVO_XVFB_PID" 2>/dev/null; then break; fi
    sleep 0.1
  done
  echo "wine-env: Xvfb :$n did not start" >&2
  return 1
}

zevo_stop_xvfb() {
  if [[ -n ${ZEVO_XVFB_PID:-} ]]; then
    kill "$ZEVO_XVFB_PID" 2>/dev/null || true
    wait "$ZEVO_XVFB_PID" 2>/dev/null || true
    ZEVO_XVFB_PID=
  fi
}
