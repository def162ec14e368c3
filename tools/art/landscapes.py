"""The painted views behind the login and the menus."""

import math
import random

from .colour import INK, WHITE, darken, faded, lighten, mix
from .ornaments import rays, sparkle

from .svg import (
    box, clipped, disc, document, ellipse, glow, haze, line, linear, patch, placed, polygon, radial, rounded, symmetric,
)  # fmt: skip

WIDTH, HEIGHT = 2400, 1350
LAMP = "#ffc866"


def stars(chance, depth, count):
    dots = (
        disc(chance.uniform(0, WIDTH), y, chance.uniform(0.8, 2.2), WHITE, opacity=round(0.85 * (1 - y / depth), 2))
        for y in (chance.uniform(0, depth) for _ in range(count))
    )
    bright = (sparkle(chance.uniform(0, WIDTH), chance.uniform(0, depth / 2), chance.uniform(6, 12)) for _ in range(9))
    return "".join(dots) + "".join(bright)


def moon(x, y, radius, colour):
    craters = ((-0.35, -0.3, 0.22), (0.35, 0.1, 0.28), (0.3, -0.5, 0.1), (-0.2, 0.48, 0.15), (-0.62, 0.12, 0.08))
    face = disc(0, 0, 1, radial("#fff6e0", lighten(colour, 0.7), colour, cx=0.35, cy=0.3, radius=0.85))
    face += "".join(disc(cx, cy, size, colour, opacity=0.3) for cx, cy, size in craters)
    return glow(x, y, radius * 3.2, colour, 0.75) + placed(face, x, y, radius)


def clouds(chance, top, bottom, colour, count, opacity):
    def cloud():
        x, y = chance.uniform(0, WIDTH), chance.uniform(top, bottom)
        return ellipse(x, y, chance.uniform(240, 520), chance.uniform(14, 38), haze(colour), opacity=opacity)

    return "".join(cloud() for _ in range(count))


def skyline(chance, base, height, roughness):
    """Heights across the canvas, by repeated midpoint displacement."""
    levels = [base - chance.uniform(0.1, 1) * height for _ in range(9)]
    swing = height * roughness
    for _ in range(4):
        middles = [(a + b) / 2 + chance.uniform(-swing, swing) for a, b in zip(levels, levels[1:])]
        levels = [level for step in zip(levels, middles) for level in step] + levels[-1:]
        swing *= 0.5
    return [(WIDTH * i / (len(levels) - 1), level) for i, level in enumerate(levels)]


def ridge(chance, base, height, colour, mist, roughness=0.3):
    """A range of hills whose foot is lost in mist."""
    points = skyline(chance, base, height, roughness)
    return patch(polygon(points + [(WIDTH, HEIGHT), (0, HEIGHT)]), linear(colour, mist, mist, at=(0, 0.42, 1)))


def pine(chance, x, base, height):
    tiers = 8
    sides = []
    for side in (1, -1):
        points = []
        for tier in range(1, tiers + 1):
            y = base - height + height * tier / tiers * chance.uniform(0.97, 1.03)
            reach = height * 0.2 * tier / tiers * chance.uniform(0.8, 1.2)
            points += [(x + side * reach, y), (x + side * reach * 0.5, y - height * 0.02)]
        sides.append(points)
    return polygon([(x, base - height)] + sides[0] + [(x, base + height)] + sides[1][::-1])


def forest(chance, base, height, spacing, colour, rise=0):
    """A line of pines that grows by `rise` towards the edges of the canvas."""
    trees = []
    for x in range(-20, WIDTH + spacing, spacing):
        tall = height * chance.uniform(0.7, 1.15) + rise * abs(2 * x / WIDTH - 1) ** 3
        trees.append(pine(chance, x + chance.uniform(-spacing, spacing) / 3, base, tall))
    return patch("".join(trees), colour) + box(0, base - 24, WIDTH, HEIGHT - base + 24, colour)


def embers(chance, top, colour, count):
    spots = [(chance.uniform(0, WIDTH), chance.uniform(top, HEIGHT), chance.uniform(5, 14)) for _ in range(count)]
    return "".join(glow(x, y, size, colour) + disc(x, y, size / 7, lighten(colour, 0.7)) for x, y, size in spots)


