#!/usr/bin/env python3
"""Fills unfinished entries of the .ts files from a JSON table.

The table maps context -> source text -> language -> translation, for example
    {"ZNotDetectedDlg": {"ORLIX Pen Tablet": {"de": "ORLIX Stifttablett", ...}}}
Usage: tools/ts_fill.py table.json [res/lang]
Entries that the table does not name are left as they are; the script prints what is still unfinished.
"""
import json
import sys
import xml.etree.ElementTree as ET
from pathlib import Path


def fill(ts_path, language, table):
    tree = ET.parse(ts_path)
    missing = []
    for context in tree.getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source")
            translation = message.find("translation")
            if translation is None or translation.get("type") != "unfinished":
                continue
            text = table.get(name, {}).get(source, {}).get(language)
            if text is None:
                missing.append(f"{name}: {source}")
                continue
            translation.text = text
            del translation.attrib["type"]
    body = ET.tostring(tree.getroot(), encoding="unicode")
    ts_path.write_text('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n' + body + "\n", encoding="utf-8")
    return missing


def main():
    table = json.loads(Path(sys.argv[1]).read_text(encoding="utf-8"))
    folder = Path(sys.argv[2] if len(sys.argv) > 2 else "res/lang")
    status = 0
    for ts in sorted(folder.glob("*.ts")):
        for item in fill(ts, ts.stem, table):
            print(f"{ts.name}: unfinished: {item}")
            status = 1
    return status


if __name__ == "__main__":
    sys.exit(main())
