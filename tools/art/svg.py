"""Small functions that return SVG fragments.

A paint is a colour or the reference that `linear` and `radial` return. Gradients, clips and
reused shapes are named after their content, so a sprite's text changes only when its picture
does, and `document` gathers just the ones it needs. Nothing here uses a filter: sprites are
rasterised while the game runs. Light comes from the upper left.
"""

import functools
import hashlib
import math
import re

from .colour import INK, darken, faded, lighten

_definitions = {}
_REFERENCE = re.compile(r"#(_[0-9a-f]{8})")
_LONG_FRACTION = re.compile(r"(\.\d\d\d)\d{4,}")


def define(tag, attributes, content=""):
    """Register a definition and return its id."""
    name = "_" + hashlib.blake2b(f"{tag}{attributes}{content}".encode(), digest_size=4).hexdigest()
    _definitions[name] = f'<{tag} id="{name}" {attributes}>{content}</{tag}>'
    return name


def document(width, height, body, borders=None):
    """A complete SVG file; `borders` are the left, top, right and bottom of a nine-slice."""
    needed = dict.fromkeys(_REFERENCE.findall(body))
    pending = list(needed)
    while pending:
        found = [name for name in _REFERENCE.findall(_definitions[pending.pop()]) if name not in needed]
        needed.update(dict.fromkeys(found))
        pending += found
    definitions = "".join(_definitions[name] for name in needed)
    sliced = f' data-slice="{" ".join(map(str, borders))}"' if borders else ""
    return _LONG_FRACTION.sub(
        r"\1",
        (
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="0 0 {width} {height}"'
            f'{sliced} stroke-linejoin="round" stroke-linecap="round"><defs>{definitions}</defs>{body}</svg>\n'
        ),
    )


# Paints


def _gradient(tag, geometry, colours, offsets):
    offsets = offsets or [i / (len(colours) - 1) for i in range(len(colours))]
    stops = "".join(
        f'<stop offset="{offset:.3f}" stop-color="{colour[:7]}"'
        + (f' stop-opacity="{int(colour[7:], 16) / 255:.2f}"/>' if colour[7:] else "/>")
        for offset, colour in zip(offsets, colours)
    )
    return f"url(#{define(tag, geometry, stops)})"


@functools.cache
def linear(*colours, x=0, y=1, at=None):
    """A gradient from the shape's top left towards (x, y), with even stops unless `at` places them."""
    return _gradient("linearGradient", f'x2="{x}" y2="{y}"', colours, at)


@functools.cache
def radial(*colours, cx=0.5, cy=0.5, radius=0.5, at=None):
    """A gradient from the shape's centre outwards."""
    return _gradient("radialGradient", f'cx="{cx}" cy="{cy}" r="{radius}"', colours, at)


def matte(colour):
    """Paint for cloth, hair and horn."""
    return linear(lighten(colour, 0.3), colour, darken(colour, 0.55), x=0.6)


def metal(colour):
    """Paint with a bright edge and a reflected light."""
    return linear(
        lighten(colour, 0.75), colour, darken(colour, 0.45), darken(colour, 0.15), x=0.5, at=(0, 0.42, 0.8, 1)
    )


def haze(colour):
    """Paint that thins out from the centre to nothing."""
    return radial(*(faded(colour, opacity) for opacity in (1, 0.44, 0.13, 0)))


def band(colour, opacity=1, x=1, y=0):
    """Paint that fades out at both ends."""
    clear, solid = faded(colour, 0), faded(colour, opacity)
    return linear(clear, solid, solid, clear, x=x, y=y, at=(0, 0.25, 0.75, 1))


# Elements


def _element(opening, fill, stroke, width, opacity):
    text = f'<{opening} fill="{fill}"'
    if width and stroke != "none":
        text += f' stroke="{stroke}" stroke-width="{width}"'
    if opacity != 1:
        # Cheaper to draw than group opacity, which needs a layer of its own.
        text += f' fill-opacity="{opacity}" stroke-opacity="{opacity}"'
    return text + "/>"


