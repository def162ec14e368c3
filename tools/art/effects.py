"""Textures for particles and trails: white ones to be tinted, and painted ones for the elements and statuses.

Each is drawn about the origin within 64 units. Whatever has a direction points right.
"""

import random

from .colour import GOLD, INK, WHITE, darken, faded, lighten
from .ornaments import halo_line, rays, sparkle

from .svg import (
    around, band, box, diamond, disc, document, ellipse, glow, haze, line, linear, metal, pair, patch, placed, polar,
    polygon, radial, shape, star, symmetric, transformed,
)  # fmt: skip

CLEAR = faded(WHITE, 0)
FLAME = (
    "M0 56C-30 56 -44 32 -36 6Q-32 -8 -24 -16Q-24 -2 -16 2C-20 -24 -4 -38 6 -60C8 -36 24 -30 24 -8Q30 -12 32 -22C52 14"
    " 40 56 0 56Z"
)
LEAF = "M-52 6C-30 -36 22 -36 56 -4C22 34 -26 36 -52 6Z"
BOLT = "M16 -60L-30 8H-4L-18 60L32 -14H5L26 -60Z"
DROP = symmetric("M0 -52C10 -26 34 -4 34 20C34 40 18 52 0 52")
CRESCENT = "M-24 -58C62 -40 62 40 -24 58C30 30 30 -30 -24 -58Z"
SKULL = symmetric("M0 -46C28 -46 42 -28 42 -6Q42 12 28 20L26 42L0 44")
SHIELD = symmetric("M0 -52Q20 -40 42 -40C44 8 30 38 0 54")
FEATHER = "M-56 10C-20 -30 30 -26 58 -8C40 4 34 4 24 4L28 10C10 18 0 16 -8 12L-8 19Q-34 20 -56 10Z"
CROSS = "M-11 -42H11V-11H42V11H11V42H-11V11H-42V-11H-11Z"
ARROW = "M0 -50L40 -4H16V48H-16V-4H-40Z"


def ring(colour, radius=62):
    clear = faded(colour, 0)
    return disc(0, 0, radius, radial(clear, clear, faded(colour, 0.35), colour, clear, at=(0, 0.55, 0.8, 0.92, 1)))


def burst(colour, points, seed):
    """The jagged flash of an impact."""
    chance = random.Random(seed)
    tips = (
        polar(chance.uniform(10, 17) if i % 2 else chance.uniform(38, 63), 180 * i / points) for i in range(2 * points)
    )
    return (
        glow(0, 0, 60, colour, 0.8)
        + patch(polygon(tips), radial(WHITE, colour, faded(colour, 0.6)))
        + glow(0, 0, 24, WHITE)
    )


def smoke(colour):
    puffs = ((-20, 10, 40), (18, 14, 42), (0, -18, 42), (-26, -14, 30), (28, -16, 30), (0, 4, 50))
    return "".join(glow(x, y, size, colour, 0.8) for x, y, size in puffs)


def comet(colour, core=WHITE):
    """A bright head with a tapering tail."""
    tail = patch("M-64 0Q0 -22 36 -18A18 18 0 0 1 36 18Q0 22 -64 0Z", linear(faded(colour, 0), colour, x=1, y=0))
    return tail + glow(34, 0, 30, colour) + ellipse(34, 0, 15, 11, core) + glow(34, 0, 22, core)


def flame(outer, middle, core):
    tongues = patch(FLAME, linear(faded(outer, 0.75), outer, middle))
    return glow(0, 10, 54, outer, 0.7) + tongues + placed(patch(FLAME, linear(middle, core)), 0, 22, 0.55)


def shard(colour):
    facets = patch("M60 0L-26 -17L-58 0Z", lighten(colour, 0.75)) + patch("M60 0L-26 17L-58 0Z", colour)
    return ellipse(0, 0, 64, 34, haze(colour)) + facets + line("M60 0H-58M-26 -17L-16 0L-26 17", WHITE, 1.5, 0.9)


def snowflake(colour):
    arm = line("M0 0V-54M-13 -46L0 -35L13 -46M-10 -28L0 -20L10 -28", WHITE, 4.5)
    return glow(0, 0, 64, colour) + around(arm, 6) + patch(star(6, 15, 9), lighten(colour))


def swirl(colour):
    blade = patch("M4 -6C-30 -10 -30 -56 22 -58C-14 -46 -14 -20 4 -6Z", linear(faded(colour, 0.5), WHITE))
    return glow(0, 0, 60, colour, 0.6) + around(blade, 4) + placed(around(blade, 4, 45), 0, 0, 0.6)


def leaf(colour):
    blade = shape(LEAF, linear(lighten(colour), colour, darken(colour, 0.3)), 2, stroke=darken(colour))
    return blade + line("M-60 8Q0 -2 46 -4M-22 3L-6 -16M2 0L18 -15M-16 3L2 17M10 0L24 10", darken(colour), 2)


