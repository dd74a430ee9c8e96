#!/usr/bin/env python3
"""Writes src/core/gb18030_table.inc, the GB18030 tables of the text conversions.

Run once on a Linux machine with glibc (it calls glibc's iconv through ctypes); the output is
committed so that builds need no iconv:

    python3 tools/make_gb18030_table.py > src/core/gb18030_table.inc

What it produces:
  * kGbTwoByte: the code point of every two-byte code, lead 0x81..0xFE by trail 0x40..0x7E,
    0x80..0xFE (126 x 190 entries), as glibc decodes them, except for six codes glibc maps to
    supplementary ideographs; there we keep the private-use code points that GBK (code page 936)
    and the current edition of GB18030 use, so such a file reads the way Windows reads it.
    A2E3 is read as code page 936 reads it, the private-use U+E76C, not as the euro sign: code
    page 936 writes the euro sign as the single byte 0x80 (text_encoding.cpp handles that byte),
    and keeping A2E3 for U+E76C means that every code page 936 text survives a read and a write
    byte for byte.
  * kGbFourByteRanges: the four-byte codes of the BMP. They follow one rule: every BMP code point
    (from U+0080, surrogates excluded) that the first edition's one- and two-byte codes do not
    cover takes, in ascending order, the next linear four-byte index from 0x81308130.
  * kGbMovedCodePoints: two-byte codes whose code point changed since that first edition. The
    new code point uses the two-byte code; the old (private-use) code point takes the four-byte
    code the rule gave the new one. That keeps the mapping one-to-one.

The script checks its result against glibc's own four-byte conversions and stops on any
difference it cannot explain.
"""
import ctypes
import ctypes.util
import struct
import sys

# Two-byte code -> the code point it had in the first edition (and still has in code page 936).
MOVED_SINCE_FIRST_EDITION = {
    0xA8BC: 0xE7C7,
    0xA6D9: 0xE78D, 0xA6DA: 0xE78E, 0xA6DB: 0xE78F, 0xA6DC: 0xE790, 0xA6DD: 0xE791,
    0xA6DE: 0xE792, 0xA6DF: 0xE793, 0xA6EC: 0xE794, 0xA6ED: 0xE795, 0xA6F3: 0xE796,
    0xFE59: 0xE81E, 0xFE61: 0xE826, 0xFE66: 0xE82B, 0xFE67: 0xE82C, 0xFE6D: 0xE832,
    0xFE7E: 0xE843, 0xFE90: 0xE854, 0xFEA0: 0xE864,
}
# Codes glibc reads as supplementary ideographs; the standard and code page 936 keep them in the
# private use area, and so do we.
KEPT_PRIVATE_USE = {
    0xFE51: 0xE816, 0xFE52: 0xE817, 0xFE53: 0xE818, 0xFE6C: 0xE831, 0xFE76: 0xE83B,
    0xFE91: 0xE855,
}

# Cells where code page 936 differs from the standard and we side with code page 936; they are
# applied after the four-byte rule, which follows the standard.
CODE_PAGE_936_CELLS = {0xA2E3: 0xE76C}

TRAILS = list(range(0x40, 0x7F)) + list(range(0x80, 0xFF))
BMP_FOUR_BYTE_COUNT = 39420  # 0x81308130 .. 0x8431A439


class Iconv:
    def __init__(self, to_code, from_code):
        self.libc = ctypes.CDLL(ctypes.util.find_library("c"))
        self.libc.iconv_open.restype = ctypes.c_void_p
        self.libc.iconv_open.argtypes = [ctypes.c_char_p, ctypes.c_char_p]
        self.libc.iconv.restype = ctypes.c_size_t
        pp = ctypes.POINTER(ctypes.c_char_p)
        sp = ctypes.POINTER(ctypes.c_size_t)
        self.libc.iconv.argtypes = [ctypes.c_void_p, pp, sp, pp, sp]
        self.cd = self.libc.iconv_open(to_code.encode(), from_code.encode())
        if self.cd in (None, ctypes.c_void_p(-1).value):
            sys.exit(f"iconv cannot convert {from_code} to {to_code}")

    def __call__(self, data):
        src = ctypes.create_string_buffer(data, len(data))
        dst = ctypes.create_string_buffer(64)
        ip, il = ctypes.c_char_p(ctypes.addressof(src)), ctypes.c_size_t(len(data))
        op, ol = ctypes.c_char_p(ctypes.addressof(dst)), ctypes.c_size_t(64)
        self.libc.iconv(self.cd, None, None, None, None)
        failed = ctypes.c_size_t(-1).value
        if self.libc.iconv(self.cd, ctypes.byref(ip), ctypes.byref(il), ctypes.byref(op),
                           ctypes.byref(ol)) == failed or il.value:
            return None
        if self.libc.iconv(self.cd, None, None, ctypes.byref(op), ctypes.byref(ol)) == failed:
            return None
        return dst.raw[:64 - ol.value]