def shape(path, fill, width=1.5, opacity=1, stroke=INK):
    """A filled path with an ink outline."""
    return _element(f'path d="{path}"', fill, stroke, width, opacity)


def patch(path, fill, opacity=1):
    """A filled path without an outline."""
    return shape(path, fill, 0, opacity)


def line(path, paint=INK, width=1.2, opacity=1):
    """A stroked path."""
    return shape(path, "none", width, opacity, paint)


def cord(path, paint, width, edge=1.2):
    """A stroked path with an ink outline."""
    return line(path, INK, width + 2 * edge) + line(path, paint, width)


def ellipse(x, y, rx, ry, fill, stroke="none", width=1, opacity=1):
    """An ellipse centred on (x, y)."""
    return _element(f'ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}"', fill, stroke, width, opacity)


def disc(x, y, radius, fill, stroke="none", width=1, opacity=1):
    """A circle centred on (x, y)."""
    return ellipse(x, y, radius, radius, fill, stroke, width, opacity)


def box(x, y, width, height, fill, opacity=1):
    """A plain rectangle."""
    return patch(f"M{x} {y}h{width}v{height}h{-width}Z", fill, opacity)


def glow(x, y, radius, colour, opacity=1):
    """A soft disc of light."""
    return disc(x, y, radius, haze(colour), opacity=opacity)


def transformed(body, transform):
    """Apply an SVG transform."""
    return f'<g transform="{transform}">{body}</g>' if body else ""


def placed(body, x, y, scale=1, angle=0):
    """Move a drawing made around the origin to (x, y)."""
    return transformed(body, f"translate({x} {y}) rotate({angle}) scale({scale})")


def mirrored(body):
    """The mirror image about x = 0."""
    return transformed(body, "scale(-1 1)")


def pair(body):
    """A drawing together with its mirror image."""
    return body + mirrored(body)


def around(body, count, start=0):
    """Copies of a drawing turned evenly about the origin."""
    return "".join(transformed(body, f"rotate({start + 360 * i / count})") for i in range(count))


def clipped(path, body):
    """Keep only what lies inside the path."""
    name = define("clipPath", "", patch(path, INK))
    return f'<g clip-path="url(#{name})">{body}</g>'


# Paths


def symmetric(half):
    """Close a right-half path (absolute M, L, Q, C) with its mirror image."""
    segments = []
    for command, arguments in re.findall(r"([MLQC])([^MLQC]+)", half):
        numbers = [float(number) for number in arguments.split()]
        segments.append((command, list(zip(numbers[::2], numbers[1::2]))))
    path = half
    for (_, before), (command, points) in reversed(list(zip(segments, segments[1:]))):
        path += command + " ".join(f"{-x:g} {y:g}" for x, y in points[-2::-1] + [before[-1]])
    return path + "Z"


def polygon(points):
    """The closed path through the points."""
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points) + "Z"


def polar(radius, degrees):
    """The point at a distance from the origin, clockwise from straight up."""
    angle = math.radians(degrees)
    return radius * math.sin(angle), -radius * math.cos(angle)


def star(points, outer, inner):
    """A star about the origin with one point straight up."""
    return polygon(polar(inner if i % 2 else outer, 180 * i / points) for i in range(2 * points))


def diamond(x, y, rx, ry):
    """A lozenge centred on (x, y)."""
    return polygon([(x, y - ry), (x + rx, y), (x, y + ry), (x - rx, y)])


def chamfered(x, y, width, height, cut=0):
    """A rectangle with cut corners."""
    return (
        f"M{x + cut} {y}H{x + width - cut}l{cut} {cut}V{y + height - cut}"
        f"l{-cut} {cut}H{x + cut}l{-cut} {-cut}V{y + cut}Z"
    )


def rounded(x, y, width, height, radius):
    """A rectangle with round corners."""
    arc = f"a{radius} {radius} 0 0 1"
    return (
        f"M{x + radius} {y}H{x + width - radius}{arc} {radius} {radius}V{y + height - radius}{arc} {-radius} {radius}"
        f"H{x + radius}{arc} {-radius} {-radius}V{y + radius}{arc} {radius} {-radius}Z"
    )
