"""The ground of a battle, seen from above. The picture repeats from top to bottom without a seam."""

import math
import random

from .colour import darken, lighten, mix
from .landscapes import HEIGHT, WIDTH
from .svg import box, disc, document, ellipse, glow, haze, line, linear, patch, placed, polar, polygon, rounded, shape

PATH_HALF_WIDTH = 290
COBBLE_ROWS = 25
NIGHT = "#0a1620"


def path_centre(y):
    turn = 2 * math.pi * y / HEIGHT
    return WIDTH / 2 + 80 * math.sin(turn) + 36 * math.sin(2 * turn + 1)


def wrapped(body, x, y, reach):
    """Place a drawing, and again a whole picture away if it crosses the top or the bottom."""
    return "".join(placed(body, x, at) for at in (y - HEIGHT, y, y + HEIGHT) if -reach < at < HEIGHT + reach)


def scattered(chance, count, reach, draw, clearance=0):
    """Strew drawings over the ground, at least `clearance` from the middle of the path."""
    spots = ((chance.uniform(0, WIDTH), chance.uniform(0, HEIGHT)) for _ in range(count))
    return "".join(wrapped(draw(chance), x, y, reach) for x, y in spots if abs(x - path_centre(y)) >= clearance)


def mottle(chance):
    colour = chance.choice(["#0c1c26", "#2c6460", "#3f7a48", "#0c1c26"])
    return ellipse(0, 0, chance.uniform(120, 260), chance.uniform(80, 170), haze(colour), opacity=0.55)


def earth(half_width, colour, opacity):
    def edge(side):
        return [
            (path_centre(y) + side * (half_width + 13 * math.sin(2 * math.pi * (11 + side * 2) * y / HEIGHT)), y)
            for y in range(-15, HEIGHT + 30, 15)
        ]

    return patch(polygon(edge(1) + edge(-1)[::-1]), colour, opacity)


def cobble(chance, width, height):
    colour = mix(chance.choice(["#4e5a6c", "#465468", "#565c70", "#485e66"]), "#33343f", chance.uniform(0, 0.45))
    outline = rounded(-width / 2, -height / 2, width, height, chance.uniform(9, 17))
    stone = shape(
        outline, linear(lighten(colour, 0.1), colour, darken(colour, 0.2), x=0.4), 1.5, stroke=lighten(colour, 0.1)
    )
    crack = line("M-8 -18l7 12l-5 8l8 10", "#22242f", 1.6, 0.7) if chance.random() < 0.12 else ""
    return placed(placed(patch(outline, "#1c1c28", 0.8), 2, 4) + stone + crack, 0, 0, angle=chance.uniform(-4, 4))


def cobbles(chance):
    pitch = HEIGHT / COBBLE_ROWS
    stones = []
    for row in range(COBBLE_ROWS):
        y = row * pitch
        offset = -PATH_HALF_WIDTH + chance.uniform(0, 40)
        while offset < PATH_HALF_WIDTH - 60:
            width = chance.randint(56, 100)
            middle = offset + width / 2
            if chance.random() > 0.08 + 0.55 * (middle / PATH_HALF_WIDTH) ** 4:
                stones.append(wrapped(cobble(chance, width - 8, pitch - 9), path_centre(y) + middle, y, pitch))
            offset += width
    return "".join(stones)


def tuft(chance):
    blades = "".join(
        f"M{x} 0q{x * 0.2:.1f} -10 {x + chance.uniform(-3, 3):.1f} {-chance.uniform(12, 26):.1f}q-1 12 {3 - x} 22Z"
        for x in chance.sample((-9, -5, 0, 4, 8), 3)
    )
    return patch(blades, chance.choice(["#3f7a4c", "#2f6a50", "#4c8850", "#16343a"]), 0.8)


def rock(chance):
    size = chance.choice((12, 15, 18, 22, 28, 42))
    corners = [polar(size * chance.uniform(0.8, 1.1), 51 * i + chance.uniform(-12, 12)) for i in range(7)]
    top = [(x * 0.6 - size * 0.12, y * 0.55 - size * 0.18) for x, y in corners]
    return (
        ellipse(size * 0.3, size * 0.4, size * 1.7, size * 1.4, haze(NIGHT))
        + shape(polygon(corners), linear("#5c6880", "#2c3248", x=0.7), 2.5, stroke="#111826")
        + patch(polygon(top), linear("#78849c", "#525c74", x=0.7))
    )


def flowers(chance):
    colour = chance.choice(["#e8d080", "#c8b0e0", "#80c8e8"])
    spots = [(chance.uniform(-22, 22), chance.uniform(-16, 16)) for _ in range(5)]
    return glow(0, 0, 40, colour, 0.18) + "".join(disc(x, y, 3.4, colour, opacity=0.85) for x, y in spots)


def canopy(chance):
    size = chance.uniform(120, 190)
    layers = [glow(20, 26, size * 1.6, NIGHT)]
    for step, colour in enumerate(["#0b1c24", "#10292e", "#163838", "#1e4840"]):
        radius = size * (1 - 0.22 * step)
        tips = (polar(radius * (0.8 if i % 2 else 1) * chance.uniform(0.93, 1.07), 9 * i) for i in range(40))
        layers.append(placed(shape(polygon(tips), colour, 2, stroke=NIGHT), -5 * step, -6 * step))
    return "".join(layers)


def tree_lines(chance):
    """Woods along both sides, drawn from the top down so that they overlap alike on either side of the seam."""
    trees = [(canopy(chance), x + chance.uniform(-50, 50), y) for x in (0, WIDTH) for y in range(0, HEIGHT, 150)]
    copies = [(y + shift, x, body) for body, x, y in trees for shift in (-HEIGHT, 0, HEIGHT)]
    return "".join(placed(body, x, y) for y, x, body in sorted(copies) if -340 < y < HEIGHT + 340)


def fog(chance):
    return ellipse(0, 0, chance.uniform(300, 520), chance.uniform(60, 130), haze("#8fc0c8"), opacity=0.14)


def sprites():
    chance = random.Random(3)
    grass = box(0, 0, WIDTH, HEIGHT, linear("#0d1f26", "#1b3d3a", "#27503f", "#1b3d3a", "#0d1f26", x=1, y=0))
    layers = [
        grass,
        scattered(chance, 60, 170, mottle),
        earth(PATH_HALF_WIDTH + 34, "#343c30", 0.6),
        earth(PATH_HALF_WIDTH, "#33333e", 1),
        cobbles(chance),
        scattered(chance, 760, 30, tuft, PATH_HALF_WIDTH - 16),
        scattered(chance, 34, 60, flowers, PATH_HALF_WIDTH + 50),
        scattered(chance, 46, 80, rock, PATH_HALF_WIDTH + 40),
        tree_lines(chance),
        scattered(chance, 9, 130, fog),
    ]
    yield "background/battle", document(WIDTH, HEIGHT, "".join(layers))
