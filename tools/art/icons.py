"""Turns the rows of the picture lists into icons, monsters and tiles."""

import functools
import json
import re
from dataclasses import dataclass, replace

from .colour import GOLD, INK, PANEL_BOTTOM, PANEL_TOP, WHITE, darken, lighten, mix, named
from .ornaments import frame, rays, stud

from .svg import (
    box, chamfered, clipped, define, disc, document, ellipse, glow, haze, line, linear, metal, patch, placed, radial,
    star, transformed,
)  # fmt: skip
from .table import lookup, map_rows

GLYPH_SIZE = 512


@dataclass(frozen=True)
class Glyph:
    """A silhouette on a 512-unit square, coloured from top to bottom."""

    path: str
    top: str
    bottom: str
    mirror: bool = False

    @property
    def colour(self):
        return mix(self.top, self.bottom, 0.5)

    @property
    def paint(self):
        light = 0.7 if self.top == self.bottom else 0.4
        return linear(lighten(self.top, light), self.colour, darken(self.bottom, 0.6 * light), x=0.35)

    def draw(self, x, y, size, bevel=True):
        """The outlined, shaded silhouette with its top left at (x, y)."""
        flip = f' transform="matrix(-1 0 0 1 {GLYPH_SIZE} 0)"' if self.mirror else ""
        name = define("path", f'd="{self.path}"{flip}')

        def copy(fill, dx=0, dy=0):
            return f'<use href="#{name}" x="{dx}" y="{dy}" fill="{fill}"/>'

        def within(dx, dy, body):
            return f'<g clip-path="url(#{define("clipPath", "", copy(INK, dx, dy))})">{body}</g>'

        outline = f'<use href="#{name}" fill="{INK}" stroke="{INK}" stroke-width="30"/>'
        if bevel:
            # Shifted copies leave a lit edge on the upper left and a shaded one on the lower right.
            shade = linear(darken(self.top, 0.3), darken(self.bottom, 0.58))
            face = within(4, 6, copy(shade) + copy(self.paint, -6, -8))
            body = within(0, 0, copy(lighten(self.colour, 0.75)) + face)
        else:
            body = copy(self.paint)
        return placed(outline + body, x, y, size / GLYPH_SIZE)


@dataclass(frozen=True)
class Picture:
    """One row of a list: a glyph, an optional corner badge and an optional backdrop colour."""

    glyph: Glyph
    badge: Glyph | None = None
    backdrop: str | None = None

    def draw(self, x, y, size, bevel=True):
        if not self.badge:
            return self.glyph.draw(x, y, size, bevel)
        small = size * 0.44
        corner = size - small
        shadow = glow(x + corner + small / 2, y + corner + small / 2, small * 0.62, INK, 0.9)
        return (
            self.glyph.draw(x, y, size * 0.92, bevel) + shadow + self.badge.draw(x + corner, y + corner, small, False)
        )

    def ground(self):
        """The backdrop colour, for the styles that cannot do without one."""
        return self.backdrop or self.glyph.colour


def backdrop_paint(colour, cy=0.5):
    """The dark, softly lit ground behind an icon."""
    return radial(darken(colour, 0.25), darken(colour, 0.66), darken(colour, 0.9), cy=cy, radius=0.7)


def icon(picture):
    """An item or a piece of equipment, to stand on a grade background."""
    aura = glow(64, 64, 64, picture.backdrop) if picture.backdrop else ""
    return document(128, 128, aura + picture.draw(4, 4, 120))


def mark(picture):
    """A small symbol: outlined and shaded, but too small for a bevel."""
    return document(64, 64, picture.draw(2, 2, 60, bevel=False))


def flat(picture):
    """The bare silhouette."""
    glyph = picture.glyph
    body = patch(glyph.path, glyph.colour)
    body = transformed(body, f"matrix(-1 0 0 1 {GLYPH_SIZE} 0)") if glyph.mirror else body
    return document(64, 64, placed(body, 0, 0, 64 / GLYPH_SIZE))


def tile(picture):
    """A skill: framed, on its class colour."""
    colour = picture.ground()
    ground = patch(chamfered(4, 4, 128, 128, 13), backdrop_paint(colour)) + glow(68, 64, 58, picture.glyph.colour, 0.3)
    return document(136, 136, ground + picture.draw(17, 17, 102) + frame(4, 4, 128, 128, colour, 13))


