#!/usr/bin/env python3
"""Generates the built-in tablet layouts and the device pictures from the model data file.

Reads tools/models.json (the built-in models: see docs/adding-a-model.md) and writes, under res/ of the
repository (or --out):
  layout/TMxx.xml         the layout of every model
  layout/template.xml     an annotated sample layout (nothing loads it)
  image/tablet/TMxx.png   the tablet picture of every model, 620 x 350
  image/pen/nx.png        the six pen pictures, 100 x 340
  layout.qrc, devicepicture.qrc   the resource collections listing them
  devicepicture.digest    what the pictures were drawn from, and the pictures drawn

Keys, dials, touch areas and the pen's side buttons are drawn at the rectangles the layouts
give, so the pictures and the layouts always agree. The generated files are committed; the
build runs this script only for the C++ header of the models (--header). Standard library only:

  python3 tools/gen_layouts.py                 # regenerate everything (draws every picture)
  python3 tools/gen_layouts.py --check         # layouts and collections as they would be written, pictures
                                               # against their digest (nothing drawn)
  python3 tools/gen_layouts.py --check --draw  # ... and every picture drawn again and compared
  python3 tools/gen_layouts.py --header FILE   # the C++ header builtinmodels.h
"""

import argparse
import hashlib
import json
import math
import os
import re
import struct
import sys
import zlib
from collections import namedtuple
from concurrent.futures import ProcessPoolExecutor

sys.dont_write_bytecode = True  # keep the source tree clean when the tests run the check
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import raster as rs  # noqa: E402

TOOLS = os.path.dirname(os.path.abspath(__file__))
MODEL_FILE = os.path.join(TOOLS, "models.json")

PICTURE_SIZE = (620, 350)
PEN_SIZE = (100, 340)
VENDOR_ID = "0x7a3c"
# Pen button rectangles on the pen picture: 1 the lower side button, 2 the upper one.
PEN_BUTTONS = {1: (42, 135, 24, 58), 2: (40, 74, 24, 58)}
PEN_CODES = ["na", "nb", "nc", "nd", "ne", "nf"]

Key = namedtuple("Key", "rect radius")
Dial = namedtuple("Dial", "rect r")
Touch = namedtuple("Touch", "rect event")
Design = namedtuple("Design", "body radius finish keys virtual dials touches pad leds logo")
Model = namedtuple("Model", "name pen pid workrect buttons design sensor")

# ---------------------------------------------------------------- key groups

ROUND = (1, 1, 1, 1)
NO_RECT = (0, 0, 0, 0)


def radius(flags, r):
    return tuple(flags) + (float(r), float(r))


def pill_rows(x, ys, w, h, gap, r):
    """Rows of two keys that together form a pill: the left key rounded on its left side,
    the right key on its right side. Numbered row by row, left to right."""
    keys = []
    for y in ys:
        keys.append(Key((x, y, w, h), radius((1, 0, 0, 1), r)))
        keys.append(Key((x + w + gap, y, w, h), radius((0, 1, 1, 0), r)))
    return keys


def stacks(x, groups, w, h, r):
    """Vertical groups of keys: each group rounded at its top and bottom ends."""
    keys = []
    for ys in groups:
        for i, y in enumerate(ys):
            if len(ys) == 1:
                flags = ROUND
            elif i == 0:
                flags = (1, 1, 0, 0)
            elif i == len(ys) - 1:
                flags = (0, 0, 1, 1)
            else:
                flags = (0, 0, 0, 0)
            keys.append(Key((x, y, w, h), radius(flags, r)))
    return keys


def quads(x, row_pairs, w, h, gap, r):
    """Blocks of 2 x 2 keys rounded at the block's outer corners. Numbered row by row."""
    keys = []
    for top, bottom in row_pairs:
        keys.append(Key((x, top, w, h), radius((1, 0, 0, 0), r)))
        keys.append(Key((x + w + gap, top, w, h), radius((0, 1, 0, 0), r)))
        keys.append(Key((x, bottom, w, h), radius((0, 0, 0, 1), r)))
        keys.append(Key((x + w + gap, bottom, w, h), radius((0, 0, 1, 0), r)))
    return keys


def caps(positions, w, h, r):
    """Separate key caps, every corner rounded."""
    return [Key((x, y, w, h), radius(ROUND, r)) for x, y in positions]


def hidden_virtual(count):
    """Virtual keys that the picture does not show."""
    return [Key(NO_RECT, radius((0, 0, 0, 0), 0)) for _ in range(count)]


def design(body, finish, keys=(), virtual=(), dials=(), touches=(), pad=None, leds=(), logo=None, corner=22):
    return Design(body, corner, finish, list(keys), list(virtual), list(dials), list(touches), pad, list(leds), logo)


# ---------------------------------------------------------------- the models

# Touch pads: up, down, left, right (and the centre) of the pad.
FIVE_WAY = [Touch((96, 132, 36, 18), 1), Touch((96, 200, 36, 18), 2), Touch((79, 157, 18, 36), 3),
            Touch((132, 157, 18, 36), 4), Touch((102, 155, 25, 40), 5)]
FOUR_WAY = [Touch((78, 142, 36, 18), 1), Touch((78, 204, 36, 18), 2), Touch((70, 164, 18, 36), 3),
            Touch((104, 164, 18, 36), 4)]


def twelve_keys(finish, dial=False):
    body = (62, 40, 498, 276)
    if not dial:
        keys = pill_rows(92, [144, 162, 180, 204, 222, 240], 25, 15, 1, 8)
        return design(body, finish, keys, leds=[(117, 96)], logo=(117, 288))
    keys = pill_rows(92, [138, 156, 174, 198, 216, 234], 25, 15, 1, 8)
    return design(body, finish, keys, dials=[Dial((96, 82, 42, 42), 6)], leds=[(117, 268)], logo=(117, 292))