def four_byte_code(linear):
    b4 = linear % 10
    linear //= 10
    b3 = linear % 126
    linear //= 126
    return bytes([0x81 + linear // 10, 0x30 + linear % 10, 0x81 + b3, 0x30 + b4])


def main():
    decode = Iconv("UTF-32BE", "GB18030")

    two_byte = []
    for lead in range(0x81, 0xFF):
        for trail in TRAILS:
            code = (lead << 8) | trail
            if code in KEPT_PRIVATE_USE:
                two_byte.append(KEPT_PRIVATE_USE[code])
                continue
            out = decode(bytes([lead, trail]))
            if out is None:
                sys.exit(f"glibc cannot decode {code:04X}")
            cp = struct.unpack(">I", out)[0]
            if cp > 0xFFFF:
                sys.exit(f"{code:04X} decodes to U+{cp:X}, outside the BMP")
            two_byte.append(cp)
    if len(set(two_byte)) != len(two_byte):
        sys.exit("two-byte table is not one-to-one")

    codes = [(lead << 8) | trail for lead in range(0x81, 0xFF) for trail in TRAILS]
    first_edition = set(two_byte)
    for code, old in MOVED_SINCE_FIRST_EDITION.items():
        first_edition.discard(two_byte[codes.index(code)])
        first_edition.add(old)

    # The ascending rule, as (first linear index, first code point) of each run.
    ranges = []
    cp_of_linear = []
    for cp in range(0x80, 0x10000):
        if 0xD800 <= cp <= 0xDFFF or cp in first_edition:
            continue
        linear = len(cp_of_linear)
        if not ranges or cp_of_linear[-1] != cp - 1:
            ranges.append((linear, cp))
        cp_of_linear.append(cp)
    if len(cp_of_linear) != BMP_FOUR_BYTE_COUNT:
        sys.exit(f"rule gives {len(cp_of_linear)} four-byte codes, expected {BMP_FOUR_BYTE_COUNT}")

    moved = []  # (new code point, old code point)
    for code, old in sorted(MOVED_SINCE_FIRST_EDITION.items()):
        moved.append((two_byte[codes.index(code)], old))
    final = list(cp_of_linear)
    linear_of = {cp: i for i, cp in enumerate(cp_of_linear)}
    for new, old in moved:
        final[linear_of[new]] = old

    for code, cp in CODE_PAGE_936_CELLS.items():
        two_byte[codes.index(code)] = cp
    if len(set(two_byte)) != len(two_byte):
        sys.exit("two-byte table is not one-to-one after the code page 936 cells")

    # Cross-check with glibc: codes glibc cannot decode must be exactly the ones that went to a
    # private-use code point glibc has no code for.
    glibc_gaps = {old for _, old in moved if old != 0xE7C7}
    for linear, cp in enumerate(final):
        out = decode(four_byte_code(linear))
        got = struct.unpack(">I", out)[0] if out else None
        if got != cp and not (got is None and cp in glibc_gaps):
            sys.exit(f"{four_byte_code(linear).hex()}: rule gives U+{cp:04X}, glibc {got}")

    w = sys.stdout.write
    w("// Generated by tools/make_gb18030_table.py from glibc's iconv; do not edit by hand.\n")
    w("// Included by text_encoding.cpp only.\n\n")
    w("// Code point of the two-byte code (lead, trail): index (lead - 0x81) * 190 + the trail's\n")
    w("// position among 0x40..0x7E, 0x80..0xFE.\n")
    w(f"constexpr std::uint16_t kGbTwoByte[{len(two_byte)}] = {{\n")
    for i in range(0, len(two_byte), 12):
        w("    " + ", ".join(f"0x{cp:04X}" for cp in two_byte[i:i + 12]) + ",\n")
    w("};\n\n")
    w("// Runs of the four-byte BMP codes: from `linear` on, consecutive linear indices map to\n")
    w("// consecutive code points from `code_point`, up to the next run.\n")
    w(f"constexpr GbFourByteRun kGbFourByteRanges[{len(ranges)}] = {{\n")
    for i in range(0, len(ranges), 4):
        w("    " + " ".join(f"{{{lin}, 0x{cp:04X}}}," for lin, cp in ranges[i:i + 4]) + "\n")
    w("};\n\n")
    w("// Two-byte codes whose code point moved: {new code point, old private-use code point}.\n")
    w("// The old one takes the four-byte code the runs above give the new one.\n")
    w(f"constexpr GbMovedCodePoint kGbMovedCodePoints[{len(moved)}] = {{\n")
    for i in range(0, len(moved), 4):
        w("    " + " ".join(f"{{0x{n:04X}, 0x{o:04X}}}," for n, o in moved[i:i + 4]) + "\n")
    w("};\n")


if __name__ == "__main__":
    main()
