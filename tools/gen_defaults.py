#!/usr/bin/env python3
"""Generates the built-in default configuration of every tablet model from its layout.

Reads res/layout/TMxx.xml and writes, under res/ of the repository (or --out):
  conf/TMxx.xml   the model file that a new user of the model starts from
  conf.qrc        the resource collection listing them

Every pen button, key, virtual key, dial and touch area that the layout gives is bound, and
nothing else is. The action names ("tip") of the bindings are the built-in action names that
the interface translates ("Undo", "Zoom In", ...) where one fits, else the key text itself, as
the action editor names a shortcut. Pen displays (product id above 0x1000) are marked "display"
so that loading fits them to the pen display's monitor. Standard library only:

  python3 tools/gen_defaults.py            # regenerate the files
  python3 tools/gen_defaults.py --check    # report files that differ from what would be written
"""

import argparse
import os
import sys
import xml.etree.ElementTree as ET
from xml.sax.saxutils import escape, quoteattr

PEN_DISPLAY_PID = 0x1000

# Keys are bound from these groups in this order; a group is taken whole when it still fits in
# the model's key count and skipped otherwise, so a pair such as undo and redo is never split.
# The physical keys are served first, then the virtual keys from the groups left over.
# Each binding: (key text, tip).
KEY_GROUPS = [
    [("B", "Brush"), ("E", "Eraser")],
    [("Ctrl+Z", "Undo"), ("Ctrl+Y", "Redo")],
    [("Space", "Hand Tool")],
    [("Ctrl+-", "Zoom Out"), ("Ctrl++", "Zoom In")],
    [("[", "["), ("]", "]")],
    [("Ctrl+S", "Ctrl+S")],
    [("Alt", "Alt")],
    [("Tab", "Tab")],
]

# The modes of a dial: (left turn, right turn) as (key text, tip). The first dial starts in the
# first mode, a second dial in the second, so that two dials do different things.
DIAL_MODES = [
    (("[", "["), ("]", "]")),                           # brush size
    (("Ctrl+-", "Zoom Out"), ("Ctrl++", "Zoom In")),    # zoom
]

# Touch events: 1 above, 2 below, 3 left of and 4 right of the centre, 5 the centre.
MOUSE_WHEEL_UP, MOUSE_WHEEL_DOWN, MOUSE_RIGHT_CLICK = 5, 6, 3
MISC_PEN_ERASER = 2
TOUCH_ACTIONS = {
    1: ("mouse", "Wheel Up", MOUSE_WHEEL_UP),
    2: ("mouse", "Wheel Down", MOUSE_WHEEL_DOWN),
    3: ("keyboard", "Zoom Out", "Ctrl+-"),
    4: ("keyboard", "Zoom In", "Ctrl++"),
    5: ("keyboard", "Undo", "Ctrl+Z"),
}

# Pen side buttons: 1 the lower, 2 the upper one.
PEN_ACTIONS = {
    1: ("mouse", "Right Click", MOUSE_RIGHT_CLICK),
    2: ("misc", "Pen/Eraser", MISC_PEN_ERASER),
}


def key_bindings(count, used):
    """The (key text, tip) bindings of `count` keys from the groups not in `used`, which
    receives the indexes of the groups taken."""
    bindings = []
    for index, group in enumerate(KEY_GROUPS):
        if index not in used and len(bindings) + len(group) <= count:
            bindings.extend(group)
            used.add(index)
    if len(bindings) < count:
        sys.exit("no default for %d keys: extend KEY_GROUPS" % count)
    return bindings


def rect_valid(text):
    parts = (text or "").split(",")
    if len(parts) != 4:
        return False
    try:
        width, height = int(parts[2]), int(parts[3])
    except ValueError:
        return False
    return width > 0 and height > 0


def read_layout(path):
    """The parts of a layout that the defaults bind."""
    root = ET.parse(path).getroot()
    layout = {"pen": "", "buttons": [], "model": "", "vid": 0, "pid": 0, "keys": [], "virtual": [],
              "dials": [], "touches": []}
    for element in root:
        tag = element.tag.upper()
        if tag == "PEN":
            layout["pen"] = element.get("model", "")
            for button in element:
                if button.tag.upper() == "BUTTON" and button.get("id") in ("1", "2") and rect_valid(button.get("rect")):
                    layout["buttons"].append(int(button.get("id")))
        elif tag == "TABLET":
            layout["model"] = element.get("model", "")
            layout["vid"] = int(element.get("vid", "0"), 16) & 0xFFFF
            layout["pid"] = int(element.get("pid", "0"), 16) & 0xFFFF
            for component in element:
                kind = component.tag.upper()
                if kind == "KEY":
                    virtual = component.get("virtual", "").upper() == "TRUE"
                    layout["virtual" if virtual else "keys"].append(int(component.get("id", "0")))
                elif kind == "DIAL":
                    layout["dials"].append(int(component.get("id", "0")))
                elif kind == "TOUCH":
                    layout["touches"].append(int(component.get("event", "0")))
    for name in ("buttons", "keys", "virtual", "dials", "touches"):
        layout[name] = sorted(set(layout[name]))
    return layout