def pen_only(body, finish, led, logo):
    return design(body, finish, leds=[led], logo=logo)


def four_way_pad(finish):
    keys = stacks(74, [[84, 106], [238, 260]], 44, 20, 8)
    return design((44, 38, 508, 292), finish, keys, touches=FOUR_WAY, pad=((64, 136, 64, 92), 30), leds=[(96, 302)])


def five_way_pad(finish, virtual=0):
    keys = quads(84, [(80, 99), (233, 252)], 30, 18, 1, 6)
    return design((56, 44, 510, 272), finish, keys, hidden_virtual(virtual), touches=FIVE_WAY,
                  pad=((73, 126, 83, 98), 28), leds=[(114, 296)])


def two_dials(finish):
    keys = stacks(78, [[128, 146, 164], [193, 211, 229]], 36, 17, 6)
    dials = [Dial((76, 74, 40, 40), 6), Dial((76, 256, 40, 40), 6)]
    return design((46, 38, 502, 280), finish, keys, dials=dials, logo=(520, 300))


def side_display(finish, virtual=0):
    keys = stacks(51, [[101, 124, 147], [186, 209, 232]], 38, 22, 7)
    return design((24, 34, 516, 288), finish, keys, hidden_virtual(virtual), leds=[(500, 308)], corner=16)


def six_caps(finish):
    keys = caps([(x, y) for y in (132, 162, 192) for x in (90, 124)], 30, 26, 5)
    return design((62, 28, 474, 298), finish, keys, leds=[(121, 96)], logo=(121, 260), corner=18)


def eight_keys(finish):
    keys = stacks(76, [[95, 114, 133, 152], [186, 205, 224, 243]], 42, 18, 7)
    return design((46, 42, 506, 276), finish, keys, leds=[(97, 70)], logo=(97, 290))


def dial_between_keys(finish):
    keys = stacks(62, [[118, 139], [229, 250]], 40, 20, 8)
    return design((34, 54, 498, 278), finish, keys, dials=[Dial((58, 170, 48, 48), 8)], leds=[(82, 82)])


def display_dial_five(body, x, finish):
    keys = stacks(x, [[134, 155], [184, 205, 226]], 38, 20, 7)
    dial = Dial((x + 2, 84, 34, 34), 5)
    return design(body, finish, keys, dials=[dial], leds=[(body[0] + body[2] - 40, body[1] + body[3] - 14)], corner=16)


def display_two_dials(finish):
    keys = quads(68, [(124, 145), (176, 197)], 26, 20, 1, 6)
    dials = [Dial((78, 76, 34, 34), 5), Dial((78, 234, 34, 34), 5)]
    return design((40, 36, 508, 284), finish, keys, dials=dials, leds=[(508, 306)], corner=16)


def display_six(finish, separate=False):
    if separate:
        keys = caps([(x, y) for y in (134, 164, 194) for x in (68, 98)], 26, 24, 5)
    else:
        keys = stacks(74, [[100, 123, 146], [186, 209, 232]], 40, 22, 7)
    return design((40, 36, 508, 284), finish, keys, leds=[(508, 306)], corner=16)


def display_dial_seven(body, x, finish):
    keys = stacks(x, [[132, 152, 172, 192], [222, 242, 262]], 38, 19, 7)
    return design(body, finish, keys, dials=[Dial((x - 1, 78, 40, 40), 6)],
                  leds=[(body[0] + body[2] - 40, body[1] + body[3] - 14)], corner=16)


def four_caps(finish):
    keys = caps([(118, 136), (162, 136), (118, 170), (162, 170)], 40, 30, 6)
    return design((88, 40, 458, 276), finish, keys, leds=[(160, 96)], logo=(160, 262))


def virtual_row(finish):
    # 73 pixels apart, except the fifth key, 72 pixels after the fourth.
    virtual = [Key((x, 41, 52, 22), radius(ROUND, 5)) for x in (179, 252, 325, 398, 470)]
    return design((146, 22, 412, 312), finish, virtual=virtual, leds=[(541, 52)], logo=(160, 320), corner=20)


DESIGNS = {f.__name__: f for f in (twelve_keys, pen_only, four_way_pad, five_way_pad, two_dials, side_display,
                                    six_caps, eight_keys, dial_between_keys, display_dial_five, display_two_dials,
                                    display_six, display_dial_seven, four_caps, virtual_row)}
MODEL_KEYS = {"name", "pen", "pid", "workrect", "penButtons", "design", "sensor"}
SENSOR_KEYS = ["string", "coordinateBytes", "maximumX", "maximumY", "maximumPressure"]


def tuples(value):
    """JSON lists as tuples, so that the designs hold the same values as when written in Python."""
    return tuple(tuples(v) for v in value) if isinstance(value, list) else value


def read_models(path=MODEL_FILE):
    """The models of the data file, in the file's order (the order in which the program loads them)."""
    try:
        with open(path, encoding="utf-8") as source:
            entries = json.load(source)["models"]
    except (OSError, ValueError, KeyError, TypeError) as error:
        raise SystemExit("%s: %s" % (path, error))
    models, names = [], set()
    for entry in entries:
        name = entry.get("name", "?") if isinstance(entry, dict) else "?"
        try:
            if set(entry) != MODEL_KEYS or set(entry["sensor"]) != set(SENSOR_KEYS):
                raise ValueError("needs exactly the fields %s, sensor %s" %
                                 (", ".join(sorted(MODEL_KEYS)), ", ".join(SENSOR_KEYS)))
            if not isinstance(name, str) or not re.fullmatch(r"[A-Za-z0-9_-]+", name):
                raise ValueError("a name of letters, digits, - and _ only")
            if name in names:
                raise ValueError("listed twice")
            if entry["pen"] not in PEN_CODES:
                raise ValueError("unknown pen %r" % entry["pen"])
            arguments = {key: tuples(value) for key, value in entry["design"].items()}
            kind = DESIGNS[arguments.pop("kind")]
            buttons = PEN_BUTTONS if entry["penButtons"] else {}
            int(entry["pid"], 16)
            models.append(Model(name, entry["pen"], entry["pid"], tuples(entry["workrect"]), buttons, kind(**arguments),
                                entry["sensor"]))
        except (ValueError, KeyError, TypeError, AttributeError) as error:
            raise SystemExit("%s: model %s: %s" % (path, name, error))
        names.add(name)
    return models


