#!/usr/bin/env python3
"""Translating without Qt Linguist: the unfinished texts of a .ts file out to a JSON list, and
their translations back in.

  scripts/ts-tool.py dump translations/corvelo_en.ts > todo.json
  (fill in each entry's "translation": a string, or a list of forms for a text with %n)
  scripts/ts-tool.py apply translations/corvelo_en.ts todo.json

An entry is found again by its context, source text and translator's comment. Entries left with
an empty translation stay unfinished. Run scripts/check-translations.sh afterwards.
"""
import json
import sys
import xml.etree.ElementTree as ET


def key(context, message):
    return (context.findtext("name"), message.findtext("source"), message.findtext("comment") or "")


def dump(path):
    root = ET.parse(path).getroot()
    todo = []
    for context in root.iter("context"):
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is None or translation.get("type") == "unfinished":
                name, source, comment = key(context, message)
                entry = {"context": name, "source": source}
                if comment:
                    entry["comment"] = comment
                extra = message.findtext("extracomment")
                if extra:
                    entry["note"] = extra
                plural = message.get("numerus") == "yes"
                entry["translation"] = ["", ""] if plural else ""
                todo.append(entry)
    json.dump(todo, sys.stdout, ensure_ascii=False, indent=1)
    sys.stdout.write("\n")


def apply(path, todo_path):
    with open(todo_path, encoding="utf-8") as f:
        todo = json.load(f)
    wanted = {(e["context"], e["source"], e.get("comment", "")): e["translation"] for e in todo}
    tree = ET.parse(path)
    done = 0
    for context in tree.getroot().iter("context"):
        for message in context.iter("message"):
            text = wanted.get(key(context, message))
            if not text:
                continue
            translation = message.find("translation")
            if translation is None:
                translation = ET.SubElement(message, "translation")
            for child in list(translation):
                translation.remove(child)
            translation.text = None
            if message.get("numerus") == "yes":
                forms = text if isinstance(text, list) else [text]
                if not all(forms):
                    continue
                for form in forms:
                    ET.SubElement(translation, "numerusform").text = form
            else:
                translation.text = text
            translation.attrib.pop("type", None)
            done += 1
    with open(path, "wb") as f:
        f.write(b'<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        tree.write(f, encoding="utf-8", xml_declaration=False)
        f.write(b"\n")
    print(f"{done} translations applied to {path}", file=sys.stderr)


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "dump":
        dump(sys.argv[2])
    elif len(sys.argv) == 4 and sys.argv[1] == "apply":
        apply(sys.argv[2], sys.argv[3])
    else:
        sys.exit(__doc__)
