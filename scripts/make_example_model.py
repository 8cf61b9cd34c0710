#!/usr/bin/env python3
"""Writes examples/example.mod: a MORVEL model file of the three bodies from
which scripts/make_examples.py computes the example profiles, so that "Calc"
on it reproduces them.

The cylinders become regular 16-gons of the same cross-section area (their
fields outside agree with the line sources' far beyond the profile's
noise); the thin dyke becomes a parallelogram of its thickness and down-dip
length. The bodies are two-dimensional (strike extents 0). Susceptibilities
are the program's cgs values, the SI values of the profiles divided by 4 pi.
Numbers are written in the file's Fortran edit forms (corners 2G16.6, the
property line F6.3, 1PG11.3, F8.2, F8.2, 1PG11.3, F6.1, F6.1) from their
single-precision values, as the program itself writes them.

Usage: python3 scripts/make_example_model.py [output file]
"""
import math
import os
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_examples as ex  # noqa: E402

NGON = 16


def f32(v):
    return struct.unpack("f", struct.pack("f", v))[0]


def g16_6(v):
    """G16.6 of a value 0 or 0.1 <= |v| < 1e6 (the only ones written here)."""
    v = f32(v)
    if v == 0.0:
        return "%12s    " % "0.00000"
    r = float("%.6g" % v)
    assert 0.1 <= abs(r) < 1e6, v
    digits = len(str(int(abs(r)))) if abs(r) >= 1 else 0
    return "%12s    " % ("%.*f" % (6 - digits, v))


def g11_3_1p(v):
    """1PG11.3 of 0 or of a value below 0.1 (exponent form)."""
    v = f32(v)
    if v == 0.0:
        return "%7s    " % "0.00"
    assert abs(float("%.3g" % v)) < 0.1, v
    return "%11s" % ("%.3E" % v)


def propline(i, rho, sus):
    return (" %6.3f %s %8.2f %8.2f %s %6.1f %6.1f >P%2d"
            % (f32(rho), g11_3_1p(sus), 0.0, 0.0, g11_3_1p(0.0), 0.0, 0.0, i))


def cornerlines(i, numbers):
    out = []
    while len(numbers) > 10:
        out.append("".join("%4d" % n for n in numbers[:10]))
        numbers = numbers[10:]
    out.append("".join("%4d" % n for n in numbers) + " >B%2d" % i)
    return out


def cylinder(x, depth, radius):
    # Clockwise in the section (distance right, depth down): top, right, bottom.
    r = radius * math.sqrt(2.0 * math.pi / (NGON * math.sin(2.0 * math.pi / NGON)))
    return [(x + r * math.cos(a), depth + r * math.sin(a))
            for a in (-math.pi / 2 + 2.0 * math.pi * k / NGON for k in range(NGON))]


def dyke():
    d = ex.DYKE
    dip = math.radians(d["dip"])
    half = d["thickness"] / math.sin(dip) / 2.0   # horizontal half width
    dx, dz = d["length"] * math.cos(dip), d["length"] * math.sin(dip)
    top = [(d["x"] - half, d["depth"]), (d["x"] + half, d["depth"])]
    return top + [(top[1][0] + dx, top[1][1] + dz), (top[0][0] + dx, top[0][1] + dz)]


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "examples", "example.mod")
    bodies = [(cylinder(c[0], c[1], c[2]), c[3], c[4]) for c in ex.CYLINDERS]
    bodies.append((dyke(), ex.DYKE["density"], ex.DYKE["susceptibility"]))
    corners, body_lines = [], []
    for i, (poly, rho, chi) in enumerate(bodies, start=1):
        first = len(corners) + 1
        corners += poly
        body_lines.append(propline(i, rho, chi / (4.0 * math.pi)))
        body_lines += cornerlines(i, list(range(first, len(corners) + 1)))
    with open(out, "w") as f:
        for x, z in corners:
            f.write(g16_6(x) + g16_6(z) + "\n")
        f.write(">> BODY SPECS\n")
        for line in body_lines:
            f.write("%-68s\n" % line)


if __name__ == "__main__":
    main()