MODELS = read_models()


def is_display(model):
    return int(model.pid, 16) > 0x1000


# ---------------------------------------------------------------- checks


def inside(inner, outer, margin=0):
    return (inner[0] >= outer[0] + margin and inner[1] >= outer[1] + margin and
            inner[0] + inner[2] <= outer[0] + outer[2] - margin and inner[1] + inner[3] <= outer[1] + outer[3] - margin)


def overlaps(a, b):
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]


def check_model(model):
    """Every drawn component lies on the body, off the active area and off every other one."""
    d = model.design
    canvas = (0, 0) + PICTURE_SIZE
    problems = []
    if not inside(d.body, canvas, 6):
        problems.append("body leaves the picture")
    if not inside(model.workrect, d.body, 8):
        problems.append("active area leaves the body")
    rects = [c.rect for c in d.keys + d.virtual + d.dials + d.touches if c.rect != NO_RECT]
    for i, rect in enumerate(rects):
        if not inside(rect, d.body, 4):
            problems.append("%s leaves the body" % (rect,))
        if overlaps(rect, model.workrect):
            problems.append("%s covers the active area" % (rect,))
        for other in rects[i + 1:]:
            if overlaps(rect, other):
                problems.append("%s overlaps %s" % (rect, other))
    for key in d.keys:
        if key.rect == NO_RECT:
            problems.append("a physical key without rectangle")
    if problems:
        raise SystemExit("%s: %s" % (model.name, "; ".join(problems)))


# ---------------------------------------------------------------- layout files


def join(values):
    return ",".join(str(v) for v in values)


def radius_text(values):
    return ",".join(str(int(v)) for v in values[:4]) + "," + ",".join("%.1f" % v for v in values[4:])


def layout_xml(model):
    d = model.design
    lines = ['<?xml version="1.0" encoding="utf-8"?>', "<Layout>"]
    if model.buttons:
        lines.append('    <Pen model="%s">' % model.pen)
        for button in sorted(model.buttons):
            lines.append('        <Button id="%d" rect="%s"/>' % (button, join(model.buttons[button])))
        lines.append("    </Pen>")
    else:
        lines.append('    <Pen model="%s"/>' % model.pen)
    lines.append('    <Tablet model="%s" vid="%s" pid="%s" workrect="%s">' %
                 (model.name, VENDOR_ID, model.pid, join(model.workrect)))
    for number, key in enumerate(d.keys, 1):
        lines.append('        <Key id="%d" rect="%s" radius="%s"/>' % (number, join(key.rect), radius_text(key.radius)))
    for number, key in enumerate(d.virtual, 1):
        lines.append('        <Key id="%d" rect="%s" radius="%s" virtual="true"/>' %
                     (number, join(key.rect), radius_text(key.radius)))
    for number, dial in enumerate(d.dials, 1):
        lines.append('        <Dial id="%d" rect="%s" r="%d"/>' % (number, join(dial.rect), dial.r))
    for touch in d.touches:
        lines.append('        <Touch id="1" rect="%s" event="%d"/>' % (join(touch.rect), touch.event))
    lines += ["    </Tablet>", "</Layout>", ""]
    return "\n".join(lines).encode("utf-8")


TEMPLATE = """<?xml version="1.0" encoding="utf-8"?>
<!--
    Layout of one tablet model: where its keys, dials and touch areas lie on the model's
    picture ":/res/image/tablet/<model>.png" (620 x 350) and where the pen's side buttons lie
    on the pen picture ":/res/image/pen/<pen>.png" (100 x 340). The file of a model is
    ":/res/layout/<model>.xml"; this sample is not loaded.

    Element names are matched in any letter case, attribute names exactly. A rectangle is
    "x,y,w,h" in pixels of its picture; "0,0,0,0" means the picture shows nothing there.
-->
<Layout>
    <!-- model: the pen picture. Button id 1 is the lower side button, id 2 the upper one. -->
    <Pen model="nb">
        <Button id="1" rect="42,135,24,58"/>
        <Button id="2" rect="40,74,24,58"/>
    </Pen>
    <!-- vid and pid in hexadecimal; workrect: the pen's active area on the picture. -->
    <Tablet model="TMxx" vid="0x7a3c" pid="0x0000" workrect="180,72,360,215">
        <!-- An express key; id: the key number the tablet reports (binding of the key map).
             radius: corner flags top-left, top-right, bottom-right, bottom-left (1 rounded,
             0 square), then the x and y radius of the rounded corners. -->
        <Key id="1" rect="92,144,25,15" radius="1,0,0,1,8.0,8.0"/>
        <Key id="2" rect="118,144,25,15" radius="0,1,1,0,8.0,8.0"/>
        <!-- A key of the virtual-key group (binding of the virtual-key map). -->
        <Key id="1" rect="179,41,52,22" radius="1,1,1,1,5.0,5.0" virtual="true"/>
        <!-- A dial: the ring between the ellipse of rect and the circle of radius r about its
             centre; id: the dial number. -->
        <Dial id="1" rect="96,82,42,42" r="6"/>
        <!-- A touch area; event: the touch event it stands for (binding of the touch map). -->
        <Touch id="1" rect="96,200,36,18" event="2"/>
    </Tablet>
</Layout>
"""

