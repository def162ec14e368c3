"""Borders, studs and sparkles that many sprites share."""

from .colour import GOLD, INK, WHITE, faded
from .svg import around, chamfered, diamond, line, linear, metal, patch, placed, shape

SPARKLE = "M0 -1C.06 -.1 .1 -.06 1 0C.1 .06 .06 .1 0 1C-.06 .1 -.1 .06 -1 0C-.1 -.06 -.06 -.1 0 -1Z"


def frame(x, y, width, height, colour, cut=12, thickness=4):
    """A chamfered metal border over an ink line."""
    border = chamfered(x, y, width, height, cut)
    return line(border, INK, thickness + 4) + line(border, metal(colour), thickness)


def stud(x, y, radius, colour=GOLD, stretch=1):
    """A metal lozenge."""
    return shape(diamond(x, y, radius, radius * stretch), metal(colour), max(1, radius / 7))


def rays(length, colour, count, opacity):
    """Beams that spread from the origin and fade."""
    width = length * 0.75 / count
    paint = linear(faded(colour, 0), faded(colour, opacity), faded(colour, opacity * 0.2))
    return around(patch(f"M0 0L{-width} {-length}H{width}Z", paint), count)


def sparkle(x, y, radius, colour=WHITE, opacity=1):
    """A four-pointed glint."""
    return placed(patch(SPARKLE, colour, opacity), x, y, radius)


def halo_line(path, colour, reach, opacity=0.5):
    """A soft light along a path, built from ever narrower strokes."""
    steps = 8
    return "".join(line(path, colour, 2 * reach * (steps - i) / steps, opacity * (i + 2) / 30) for i in range(steps))