def medallion(picture):
    """A class: a pale symbol on a coloured disc."""
    colour = picture.ground()
    ground = disc(48, 48, 47, INK) + disc(48, 48, 42, radial(colour, darken(colour, 0.6), cy=0.35, radius=0.7))
    rim = disc(48, 48, 42, "none", metal(lighten(colour, 0.45)), 4)
    return document(96, 96, ground + rim + picture.draw(17, 17, 62, bevel=False))


def monster(picture):
    """A portrait on a transparent ground; a backdrop colour gives it an aura."""
    aura = ""
    if picture.backdrop:
        aura = glow(100, 96, 100, picture.backdrop) + placed(patch(star(14, 98, 58), haze(picture.backdrop)), 100, 96)
    shadow = ellipse(100, 178, 78, 16, haze(INK))
    return document(200, 200, aura + shadow + picture.draw(17, 15, 166))


def mode(picture, plate=(PANEL_TOP, PANEL_BOTTOM)):
    """A home-screen tile with an empty caption plate along its foot."""
    colour = picture.ground()
    area = chamfered(6, 14, 432, 460, 24)
    scene = (
        box(6, 14, 432, 358, backdrop_paint(colour))
        + placed(rays(300, lighten(colour), 18, 0.3) + disc(0, 0, 152, "none", lighten(colour), 2.5, 0.35), 222, 196)
        + glow(222, 196, 170, colour, 0.7)
        + picture.draw(92, 66, 260)
        + box(6, 370, 432, 104, linear(*plate))
        + line("M6 370H438", darken(GOLD, 0.2), 3)
    )
    return document(444, 480, clipped(area, scene) + frame(6, 14, 432, 460, GOLD, 24, 5) + stud(222, 15, 13))


def featured(picture):
    """A home-screen tile whose plate has the colour of its ground: the first thing to press."""
    return mode(picture, (picture.ground(), darken(picture.ground(), 0.45)))


STYLES = {style.__name__: style for style in (icon, mark, flat, tile, medallion, monster, mode, featured)}


class Silhouettes:
    """The icon package's silhouettes together with our own."""

    def __init__(self, package, own):
        icons = json.loads(package.read_text(encoding="utf-8"))["icons"]
        self._paths = {name: re.search(r' d="([^"]+)"', entry["body"])[1] for name, entry in icons.items()}
        self._paths.update(map_rows(own, lambda row: (row["name"], row["path"])))

    def glyph(self, name, colours):
        """Read `[~]name` and `colour[>colour]`."""
        top, _, bottom = colours.partition(">")
        path = lookup(self._paths, name.lstrip("~"), "silhouette")
        return Glyph(path, named(top), named(bottom or top), name.startswith("~"))

    def picture(self, row):
        """Read a row's silhouette, colour and backdrop."""
        main, _, extra = row["silhouette"].partition("+")
        badge, _, badge_colour = extra.partition(":")
        colour = row["colour"] or "white"
        return Picture(
            self.glyph(main, colour),
            self.glyph(badge, badge_colour or colour) if badge else None,
            named(row["backdrop"]) if row.get("backdrop") else None,
        )


def _listed(silhouettes, row):
    return row["sprite"], lookup(STYLES, row["style"], "style")(silhouettes.picture(row))


def _symbol(silhouettes, row):
    picture = silhouettes.picture(row)

    def tinted(colour):
        return Picture(replace(picture.glyph, top=colour, bottom=colour))

    name = row["name"]
    return (
        (f"emblem/{name}", icon(picture)),
        (f"mark/{name}", mark(tinted(GOLD))),
        (f"flat/{name}", flat(tinted(WHITE))),
    )


def sprites(sources, package):
    """Every row of the picture lists, and each symbol in its three looks."""
    silhouettes = Silhouettes(package, sources / "kit" / "silhouettes.tsv")
    for path in sorted(sources.glob("*.tsv")):
        yield from map_rows(path, functools.partial(_listed, silhouettes))
    for looks in map_rows(sources / "kit" / "symbols.tsv", functools.partial(_symbol, silhouettes)):
        yield from looks