# ---------------------------------------------------------------- finishes

C = rs.rgb

FINISHES = {
    "graphite": dict(body=(C("#34373d"), C("#24262a")), rim=C("#121315"), area=(C("#2c2e33"), C("#292b2f")),
                     line=C("#4a4e56"), mark=C("#8fa0b4"), key=(C("#4a4e55"), C("#3b3e44")), well=C("#18191c"),
                     print=C("#9aa3ad"), led=C("#4fb0ff"), highlight=0.16),
    "black": dict(body=(C("#26272a"), C("#18191b")), rim=C("#0b0b0c"), area=(C("#1f2023"), C("#1d1e20")),
                  line=C("#3c3e43"), mark=C("#e0525a"), key=(C("#3a3c41"), C("#2c2e32")), well=C("#0e0e10"),
                  print=C("#8c9096"), led=C("#ff5a5f"), highlight=0.13),
    "navy": dict(body=(C("#2d3a55"), C("#1f2940")), rim=C("#10151f"), area=(C("#263149"), C("#232d43")),
                 line=C("#44557a"), mark=C("#f2a93b"), key=(C("#3c4b6b"), C("#2f3c57")), well=C("#141a28"),
                 print=C("#a9b6cf"), led=C("#ffb347"), highlight=0.15),
    "silver": dict(body=(C("#e3e6ea"), C("#c6cbd1")), rim=C("#8d949c"), area=(C("#d5d9de"), C("#d0d4d9")),
                   line=C("#a9b0b8"), mark=C("#3d7fd0"), key=(C("#f4f5f7"), C("#d9dde2")), well=C("#9aa1a9"),
                   print=C("#5d6670"), led=C("#2f8ae0"), highlight=0.55),
    "white": dict(body=(C("#f5f6f8"), C("#dde0e4")), rim=C("#9ba2aa"), area=(C("#e8ebee"), C("#e4e7ea")),
                  line=C("#bcc2c9"), mark=C("#25b3a0"), key=(C("#ffffff"), C("#e6e8eb")), well=C("#a4abb3"),
                  print=C("#6a737d"), led=C("#25c2ad"), highlight=0.6),
    "display": dict(body=(C("#222326"), C("#141517")), rim=C("#060607"), screen=(C("#1d2a3f"), C("#0c121c")),
                    wave=C("#3f78c8"), key=(C("#35373c"), C("#27292d")), well=C("#0b0b0c"), print=C("#8c9096"),
                    led=C("#5fd38a"), highlight=0.14),
    "display-silver": dict(body=(C("#2b2d31"), C("#1b1c1f")), rim=C("#b9bec5"), screen=(C("#23283a"), C("#0f1118")),
                           wave=C("#9a6fd6"), key=(C("#3d4046"), C("#2e3035")), well=C("#0e0e10"),
                           print=C("#9aa0a8"), led=C("#5fd38a"), highlight=0.16),
    "display-blue": dict(body=(C("#1f2533"), C("#141925")), rim=C("#070a10"), screen=(C("#16313a"), C("#0a1519")),
                         wave=C("#2fb7a8"), key=(C("#313a4e"), C("#242c3c")), well=C("#0a0d14"), print=C("#8f9bb3"),
                         led=C("#4fb0ff"), highlight=0.14),
}

# ---------------------------------------------------------------- drawing helpers

WHITE = (1.0, 1.0, 1.0, 1.0)
BLACK = (0.0, 0.0, 0.0, 1.0)


def rounded(rect, flags, r):
    x, y, w, h = rect
    return rs.RoundRect(x, y, w, h, tuple(r if f else 0.0 for f in flags))


def edge_light(canvas, shape, top, bottom, strength, width=1.6):
    """A bevel: light along the upper inside edge, shade along the lower one."""
    band = rs.Band(shape, -width, 0)
    canvas.fill(band, rs.linear(0, top, 0, bottom, [(0.0, rs.with_alpha(WHITE, strength)),
                                                     (0.45, rs.with_alpha(WHITE, 0.0)),
                                                     (0.55, rs.with_alpha(BLACK, 0.0)),
                                                     (1.0, rs.with_alpha(BLACK, 0.22))]))


def drop_shadow(canvas, shape, offset, blur, strength):
    canvas.fill(rs.Moved(shape, 0, offset), rs.with_alpha(BLACK, strength), blur=blur)


def draw_led(canvas, x, y, colour):
    canvas.fill(rs.Circle(x, y, 2.5), rs.with_alpha(colour, 0.35), blur=4.0)
    canvas.fill(rs.Circle(x, y, 2.2), rs.radial(x - 0.6, y - 0.6, 2.4, [(0.0, rs.mix(colour, WHITE, 0.6)),
                                                                        (1.0, colour)]))


def draw_logo(canvas, x, y, colour):
    """The maker's mark: a pen nib."""
    nib = rs.Polygon([(x, y - 7.5), (x + 5.5, y + 0.5), (x + 3.2, y + 7.0), (x - 3.2, y + 7.0), (x - 5.5, y + 0.5)])
    slit = rs.Union(rs.Capsule(x, y - 4.0, x, y + 7.5, 1.1), rs.Circle(x, y + 1.0, 1.4))
    canvas.fill(rs.Subtract(nib, slit), rs.with_alpha(colour, 0.6))


def draw_key(canvas, key, finish, virtual=False):
    flags, r = key.radius[:4], key.radius[4]
    shape = rounded(key.rect, flags, r)
    x, y, w, h = key.rect
    if virtual:
        # Printed on the surface: an outline with a faint fill.
        canvas.fill(shape, rs.with_alpha(finish["print"], 0.10))
        canvas.fill(rs.Band(shape, -1.3, 0), rs.with_alpha(finish["print"], 0.85))
        return
    canvas.fill(rs.Grow(shape, 1.2), finish["well"])
    top, bottom = finish["key"]
    canvas.fill(shape, rs.vertical(y, y + h, top, bottom))
    edge_light(canvas, shape, y, y + h, finish["highlight"] * 1.2, width=1.2)


