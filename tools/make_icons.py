#!/usr/bin/env python3
"""Draws the app's icons (ui/page/icons/icon-192.png, icon-512.png and the
maskable icon-maskable-512.png).

A white light aircraft seen from above, its propeller in the quiz's green,
on the grey of the quiz's answer buttons, full bleed.  The maskable icon
keeps the aircraft inside the central circle of 80% of the width, the part
that every launcher's mask keeps; the others draw it larger.  Flat colours
and straight edges keep the files small: they are part of what the first
visit downloads.  Plain Python:
polygons are filled with anti-aliased edges (exact horizontal coverage, four
sample rows per pixel) and written as 8-bit RGBA PNG with zlib.

    python3 tools/make_icons.py            # writes both icons
"""

import os
import struct
import sys
import zlib

DISC = (58, 58, 58)
PLANE = (242, 242, 242)
ACCENT = (30, 255, 0)

# Shapes in unit coordinates, x to the right and y down; the nose points up.
# A light aircraft: straight high wing, straight tailplane.
FUSELAGE = [(0.5, 0.17), (0.53, 0.19), (0.55, 0.26), (0.55, 0.46),
            (0.525, 0.80), (0.475, 0.80), (0.45, 0.46), (0.45, 0.26),
            (0.47, 0.19)]
WINGS = [(0.12, 0.33), (0.88, 0.33), (0.885, 0.415), (0.115, 0.415)]
TAILPLANE = [(0.33, 0.73), (0.67, 0.73), (0.665, 0.79), (0.335, 0.79)]
# The propeller: the drill's "right answer" green.
STRIPE = [(0.40, 0.145), (0.60, 0.145), (0.60, 0.165), (0.40, 0.165)]

SAMPLE_ROWS = 4


def coverage(polygon, size):
    """Per-pixel coverage (0..1) of an even-odd polygon on a size x size grid."""
    pts = [(x * size, y * size) for x, y in polygon]
    edges = list(zip(pts, pts[1:] + pts[:1]))
    grid = [[0.0] * size for _ in range(size)]
    weight = 1.0 / SAMPLE_ROWS
    for row in range(size):
        cells = grid[row]
        for sub in range(SAMPLE_ROWS):
            y = row + (sub + 0.5) / SAMPLE_ROWS
            xs = []
            for (x0, y0), (x1, y1) in edges:
                if (y0 <= y < y1) or (y1 <= y < y0):
                    xs.append(x0 + (y - y0) * (x1 - x0) / (y1 - y0))
            xs.sort()
            for a, b in zip(xs[0::2], xs[1::2]):
                a = max(a, 0.0)
                b = min(b, float(size))
                if b <= a:
                    continue
                first, last = int(a), min(int(b), size - 1)
                if first == last:
                    cells[first] += (b - a) * weight
                    continue
                cells[first] += (first + 1 - a) * weight
                for x in range(first + 1, last):
                    cells[x] += weight
                if last < size:
                    cells[last] += (b - last) * weight
    return grid


# The aircraft's reach from the centre is 0.42 of the width (the wing tips);
# scaled by this it stays inside the maskable safe circle of radius 0.40.
MASKABLE_SCALE = 0.78


def scaled(polygon, factor):
    return [(0.5 + (x - 0.5) * factor, 0.5 + (y - 0.5) * factor) for x, y in polygon]


# Edges are drawn with this many levels of coverage, so that the icon needs
# only a few dozen colours and is stored as a small palette image.
COVERAGE_LEVELS = 8


# The aircraft in the icons that no mask crops.
PLAIN_SCALE = 0.95


def render(size, maskable=False):
    pixels = [[list(DISC) for _ in range(size)] for _ in range(size)]
    plane = [(WINGS, PLANE), (TAILPLANE, PLANE), (FUSELAGE, PLANE), (STRIPE, ACCENT)]
    scale = MASKABLE_SCALE if maskable else PLAIN_SCALE
    layers = [(scaled(shape, scale), colour) for shape, colour in plane]
    for polygon, colour in layers:
        grid = coverage(polygon, size)
        for y in range(size):
            for x in range(size):
                c = round(min(grid[y][x], 1.0) * COVERAGE_LEVELS) / COVERAGE_LEVELS
                if c <= 0.0:
                    continue
                p = pixels[y][x]
                for i in range(3):
                    p[i] = p[i] + (colour[i] - p[i]) * c
    return [[tuple(round(v) for v in p) for p in row] for row in pixels]


def png(size, pixels):
    """The pixels as a palette PNG, each row filtered as "None" or "Up",
    whichever of the two compresses the whole image smaller."""
    colours = sorted({p for row in pixels for p in row})
    assert len(colours) <= 256, f"{len(colours)} colours do not fit a palette"
    index = {c: i for i, c in enumerate(colours)}
    rows = [bytes(index[p] for p in row) for row in pixels]

    def filtered(up):
        raw = bytearray()
        previous = bytes(size)
        for row in rows:
            raw.append(2 if up else 0)
            raw += bytes((a - b) & 0xFF for a, b in zip(row, previous)) if up else row
            previous = row
        return zlib.compress(bytes(raw), 9)

    data = min(filtered(False), filtered(True), key=len)

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
    header = struct.pack(">IIBBBBB", size, size, 8, 3, 0, 0, 0)  # 8-bit palette
    palette = b"".join(bytes(c) for c in colours)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"PLTE", palette) +
            chunk(b"IDAT", data) + chunk(b"IEND", b""))


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "ui", "page", "icons")
    os.makedirs(out_dir, exist_ok=True)
    for name, size, maskable in (("icon-192.png", 192, False), ("icon-512.png", 512, False),
                                 ("icon-maskable-512.png", 512, True)):
        path = os.path.join(out_dir, name)
        with open(path, "wb") as f:
            f.write(png(size, render(size, maskable)))
        print(f"{path}: {size}x{size}, {os.path.getsize(path)} bytes")


if __name__ == "__main__":
    main()
