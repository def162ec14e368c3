"""What tells a grade at a glance: item grounds and banners, portrait nebulae, and the jewels."""

import random

from .colour import INK, WHITE, darken, lighten, mix
from .icons import backdrop_paint
from .kit import ribbon, sliced
from .ornaments import frame, rays, sparkle
from .svg import chamfered, clipped, disc, document, glow, patch, placed, polar, polygon, radial, shape

ITEM_COLOURS = ["#6d6884", "#a9a6bc", "#65ae46", "#0070dd", "#a335ee", "#ff8000", "#d01c2c"]
NEBULA_COLOURS = {"gray": "#77798c", "green": "#3f9a58", "blue": "#3a7fd0", "purple": "#9a4cd8", "red": "#d0403f"}

# Each jewel has its own cut, so that they differ by more than colour. Corners run clockwise.
JEWELS = {
    "garnet": ("#e02848", [polar(56, 22.5 + 45 * i) for i in range(8)]),
    "aquamarine": ("#4fdce0", [(0, -58), (24, -26), (41, 12), (31, 43), (0, 57), (-31, 43), (-41, 12), (-24, -26)]),
    "moonstone": ("#cfc8f4", [(x * 0.82, y) for x, y in (polar(57, 30 * i) for i in range(12))]),
    "peridot": ("#8fd838", [(-24, -54), (24, -54), (41, -37), (41, 37), (24, 54), (-24, 54), (-41, 37), (-41, -37)]),
    "sapphire": ("#3468f0", [polar(58, 60 * i) for i in range(6)]),
    "topaz": ("#f8b030", [(-40, -44), (40, -44), (56, -20), (13, 52), (-13, 52), (-56, -20)]),
}


def item_ground(grade, colour):
    """The cell behind an item's icon; the two highest grades shine."""
    area = chamfered(4, 4, 128, 128, 13)
    shine = clipped(area, placed(rays(90, lighten(colour), 12, 0.25), 68, 68)) if grade >= 6 else ""
    return sliced(136, 136, 20, patch(area, backdrop_paint(colour)) + shine + frame(4, 4, 128, 128, colour, 13, 3.5))


def nebula(grade, colour):
    """The backdrop of a portrait: sparks from grade 2, rays from grade 4."""
    size = 240
    area = chamfered(2, 2, size - 4, size - 4, 14)
    chance = random.Random(grade)

    def anywhere():
        return chance.uniform(0, size), chance.uniform(0, size)

    shades = darken(colour, 0.1), darken(colour, 0.62), darken(colour, 0.9)
    layers = [patch(area, radial(*shades, cy=0.42, radius=0.75))]
    layers += [glow(*anywhere(), chance.uniform(36, 84), colour, 0.3) for _ in range(6)]
    if grade >= 4:
        layers.append(placed(rays(160, lighten(colour), 18, 0.24), size / 2, size * 0.44))
    layers += [
        disc(*anywhere(), chance.uniform(0.6, 1.6), lighten(colour), opacity=0.6) for _ in range((grade - 1) * 8)
    ]
    return sliced(size, size, 18, clipped(area, "".join(layers)))


def jewel(colour, corners):
    """A faceted stone: each facet is lit by how far it faces the upper left."""
    table = [(x * 0.52 - 2, y * 0.52 - 3) for x, y in corners]
    layers = [shape(polygon(corners), INK, 8)]
    for i, corner in enumerate(corners):
        before = corners[i - 1]
        facing = -(corner[0] + before[0] + corner[1] + before[1]) / 150
        tone = mix(colour, WHITE, min(facing, 1) * 0.6) if facing > 0 else darken(colour, min(-facing, 1) * 0.62)
        edge = lighten(colour, 0.45)
        layers.append(shape(polygon([before, corner, table[i], table[i - 1]]), tone, 0.8, stroke=edge))
    top = radial(mix(colour, WHITE, 0.6), colour, darken(colour, 0.25), cx=0.3, cy=0.25, radius=0.9)
    layers += [shape(polygon(table), top, 1.2, stroke=lighten(colour, 0.7)), sparkle(-20, -25, 19), sparkle(22, 20, 7)]
    return document(128, 128, placed("".join(layers), 64, 64))


def sprites():
    for grade, colour in enumerate(ITEM_COLOURS, 1):
        yield f"gradeItemIcon/{grade}", item_ground(grade, colour)
        yield f"gradeBanner/{grade}", ribbon(colour, lighten(colour, 0.1))
    for grade, (name, colour) in enumerate(NEBULA_COLOURS.items(), 1):
        yield f"BgNebula/{name}", nebula(grade, colour)
    for name, (colour, corners) in JEWELS.items():
        yield f"jewel/{name}", jewel(colour, corners)