def draw_virtual_marks(canvas, key, number, colour):
    """Key number as pips, so that the printed keys can be told apart."""
    x, y, w, h = key.rect
    cx, cy = x + w / 2.0, y + h / 2.0
    spacing = 5.0
    start = cx - spacing * (number - 1) / 2.0
    for i in range(number):
        canvas.fill(rs.Circle(start + i * spacing, cy, 1.5), rs.with_alpha(colour, 0.9))


def draw_dial(canvas, dial, finish):
    x, y, w, h = dial.rect
    cx, cy = x + w / 2.0, y + h / 2.0
    outer = rs.Ellipse(cx, cy, w / 2.0, h / 2.0)
    inner = rs.Circle(cx, cy, dial.r)
    ring = rs.Subtract(outer, inner)
    canvas.fill(rs.Grow(outer, 1.5), finish["well"])
    top, bottom = finish["key"]
    canvas.fill(ring, rs.linear(x, y, x + w, y + h, [(0.0, rs.shade(top, 1.15)), (1.0, rs.shade(bottom, 0.8))]))
    # Knurling around the ring.
    ticks = 40
    for i in range(ticks):
        angle = 2 * math.pi * i / ticks
        ca, sa = math.cos(angle), math.sin(angle)
        r0, r1 = dial.r + 3.5, min(w, h) / 2.0 - 2.0
        if r1 - r0 < 2:
            continue
        light = 0.10 + 0.10 * max(0.0, -(ca + sa) / math.sqrt(2))
        canvas.fill(rs.Capsule(cx + ca * r0, cy + sa * r0, cx + ca * r1, cy + sa * r1, 0.9),
                    rs.with_alpha(WHITE, light), clip=ring)
    edge_light(canvas, outer, y, y + h, finish["highlight"], width=1.4)
    # The centre key.
    canvas.fill(rs.Band(inner, 0, 1.3), finish["well"])
    canvas.fill(inner, rs.radial(cx - dial.r * 0.3, cy - dial.r * 0.3, dial.r * 1.6,
                                 [(0.0, rs.shade(top, 1.25)), (1.0, bottom)]))


def chevron(cx, cy, direction, size):
    """Two strokes of an arrow head pointing up, down, left or right."""
    dx, dy = {1: (0, -1), 2: (0, 1), 3: (-1, 0), 4: (1, 0)}[direction]
    tip = (cx + dx * size * 0.5, cy + dy * size * 0.5)
    back = (cx - dx * size * 0.5, cy - dy * size * 0.5)
    side = (-dy * size * 0.7, dx * size * 0.7)
    return [rs.Capsule(tip[0], tip[1], back[0] + side[0], back[1] + side[1], 1.6),
            rs.Capsule(tip[0], tip[1], back[0] - side[0], back[1] - side[1], 1.6)]


def draw_pad(canvas, pad, touches, finish):
    (x, y, w, h), r = pad
    shape = rs.RoundRect(x, y, w, h, (r, r, r, r))
    well_top, well_bottom = finish["area"] if "area" in finish else finish["key"]
    canvas.fill(shape, rs.vertical(y, y + h, rs.shade(well_top, 0.85), rs.shade(well_bottom, 0.95)))
    # Recessed: shade inside the upper edge, light along the lower one.
    canvas.fill(rs.Band(shape, -3.0, 0), rs.linear(0, y, 0, y + h, [(0.0, rs.with_alpha(BLACK, 0.35)),
                                                                    (0.5, rs.with_alpha(BLACK, 0.0)),
                                                                    (1.0, rs.with_alpha(WHITE, 0.10))]))
    canvas.fill(rs.Band(shape, -1.0, 0), rs.with_alpha(finish["line"], 0.8))
    # A groove ring about the pad's centre and the arrows of the directional areas.
    cx, cy = x + w / 2.0, y + h / 2.0
    ring = rs.Ellipse(cx, cy, w / 2.0 - 9, h / 2.0 - 9)
    canvas.fill(rs.Band(ring, -0.6, 0.6), rs.with_alpha(finish["line"], 0.9))
    for touch in touches:
        tx, ty, tw, th = touch.rect
        if touch.event in (1, 2, 3, 4):
            for stroke in chevron(tx + tw / 2.0, ty + th / 2.0, touch.event, 7.0):
                canvas.fill(stroke, rs.with_alpha(finish["print"], 0.9))
        else:
            centre = rs.RoundRect(tx, ty, tw, th, (10, 10, 10, 10))
            top, bottom = finish["key"]
            canvas.fill(rs.Grow(centre, 1.0), finish["well"])
            canvas.fill(centre, rs.vertical(ty, ty + th, top, bottom))
            edge_light(canvas, centre, ty, ty + th, finish["highlight"], width=1.0)
    if not any(t.event == 5 for t in touches):
        canvas.fill(rs.Circle(cx, cy, 2.2), rs.with_alpha(finish["print"], 0.8))


