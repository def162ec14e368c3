"""What stands behind a figure: the weapon on its back and, for the high grades, an aura."""

import random

from ..colour import GOLD, INK, LEATHER, WHITE, darken, faded, lighten
from ..ornaments import halo_line, sparkle

from ..svg import (
    around, cord, diamond, disc, ellipse, glow, line, linear, matte, metal, mirrored, pair, patch, placed, polar,
    radial, shape, star, symmetric,
)  # fmt: skip
from .face import BONE
from .hair import nothing
from .strokes import blossom, feather, gem, leaf, skull, taper

WOOD = "#8a5c38"
EDGE = metal("#c8d0e4")

# A weapon is drawn upright with its head about the origin.


def haft(colour=WOOD, top=0):
    return cord(f"M0 {top}V150", colour, 4.6) + line(f"M-1 {top}V150", lighten(colour), 1, 0.6)


def sword(face):
    blade = shape("M-8 30H8V150H-8Z", EDGE) + line("M0 34V150", face.accent if face.grade >= 4 else "#6c7490", 2)
    grip = cord("M0 -6V26", LEATHER, 5.5) + line("M-3 2l6 2M-3 9l6 2M-3 16l6 2", INK, 0.9)
    guard = shape(symmetric("M0 24L14 24L22 17L21 30L8 33L0 39"), metal(face.trim), 1.3)
    return blade + grip + guard + disc(0, -9, 5.5, metal(face.trim), INK, 1.3) + gem(face, 0, 30, 2.8)


def curved_sword(face):
    wrapping = line("M-3 0l6 6l-6 6l6 6l-6 6l6 6M3 0l-6 6l6 6l-6 6l6 6l-6 6", "#f0e8d8", 1)
    return (
        cord("M0 36V150", darken(face.dye), 7)
        + cord("M0 -4V32", face.lining, 6.5)
        + wrapping
        + ellipse(0, 35, 11, 3.6, metal(GOLD), INK, 1.2)
    )


def axe(face):
    bit = shape("M2 2Q12 2 18 -14Q38 12 18 38Q12 20 2 20Z", EDGE) + line("M19 -8Q33 12 19 32", WHITE, 1.4, 0.7)
    return (
        haft(top=-12)
        + (pair(bit) if face.grade >= 3 else mirrored(bit))
        + shape("M-5 -1H5V23H-5Z", metal(face.trim), 1.2)
    )


def hammer(face):
    head = shape("M-20 -6H20L23 -2V20L20 24H-20L-23 20V-2Z", face.steel) + pair(cord("M14 -6V24", face.trim, 2.4, 0.6))
    return haft(top=-10) + head + gem(face, 0, 9, 4)


def mace(face):
    return (
        haft("#6c6880")
        + placed(shape(star(8, 21, 11), EDGE, 1.2), 0, 6)
        + disc(0, 6, 12, face.steel, INK, 1.3)
        + disc(0, 6, 3.4, face.trim, INK)
    )


def spear(face):
    tassel = shape(taper((0, 18, 10, 24, 4, 40, 16, 52), 5), matte(face.accent), 1)
    return (
        haft()
        + tassel
        + shape(symmetric("M0 -34L9 2L3 16L0 16"), EDGE)
        + line("M0 -26V14", "#6c7490", 1)
        + cord("M-4 18H4", face.trim, 3.4)
    )


def trident(face):
    prongs = symmetric("M0 -32L5 -16L2.5 -16L2.5 14Q13 12 13 -6L10 -6L16 -24L19 -4Q19 20 3 22L0 28")
    return haft(darken(face.trim, 0.3), 20) + shape(prongs, metal(face.trim), 1.2)


def staff(face):
    crook = cord("M0 30C-22 16 -16 -18 4 -16Q14 -14 15 -4", WOOD, 4.6)
    orb = glow(0, 2, 30, face.accent) + disc(
        0, 2, 8.5, linear(WHITE, face.accent, darken(face.accent, 0.3), x=0.6), INK, 1
    )
    return haft(top=30) + crook + orb


def sceptre(face):
    cradle = pair(shape("M0 30Q20 20 17 -8Q12 14 0 18Z", metal(face.trim), 1.1))
    crystal = shape(diamond(0, -4, 9, 21), linear(WHITE, face.accent, darken(face.accent), x=1, y=0.4), 1.1)
    return haft(darken(face.trim, 0.3), 26) + glow(0, -2, 34, face.accent) + crystal + cradle


