#!/usr/bin/env bash
# Installs every Debian package the build, the launcher under Wine and all test layers need.
# Safe to run again and again: when everything is present it only asks dpkg and returns.
set -euo pipefail

PACKAGES=(
  # build
  cmake ninja-build g++ googletest libbenchmark-dev g++-mingw-w64-x86-64-posix
  # fuzz targets: clang with libFuzzer and the sanitizer runtimes
  clang libclang-rt-14-dev
  # running the Windows program
  wine wine64 fonts-wine fonts-wqy-microhei locales
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  # headless desktop, driving and observing it
  xvfb x11-utils xdotool imagemagick xclip python3-xlib
  # end-to-end suite
  python3 python3-pytest
  # the files the program ships (click sound, web-address icon) and the packages (zip, installer)
  sox zip nsis
)

as_root() {
  if [[ $(id -u) -eq 0 ]]; then
    "$@"
  elif command -v sudo >/dev/null 2>&1; then
    sudo "$@"
  else
    echo "install-deps: need root (or sudo) to run: $*" >&2
    return 1
  fi
}

missing=()
for pkg in "${PACKAGES[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
  [[ $status == "install ok installed" ]] || missing+=("$pkg")
done

if ((${#missing[@]})); then
  echo "install-deps: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  as_root apt-get update -qq
  as_root apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
fi

# Wine takes its ANSI code page from the locale; a LANG naming a locale that was never generated
# silently falls back to code page 1252, and every Chinese caption would turn to question marks.
if ! locale -a 2>/dev/null | grep -qix 'zh_CN\.utf-\?8'; then
  echo "install-deps: generating the zh_CN.UTF-8 locale"
  as_root localedef -i zh_CN -f UTF-8 zh_CN.UTF-8
fi