def draw_active_area(canvas, rect, finish):
    x, y, w, h = rect
    shape = rs.RoundRect(x, y, w, h, (3, 3, 3, 3))
    top, bottom = finish["area"]
    canvas.fill(shape, rs.vertical(y, y + h, top, bottom))
    # A faint texture gradient, lighter towards the upper left.
    canvas.fill(shape, rs.linear(x, y, x + w, y + h, [(0.0, rs.with_alpha(WHITE, 0.05)),
                                                      (1.0, rs.with_alpha(WHITE, 0.0))]))
    canvas.fill(rs.Band(shape, -2.5, 0), rs.linear(0, y, 0, y + h, [(0.0, rs.with_alpha(BLACK, 0.28)),
                                                                    (0.1, rs.with_alpha(BLACK, 0.0)),
                                                                    (1.0, rs.with_alpha(BLACK, 0.0))]))
    canvas.fill(rs.Band(shape, -0.8, 0.2), rs.with_alpha(finish["line"], 0.9))
    # Corner marks just inside the corners.
    arm, inset = 14, 5
    mark = rs.with_alpha(finish["mark"], 0.9)
    for cx, cy, sx, sy in ((x, y, 1, 1), (x + w, y, -1, 1), (x + w, y + h, -1, -1), (x, y + h, 1, -1)):
        px, py = cx + sx * inset, cy + sy * inset
        canvas.fill(rs.Capsule(px, py, px + sx * arm, py, 2.0), mark)
        canvas.fill(rs.Capsule(px, py, px, py + sy * arm, 2.0), mark)


def draw_screen(canvas, rect, finish):
    x, y, w, h = rect
    shape = rs.RoundRect(x, y, w, h, (1, 1, 1, 1))
    canvas.fill(rs.Grow(shape, 1.5), BLACK)
    top, bottom = finish["screen"]
    canvas.fill(shape, rs.linear(x, y, x + w * 0.6, y + h, [(0.0, top), (1.0, bottom)]))
    # A soft wallpaper: two wide waves.
    wave = finish["wave"]

    def band(offset, amplitude, thickness, alpha):
        def paint(px, py):
            centre = y + h * offset + amplitude * math.sin((px - x) / w * math.pi * 1.6 + offset * 3.0)
            t = abs(py - centre) / thickness
            return rs.with_alpha(wave, alpha * max(0.0, 1.0 - t * t))
        return paint

    canvas.fill(shape, band(0.62, h * 0.12, h * 0.16, 0.28))
    canvas.fill(shape, band(0.72, h * 0.09, h * 0.07, 0.35))
    # Glass: a diagonal reflection over the upper left.
    gloss = rs.Polygon([(x, y), (x + w * 0.55, y), (x + w * 0.25, y + h), (x, y + h)])
    canvas.fill(rs.Intersect(shape, gloss), rs.linear(x, y, x + w * 0.4, y + h * 0.6,
                                                      [(0.0, rs.with_alpha(WHITE, 0.10)),
                                                       (1.0, rs.with_alpha(WHITE, 0.02))]))


def draw_tablet(model):
    d = model.design
    finish = FINISHES[d.finish]
    canvas = rs.Canvas(*PICTURE_SIZE)
    bx, by, bw, bh = d.body
    body = rs.RoundRect(bx, by, bw, bh, (d.radius,) * 4)
    drop_shadow(canvas, body, 6, 9.0, 0.30)
    drop_shadow(canvas, body, 1.5, 1.5, 0.30)
    top, bottom = finish["body"]
    canvas.fill(body, rs.vertical(by, by + bh, top, bottom))
    canvas.fill(rs.Band(body, -0.9, 0.1), rs.with_alpha(finish["rim"], 0.9))
    edge_light(canvas, rs.Grow(body, -0.9), by, by + bh, finish["highlight"], width=1.8)

    if is_display(model):
        draw_screen(canvas, model.workrect, finish)
        # The sensor window above the screen.
        wx, wy, ww, _ = model.workrect
        canvas.fill(rs.Circle(wx + ww / 2.0, (by + wy) / 2.0, 2.0), rs.with_alpha(BLACK, 0.9))
        canvas.fill(rs.Circle(wx + ww / 2.0 - 0.5, (by + wy) / 2.0 - 0.5, 0.8), rs.with_alpha(WHITE, 0.25))
    else:
        draw_active_area(canvas, model.workrect, finish)

    if d.pad:
        draw_pad(canvas, d.pad, d.touches, finish)
    for key in d.keys:
        draw_key(canvas, key, finish)
    for number, key in enumerate(d.virtual, 1):
        if key.rect != NO_RECT:
            draw_key(canvas, key, finish, virtual=True)
            draw_virtual_marks(canvas, key, number, finish["print"])
    for dial in d.dials:
        draw_dial(canvas, dial, finish)
    for led in d.leds:
        draw_led(canvas, led[0], led[1], finish["led"])
    if d.logo:
        draw_logo(canvas, d.logo[0], d.logo[1], finish["print"])
    return canvas.png()


# ---------------------------------------------------------------- pens

PenStyle = namedtuple("PenStyle", "barrel grip ring button nib end ridges slim")

PEN_STYLES = {
    "na": PenStyle(C("#232428"), C("#2f3034"), C("#c7ccd2"), C("#3b3d42"), C("#e9ebee"), None, False, False),
    "nb": PenStyle(C("#2d3036"), C("#1d1e21"), C("#3d8ede"), C("#474a51"), C("#e9ebee"), None, False, False),
    "nc": PenStyle(C("#e6e8eb"), C("#3a3c41"), C("#c7ccd2"), C("#d4d7db"), C("#f4f5f6"), None, False, False),
    "nd": PenStyle(C("#35383e"), C("#2a2c30"), C("#9ea5ad"), C("#4a4d53"), C("#dfe2e6"), C("#5b5f66"), True, False),
    "ne": PenStyle(C("#1b1c1f"), C("#26272b"), C("#d5d9de"), C("#303236"), C("#ececec"), None, False, True),
    "nf": PenStyle(C("#2b3441"), C("#222831"), C("#c9a24a"), C("#3c4655"), C("#e9ebee"), C("#c9a24a"), False, False),
}


def cylinder(colour, cx, half):
    """Shading of a round barrel lit from the upper left."""

    def paint(x, y):
        t = rs.clamp((x - cx) / half, -1.0, 1.0)
        body = 0.55 + 0.5 * math.sqrt(max(0.0, 1.0 - t * t)) - 0.12 * t
        glint = 0.30 * math.exp(-((t + 0.42) / 0.14) ** 2)
        base = rs.shade(colour, body)
        return rs.mix(base, WHITE, glint)

    return paint