def lit_window(x, y, width=9, height=16):
    return glow(x, y, width * 3.4, LAMP, 0.55) + patch(
        rounded(x - width / 2, y - height / 2, width, height, width / 2), LAMP
    )


def turret(x, height, width, colour, rim):
    """A tower standing on y = 0, with a steep roof and a pennant."""
    half, top = width / 2, -height
    tip = top - width * 2.1
    outline = symmetric(
        f"M0 {tip}Q{half * 0.4} {top - width * 0.7} {half + 8} {top}"
        f"L{half + 4} {top + 14}L{half} {top + 20}L{half} 0L0 0"
    )
    pennant = patch(f"M0 {tip - 20}q14 0 30 8q-16 0 -30 6Z", colour) + line(f"M0 {tip}v-20", colour, 2)
    windows = "".join(lit_window(0, y) for y in range(top + 42, -50, 58))
    return placed(placed(patch(outline, rim), 2.5, -1) + patch(outline, colour) + pennant + windows, x, 0)


def castle(colour, rim):
    """A keep on its crag, with the gate at the origin."""
    crag = "M-380 330L-330 260L-250 150L-222 84L-186 60L-172 -2H176L196 52L240 88L262 160L350 260L400 330Z"
    merlons = "".join(f"M{x} -100h13v24h-13Z" for x in range(-150, 150, 24))
    towers = [(-72, 215, 38), (78, 186, 34), (42, 268, 24), (0, 300, 50), (-138, 122, 42), (146, 136, 42)]
    gate = glow(2, -26, 110, LAMP, 0.7) + patch("M-15 0V-32Q2 -62 19 -32V0Z", linear("#ffe2a0", "#f0983c"))
    walls = patch(crag, colour) + patch(merlons + "M-156 -84H160V2H-156ZM-70 -168H80V-80H-70Z", colour)
    return walls + "".join(turret(*tower, colour, rim) for tower in towers) + gate


def vignette(strength):
    return box(0, 0, WIDTH, HEIGHT, radial(faded(INK, 0), faded(INK, 0), faded(INK, strength), radius=0.75))


def home():
    """Dusk over the keep and the pine woods."""
    chance = random.Random(11)
    return (
        box(0, 0, WIDTH, HEIGHT, linear("#120d2c", "#45285e", "#e0786a", "#e0786a", at=(0, 0.27, 0.56, 1)))
        + stars(chance, 560, 190)
        + moon(1335, 330, 142, "#f0b0a0")
        + clouds(chance, 180, 520, "#3c2458", 16, 0.8)
        + ridge(chance, 690, 220, "#7c4658", "#b85e64")
        + ridge(chance, 780, 170, "#48294a", "#7c4050")
        + placed(castle("#21132a", "#b8707a"), 1195, 600)
        + forest(chance, 900, 150, 34, "#33203a", 130)
        + clouds(chance, 820, 930, "#b8606a", 9, 0.4)
        + forest(chance, 1090, 210, 52, "#1e1429", 300)
        + clouds(chance, 980, 1120, "#7c4058", 8, 0.35)
        + forest(chance, 1370, 200, 96, "#0e0a1a", 800)
        + embers(chance, 520, "#ffb050", 60)
    )


def aurora(start, height, colour, phase):
    """A curtain of light, as overlapping upright streaks along a wave."""
    paint = haze(colour)
    streaks = []
    for x in range(-40, WIDTH + 80, 34):
        y = start + 90 * math.sin(x / 420 + phase) + 26 * math.sin(x / 130)
        strength = round(0.2 + 0.14 * math.sin(x / 260 + 2 * phase), 2)
        streaks.append(ellipse(x, y, 74, height * (1 + 0.3 * math.sin(x / 47)), paint, opacity=strength))
    return "".join(streaks)