def thorns(colour):
    thorn = shape(
        "M-7 -12Q-12 -40 8 -62Q2 -36 9 -12Z", linear(lighten(colour), darken(colour, 0.3)), 1.5, stroke=darken(colour)
    )
    return (
        glow(0, 0, 60, colour) + around(thorn, 7) + placed(around(thorn, 7, 25), 0, 0, 0.6) + glow(0, 0, 26, "#f4ffb0")
    )


def arc(colour):
    path = "M-54 2L-40 -12L-28 10L-8 -18L4 14L22 -10L36 8L54 -2M-8 -18L0 -36L12 -40M4 14L-4 32L4 44"
    return halo_line(path, colour, 9, 0.9) + line(path, WHITE, 2.5)


def skull(colour):
    holes = pair(patch("M7 0Q10 -14 31 -12Q34 10 16 10Z", INK)) + patch("M0 10L6 23H-6Z", INK)
    bone = patch(SKULL, linear(lighten(colour, 0.7), colour, darken(colour, 0.3)))
    return glow(0, 0, 64, colour) + bone + holes + line("M-13 32V43M0 32V44M13 32V43", INK, 3)


def void(colour):
    claw = patch("M-12 -20C-20 -44 4 -58 26 -58C6 -46 4 -34 14 -20Z", linear(colour, "#1a0830"))
    return (
        glow(0, 0, 64, colour) + around(claw, 6) + disc(0, 0, 27, radial("#05020c", "#14062a", colour, at=(0, 0.75, 1)))
    )


def bubble(colour):
    skin = disc(0, 0, 50, radial(faded(colour, 0.1), faded(colour, 0.3), colour, at=(0, 0.7, 1)), lighten(colour), 2)
    return skin + line("M-34 -14Q-30 -32 -12 -36", WHITE, 6, 0.8)


def splash(colour):
    jet = patch("M-9 -14Q-2 -32 -6 -46A7 7 0 1 1 6 -46Q2 -32 9 -14Z", linear(lighten(colour), colour))
    pool = disc(0, 0, 22, radial(lighten(colour), colour))
    return glow(0, 0, 60, colour, 0.7) + around(jet, 5) + placed(around(jet, 5, 40), 0, 0, 0.72) + pool


def magic_circle(colour):
    rune = line("M-3 -55l3 7l3 -7M0 -48v-8", colour, 1.3) + placed(line("M-2 -56v8l5 -4Z", colour, 1.3), 0, 0, angle=15)
    rings = "".join(disc(0, 0, radius, "none", colour, width) for radius, width in ((60, 2), (44, 1.5), (20, 1.2)))
    squares = around(line(diamond(0, 0, 44, 44), colour, 1.3), 3)
    return glow(0, 0, 64, colour, 0.35) + rings + around(rune, 12) + squares


def sign(path, colour):
    """A solid shape that glows."""
    return glow(0, 0, 64, colour, 0.8) + shape(path, linear(WHITE, colour), 3, stroke=colour)


def badge(path, colour):
    """A solid shape with an ink outline, to be read over a card."""
    return shape(path, INK, 9) + patch(path, linear(lighten(colour, 0.7), colour, darken(colour, 0.35), x=0.35))


def tintable():
    slash = patch("M-62 22Q0 -34 62 -14Q0 -14 -62 22Z", WHITE) + patch("M-62 22Q0 -46 62 -14Q0 0 -62 22Z", WHITE, 0.3)
    return {
        "glow": glow(0, 0, 64, WHITE),
        "dot": disc(0, 0, 62, radial(WHITE, WHITE, CLEAR)),
        "spark": glow(0, 0, 38, WHITE, 0.8) + sparkle(0, 0, 63),
        "flare": glow(0, 0, 50, WHITE) + sparkle(0, 0, 64) + placed(sparkle(0, 0, 36), 0, 0, angle=45),
        "streak": ellipse(0, 0, 64, 12, haze(WHITE)) + patch(diamond(0, 0, 62, 3), WHITE),
        "trail": box(-64, -64, 128, 128, linear(CLEAR, faded(WHITE, 0.4), WHITE, faded(WHITE, 0.4), CLEAR)),
        "beam": ellipse(0, 0, 26, 64, haze(WHITE)) + box(-2, -64, 4, 128, band(WHITE, x=0, y=1)),
        "ring": ring(WHITE),
        "rays": rays(64, WHITE, 14, 0.9) + glow(0, 0, 44, WHITE),
        "burst": burst(WHITE, 11, 1),
        "slash": slash,
        "claws": "".join(placed(slash, 0, y, 0.85, -24) for y in (-18, 4, 26)),
        "crescent": patch(CRESCENT, linear(CLEAR, WHITE, WHITE, x=1, y=0)),
        "comet": comet(WHITE),
        "smoke": smoke(WHITE),
        "star": glow(0, 0, 64, WHITE, 0.6) + patch(star(5, 50, 22), WHITE),
        "chip": patch("M-40 -26L34 -44L46 18L-12 44Z", linear(WHITE, "#b0b0b0", x=1)),
        "circle": magic_circle(WHITE),
        "arrow": patch(ARROW, linear(WHITE, WHITE, CLEAR)),
    }