def draw_pen(code):
    style = PEN_STYLES[code]
    canvas = rs.Canvas(*PEN_SIZE)
    cx = 53.0
    half = 13.5 if style.slim else 15.5
    grip_half = half + 0.5
    top_grip, bottom_grip = 44.0, 204.0
    end = 334.0

    nib = rs.Capsule(cx, 5.0, cx, 16.0, 3.0)
    cone = rs.Polygon([(cx - 3.0, 14.0), (cx + 3.0, 14.0), (cx + grip_half - 1.0, top_grip + 1.0),
                       (cx - grip_half + 1.0, top_grip + 1.0)])
    grip = rs.RoundRect(cx - grip_half, top_grip, grip_half * 2, bottom_grip - top_grip, (3, 3, 3, 3))
    barrel = rs.Union(rs.Polygon([(cx - half, bottom_grip), (cx + half, bottom_grip), (cx + half - 1.5, end - 14.0),
                                  (cx - half + 1.5, end - 14.0)]),
                      rs.Ellipse(cx, end - 14.0, half - 1.5, 14.0))
    silhouette = rs.Union(nib, cone, grip, barrel)

    canvas.fill(rs.Moved(silhouette, 3, 4), rs.with_alpha(BLACK, 0.28), blur=4.0)
    canvas.fill(nib, cylinder(style.nib, cx, 3.0))
    canvas.fill(cone, cylinder(style.barrel, cx, grip_half))
    canvas.fill(barrel, cylinder(style.barrel, cx, half))
    canvas.fill(grip, cylinder(style.grip, cx, grip_half))
    if style.ridges:
        for ry in range(int(top_grip) + 8, int(bottom_grip) - 4, 5):
            canvas.fill(rs.Capsule(cx - grip_half + 2, ry, cx + grip_half - 2, ry, 0.8), rs.with_alpha(BLACK, 0.25))
    # Rings between the sections.
    for ring_y in (top_grip, bottom_grip):
        ring = rs.RoundRect(cx - grip_half - 0.3, ring_y - 2.0, grip_half * 2 + 0.6, 4.0, (1, 1, 1, 1))
        canvas.fill(ring, cylinder(style.ring, cx, grip_half))
    if style.end:
        cap = rs.Intersect(barrel, rs.RoundRect(0, end - 24.0, PEN_SIZE[0], 30.0))
        canvas.fill(cap, cylinder(style.end, cx, half))
        canvas.fill(rs.Capsule(cx - half + 1.5, end - 24.0, cx + half - 1.5, end - 24.0, 1.2),
                    rs.with_alpha(BLACK, 0.35))
    canvas.fill(rs.Band(silhouette, -0.8, 0.2), rs.with_alpha(BLACK, 0.45))

    # The side buttons: a rocker of two keys on the grip.
    rocker = rs.Union(*[rs.RoundRect(x, y, w, h, (11, 11, 11, 11)) for x, y, w, h in PEN_BUTTONS.values()])
    canvas.fill(rs.Grow(rocker, 1.3), rs.with_alpha(BLACK, 0.55))
    for x, y, w, h in PEN_BUTTONS.values():
        button = rs.RoundRect(x, y, w, h, (11, 11, 11, 11))
        canvas.fill(button, cylinder(style.button, cx, grip_half))
        canvas.fill(rs.Band(button, -1.0, 0), rs.linear(0, y, 0, y + h, [(0.0, rs.with_alpha(WHITE, 0.30)),
                                                                         (0.5, rs.with_alpha(WHITE, 0.0)),
                                                                         (1.0, rs.with_alpha(BLACK, 0.30))]))
        # A small grip mark in the middle of each key.
        my = y + h / 2.0
        canvas.fill(rs.Capsule(x + w / 2.0 - 4, my, x + w / 2.0 + 4, my, 1.2), rs.with_alpha(BLACK, 0.35))
    return canvas.png()


# ---------------------------------------------------------------- output


def qrc(prefix, files):
    lines = ["<!DOCTYPE RCC>", '<RCC version="1.0">', '    <qresource prefix="%s">' % prefix]
    lines += ["        <file>%s</file>" % f for f in files]
    lines += ["    </qresource>", "</RCC>", ""]
    return "\n".join(lines).encode("utf-8")


def render(job):
    kind, name = job
    if kind == "tablet":
        model = next(m for m in MODELS if m.name == name)
        return "image/tablet/%s.png" % name, draw_tablet(model)
    return "image/pen/%s.png" % name, draw_pen(name)


def picture_files():
    return ["image/tablet/%s.png" % m.name for m in MODELS] + ["image/pen/%s.png" % code for code in PEN_CODES]


def text_outputs():
    """The layouts and the resource collections: quick to make, compared on every check."""
    files = {}
    for model in MODELS:
        check_model(model)
        files["layout/%s.xml" % model.name] = layout_xml(model)
    files["layout/template.xml"] = TEMPLATE.encode("utf-8")
    files["layout.qrc"] = qrc("/res", sorted(f for f in files if f.startswith("layout/")))
    files["devicepicture.qrc"] = qrc("/res", sorted(picture_files()))
    return files


def picture_outputs(jobs):
    work = [("tablet", m.name) for m in MODELS] + [("pen", code) for code in PEN_CODES]
    with ProcessPoolExecutor(max_workers=jobs) as pool:
        return dict(pool.map(render, work))


# ---------------------------------------------------------------- the pictures' digest
#
# Drawing every picture takes a minute or two, and the bytes a renderer makes may differ between
# machines, so the check compares digests instead: of the files the pictures are drawn from (as they
# were when the pictures were last drawn) and of the pictures themselves. Changing an input without
# drawing the pictures again, or changing a picture by hand, makes the check fail.