def sun_staff(face):
    sun = shape(star(12, 22, 13), metal(GOLD), 1) + disc(0, 0, 9, linear(WHITE, face.accent), INK, 1)
    return haft("#d8ccb0") + glow(0, 0, 36, GOLD) + sun


def skull_staff(face):
    return (
        haft("#4c3c50")
        + glow(0, -2, 32, face.accent)
        + shape(taper((0, 4, -12, -10, 10, -18, 0, -36), 11), face.accent, 0, 0.7)
        + skull(0, 6, 1.4, BONE)
    )


def scythe(face):
    blade = "M4 -22C-24 -44 -74 -36 -96 -4C-66 -22 -28 -20 2 -6Z"
    return (
        haft("#4c3c50", -24)
        + shape(blade, EDGE)
        + line("M-6 -15Q-52 -32 -86 -12", face.accent, 1.4)
        + gem(face, 1, -14, 4)
    )


def bow(face):
    limb = "M-6 -26Q-2 -12 8 -2C26 22 22 60 8 86L4 150"
    return (
        line("M-5 -22V150", "#e8e0d0", 0.9)
        + cord(limb, matte(face.trim if face.grade >= 4 else WOOD), 4.6)
        + cord("M19 30V44", face.lining, 6)
    )


def quiver(face):
    arrow = (
        line("M0 0V60", INK, 3)
        + line("M0 0V60", "#d8c098", 1.4)
        + shape(symmetric("M0 6L5 0L5 15L0 22"), matte(face.accent), 0.9)
    )
    arrows = "".join(placed(arrow, x, y, angle=x) for x, y in ((-9, 8), (9, 10), (0, 0)))
    return arrows + shape("M-12 48H12L10 150H-10Z", matte(LEATHER)) + cord("M-12 50H12", face.trim, 3.4)


def banner(face):
    flag = face.cel("M2 -16Q16 -22 34 -12L26 12L36 40Q18 30 2 38Z", face.lining, depth=3) + sparkle(
        15, 9, 10, face.trim
    )
    return flag + haft(top=-20) + shape(diamond(0, -27, 4.5, 9), metal(face.trim), 1.1)


def lute(face):
    pegs = cord("M-10 2H10M-10 11H10", BONE, 2.4, 0.8)
    body = ellipse(0, 104, 25, 34, matte("#c88c48"), INK, 1.5) + shape("M-4.5 14H4.5V90H-4.5Z", matte("#5c3c2c"), 1.2)
    return pegs + body + shape("M-6 -6H6V18H-6Z", matte(WOOD), 1.2) + line("M-2 0V100M2 0V100", BONE, 0.5)


def lantern(face):
    cage = shape("M6 10H22L24 32H4Z", linear(WHITE, face.accent), 1.6) + shape(
        "M4 10L14 2L24 10ZM3 32H25V36H3Z", face.steel, 1.1
    )
    hanging = cord("M0 -8Q12 -20 14 2", WOOD, 3) + glow(14, 22, 26, face.accent) + cage + line("M14 10V32", INK, 1)
    return placed(haft(top=-8) + mirrored(hanging), 6, 0)


def carried(weapon):
    """Over the left shoulder of the picture, where ponytails and plumes leave room."""
    return lambda face: placed(weapon(face), -68, 50, 1, -7)


def crossed(weapon):
    return lambda face: pair(placed(weapon(face), 65, 84, 0.85, 27))


PROPS = {
    "": nothing,
    "swords": crossed(sword),
    "axes": crossed(axe),
    "curvedSwords": crossed(curved_sword),
    "scythe": lambda face: placed(scythe(face), 70, 44, 1, 6),
    "archery": lambda face: carried(quiver)(face) + placed(bow(face), 66, 56, 1, 6),
    "curvedSword": carried(curved_sword),
    "sunStaff": carried(sun_staff),
    "skullStaff": carried(skull_staff),
    "banner": lambda face: placed(banner(face), 58, 46, 1, 5),
    **{
        weapon.__name__: carried(weapon)
        for weapon in (sword, axe, hammer, mace, spear, trident, staff, sceptre, quiver, lute, lantern)
    },
}

# An aura is drawn about the centre of the head.


