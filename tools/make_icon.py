#!/usr/bin/env python3
"""Writes the desktop icons data/dotwright-32.png and data/dotwright-256.png from the application
icon's picture.

The larger icon is the same map with each pixel made an 8 x 8 block, so the dots stay sharp; the
transparent colour becomes a fully transparent pixel.
"""
import struct
import sys
import zlib

# Importing the form tool would otherwise leave its compiled copy in tools/.
sys.dont_write_bytecode = True
from make_form import PALETTE, ROOT, TRANSPARENT, load  # noqa: E402

NAME = "mainicon"
SIZES = {1: ROOT / "data" / "dotwright-32.png", 8: ROOT / "data" / "dotwright-256.png"}


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))


def rgba(index):
    return bytes((0, 0, 0, 0)) if index == TRANSPARENT else bytes(PALETTE[index] + (255,))


def png(width, height, rows, scale):
    raw = b""
    for row in rows:
        line = b"".join(rgba(i) * scale for i in row)
        # Each scanline starts with its filter type; 0 keeps the bytes as they are.
        raw += (b"\x00" + line) * scale
    header = struct.pack(">IIBBBBB", width * scale, height * scale, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main():
    width, height, rows = load(NAME)
    for scale, out in SIZES.items():
        out.parent.mkdir(exist_ok=True)
        out.write_bytes(png(width, height, rows, scale))


if __name__ == "__main__":
    main()
