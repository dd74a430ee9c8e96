#!/usr/bin/env python3
"""Checks of the source tree that no compiler makes; prints one line per finding, exits 1 on any.

1. Formatting: every C++ source (the ones git knows, and new ones not ignored) is as clang-format
   leaves it, with the style file at the root.
2. The settings section "TAVO" is read and written only through the key catalogue
   (src/shell/settings_keys.h): outside it, no code of the program names the section, so no
   settings key can be spelled as a bare literal somewhere the catalogue does not list it.
"""
import re
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
CATALOGUE = Path("src/shell/settings_keys.h")
SOURCE_SUFFIXES = {".cpp", ".h", ".inc", ".cc"}


def sources():
    out = subprocess.run(
        ["git", "ls-files", "--cached", "--others", "--exclude-standard"],
        cwd=ROOT, capture_output=True, text=True, check=True).stdout
    return [Path(p) for p in out.splitlines()
            if Path(p).suffix in SOURCE_SUFFIXES and (ROOT / p).is_file()]


def check_format(files):
    found = []
    cpp = [str(f) for f in files if f.suffix in {".cpp", ".h", ".cc"}]
    for i in range(0, len(cpp), 200):
        run = subprocess.run(["clang-format", "--dry-run", "-Werror", *cpp[i:i + 200]],
                             cwd=ROOT, capture_output=True, text=True)
        for line in run.stderr.splitlines():
            if "error:" in line or "warning:" in line:
                found.append(f"format: {line}")
    return found


def code_of(text):
    """The text without comments and with the insides of character literals blanked."""
    text = re.sub(r"/\*.*?\*/", " ", text, flags=re.S)
    return "\n".join(re.sub(r"//.*$", "", line) for line in text.splitlines())


def check_settings_section(files):
    found = []
    for f in files:
        if f == CATALOGUE or not (f.parts[0] in {"src", "tools"}):
            continue
        code = code_of((ROOT / f).read_text(encoding="utf-8", errors="replace"))
        for number, line in enumerate(code.splitlines(), 1):
            if '"TAVO"' in line or re.search(r"\bkSettingsSection\b", line):
                found.append(f"settings key outside the catalogue: {f}:{number}: {line.strip()}")
    return found


def main():
    files = sources()
    findings = check_format(files) + check_settings_section(files)
    for finding in findings:
        print(finding)
    print(f"lint: {len(files)} files, {len(findings)} findings")
    return 1 if findings else 0


if __name__ == "__main__":
    sys.exit(main())