class Writer:
    """Indented XML text, four spaces a level, as the program writes its files."""

    def __init__(self):
        self.lines = ['<?xml version="1.0" encoding="utf-8"?>']
        self.depth = 0

    @staticmethod
    def _attributes(attributes):
        return "".join(" %s=%s" % (name, quoteattr(str(value))) for name, value in attributes)

    def open(self, tag, *attributes):
        self.lines.append("    " * self.depth + "<%s%s>" % (tag, self._attributes(attributes)))
        self.depth += 1

    def close(self, tag):
        self.depth -= 1
        self.lines.append("    " * self.depth + "</%s>" % tag)

    def empty(self, tag, *attributes):
        self.lines.append("    " * self.depth + "<%s%s/>" % (tag, self._attributes(attributes)))

    def text(self, tag, text, *attributes):
        self.lines.append("    " * self.depth + "<%s%s>%s</%s>" % (tag, self._attributes(attributes), escape(text), tag))

    def result(self):
        return ("\n".join(self.lines) + "\n").encode("utf-8")


def write_action(out, kind, tip, value, *extra):
    if kind == "keyboard":
        out.text("Action", value, ("type", "keyboard"), ("tip", tip), ("mode", "hotkey"), *extra)
    else:
        out.empty("Action", ("type", kind), ("tip", tip), ("event", value), *extra)


def write_binding(out, tag, attributes, action):
    out.open(tag, *attributes)
    write_action(out, *action)
    out.close(tag)


def configure_xml(layout):
    out = Writer()
    out.open("Configure", ("version", "3"))

    out.open("Pen", ("model", layout["pen"]))
    out.open("Hotkey", ("app", "false"))
    for button in layout["buttons"]:
        write_binding(out, "Button", [("id", button)], PEN_ACTIONS[button])
    out.close("Hotkey")
    out.empty("Curve", ("param", "0.000,0.500,0.500,1.000"), ("enable", "false"))
    out.empty("Pointer", ("ink", "true"), ("relative", "false"), ("step", "5"), ("gamesupport", "false"),
              ("capacity", "0"))
    out.close("Pen")

    tablet = [("model", layout["model"]), ("vid", "0x%04x" % layout["vid"]), ("pid", "0x%04x" % layout["pid"])]
    if layout["pid"] > PEN_DISPLAY_PID:
        tablet.append(("display", "true"))
    out.open("Tablet", *tablet)
    features = [name for name, present in (("key", layout["keys"] or layout["virtual"]), ("dial", layout["dials"]),
                                           ("touch", layout["touches"])) if present]
    out.open("Hotkey", ("feature", ",".join(features)), ("app", "false"), ("dial-sensitivity", "true"))
    # The physical keys first; the virtual keys get what is left of the groups.
    used = set()
    for kind, virtual in (("keys", "false"), ("virtual", "true")):
        for key, (text, tip) in zip(layout[kind], key_bindings(len(layout[kind]), used)):
            write_binding(out, "Key", [("id", key), ("virtual", virtual)], ("keyboard", tip, text))
    for position, dial in enumerate(layout["dials"]):
        out.open("Dial", ("id", dial), ("index", position % len(DIAL_MODES)))
        for left, right in DIAL_MODES:
            out.open("ActionPair")
            write_action(out, "keyboard", left[1], left[0], ("orientation", "left"))
            write_action(out, "keyboard", right[1], right[0], ("orientation", "right"))
            out.close("ActionPair")
        out.close("Dial")
    for event in layout["touches"]:
        if event not in TOUCH_ACTIONS:
            sys.exit("%s: no default for touch event %d" % (layout["model"], event))
        write_binding(out, "Touch", [("id", 1), ("event", event)], TOUCH_ACTIONS[event])
    out.close("Hotkey")
    out.open("Mapping")
    out.empty("Screen", ("index", "0"))
    out.empty("Work", ("part", "0,0,100,100"), ("rotation", "0"))
    out.close("Mapping")
    out.close("Tablet")

    out.close("Configure")
    return out.result()


def qrc(files):
    lines = ["<!DOCTYPE RCC>", '<RCC version="1.0">', '    <qresource prefix="/res">']
    lines += ["        <file>%s</file>" % name for name in files]
    lines += ["    </qresource>", "</RCC>"]
    return ("\n".join(lines) + "\n").encode("utf-8")


def outputs(resources):
    folder = os.path.join(resources, "layout")
    files = {}
    for name in sorted(os.listdir(folder)):
        if not (name.startswith("TM") and name.endswith(".xml")):
            continue
        layout = read_layout(os.path.join(folder, name))
        if layout["model"] + ".xml" != name:
            sys.exit("%s: the layout names the model %r" % (name, layout["model"]))
        files["conf/" + name] = configure_xml(layout)
    files["conf.qrc"] = qrc(sorted(files))
    return files


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "res")
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--res", default=root, help="resource folder with the layouts (default: res/ of the repository)")
    parser.add_argument("--out", help="resource folder to write (default: the --res folder)")
    parser.add_argument("--check", action="store_true", help="compare with the files present, write nothing")
    arguments = parser.parse_args()
    out = arguments.out or arguments.res

    differing = []
    for relative, data in sorted(outputs(arguments.res).items()):
        path = os.path.join(out, relative)
        try:
            with open(path, "rb") as present:
                if present.read() == data:
                    continue
        except OSError:
            pass
        differing.append(relative)
        if not arguments.check:
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "wb") as output:
                output.write(data)
    if arguments.check:
        for relative in differing:
            print("differs: %s" % relative)
        return 1 if differing else 0
    print("%d files written" % len(differing))
    return 0


if __name__ == "__main__":
    sys.exit(main())
