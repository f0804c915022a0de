#!/usr/bin/env python3
"""Checks the shipped translations.

1. Every .ts file is current: lupdate over the sources (on copies) finds no new, vanished or
   unfinished text, and every message carries a translation.
2. Every compiled .qm file, read back with lconvert, holds exactly the messages of its .ts file
   with their translations, in its own language.
3. An English text that appears in several forms has one translation in each language, so a
   button reads the same, and fits the same, wherever it is; the pairs below may differ, each for
   its reason.
"""
import argparse
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

SOURCE_FOLDERS = ["app", "config", "service", "widgets", "pages", "dialogs"]

# (language, English text): why its forms translate it differently.
OWN_TRANSLATIONS = {
}


def messages(ts_text):
    """(language, {(context, source): (translation, finished)}) of a TS document."""
    root = ET.fromstring(ts_text)
    found = {}
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            finished = translation is not None and translation.get("type") not in ("unfinished", "vanished", "obsolete")
            found[(name, message.findtext("source"))] = ((translation.text or "") if translation is not None else "",
                                                        finished)
    return root.get("language"), found


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--lupdate", required=True)
    parser.add_argument("--lconvert", required=True)
    parser.add_argument("--source-root", required=True, type=Path)
    parser.add_argument("--qm-dir", required=True, type=Path)
    parser.add_argument("languages", nargs="+")
    args = parser.parse_args()

    ts_dir = args.source_root / "res" / "lang"
    errors = []
    with tempfile.TemporaryDirectory() as temp:
        copies = []
        for language in args.languages:
            copy = Path(temp) / f"{language}.ts"
            shutil.copy(ts_dir / f"{language}.ts", copy)
            copies.append(str(copy))
        subprocess.run([args.lupdate, "-silent", "-locations", "none", "-no-obsolete", "-source-language", "en",
                        *SOURCE_FOLDERS, "-ts", *copies], cwd=args.source_root, check=True)

        for language in args.languages:
            ts_language, shipped = messages((ts_dir / f"{language}.ts").read_text(encoding="utf-8"))
            _, current = messages((Path(temp) / f"{language}.ts").read_text(encoding="utf-8"))
            if ts_language != language:
                errors.append(f"{language}.ts: language is {ts_language!r}")
            for key in sorted(set(current) - set(shipped)):
                errors.append(f"{language}.ts: text of the sources missing (run the ox_lupdate target): {key}")
            for key in sorted(set(shipped) - set(current)):
                errors.append(f"{language}.ts: text no longer in the sources (run the ox_lupdate target): {key}")
            for key, (translation, finished) in sorted(shipped.items()):
                if not finished or not translation:
                    errors.append(f"{language}.ts: no translation for {key}")
            by_source = {}
            for (context, source), (translation, _) in shipped.items():
                by_source.setdefault(source, {}).setdefault(translation, []).append(context)
            for source, translations in sorted(by_source.items()):
                if len(translations) > 1 and (language, source) not in OWN_TRANSLATIONS:
                    forms = "; ".join(f"{translation!r} in {', '.join(sorted(contexts))}"
                                      for translation, contexts in sorted(translations.items()))
                    errors.append(f"{language}.ts: {source!r} is translated in more than one way: {forms}")
            if not any(context == "QObject" for context, _ in shipped):
                errors.append(f"{language}.ts: no text in the context QObject")
            if language != "en":
                same = [key for key, (translation, _) in shipped.items() if translation == key[1]]
                if len(same) * 4 > len(shipped):
                    errors.append(f"{language}.ts: {len(same)} of {len(shipped)} texts are left in English")

            qm = args.qm_dir / f"{language}.qm"
            converted = subprocess.run([args.lconvert, "-i", str(qm), "-of", "ts", "-o", "-"], check=True,
                                       capture_output=True).stdout.decode("utf-8")
            qm_language, compiled = messages(converted)
            if qm_language != language:
                errors.append(f"{qm.name}: language is {qm_language!r}")
            expected = {key: translation for key, (translation, _) in shipped.items()}
            got = {key: translation for key, (translation, _) in compiled.items()}
            if got != expected:
                errors.append(f"{qm.name}: differs from {language}.ts: "
                              f"{sorted(set(expected.items()) ^ set(got.items()))[:5]}")

    for error in errors:
        print(error, file=sys.stderr)
    print(f"checked {len(args.languages)} translations: {'FAILED' if errors else 'ok'}")
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
