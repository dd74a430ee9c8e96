#!/usr/bin/env bash
# Builds the two downloads of ZEVO from a Windows build:
#   ZEVO-<version>-portable.zip   zevo.exe, zevo-ini.exe, Run.wav, ico\, help\, 说明.txt
#   ZEVO-<version>-setup.exe      the installer (NSIS, in Chinese, per user, no admin rights)
#
#   scripts/package.sh [BUILD_DIR [OUT_DIR]]
# BUILD_DIR defaults to build/windows (built first with the windows preset when it is the
# default); OUT_DIR defaults to BUILD_DIR/package. Prints the paths of the two files.
# Needs zip and nsis (scripts/install-deps.sh installs them).
set -euo pipefail

cd "$(dirname "${BASH_SOURCE[0]}")/.."
repo=$(pwd)
if [[ $# -ge 1 ]]; then
  build_dir=$(realpath "$1")
else
  build_dir="$repo/build/windows"
  cmake --preset windows >/dev/null
  cmake --build --preset windows -j 2 --target zevo zevo-ini >/dev/null
fi
out_dir=$(realpath -m "${2:-$build_dir/package}")
version=$(sed -n 's/^project(zevo VERSION \([0-9]*\.[0-9]*\).*/\1/p' CMakeLists.txt)

find_built() {
  find "$build_dir" -name "$1" -type f -not -path '*/CMakeFiles/*' -not -path "$out_dir/*" |
    head -n 1
}
zevo_exe=$(find_built zevo.exe)
ini_exe=$(find_built zevo-ini.exe)
[[ -n $zevo_exe && -n $ini_exe ]] || {
  echo "package.sh: zevo.exe or zevo-ini.exe is not built under $build_dir" >&2
  exit 1
}

# The program folder exactly as it is installed.
stage="$out_dir/ZEVO"
rm -rf "$stage"
mkdir -p "$stage"
cp "$zevo_exe" "$ini_exe" "$stage/"
cp -r src/win32/app/files/. "$stage/"
# Notepad on every Windows version reads UTF-8 with a byte-order mark and CR LF line ends.
printf '\xef\xbb\xbf' >"$stage/说明.txt"
sed 's/$/\r/' packaging/说明.txt >>"$stage/说明.txt"

zip_file="$out_dir/ZEVO-$version-portable.zip"
rm -f "$zip_file"
(cd "$out_dir" && zip -q -X -r "$zip_file" ZEVO)

setup_file="$out_dir/ZEVO-$version-setup.exe"
makensis -V2 -INPUTCHARSET UTF8 -DSTAGE="$stage" -DOUTFILE="$setup_file" -DVERSION="$version" \
  -DICON="$repo/src/win32/app/resources/zevo.ico" packaging/zevo.nsi
echo "$zip_file"
echo "$setup_file"