def feathered_wings(colour):
    quills = [(30, 70, 60, 76, 80, 76, 98, 66), (34, 62, 62, 58, 84, 48, 100, 30), (38, 56, 64, 40, 86, 20, 98, -6),
              (42, 50, 62, 24, 84, -6, 94, -40), (44, 46, 52, 10, 68, -30, 82, -70)]  # fmt: skip
    coverts = [(40, 64, 54, 60, 66, 54, 76, 44), (42, 56, 54, 44, 66, 30, 74, 14), (44, 50, 50, 28, 58, 8, 66, -16)]
    return pair(
        "".join(feather(curve, 11, colour) for curve in quills)
        + "".join(feather(curve, 8, lighten(colour, 0.2)) for curve in coverts)
    )


def bat_wings(face):
    membrane = "M30 70L68 -52Q88 -46 104 -20Q88 -14 100 24Q80 22 86 62Q62 52 50 84Z"
    fingers = cord(
        "M30 70L68 -52L62 -68M68 -52Q88 -46 104 -20M68 -52Q84 -16 100 24M68 -52Q72 10 86 62",
        darken(face.dye, 0.2),
        3,
        1,
    )
    return pair(shape(membrane, linear(face.accent, darken(face.accent, 0.7))) + fingers)


def fairy_wings(face):
    paint = linear(faded(lighten(face.accent, 0.7), 0.85), faded(face.accent, 0.35))
    lobes = [((30, 60, 50, 20, 66, -20, 92, -56), 22), ((30, 62, 56, 62, 76, 56, 98, 36), 15)]
    return pair(
        "".join(
            shape(taper(*lobe), paint, 1.3, stroke=lighten(face.accent, 0.7)) + patch(taper(lobe[0], 1), WHITE, 0.7)
            for lobe in lobes
        )
    )


def flames(face):
    tongues = [
        (66, 100, 104, 60, 70, 40, 92, -6),
        (52, 80, 96, 20, 54, 0, 80, -52),
        (36, 40, 78, -16, 36, -40, 56, -80),
        (14, 0, 44, -40, 10, -60, 24, -86),
    ]
    outer = linear(faded(face.accent, 0.85), faded(darken(face.accent, 0.15), 0.7))
    inner = linear(lighten(face.accent, 0.85), lighten(face.accent, 0.35))
    return pair(
        "".join(patch(taper(curve, 17), outer) for curve in tongues)
        + "".join(patch(taper(curve, 6), inner, 0.85) for curve in tongues)
    )


def crystals(face):
    def shard(length):
        left = patch(f"M0 -30L-10 {-length + 22}L0 {-length}Z", lighten(face.accent, 0.7), 0.9)
        return left + patch(f"M0 -30L10 {-length + 22}L0 {-length}Z", face.accent, 0.85)

    return "".join(placed(shard(84 if i % 2 else 100), 0, 8, angle=-120 + 20 * i) for i in range(13))


def runes(face):
    light = lighten(face.accent, 0.5)
    letters = ["M-3 -79v9l6 -5l-6 -4", "M-3 -70l3 -9l3 9M-2 -74h4", "M0 -79v9M-3 -77l6 4"]
    script = "".join(around(line(letter, light, 1.3), 8, 15 * i) for i, letter in enumerate(letters))
    return disc(0, 0, 83, "none", light, 2) + disc(0, 0, 66, "none", light, 1.2) + script


def ring(face):
    light = lighten(face.accent, 0.5)
    return (
        disc(0, 0, 74, "none", face.accent, 8, 0.25)
        + disc(0, 0, 74, "none", light, 1.8)
        + around(sparkle(0, -74, 9, light), 8, 22.5)
    )


def sunburst(face):
    paint = linear("#fff4c8", GOLD)
    return (
        patch(star(16, 98, 62), GOLD, 0.35)
        + around(patch("M-4 -66L0 -94L4 -66Z", paint), 16)
        + disc(0, 0, 66, "none", paint, 3.5)
    )


def crescent(face):
    return glow(0, 0, 100, face.accent, 0.6) + patch(
        "M26 -76A80 80 0 1 0 76 26A64 64 0 1 1 26 -76Z", linear("#fffbe8", lighten(face.accent, 0.4)), 0.92
    )


def lightning(face):
    bolts = "M44 40L70 26L62 10L88 -4L78 -20L94 -44M62 10L70 -24L54 -36L68 -62L56 -78M70 26L92 40L84 54L96 66"
    return pair(halo_line(bolts, face.accent, 6, 0.8) + line(bolts, WHITE, 1.8))


