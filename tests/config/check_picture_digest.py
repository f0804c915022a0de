#!/usr/bin/env python3
"""The quick check of tools/gen_layouts.py (no drawing) fails whenever the tablet and pen pictures may
no longer be what the generator draws: an input of the generator changed without the pictures being
drawn again, a picture was changed by hand, or the digest is missing. Each case runs the check on a
copy of the generator and of the resources.

    check_picture_digest.py <repository>
"""
import os
import shutil
import subprocess
import sys
import tempfile

COPIED = ["tools/gen_layouts.py", "tools/raster.py", "tools/models.json", "res/layout", "res/image/tablet",
          "res/image/pen", "res/layout.qrc", "res/devicepicture.qrc", "res/devicepicture.digest"]


def edit(relative, old, new):
    def apply(root):
        path = os.path.join(root, relative)
        with open(path, "rb") as source:
            data = source.read()
        if old not in data:
            raise SystemExit("%s does not hold %r: update this test" % (relative, old))
        with open(path, "wb") as output:
            output.write(data.replace(old, new, 1))
    return apply


def copy_over(source, target):
    def apply(root):
        shutil.copyfile(os.path.join(root, source), os.path.join(root, target))
    return apply


def remove(relative):
    return lambda root: os.remove(os.path.join(root, relative))


def nothing(root):
    pass


# name, change, expected exit status, text the check prints
CASES = [
    ("unchanged", nothing, 0, ""),
    ("line ends of a checkout with CR LF", edit("tools/models.json", b"\n", b"\r\n"), 0, ""),
    ("a model's finish", edit("tools/models.json", b'"finish": "black"', b'"finish": "navy"'), 1,
     "tools/models.json changed since the pictures were drawn"),
    ("a colour of the drawing", edit("tools/gen_layouts.py", b'"#', b'"#0'), 1,
     "tools/gen_layouts.py changed since the pictures were drawn"),
    ("the rasteriser", edit("tools/raster.py", b"import math\n", b"import math\n\nGAMMA = 2.2\n"), 1,
     "tools/raster.py changed since the pictures were drawn"),
    ("a picture replaced by hand", copy_over("res/image/tablet/TM17.png", "res/image/tablet/TM01.png"), 1,
     "res/image/tablet/TM01.png is not the picture that was drawn"),
    ("a pen picture removed", remove("res/image/pen/nc.png"), 1,
     "res/image/pen/nc.png is not the picture that was drawn"),
    ("no digest", remove("res/devicepicture.digest"), 1, "devicepicture.digest: missing"),
    ("a layout's active area", edit("tools/models.json", b"[173, 72, 360, 212]", b"[173, 72, 360, 211]"), 1,
     "differs: layout/TM01.xml"),
]


def main():
    repository = os.path.abspath(sys.argv[1])
    failures = 0
    for name, change, status, text in CASES:
        with tempfile.TemporaryDirectory() as root:
            for relative in COPIED:
                source, target = os.path.join(repository, relative), os.path.join(root, relative)
                if os.path.isdir(source):
                    shutil.copytree(source, target)
                else:
                    os.makedirs(os.path.dirname(target), exist_ok=True)
                    shutil.copyfile(source, target)
            change(root)
            run = subprocess.run([sys.executable, os.path.join(root, "tools", "gen_layouts.py"), "--check"],
                                 stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
            if run.returncode != status or text not in run.stdout:
                failures += 1
                print("FAIL %s: exit %d, expected %d with %r\n%s" % (name, run.returncode, status, text, run.stdout))
            else:
                print("ok   %s" % name)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
