#!/usr/bin/env python3
"""Writes data/dotwright.xpm, the desktop icon, from the application icon's picture.

The picture's palette digits become the image's colour keys, so the XPM reads as the picture
does; the transparent colour is XPM's None.
"""
import sys

# Importing the form tool would otherwise leave its compiled copy in tools/.
sys.dont_write_bytecode = True
from make_form import PALETTE, ROOT, TRANSPARENT, load  # noqa: E402

NAME = "mainicon"
OUT = ROOT / "data" / "dotwright.xpm"


def key(index):
    return "." if index == TRANSPARENT else f"{index:X}"


def xpm(name):
    width, height, rows = load(name)
    used = sorted({i for row in rows for i in row})
    lines = [f"{width} {height} {len(used)} 1"]
    for i in used:
        colour = "None" if i == TRANSPARENT else "#{:02X}{:02X}{:02X}".format(*PALETTE[i])
        lines.append(f"{key(i)} c {colour}")
    lines += ["".join(key(i) for i in row) for row in rows]
    body = ",\n".join(f'"{l}"' for l in lines)
    return f"/* XPM */\nstatic char *dotwright[] = {{\n{body}\n}};\n"


def main():
    OUT.parent.mkdir(exist_ok=True)
    OUT.write_text(xpm(NAME))


if __name__ == "__main__":
    main()