DIGEST = "devicepicture.digest"
INPUTS = ["tools/gen_layouts.py", "tools/raster.py", "tools/models.json"]


def sha256(data):
    return hashlib.sha256(data).hexdigest()


def digest_text(out):
    lines = ["# What tools/gen_layouts.py drew the tablet and pen pictures from, and the pictures it drew.",
             "# Written with the pictures; its --check compares it with the files present."]
    for name in INPUTS:
        with open(os.path.join(TOOLS, "..", name), "rb") as source:
            data = source.read().replace(b"\r\n", b"\n")  # the same on a checkout with CR LF line ends
        lines.append("%s  %s" % (sha256(data), name))
    for name in sorted(picture_files()):
        try:
            with open(os.path.join(out, name), "rb") as picture:
                digest = sha256(picture.read())
        except OSError:
            digest = "missing"
        lines.append("%s  res/%s" % (digest, name))
    return "\n".join(lines + [""]).encode("utf-8")


def digest_problems(out):
    """What differs between the recorded digest and the files present, one text per difference."""
    expected = digest_text(out).decode("utf-8").splitlines()
    try:
        with open(os.path.join(out, DIGEST), encoding="utf-8") as recorded:
            present = set(recorded.read().splitlines())
    except (OSError, ValueError):
        return ["missing or unreadable"]
    problems = []
    for line in expected:
        if line.startswith("#") or line in present:
            continue
        name = line.split("  ", 1)[1]
        if name in INPUTS:
            problems.append("%s changed since the pictures were drawn" % name)
        else:
            problems.append("%s is not the picture that was drawn" % name)
    return problems


# ---------------------------------------------------------------- the C++ header

HEADER = """#pragma once
// The built-in tablet models, written from tools/models.json by tools/gen_layouts.py at build time; do not edit.
// In the order in which the program loads their pictures and layouts. The counts follow the layouts.

#include <cstddef>
#include <cstdint>

struct BuiltinModel
{
    const char *name;
    const char *pen; // pen code: the pen picture
    uint16_t productId;
    const char *modelString;  // what the tablet says its model is
    uint16_t coordinateWidth; // bytes per coordinate in the pen report: 2 or 3
    int32_t maximumX;
    int32_t maximumY;
    uint16_t maximumPressure;
    uint16_t keyCount; // express keys, the dials' centre keys included
    uint16_t virtualKeyCount;
    uint16_t touchCount;
    uint16_t dialCount;
};

inline constexpr BuiltinModel builtinModels[] = {
%s
};
inline constexpr std::size_t builtinModelCount = sizeof builtinModels / sizeof builtinModels[0];
"""


def header_text():
    rows = []
    for m in MODELS:
        d, sensor = m.design, m.sensor
        rows.append('    {"%s", "%s", 0x%04X, "%s", %d, %d, %d, %d, %d, %d, %d, %d},' %
                    (m.name, m.pen, int(m.pid, 16), sensor["string"], sensor["coordinateBytes"], sensor["maximumX"],
                     sensor["maximumY"], sensor["maximumPressure"], len(d.keys) + len(d.dials), len(d.virtual),
                     len(d.touches), len(d.dials)))
    return (HEADER % "\n".join(rows)).encode("utf-8")


# ---------------------------------------------------------------- output


def png_content(data):
    """The header and the uncompressed image data of a PNG, so that a check does not depend
    on the compressor's version."""
    header, idat, pos = b"", b"", 8
    while pos + 8 <= len(data):
        (length,) = struct.unpack(">I", data[pos:pos + 4])
        kind, body = data[pos + 4:pos + 8], data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = body
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    try:
        return header, zlib.decompress(idat)
    except zlib.error:
        return header, idat


def read(path):
    try:
        with open(path, "rb") as existing:
            return existing.read()
    except OSError:
        return None


def same_file(path, data):
    present = read(path)
    if present is None:
        return False
    if present == data:
        return True
    return path.endswith(".png") and png_content(present) == png_content(data)


def write(path, data):
    os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
    with open(path, "wb") as output:
        output.write(data)


def main():
    root = os.path.join(TOOLS, "..", "res")
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=root, help="resource folder to write (default: res/ of the repository)")
    parser.add_argument("--check", action="store_true",
                        help="compare the layouts with the files present and the pictures with their digest; "
                             "write nothing")
    parser.add_argument("--draw", action="store_true", help="with --check: also draw every picture and compare it")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1, help="pictures drawn in parallel")
    parser.add_argument("--header", metavar="FILE", help="write only the C++ header of the models to FILE")
    arguments = parser.parse_args()

    if arguments.header:
        data = header_text()
        if read(arguments.header) != data:  # untouched when the same, so nothing rebuilds
            write(arguments.header, data)
        return 0

    files = text_outputs()
    if not arguments.check or arguments.draw:
        files.update(picture_outputs(max(1, arguments.jobs)))
    differing = []
    for relative, data in sorted(files.items()):
        path = os.path.join(arguments.out, relative)
        if same_file(path, data):
            continue
        differing.append(relative)
        if not arguments.check:
            write(path, data)
    if arguments.check:
        for relative in differing:
            print("differs: %s" % relative)
        problems = digest_problems(arguments.out)
        for problem in problems:
            print("%s: %s" % (DIGEST, problem))
        if problems:
            print("draw the pictures again: python3 tools/gen_layouts.py")
        return 1 if differing or problems else 0
    digest = digest_text(arguments.out)
    if read(os.path.join(arguments.out, DIGEST)) != digest:
        write(os.path.join(arguments.out, DIGEST), digest)
        differing.append(DIGEST)
    print("%d files, %d written" % (len(files) + 1, len(differing)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
