"""Tapering shapes along curves, and the small fittings that many parts share."""

import math

from ..colour import INK, WHITE, darken, lighten
from ..svg import diamond, disc, ellipse, glow, line, linear, matte, metal, patch, placed, shape

SAMPLES = 10


def along(curve, t):
    """The point and the unit normal at t on a cubic curve given as eight numbers."""
    xs, ys = curve[::2], curve[1::2]
    s = 1 - t

    def point(p):
        return s**3 * p[0] + 3 * s * s * t * p[1] + 3 * s * t * t * p[2] + t**3 * p[3]

    def slope(p):
        return s * s * (p[1] - p[0]) + 2 * s * t * (p[2] - p[1]) + t * t * (p[3] - p[2])

    length = math.hypot(slope(xs), slope(ys)) or 1
    return point(xs), point(ys), -slope(ys) / length, slope(xs) / length


def leaf_profile(t):
    return math.sin(math.pi * (0.14 + 0.86 * t)) ** 0.9 if t < 1 else 0


def horn_profile(t):
    return (1 - t) ** 0.75


def spine(curve):
    return "M{} {}C{} {} {} {} {} {}".format(*curve)


def _smooth(points):
    middles = [((a[0] + b[0]) / 2, (a[1] + b[1]) / 2) for a, b in zip(points[1:-2], points[2:])] + [points[-1]]
    return "".join(f"Q{x:.1f} {y:.1f} {mx:.1f} {my:.1f}" for (x, y), (mx, my) in zip(points[1:], middles))


def taper(curve, width, profile=leaf_profile):
    """The outline of a stroke that ends in a point; `width` is its greatest half width."""
    left, right = [], []
    for i in range(SAMPLES + 1):
        x, y, nx, ny = along(curve, i / SAMPLES)
        half = width * profile(i / SAMPLES)
        left.append((x + nx * half, y + ny * half))
        right.append((x - nx * half, y - ny * half))
    return f"M{left[0][0]:.1f} {left[0][1]:.1f}{_smooth(left)}{_smooth(right[::-1])}Z"


def horn(curve, width, colour, ridges=5):
    marks = ""
    for i in range(1, ridges + 1):
        t = i / (ridges + 2)
        x, y, nx, ny = along(curve, t)
        half = width * horn_profile(t) * 0.85
        marks += f"M{x + nx * half:.1f} {y + ny * half:.1f}L{x - nx * half:.1f} {y - ny * half:.1f}"
    body = shape(
        taper(curve, width, horn_profile), linear(lighten(colour, 0.5), colour, darken(colour, 0.4), x=0.3), 1.4
    )
    return body + (line(marks, darken(colour, 0.55), 0.9, 0.8) if marks else "")


def feather(curve, width, colour):
    vane = shape(taper(curve, width), linear(lighten(colour, 0.5), colour, darken(colour, 0.3), x=0.4), 1.1)
    return vane + line(spine(curve), darken(colour, 0.45), 0.7, 0.7)


def leaf(x, y, angle, size, colour):
    blade = shape("M0 0Q-6 -8 0 -18Q6 -8 0 0Z", matte(colour), 0.9 / size) + line("M0 -1V-13", darken(colour), 0.5)
    return placed(blade, x, y, size, angle)


def blossom(x, y, size, colour):
    petal = ellipse(0, -4.4, 3.4, 4.4, linear(lighten(colour, 0.7), colour), darken(colour, 0.7), 0.6)
    petals = "".join(placed(petal, 0, 0, angle=72 * i + x) for i in range(5))
    return placed(petals + disc(0, 0, 2.2, "#f8d860", INK, 0.4), x, y, size)


def gem(face, x, y, size):
    """A set stone in the accent colour; it shines from grade 3."""
    shine = glow(x, y, size * 3.2, face.accent, 0.8) if face.grade >= 3 else ""
    outline = diamond(x, y, size, size * 1.35)
    stone = shape(outline, INK, 3.2) + shape(outline, metal(face.accent), 1.5, stroke=face.trim)
    return shine + stone + patch(diamond(x - size * 0.2, y - size * 0.4, size * 0.25, size * 0.35), WHITE, 0.9)


def rivets(points, colour, radius=1.7):
    return "".join(disc(x, y, radius, lighten(colour, 0.2), INK, 0.6) for x, y in points)


def tufted(points, depth):
    """A closed outline of fur through clockwise points, with two tufts between each pair."""
    path = f"M{points[0][0]} {points[0][1]}"
    for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]):
        dx, dy = (x1 - x0) / 2, (y1 - y0) / 2
        scale = depth / (math.hypot(dx, dy) or 1)
        nx, ny = dy * scale, -dx * scale
        path += f"q{dx * 0.2 + nx:.1f} {dy * 0.2 + ny:.1f} {dx + nx:.1f} {dy + ny + 2:.1f}l{-nx:.1f} {-ny - 2:.1f}" * 2
    return path + "Z"


def skull(x, y, size, colour):
    bone = shape("M-9 1C-11 -13 11 -13 9 1L5.5 4V10H-5.5V4Z", matte(colour), 1.2 / size)
    holes = disc(-4, -0.5, 2.7, INK) + disc(4, -0.5, 2.7, INK) + line("M0 3v1M-2 7v3M2 7v3", INK, 1)
    return placed(bone + holes, x, y, size)
