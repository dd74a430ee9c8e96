#!/usr/bin/env bash
# Makes the two small files the program reads from its folder, into src/win32/app/files/ (the
# program folder's layout, copied beside zevo.exe by the build and into the packages):
#   Run.wav     the click sound of a launch: 60 ms, a soft falling tick, quiet
#   ico\1.ico   the picture of web-address icons: a blue globe, 48, 32 and 16 pixels
# The results are committed so that a build needs neither sox nor ImageMagick; run this again
# after changing it. Needs sox and ImageMagick (scripts/install-deps.sh installs both).
set -euo pipefail

cd "$(dirname "${BASH_SOURCE[0]}")/.."
out=src/win32/app/files
mkdir -p "$out/ico"

# -R: no random dither, so the same script always gives the same bytes.
sox -R -n -r 22050 -c 1 -b 16 "$out/Run.wav" \
  synth 0.06 sine 2200:700 fade q 0.003 0.06 0.045 gain -14

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# Drawn large and scaled down, so the small sizes stay smooth. Globe: a blue disc with a light
# rim, two meridians and three parallels.
convert -size 256x256 xc:none \
  -fill '#1e6fd9' -stroke '#0b3f8a' -strokewidth 10 -draw 'circle 128,128 128,12' \
  -fill none -stroke '#e8f2ff' -strokewidth 10 \
  -draw 'ellipse 128,128 50,116 0,360' -draw 'line 128,12 128,244' \
  -draw 'line 12,128 244,128' -draw 'line 30,78 226,78' -draw 'line 30,178 226,178' \
  "$tmp/globe.png"
for size in 48 32 16; do
  convert "$tmp/globe.png" -filter Lanczos -resize "${size}x${size}" -strip \
    "PNG32:$tmp/globe-$size.png"
done
# BMP-coded entries (no PNG inside), which every Windows version and Wine read.
convert "$tmp/globe-48.png" "$tmp/globe-32.png" "$tmp/globe-16.png" -strip "$out/ico/1.ico"
echo "made $out/Run.wav ($(stat -c %s "$out/Run.wav") bytes) and $out/ico/1.ico ($(stat -c %s "$out/ico/1.ico") bytes)"
