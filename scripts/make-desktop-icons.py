#!/usr/bin/env python3
"""Writes desktop/quarne.png and desktop/gvmenu.png, the 48x48 icons of the
desktop menu entries: Quarne's a profile curve over a buried body, GvMenu's
the flag of the window icon. Drawn here pixel by pixel; run again after a change.
"""
import math
import os
import struct
import zlib

N = 48
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "desktop")


def png(path, pixel):
    rows = b""
    for y in range(N):
        rows += b"\x00" + b"".join(bytes(pixel(x, y)) for x in range(N))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    data = b"\x89PNG\r\n\x1a\n"
    data += chunk(b"IHDR", struct.pack(">IIBBBBB", N, N, 8, 6, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(rows, 9))
    data += chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(data)


CLEAR = (0, 0, 0, 0)
PAPER = (250, 250, 245, 255)
INK = (20, 20, 20, 255)
ORANGE = (255, 127, 0, 255)
PINK = (255, 20, 147, 255)
RED = (150, 20, 30, 255)
WHITE = (255, 255, 255, 255)
GOLD = (250, 200, 40, 255)


def quarne(x, y):
    """A bell-shaped anomaly above a pink polygon body, in a black frame."""
    if x in (2, 45) or y in (2, 45):
        return INK if 2 <= x <= 45 and 2 <= y <= 45 else CLEAR
    if not (2 < x < 45 and 2 < y < 45):
        return CLEAR
    curve = 24 - 16 * math.exp(-((x - 24) / 7.0) ** 2)
    if abs(y - curve) < 1.3:
        return ORANGE
    if y == 27:
        return INK
    if 33 <= y <= 40 and abs(x - 24) <= 4 + (y - 33):
        return PINK
    return PAPER


def gvmenu(x, y):
    """The flag on its pole, as in the window icon, half as large again."""
    u, v = int(x / 1.5), int(y / 1.5)
    if 3 <= u <= 4 and 2 <= v <= 30 or 2 <= u <= 5 and 29 <= v <= 30:
        return INK
    if 5 <= u <= 28 and 3 <= v <= 20:
        if u == 28 or v in (3, 20):
            return INK
        if v >= 12:
            return RED
        if 14 <= u <= 19 and 5 <= v <= 10:
            return GOLD
        return WHITE
    return CLEAR


if __name__ == "__main__":
    os.makedirs(ROOT, exist_ok=True)
    png(os.path.join(ROOT, "quarne.png"), quarne)
    png(os.path.join(ROOT, "gvmenu.png"), gvmenu)
