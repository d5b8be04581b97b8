#!/usr/bin/env python3
"""A pseudo-translation for checking layouts: every text of a .ts file made about 40 % longer and
marked, its %1/%n arguments, & shortcuts and markup kept, written as a .ts for lrelease.

  scripts/pseudo-translate.py translations/corvelo_en.ts /tmp/pseudo.ts
  /usr/lib/qt6/bin/lrelease /tmp/pseudo.ts -qm /tmp/pseudo.qm
  CORVELO_TRANSLATION_QM=/tmp/pseudo.qm ... (with English chosen)
"""
import re
import sys
import xml.etree.ElementTree as ET

KEEP = re.compile(r"(%L?\d+|%n|<[^>]*>|&[a-z]+;|\\n|\n)")


def stretch(text):
    out = []
    for piece in KEEP.split(text):
        if not piece or KEEP.fullmatch(piece):
            out.append(piece)
            continue
        letters = sum(c.isalpha() for c in piece)
        out.append(piece + "~" * round(letters * 0.4))
    return "[" + "".join(out) + "]"


def main(source, target):
    tree = ET.parse(source)
    for message in tree.getroot().iter("message"):
        text = message.findtext("source") or ""
        translation = message.find("translation")
        if translation is None:
            translation = ET.SubElement(message, "translation")
        for child in list(translation):
            translation.remove(child)
        translation.attrib.pop("type", None)
        if message.get("numerus") == "yes":
            translation.text = None
            for _ in range(2):
                ET.SubElement(translation, "numerusform").text = stretch(text)
        else:
            translation.text = stretch(text)
    with open(target, "wb") as f:
        f.write(b'<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        tree.write(f, encoding="utf-8", xml_declaration=False)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
