#!/usr/bin/env python3
"""Draws the program's icon and writes its files: the scalable adif2tovrek.svg, PNGs at 16, 32,
48, 64, 128 and 256 pixels, and the Windows icon adif2tovrek.ico (16, 32, 48 and 256).

The design is given once, below, as shapes on a 48 x 48 grid: a blue rounded square (the log),
three white lines of a list, and a gold check mark (confirmed). The PNGs are drawn from the same
shapes with 8 x 8 samples a pixel; at 16 pixels the list keeps two lines so that they stay
apart. Python's standard library alone. Usage: make_icon.py [FOLDER] (default: this folder).
"""
import math
import os
import struct
import sys
import zlib

BLUE = (32, 86, 160)
WHITE = (255, 255, 255)
GOLD = (246, 190, 30)
OUTLINE = (20, 56, 110)


def shapes(size):
    """The design as (kind, colour, geometry) on a 48 x 48 grid."""
    lines = [(10, 14, 30), (10, 23, 24), (10, 32, 18)] if size > 16 else [(10, 15, 30), (10, 27, 20)]
    drawn = [("rounded", OUTLINE, (2, 2, 46, 46, 9)), ("rounded", BLUE, (4, 4, 44, 44, 7.5))]
    width = 4.5 if size > 16 else 6
    for x0, y, x1 in lines:
        drawn.append(("segment", WHITE, (x0, y, x1, y, width / 2)))
    check = 6 if size > 16 else 7.5
    drawn.append(("segment", GOLD, (24, 33, 30, 39, check / 2)))
    drawn.append(("segment", GOLD, (30, 39, 41, 20, check / 2)))
    return drawn


def inside(kind, geometry, x, y):
    if kind == "rounded":
        x0, y0, x1, y1, r = geometry
        cx = min(max(x, x0 + r), x1 - r)
        cy = min(max(y, y0 + r), y1 - r)
        return (x - cx) ** 2 + (y - cy) ** 2 <= r * r and x0 <= x <= x1 and y0 <= y <= y1
    x0, y0, x1, y1, r = geometry
    dx, dy = x1 - x0, y1 - y0
    t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / (dx * dx + dy * dy)))
    return (x - x0 - t * dx) ** 2 + (y - y0 - t * dy) ** 2 <= r * r


def render(size):
    """RGBA rows of the icon at `size` pixels."""
    samples = 8
    scale = 48.0 / size
    drawn = shapes(size)
    rows = []
    for py in range(size):
        row = bytearray()
        for px in range(size):
            acc = [0, 0, 0, 0]
            for sy in range(samples):
                for sx in range(samples):
                    x = (px + (sx + 0.5) / samples) * scale
                    y = (py + (sy + 0.5) / samples) * scale
                    colour = None
                    for kind, c, geometry in drawn:
                        if inside(kind, geometry, x, y):
                            colour = c
                    if colour:
                        acc[0] += colour[0]
                        acc[1] += colour[1]
                        acc[2] += colour[2]
                        acc[3] += 1
            n = samples * samples
            covered = acc[3]
            if covered:
                row += bytes([round(acc[0] / covered), round(acc[1] / covered),
                              round(acc[2] / covered), round(255 * covered / n)])
            else:
                row += bytes(4)
        rows.append(bytes(row))
    return rows


def png(size, rows):
    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))
    raw = b"".join(b"\0" + row for row in rows)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def ico(images):
    """A Windows icon file holding PNG images, as Windows Vista and later read them."""
    header = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    entries, data = b"", b""
    for size, image in images:
        entries += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(image),
                               offset + len(data))
        data += image
    return header + entries + data


def svg():
    parts = ['<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48" viewBox="0 0 48 48">']
    for kind, colour, geometry in shapes(48):
        fill = "#%02x%02x%02x" % colour
        if kind == "rounded":
            x0, y0, x1, y1, r = geometry
            parts.append(f'  <rect x="{x0}" y="{y0}" width="{x1 - x0}" height="{y1 - y0}" '
                         f'rx="{r}" fill="{fill}"/>')
        else:
            x0, y0, x1, y1, r = geometry
            parts.append(f'  <line x1="{x0}" y1="{y0}" x2="{x1}" y2="{y1}" stroke="{fill}" '
                         f'stroke-width="{2 * r}" stroke-linecap="round"/>')
    parts.append("</svg>")
    return "\n".join(parts) + "\n"


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    pngs = {}
    for size in (16, 32, 48, 64, 128, 256):
        pngs[size] = png(size, render(size))
        with open(os.path.join(folder, f"adif2tovrek-{size}.png"), "wb") as f:
            f.write(pngs[size])
    with open(os.path.join(folder, "adif2tovrek.ico"), "wb") as f:
        f.write(ico([(s, pngs[s]) for s in (16, 32, 48, 256)]))
    with open(os.path.join(folder, "adif2tovrek.svg"), "w") as f:
        f.write(svg())


main()