def travellers(colour, rim):
    """A knight, a mage and an archer seen from behind, with their feet on y = 0."""
    knight = (
        "M-22 0L-18 -70L-58 -40Q-96 -52 -128 -40Q-76 -96 -40 -168L-42 -182L-14 -192Q-22 -224 0 -228Q22 -224 14 -192L42"
        " -182L44 -156L66 -124L58 -114L30 -146L24 -100L34 0H16L4 -74L-4 0ZM0 -226Q-16 -258 -54 -232Q-24 -240 -8"
        " -220ZM60 -142h6v26h16v6h-14L66 -6L63 2L60 -6L58 -110h-14v-6h16Z"
    )
    mage = (
        "M-62 0Q-34 -70 -26 -148L-10 -162V-176L-44 -174L-16 -190L-12 -222L-34 -238L2 -230L16 -190L44 -180L12 -176V-162"
        "L28 -148L58 -134L56 -118L30 -112Q32 -50 42 0ZM55 0V-206L46 -220L52 -222L58 -212L64 -222L70 -220L61 -206V0Z"
    )
    archer = (
        "M-26 0L-14 -72L-44 -60Q-66 -74 -86 -72Q-42 -104 -26 -146L-12 -156Q-20 -176 -12 -186L-24 -200L4 -192Q20 -182 12"
        " -156L26 -146L52 -112L46 -104L20 -124L18 -84L28 0H14L2 -62L-12 0ZM30 -196Q82 -112 34 -26Q70 -112 30 -196Z"
    )
    figures = [(mage, -170, 8), (knight, 0, 0), (archer, 170, 14)]
    body = "".join(placed(placed(patch(path, rim), 2.5, -1.5) + patch(path, colour), x, y) for path, x, y in figures)
    return body + glow(-112, -222, 70, "#7fe8ff") + sparkle(-112, -222, 24)


def title():
    """Three travellers look across a lake to the keep at first light; the middle is left calm for the name."""
    chance = random.Random(5)
    dawn, night = "#f8b070", "#0c0a20"
    cliff = "M0 1040L150 1020L330 1030L520 1022L690 1046L760 1076L700 1120L716 1190L650 1260L670 1350H0Z"
    ripples = "".join(
        ellipse(1900 + chance.gauss(0, 30 + (y - 960) * 0.5), y, chance.uniform(50, 190), 5, haze(dawn), opacity=0.8)
        for y in range(966, 1300, 7)
    )
    return (
        box(0, 0, WIDTH, HEIGHT, linear("#0a0c28", "#22285e", "#6a4684", dawn, dawn, at=(0, 0.28, 0.5, 0.68, 1)))
        + stars(chance, 700, 240)
        + aurora(210, 190, "#38d8b8", 0.6)
        + aurora(330, 150, "#8a62f0", 2.6)
        + clipped(f"M0 0H{WIDTH}V960H0Z", placed(rays(900, dawn, 22, 0.08), 1900, 700))
        + moon(1900, 640, 200, "#f8a868")
        + clouds(chance, 520, 800, "#53386e", 18, 0.75)
        + ridge(chance, 880, 260, "#524278", "#c0827c", 0.36)
        + ridge(chance, 960, 150, "#302a58", "#74507a")
        + placed(castle("#181432", dawn), 1900, 770, 1.05)
        + box(0, 960, WIDTH, 390, linear(mix(dawn, "#53386e", 0.62), "#242050", night))
        + ripples
        + clouds(chance, 930, 1000, "#d8a0a0", 14, 0.55)
        + patch("".join(pine(chance, x, 1370, (x - 1900) * 1.25) for x in range(2080, 2460, 62)), night)
        + patch("".join(pine(chance, x, 1060, 620 - x * 2.6) for x in range(-20, 140, 52)), night)
        + placed(patch(cliff, darken(dawn, 0.45)), 4, -3)
        + patch(cliff, linear("#151230", night))
        + placed(travellers(night, dawn), 440, 1030, 1.15)
        + embers(chance, 760, "#8fe8d8", 46)
        + vignette(0.5)
    )


def sprites():
    view = home()
    yield "background/home", document(WIDTH, HEIGHT, view)
    yield "background/menu", document(WIDTH, HEIGHT, view + box(0, 0, WIDTH, HEIGHT, "#0e0a1a", 0.84))
    yield "background/title", document(WIDTH, HEIGHT, title())
    yield "background/vignette", document(WIDTH, HEIGHT, vignette(0.75))
