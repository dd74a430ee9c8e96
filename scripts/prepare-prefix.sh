#!/usr/bin/env bash
# Prepares Wine prefixes for running and testing the Windows program.
#
#   prepare-prefix.sh --template          build the cached template if needed, print its path
#   prepare-prefix.sh [--null-graphics] [--keep] DIR
#                                         give the run folder DIR (see wine-env.sh) a copy of the
#                                         template as DIR/prefix; with --keep an existing prefix
#                                         is left as it is, otherwise it is replaced
#
# The template (build/wine/prefix-template) is initialised once and rebuilt only when this
# script, wine-env.sh or the Wine version change; a copy takes about a second. It has:
#   - Wine's own fonts copied in (Debian's Wine does not load them from its data folder);
#   - the folders that Wine links to the real home (Desktop, Documents, ...) replaced by empty
#     folders, and drive Z: (the host's root) removed, so nothing run inside reaches host files;
#   - no crash dialog (it would block a test forever), a 1280x800 virtual desktop, the Chinese
#     font replacements, and the .exe/.txt classes the shell needs for icons and ShellExecute,
#     and the .ico class as Windows has it (an icon file shows its own picture).
# --null-graphics sets the null graphics driver in the copy, for the windowless Win32 suites.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
export ZEVO_ROOT=${ZEVO_ROOT:-$(cd "$here/.." && pwd)}
# shellcheck source=wine-env.sh
source "$here/wine-env.sh"

wine_dir="$ZEVO_ROOT/build/wine"
template="$wine_dir/prefix-template"

template_key() {
  {
    cat "$here/prepare-prefix.sh" "$here/wine-env.sh"
    wine --version 2>/dev/null
    id -un
  } | sha256sum | cut -d' ' -f1
}

# reg import wants UTF-16LE with a byte-order mark once the file holds anything but ASCII. The
# file goes through drive C: because the prefix may already have no drive for the host's root.
import_reg() {
  local file="$WINEPREFIX/drive_c/zevo-import.reg"
  printf '%s' "$1" | iconv -f UTF-8 -t UTF-16LE | { printf '\xff\xfe'; cat; } >"$file"
  wine reg import 'C:\zevo-import.reg' >/dev/null 2>&1
  rm -f "$file"
  wineserver -w
}

build_template() {
  local work="$wine_dir/template-build.$$"
  rm -rf "$work"
  mkdir -p "$work"
  (
    zevo_wine_env "$work"
    unset DISPLAY
    echo "prepare-prefix: initialising a Wine prefix (takes a few seconds)" >&2
    wineboot -i >/dev/null 2>&1 || true
    wineserver -w
    [[ -f $WINEPREFIX/system.reg ]] || { echo "prepare-prefix: wineboot failed" >&2; exit 1; }

    cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"

    # Every link Wine made from the users' folders into the home folder becomes an empty folder.
    while IFS= read -r -d '' link; do
      rm -f "$link"
      mkdir -p "$link"
    done < <(find "$WINEPREFIX/drive_c/users" -type l -print0)
    for folder in Desktop Documents Downloads Music Pictures Videos; do
      mkdir -p "$WINEPREFIX/drive_c/users/$(id -un)/$folder"
    done

    import_reg 'Windows Registry Editor Version 5.00

[HKEY_CURRENT_USER\Software\Wine\WineDbg]
"ShowCrashDialog"=dword:00000000

[HKEY_CURRENT_USER\Software\Wine\Explorer]
"Desktop"="Default"

[HKEY_CURRENT_USER\Software\Wine\Explorer\Desktops]
"Default"="1280x800"

[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]
"宋体"="WenQuanYi Micro Hei"
"SimSun"="WenQuanYi Micro Hei"
"新宋体"="WenQuanYi Micro Hei"
"NSimSun"="WenQuanYi Micro Hei"

[HKEY_CLASSES_ROOT\.exe]
@="exefile"

[HKEY_CLASSES_ROOT\.txt]
@="txtfile"

[HKEY_CLASSES_ROOT\.ico]
@="icofile"

[HKEY_CLASSES_ROOT\icofile\DefaultIcon]
@="%1"
'
    rm -f "$WINEPREFIX/dosdevices/z:"
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
  )
  template_key >"$work/prefix/.zevo-template-key"
  rm -rf "$template"
  mv "$work/prefix" "$template"
  rm -rf "$work"
}

ensure_template() {
  mkdir -p "$wine_dir"
  exec 9>"$wine_dir/.lock"
  flock 9
  if [[ ! -f $template/.zevo-template-key ]] ||
    [[ $(cat "$template/.zevo-template-key") != "$(template_key)" ]]; then
    build_template
  fi
  flock -u 9
}

null_graphics=0
keep=0
case ${1:-} in
  --template)
    ensure_template
    echo "$template"
    exit 0
    ;;
esac
while [[ ${1:-} == --* ]]; do
  case $1 in
    --null-graphics) null_graphics=1 ;;
    --keep) keep=1 ;;
    *) echo "prepare-prefix: unknown option $1" >&2; exit 2 ;;
  esac
  shift
done
[[ $# -eq 1 ]] || { echo "usage: prepare-prefix.sh --template | [--null-graphics] [--keep] DIR" >&2; exit 2; }
dir=$(mkdir -p "$1" && cd "$1" && pwd)

if [[ $keep -eq 1 && -f $dir/prefix/system.reg ]]; then
  exit 0
fi
ensure_template
rm -rf "$dir/prefix"
# system32 holds 600 MB of Wine's own DLLs that nothing ever writes: hard links make the copy
# take a fraction of a second. Everything else is copied for real, so no test can change the
# template.
copy_prefix() {
  local from=$1 to=$2 entry
  shopt -s dotglob nullglob
  mkdir -p "$to/drive_c/windows"
  for entry in "$from"/*; do
    [[ ${entry##*/} == drive_c ]] || cp -a "$entry" "$to/"
  done
  for entry in "$from"/drive_c/*; do
    [[ ${entry##*/} == windows ]] || cp -a "$entry" "$to/drive_c/"
  done
  for entry in "$from"/drive_c/windows/*; do
    if [[ ${entry##*/} == system32 ]]; then
      cp -al "$entry" "$to/drive_c/windows/"
    else
      cp -a "$entry" "$to/drive_c/windows/"
    fi
  done
  shopt -u dotglob nullglob
}
copy_prefix "$template" "$dir/prefix"

if [[ $null_graphics -eq 1 ]]; then
  (
    zevo_wine_env "$dir"
    unset DISPLAY
    import_reg 'Windows Registry Editor Version 5.00

[HKEY_CURRENT_USER\Software\Wine\Drivers]
"Graphics"="null"
'
    wineserver -k 2>/dev/null || true
  )
fi
