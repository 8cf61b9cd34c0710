#!/usr/bin/env python3
"""Writes ui/brelflag.ico: a 32x32, 16-colour Windows icon of a flag on a pole.

The design is drawn here pixel by pixel; run this script again after changing it.
Dark pixels become the set bits of the X11 icon bitmap that the host derives
from this file, so the pole, the border and the lower band are dark.
"""
import os
import struct

W = H = 32
# Palette indices.
CLEAR, BLACK, RED, WHITE, GOLD = 0, 1, 2, 3, 4
palette = [(0, 0, 0), (0, 0, 0), (150, 20, 30), (255, 255, 255), (250, 200, 40)]
palette += [(0, 0, 0)] * (16 - len(palette))


def pixel(x, y):
    """Colour index of pixel (x, y), y counted from the top."""
    if 3 <= x <= 4 and 2 <= y <= 30:          # the pole
        return BLACK
    if 2 <= x <= 5 and 29 <= y <= 30:         # its foot
        return BLACK
    if 5 <= x <= 28 and 3 <= y <= 20:         # the cloth
        if x == 28 or y in (3, 20):
            return BLACK                      # border
        if y >= 12:
            return RED                        # lower band
        if 14 <= x <= 19 and 5 <= y <= 10:
            return GOLD                       # a square emblem
        return WHITE
    return CLEAR


def main():
    rows_xor = []
    rows_and = []
    for y in reversed(range(H)):              # bitmaps are stored bottom-up
        row = bytearray()
        mask = 0
        for x in range(0, W, 2):
            row.append(pixel(x, y) << 4 | pixel(x + 1, y))
        for x in range(W):
            if pixel(x, y) == CLEAR:
                mask |= 1 << (31 - x)
        rows_xor.append(bytes(row))
        rows_and.append(struct.pack(">I", mask))
    xor = b"".join(rows_xor)
    andm = b"".join(rows_and)
    pal = b"".join(struct.pack("BBBB", b, g, r, 0) for (r, g, b) in palette)
    header = struct.pack("<IiiHHIIiiII", 40, W, 2 * H, 1, 4, 0, len(xor) + len(andm), 0, 0, 16, 0)
    image = header + pal + xor + andm
    icondir = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", W, H, 16, 0, 1, 4, len(image), 6 + 16)
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "ui", "brelflag.ico")
    with open(out, "wb") as f:
        f.write(icondir + entry + image)


if __name__ == "__main__":
    main()
