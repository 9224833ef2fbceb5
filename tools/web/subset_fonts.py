#!/usr/bin/python3
"""Cuts the game's faces down to the characters its texts use, for the browser's download.

Usage: subset_fonts.py OUT_DIR SOURCE_DIR... The characters are those of every string in the
sources (the ten languages' texts and every other label), plus printable ASCII and Latin-1.
The CJK collections keep their first three faces (JP, KR, SC) at the same indices, which is
how the engine picks the face for a language.
"""
import pathlib
import re
import sys

from fontTools import subset
from fontTools.ttLib import TTCollection, TTFont

FACES = [
    ("/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf", None),
    ("/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf", None),
    ("/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 3),
    ("/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", 3),
]


def characters(folders):
    chars = set(range(0x20, 0x7F)) | set(range(0xA0, 0x100))
    # Ellipsis, dashes, quotes, the replacement character: cheap and met in translations.
    chars |= {0x2013, 0x2014, 0x2018, 0x2019, 0x201C, 0x201D, 0x2026, 0xFFFD}
    literal = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
    for folder in folders:
        for path in pathlib.Path(folder).rglob("*"):
            if path.suffix not in (".cpp", ".h") or not path.is_file():
                continue
            for text in literal.findall(path.read_text(encoding="utf-8", errors="replace")):
                chars |= {ord(c) for c in text if ord(c) >= 0x20}
    return chars


def options():
    o = subset.Options()
    o.layout_features = ["*"]  # HarfBuzz shapes Vietnamese marks and CJK forms through them
    o.name_IDs = ["*"]
    o.notdef_outline = True
    o.hinting = False
    o.desubroutinize = True
    return o


def main():
    out = pathlib.Path(sys.argv[1])
    out.mkdir(parents=True, exist_ok=True)
    unicodes = characters(sys.argv[2:])
    for path, faces in FACES:
        target = out / pathlib.Path(path).name
        if faces is None:
            font = TTFont(path)
            s = subset.Subsetter(options())
            s.populate(unicodes=unicodes)
            s.subset(font)
            font.save(target)
        else:
            collection = TTCollection(path)
            kept = TTCollection()
            for font in collection.fonts[:faces]:
                s = subset.Subsetter(options())
                s.populate(unicodes=unicodes)
                s.subset(font)
                kept.fonts.append(font)
            kept.save(target)
        print(f"{target.name}: {target.stat().st_size // 1024} KB")
    print(f"{len(unicodes)} characters")


if __name__ == "__main__":
    main()
