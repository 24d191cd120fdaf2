#!/usr/bin/env python3
"""Writes platform/winapi/message_box_pictures.cpp, the message box's four icons, from their
pictures platform/winapi/pictures/box_NAME.txt (the pixel maps that tools/make_form.py reads).

Each icon becomes 32 x 32 pixels of 0xAARRGGBB, row by row; the transparent colour becomes a
fully transparent pixel.
"""
import sys

# Importing the form tool would otherwise leave its compiled copy in tools/.
sys.dont_write_bytecode = True
from make_form import PALETTE, ROOT, TRANSPARENT, load  # noqa: E402

FOLDER = ROOT / "platform" / "winapi" / "pictures"
OUT = ROOT / "platform" / "winapi" / "message_box_pictures.cpp"
ICONS = ["error", "warning", "information", "question"]
PER_LINE = 8


def argb(index):
    if index == TRANSPARENT:
        return 0
    r, g, b = PALETTE[index]
    return 0xFF000000 | r << 16 | g << 8 | b


def array(name):
    width, height, rows = load(f"box_{name}", FOLDER)
    if (width, height) != (32, 32):
        sys.exit(f"box_{name}: an icon is 32 x 32, not {width} x {height}")
    pixels = [argb(i) for row in rows for i in row]
    lines = []
    for at in range(0, len(pixels), PER_LINE):
        lines.append("    " + " ".join(f"0x{p:08X}," for p in pixels[at:at + PER_LINE]))
    return f"const uint32_t k{name.capitalize()}[] = {{\n" + "\n".join(lines) + "\n};\n"


def main():
    out = ["// Written by tools/make_box_icons.py from platform/winapi/pictures; do not edit.",
           '#include "platform/winapi/message_box_pictures.h"', "", "namespace dw {",
           "namespace {", "", "// clang-format off"]
    out += [array(name) for name in ICONS]
    out += ["// clang-format on", "", "} // namespace", "",
            "const uint32_t* MessageBoxPicture(MessageBoxIcon icon) {",
            "    switch (icon) {"]
    for name in ICONS:
        out += [f"    case MessageBoxIcon::{name.capitalize()}:",
                f"        return k{name.capitalize()};"]
    out += ["    case MessageBoxIcon::None:", "        break;", "    }", "    return nullptr;", "}",
            "", "} // namespace dw", ""]
    OUT.parent.mkdir(parents=True, exist_ok=True)
    OUT.write_text("\n".join(out))


if __name__ == "__main__":
    main()