def blades(face):
    blade = shape(
        symmetric("M0 -102L5 -90L4 -56L11 -54L2 -50L2 -40L0 -40"),
        linear(WHITE, face.accent),
        1,
        0.92,
        darken(face.accent),
    )
    return "".join(placed(blade, 0, 14, angle=angle) for angle in range(-100, 101, 25))


def wisps(face):
    def wisp(x, y, size):
        flame = patch("M0 10C-14 8 -8 -6 -2 -10Q2 -14 0 -22C12 -12 14 8 0 10Z", linear(face.accent, WHITE))
        return placed(glow(0, 0, 24, face.accent) + flame + disc(-3, 2, 1.5, INK) + disc(3, 2, 1.5, INK), x, y, size)

    return wisp(-72, -36, 1.15) + wisp(74, -20, 1.3) + wisp(-78, 30, 0.9) + wisp(54, -60, 0.8) + wisp(80, 40, 0.8)


def bloom(face):
    spots = [(polar(76, angle), angle) for angle in range(-125, 126, 25)]
    leaves = "".join(
        leaf(x, y, angle + 70, 1.2, "#58a850") + leaf(x, y, angle - 40, 1, "#3c8848") for (x, y), angle in spots
    )
    return (
        disc(0, 0, 76, "none", "#3c7040", 2.6)
        + leaves
        + "".join(blossom(x, y, 1.15, face.accent) for (x, y), _ in spots[::2])
    )


def gears(face):
    def cog(x, y, size):
        teeth = around(shape("M-4 -19L-3 -27H3L4 -19Z", metal(face.trim), 1), 10)
        wheel = disc(0, 0, 17, "none", INK, 9) + disc(0, 0, 17, "none", metal(face.trim), 7)
        return placed(teeth + around(cord("M0 0V-14", face.trim, 3, 0.7), 5) + wheel, x, y, size)

    return cog(58, -42, 1.25) + cog(-60, -48, 0.9) + cog(-70, 26, 1.05) + cog(76, 18, 0.75)


def orbs(face):
    orb = glow(0, 0, 20, face.accent) + disc(
        0, 0, 7.5, linear(WHITE, face.accent, darken(face.accent), x=0.6), lighten(face.accent)
    )
    spots = (polar(78, angle) for angle in (-115, -75, -35, 35, 75, 115))
    return disc(0, 0, 78, "none", lighten(face.accent), 1.2, 0.8) + "".join(placed(orb, x, y) for x, y in spots)


def eclipse(face):
    corona = patch(star(22, 92, 70), face.accent, 0.55) + disc(0, 0, 73, "none", face.accent, 9, 0.5)
    return corona + disc(0, 0, 70, "#140a22", lighten(face.accent, 0.7), 2.4)


AURAS = {
    "": nothing,
    "wings": lambda face: feathered_wings("#f0ecf8"),
    "darkWings": lambda face: feathered_wings("#40385c"),
    "brightWings": lambda face: feathered_wings(face.accent),
    "batWings": bat_wings,
    "fairyWings": fairy_wings,
    **{
        aura.__name__: aura
        for aura in (
            flames,
            crystals,
            runes,
            ring,
            sunburst,
            crescent,
            lightning,
            blades,
            wisps,
            bloom,
            gears,
            orbs,
            eclipse,
        )
    },
}


def nimbus():
    """The gilded wheel behind every face of the highest grade."""
    point = shape("M0 -94Q3 -86 8 -83L0 -76L-8 -83Q-3 -86 0 -94Z", linear("#fff4c8", GOLD), 0.8)
    wheel = disc(0, 0, 81, "none", INK, 6.5) + disc(0, 0, 81, "none", linear("#fff4c8", GOLD), 4.5)
    light = disc(0, 0, 80, radial(faded("#ffe8a0", 0.9), faded(GOLD, 0.7), faded(GOLD, 0.25)))
    return light + disc(0, 0, 74, "none", "#fff4c8", 1, 0.8) + wheel + around(point, 16)


def motes(face):
    """Glints that drift in front of the highest grade, clear of the face."""
    chance = random.Random(f"{face.hair}{face.accent}{face.outfit}")
    spots = [(side * chance.uniform(48, 88), chance.uniform(20, 186), chance.uniform(3, 8)) for side in (1, -1) * 4]
    return "".join(glow(x, y, size * 1.6, face.accent, 0.8) + sparkle(x, y, size) for x, y, size in spots)
