#!/usr/bin/env python3
"""Writes the example data set of examples/: a magnetic and a gravity profile
across three 2-D bodies, and a command file naming both.

The bodies (infinite along strike, perpendicular to the profile):
  A  horizontal cylinder, dense and magnetic;
  B  horizontal cylinder of low density, weakly magnetic;
  C  thin dipping dyke of finite down-dip extent, strongly magnetic.
Magnetisation is induced by the Earth's field of the command file. Fields are
the closed forms of a line mass and a line dipole (a cylinder acts as both,
outside itself) and their integrals along a thin sheet, in complex notation
with w = (x_obs - x_src) + i (z_obs - z_src), z positive down (Blakely, 1995,
Potential Theory in Gravity and Magnetic Applications, ch. 9 and 11):
  line dipole:  Bx - i Bz = (mu0 / 2 pi) m / w^2,  m = mx + i mz per unit length
  line mass:    gx + i gz = -2 G lambda / conj(w)
A sheet from point q along unit direction u over length L integrates these
over s in [0, L] with w = w0 - s u, w0 = obs - q:
  magnetic:     (mu0 / 2 pi) (m / u) [1 / (w0 - L u) - 1 / w0]
  gravity:      (2 G sigma / conj(u)) log((conj(w0) - L conj(u)) / conj(w0))
The total-field anomaly is the projection of B on the field direction.
Distances are in kilometres, altitudes negative upward; small Gaussian noise
with a fixed seed makes the files look measured and keeps them reproducible.

Usage: python3 scripts/make_examples.py [output folder, default examples/]
"""
import cmath
import math
import os
import random
import sys

G = 6.674e-11                        # m^3 kg^-1 s^-2
F, INC, DEC, AZIMUTH = 50000.0, 65.0, 5.0, 30.0   # nT, degrees
E0, N0 = 431250.0, 6712400.0         # map position of distance 0, metres

# Unit vector of the field in profile coordinates (x along the profile,
# z down); the strike component does not couple with 2-D bodies.
_i, _d = math.radians(INC), math.radians(DEC - AZIMUTH)
FX, FZ = math.cos(_i) * math.cos(_d), math.sin(_i)

CYLINDERS = [  # x (km), depth (km), radius (km), density (g/cm3), susceptibility (SI)
    (8.0, 2.0, 0.8, 0.25, 0.020),
    (23.0, 3.0, 1.2, -0.15, 0.004),
]
DYKE = dict(x=15.0, depth=0.6, dip=60.0, length=5.0, thickness=0.08,
            density=0.20, susceptibility=0.060)


def w_of(x, z, xs, zs):
    """Complex offset of the observation point from the source, in metres."""
    return complex((x - xs) * 1000.0, (z - zs) * 1000.0)


def total_field(bxz):
    """Total-field anomaly (nT) of a field given as Bx - i Bz (nT)."""
    return FX * bxz.real - FZ * bxz.imag


def cylinder_mag(x, z, xs, zs, radius, chi):
    # mu0 m = chi F (area): the factor mu0 / 2 pi leaves chi F R^2 / 2.
    m = chi * F * math.pi * (radius * 1000.0) ** 2 * complex(FX, FZ)
    return total_field(m / (2.0 * math.pi) / w_of(x, z, xs, zs) ** 2)


def cylinder_grv(x, z, xs, zs, radius, rho):
    lam = math.pi * (radius * 1000.0) ** 2 * rho * 1000.0      # kg/m
    g = -2.0 * G * lam / w_of(x, z, xs, zs).conjugate()
    return g.imag * 1e5                                       # mGal, positive down


def dyke_parts():
    u = cmath.exp(1j * math.radians(DYKE["dip"]))             # down dip, towards +x
    return u, DYKE["length"] * 1000.0, DYKE["thickness"] * 1000.0


def dyke_mag(x, z):
    u, length, t = dyke_parts()
    w0 = w_of(x, z, DYKE["x"], DYKE["depth"])
    m = DYKE["susceptibility"] * F * t * complex(FX, FZ)
    return total_field(m / (2.0 * math.pi) / u * (1.0 / (w0 - length * u) - 1.0 / w0))


def dyke_grv(x, z):
    u, length, t = dyke_parts()
    w0 = w_of(x, z, DYKE["x"], DYKE["depth"]).conjugate()
    uc = u.conjugate()
    sigma = DYKE["density"] * 1000.0 * t                      # kg/m^2
    g = 2.0 * G * sigma / uc * cmath.log((w0 - length * uc) / w0)
    return g.imag * 1e5


def check_dyke():
    """The sheet's closed forms against a sum of line sources along it."""
    u, length, t = dyke_parts()
    x, z, n = 13.7, -0.15, 20000
    mag = grv = 0.0
    for k in range(n):
        s = (k + 0.5) * length / n / 1000.0                   # km
        xs = DYKE["x"] + s * u.real
        zs = DYKE["depth"] + s * u.imag
        r = math.sqrt(t * length / n / math.pi) / 1000.0      # same area, km
        mag += cylinder_mag(x, z, xs, zs, r, DYKE["susceptibility"])
        grv += cylinder_grv(x, z, xs, zs, r, DYKE["density"])
    assert abs(mag - dyke_mag(x, z)) < 1e-6 * max(1.0, abs(mag)), (mag, dyke_mag(x, z))
    assert abs(grv - dyke_grv(x, z)) < 1e-6 * max(1.0, abs(grv)), (grv, dyke_grv(x, z))


def magnetic(x, z):
    return sum(cylinder_mag(x, z, c[0], c[1], c[2], c[4]) for c in CYLINDERS) + dyke_mag(x, z)


def gravity(x, z):
    return sum(cylinder_grv(x, z, c[0], c[1], c[2], c[3]) for c in CYLINDERS) + dyke_grv(x, z)


def write_profile(path, header, count, step, altitude, field, noise, rng):
    az = math.radians(AZIMUTH)
    with open(path, "w") as f:
        f.write(header + "\n")
        for i in range(count):
            x = i * step
            v = field(x, altitude) + rng.gauss(0.0, noise)
            e = E0 + 1000.0 * x * math.sin(az)
            n = N0 + 1000.0 * x * math.cos(az)
            f.write("%9.3f %8.3f %10.3f %11.1f %12.1f\n" % (x, altitude, v, e, n))


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "examples")
    check_dyke()
    rng = random.Random(4)
    # Airborne magnetics 150 m above ground every 100 m; ground gravity every 150 m.
    write_profile(os.path.join(out, "magnetic.mag"),
                  "# distance(km) altitude(km) total-field(nT) easting(m) northing(m)",
                  301, 0.1, -0.15, magnetic, 0.3, rng)
    write_profile(os.path.join(out, "gravity.grv"),
                  "# distance(km) altitude(km) gravity(mGal) easting(m) northing(m)",
                  201, 0.15, 0.0, gravity, 0.01, rng)
    with open(os.path.join(out, "quarne.prm"), "w") as f:
        f.write(" $parms\n"
                " title1='Example: two cylinders and a dipping dyke',\n"
                " hfile='magnetic.mag',\n"
                " gfile='gravity.grv',\n"
                " mfile='example.mod',\n"
                " efield=%.1f, einc=%.1f, edec=%.1f,\n"
                " azmuth=%.1f,\n"
                " vex=1.\n"
                " $\n" % (F, INC, DEC, AZIMUTH))


if __name__ == "__main__":
    main()
