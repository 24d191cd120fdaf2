#!/usr/bin/env python3
"""Writes editor/custom.dfm from editor/custom.dfm.in, putting in the pictures.

Each picture is a readable pixel map in editor/pictures/NAME.txt: a comment line, the width and
height, then one row of palette digits per line ('.' is the transparent colour). In the
template, a line `@BMP4 name@`, `@BMP24 name@` or `@ICO4 name@` stands for the picture's bytes
as a 4-bit or 24-bit bitmap or a 4-bit icon file, in the form's hexadecimal binary syntax.
"""
import pathlib
import re
import struct
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
PICTURES = ROOT / "editor" / "pictures"

# The classic 16-colour palette, with the cells' unlit colour (R 128, G 128, B 255) in place of
# aqua, as RGB.
PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128),
    (0, 128, 128), (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0),
    (255, 255, 0), (0, 0, 255), (255, 0, 255), (128, 128, 255), (255, 255, 255),
]
TRANSPARENT = 13


def load(name, folder=PICTURES):
    lines = [l for l in (folder / f"{name}.txt").read_text().splitlines() if not l.startswith("#")]
    width, height = map(int, lines[0].split())
    rows = lines[1:1 + height]
    if len(rows) != height or any(len(r) != width for r in rows):
        sys.exit(f"{name}: the rows do not match {width} x {height}")
    return width, height, [[TRANSPARENT if ch == "." else int(ch, 16) for ch in r] for r in rows]


def palette_bytes():
    return b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in PALETTE)


def pixels4(width, rows):
    stride = (width * 4 + 31) // 32 * 4
    out = b""
    for row in reversed(rows):
        line = bytearray(stride)
        for x, index in enumerate(row):
            line[x // 2] |= index << (4 if x % 2 == 0 else 0)
        out += bytes(line)
    return out


def info_header(width, height, image_size):
    return struct.pack("<IiiHHIIiiII", 40, width, height, 1, 4, 0, image_size, 0, 0, 16, 0)


def bmp4(name):
    width, height, rows = load(name)
    image = pixels4(width, rows)
    offset = 14 + 40 + 64
    return (b"BM" + struct.pack("<IHHI", offset + len(image), 0, 0, offset) +
            info_header(width, height, len(image)) + palette_bytes() + image)


def bmp24(name):
    width, height, rows = load(name)
    stride = (width * 3 + 3) // 4 * 4
    image = b""
    for row in reversed(rows):
        line = b"".join(struct.pack("<BBB", *reversed(PALETTE[i])) for i in row)
        image += line + bytes(stride - len(line))
    offset = 14 + 40
    header = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(image), 0, 0, 0, 0)
    return b"BM" + struct.pack("<IHHI", offset + len(image), 0, 0, offset) + header + image


def ico4(name):
    width, height, rows = load(name)
    xor = pixels4(width, [[0 if i == TRANSPARENT else i for i in r] for r in rows])
    mask_stride = (width + 31) // 32 * 4
    mask = b""
    for row in reversed(rows):
        line = bytearray(mask_stride)
        for x, index in enumerate(row):
            if index == TRANSPARENT:
                line[x // 8] |= 0x80 >> (x % 8)
        mask += bytes(line)
    image = info_header(width, height * 2, len(xor) + len(mask)) + palette_bytes() + xor + mask
    return (struct.pack("<HHH", 0, 1, 1) +
            struct.pack("<BBBBHHII", width, height, 16, 0, 1, 4, len(image), 22) + image)


def as_form_binary(data, indent):
    text = data.hex().upper()
    lines = [text[i:i + 64] for i in range(0, len(text), 64)]
    return "\n".join(indent + l for l in lines) + "}"


def main():
    template = (ROOT / "editor" / "custom.dfm.in").read_text()

    def expand(match):
        indent, kind, name = match.group(1), match.group(2), match.group(3)
        data = {"BMP4": bmp4, "BMP24": bmp24, "ICO4": ico4}[kind](name)
        return as_form_binary(data, indent)

    out = re.sub(r"^( *)@(BMP4|BMP24|ICO4) (\w+)@$", expand, template, flags=re.M)
    (ROOT / "editor" / "custom.dfm").write_text(out)


if __name__ == "__main__":
    main()