def elemental():
    fire = "#f0401c", "#ffa030", "#fff4b0"
    ice, wind, holy, green = "#70c8ff", "#90f0d0", "#ffe070", "#58c048"
    volt, dark, venom, arcane = "#ffe838", "#9a48f0", "#98e020", "#60a0ff"
    return {
        "flame": flame(*fire),
        "fireball": placed(flame(*fire), 0, 0, angle=-90) + glow(30, 0, 30, "#fff4b0"),
        "flameBurst": around(placed(flame(*fire), 0, -32, 0.52), 7) + burst("#ffa030", 9, 2),
        "shard": shard(ice),
        "snowflake": snowflake(ice),
        "frostBurst": around(placed(shard(ice), 0, -32, 0.52, -90), 8) + glow(0, 0, 34, WHITE),
        "gust": "".join(
            placed(patch(CRESCENT, linear(CLEAR, wind, WHITE, x=1, y=0)), x, 0, size)
            for x, size in ((-36, 0.5), (-12, 0.75), (18, 1))
        ),
        "swirl": swirl(wind),
        "feather": (
            glow(0, 0, 56, holy, 0.6) + patch(FEATHER, linear(WHITE, holy)) + line("M-62 14Q0 -8 50 -8", GOLD, 2)
        ),
        "holyStar": (
            glow(0, 0, 60, holy)
            + sparkle(0, 0, 64, lighten(holy))
            + disc(0, 0, 26, "none", WHITE, 2.5)
            + sparkle(0, 0, 40)
        ),
        "holyBurst": rays(64, holy, 16, 1) + ring(holy, 44) + glow(0, 0, 48, holy) + sparkle(0, 0, 60),
        "leaf": leaf(green),
        "thorns": thorns(green),
        "bolt": sign(BOLT, volt),
        "arc": arc(volt),
        "lightningBurst": glow(0, 0, 60, volt, 0.7) + around(placed(arc(volt), 30, 0, 0.52), 6) + glow(0, 0, 30, WHITE),
        "skull": skull(dark),
        "void": void(dark),
        "darkSmoke": smoke("#3a1468"),
        "orb": comet(arcane),
        "arcaneBurst": magic_circle(lighten(arcane)) + placed(burst(arcane, 8, 4), 0, 0, 0.8),
        "drop": (
            glow(0, 8, 56, venom, 0.6)
            + patch(DROP, linear(lighten(venom), venom, darken(venom), x=0.5))
            + line("M-20 12Q-22 28 -10 36", WHITE, 5, 0.7)
        ),
        "bubble": bubble(venom),
        "splash": splash(venom),
        "poisonSkull": skull(venom),
    }


def statuses():
    shield = glow(0, 0, 64, "#60a8ff") + badge(SHIELD, "#70b0f8") + placed(line(SHIELD, WHITE, 4, 0.8), 0, 0, 0.72)
    wing = "".join(
        placed(badge(FEATHER, "#fff0c8"), 36, y, 0.42, angle) for y, angle in ((14, 8), (-2, -14), (-19, -36))
    )
    crest = placed(badge(SHIELD, GOLD) + sparkle(0, -4, 32), 0, 0, 0.72)
    cell = line(polygon(polar(15, 60 * i) for i in range(6)), "#d0fff4", 2, 0.9)
    stars = "".join(
        placed(badge(star(5, 50, 23), "#ffd840"), x, y, size, x)
        for x, y, size in ((-40, 4, 0.38), (38, -12, 0.32), (6, 16, 0.48))
    )
    vein = line("M12 -46Q14 -14 46 -12", INK, 21) + line("M12 -46Q14 -14 46 -12", linear("#ff8070", "#e02830"), 12)
    speech = badge("M-50 -10C-50 -56 50 -56 50 -10C50 16 22 26 -4 25L-34 48L-28 20Q-50 10 -50 -10Z", "#c8b8f0")
    hush = (
        "".join(disc(x, -10, 6, INK) for x in (-22, 0, 22))
        + line("M-42 38L44 -50", INK, 16)
        + line("M-42 38L44 -50", "#e83840", 8)
    )
    return {
        "shield": shield,
        "invincible": rays(64, GOLD, 16, 0.9) + glow(0, 0, 60, GOLD) + pair(wing) + crest,
        "immune": placed(bubble("#50e0c0"), 0, 0, 1.18) + cell + around(placed(cell, 26, 0), 6),
        "stun": transformed(ellipse(0, 0, 52, 19, "none", metal("#ffe890"), 5), "rotate(-10)") + stars,
        "taunt": glow(0, 0, 64, "#e02830", 0.7) + around(vein, 4),
        "silence": speech + hush,
        "heal": sign(CROSS, "#58e880"),
        "buff": sign(ARROW, "#ffc848"),
        "debuff": placed(sign(ARROW, "#c050e8"), 0, 0, angle=180),
    }


def sprites():
    for name, body in (tintable() | elemental() | statuses()).items():
        yield f"effect/{name}", document(128, 128, placed(body, 64, 64))
