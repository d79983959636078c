#!/usr/bin/python3
"""Cuts the pendant's interface font out of Debian's Noto Sans CJK SC.

The pendant must render the same on every machine, so the font is compiled
into the program. The whole CJK face is ~16 MB; the pendant needs Latin
text, punctuation, the GB2312 characters (what the pinyin keyboard and job
comments use), the KS X 1001 Hangul syllables and jamo (what the Korean
translation is written in) and every character of its own interface texts.
Run it again
after adding texts with characters outside that set:

    scripts/make-ui-font.py            (needs fonts-noto-cjk, python3-fonttools)

It writes resources/fonts/VelmoSans-Regular.otf.
"""
import pathlib
import sys

from fontTools import subset
from fontTools.ttLib import TTCollection

ROOT = pathlib.Path(__file__).resolve().parent.parent
SOURCE = pathlib.Path("/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc")
TARGET = ROOT / "resources" / "fonts" / "VelmoSans-Regular.otf"
SOURCE_SUFFIXES = {".cpp", ".h", ".ui", ".txt", ".in"}


def wanted_characters():
    chars = set(range(0x20, 0x7F)) | set(range(0xA0, 0x180))
    chars |= set(range(0x2000, 0x2070))   # general punctuation
    chars |= set(range(0x2190, 0x2200))   # arrows
    chars |= set(range(0x2460, 0x24A0))   # circled numbers
    chars |= set(range(0x25A0, 0x2600))   # geometric shapes
    chars |= set(range(0x3000, 0x3040))   # CJK symbols and punctuation
    chars |= set(range(0xFF00, 0xFFF0))   # full-width forms
    chars |= {0x2103, 0x2116, 0x2160, 0x2161, 0x2162, 0x2163, 0x2164, 0x221A, 0x221E, 0x2264, 0x2265}
    for hi in range(0xB0, 0xF8):          # GB2312 hanzi and symbols
        for lo in range(0xA1, 0xFF):
            try:
                chars.add(ord(bytes([hi, lo]).decode("gb2312")))
            except UnicodeDecodeError:
                pass
    chars |= set(range(0x3130, 0x3190))   # Hangul compatibility jamo
    for hi in range(0xB0, 0xC9):          # KS X 1001 Hangul syllables
        for lo in range(0xA1, 0xFF):
            try:
                chars.add(ord(bytes([hi, lo]).decode("euc_kr")))
            except UnicodeDecodeError:
                pass
    for hi in range(0xA1, 0xAA):
        for lo in range(0xA1, 0xFF):
            try:
                chars.add(ord(bytes([hi, lo]).decode("gb2312")))
            except UnicodeDecodeError:
                pass
    for path in ROOT.rglob("*"):
        if path.suffix in SOURCE_SUFFIXES and "build" not in path.relative_to(ROOT).parts[:1] \
                and not path.relative_to(ROOT).parts[0].startswith("."):
            try:
                text = path.read_text(encoding="utf-8")
            except (UnicodeDecodeError, OSError):
                continue
            chars |= {ord(c) for c in text if ord(c) >= 0x80}
    return chars


def main():
    collection = TTCollection(str(SOURCE))
    font = next(f for f in collection.fonts if f["name"].getDebugName(1) == "Noto Sans CJK SC")
    options = subset.Options()
    options.name_IDs = ["*"]
    options.notdef_outline = True
    options.hinting = False
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=wanted_characters())
    subsetter.subset(font)
    TARGET.parent.mkdir(parents=True, exist_ok=True)
    font.save(str(TARGET))
    print(f"{TARGET}: {TARGET.stat().st_size} bytes", file=sys.stderr)


if __name__ == "__main__":
    main()
