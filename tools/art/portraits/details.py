"""Small things that make a face its own: paint and scars on the skin, and what is worn over it."""

from ..colour import GOLD, INK, WHITE, darken, lighten
from ..svg import cord, diamond, disc, ellipse, glow, line, matte, metal, pair, patch, shape, symmetric
from .face import BONE
from .strokes import blossom, leaf


def freckles(face):
    spots = ((12, 104), (17, 102), (21, 105), (16, 107), (25, 102))
    return pair("".join(disc(x, y, 0.8, darken(face.shadow, 0.2), opacity=0.8) for x, y in spots))


def wrinkles(face):
    return pair(line("M11 100Q18 103 26 99M9 110Q14 114 15 122M30 93l3 2", darken(face.shadow, 0.2), 0.9, 0.9)) + line(
        "M-16 68Q0 65 16 68M-12 63Q0 60 12 63", face.shadow, 1
    )


def stitches(face):
    across = "".join(f"M{x} {105 - x * 0.12 - 3:.1f}v6" for x in range(-28, 29, 8))
    return line(f"M-32 109L32 101{across}", INK, 0.9, 0.75)


def third_eye(face):
    return (
        glow(0, 72, 13, face.accent)
        + shape("M0 63Q7 72 0 81Q-7 72 0 63Z", lighten(face.accent), 1.1)
        + ellipse(0, 72, 1.2, 4, INK)
    )


# Drawn on the skin, under the eyes and the hair.
MARKINGS = {
    "freckles": freckles,
    "wrinkles": wrinkles,
    "stitches": stitches,
    "thirdEye": third_eye,
    "scar": lambda face: line("M-23 74L-14 108M-22 101l9 -3", "#983848", 1.6, 0.8),
    "crossScar": lambda face: line("M15 102L28 113M27 101L17 114", "#983848", 1.5, 0.8),
    "mole": lambda face: disc(21, 103, 1.1, INK, opacity=0.8),
    "stripes": lambda face: pair(patch("M11 101L32 97L31 102L13 104ZM15 107L30 105L28 110Z", face.lining, 0.9)),
    "eyePaint": lambda face: patch(
        symmetric("M0 86L34 80L33 100L22 101L19 112L15 101L0 98"), darken(face.accent, 0.45), 0.8
    ),
    "tears": lambda face: pair(patch("M15 98H20L17.5 116Z", face.lining, 0.9)),
    "runes": lambda face: pair(line("M27 99L20 104L26 107L21 113", lighten(face.accent, 0.5), 1.5)) + line(
        "M0 128v6", lighten(face.accent, 0.5), 2
    ),
    "sigil": lambda face: patch(diamond(0, 76, 2.6, 4.6), face.accent) + pair(disc(6, 76, 1.1, face.accent)),
    "skullPaint": lambda face: patch(symmetric("M0 56L30 62L33 100L20 108L16 128L0 130"), BONE, 0.75) + pair(
        ellipse(17, 91, 13, 10, INK, opacity=0.8) + line("M3 116v9M9 116v8", INK, 1)
    ),
}


def mask(face):
    folds = line("M-24 112Q0 121 24 112M-15 124Q0 131 15 124", darken(face.dye, 0.6))
    return face.cel(symmetric("M0 101Q16 106 35 102Q36 126 0 144"), face.dye, inside=folds, depth=5)


def war_mask(face):
    jaw = shape(symmetric("M0 101L8 107L35 102Q36 128 0 143"), face.steel)
    teeth = shape("M-16 117Q0 121 16 117L12 127H-12Z", INK) + line("M-9 120v5M-3 121v5M3 121v5M9 120v5", BONE, 3)
    return jaw + teeth + pair(shape("M13 127L19 110L20 124Z", BONE, 0.8))


def gauze(face):
    cloth = shape(symmetric("M0 104Q18 106 35 101Q34 132 0 152"), matte(face.accent), 0.8, 0.62)
    return cloth + pair(line("M0 104Q18 106 35 101", GOLD, 1.6))


def domino(face):
    outline = symmetric("M0 85Q18 76 42 72Q40 102 18 102Q6 102 0 96")
    holes = "M7 92Q10 99 19 98Q27 97 29 88Q16 82 7 92ZM-7 92Q-16 82 -29 88Q-27 97 -19 98Q-10 99 -7 92Z"
    return f'<g fill-rule="evenodd">{shape(outline + holes, metal(face.armour), 1.1, stroke=face.trim)}</g>'


def blindfold(face):
    band = shape("M-36 82Q0 78 36 82V99Q14 101 0 97Q-14 101 -36 99Z", matte("#302848"), 1.2)
    return band + line("M-11 89Q0 81 11 89Q0 97 -11 89Z", face.trim, 1.3) + disc(0, 89, 2.6, face.accent)


def lens(x):
    return (
        disc(x, 92, 11.5, "#d8f0ff", opacity=0.18)
        + disc(x, 92, 11.5, "none", INK, 2.8)
        + disc(x, 92, 11.5, "none", GOLD, 1.4)
    )


def pipe(face):
    bowl = shape("M26 122H38L36 137Q30 141 27 135Z", matte("#8a5434"), 1.2) + ellipse(32, 122, 6, 2, "#ff9040", INK)
    return (
        cord("M7 121Q18 124 28 135", "#54382c", 2.6, 0.9) + bowl + line("M34 117Q44 110 41 102T48 88", WHITE, 2.4, 0.35)
    )


# Worn on the face, under the hair.
WORN = {
    "mask": mask,
    "warMask": war_mask,
    "gauze": gauze,
    "domino": domino,
    "blindfold": blindfold,
    "pipe": pipe,
    "eyepatch": lambda face: line("M-35 100L30 68", INK, 2.6) + shape(
        "M-29 87L-7 83Q-5 101 -17 102Q-28 101 -29 87Z", matte("#3a3048"), 1.3
    ),
    "spectacles": lambda face: pair(lens(17.5)) + cord("M-6 90Q0 86 6 90", GOLD, 1.4, 0.6),
    "monocle": lambda face: lens(17.5) + line("M28 97Q38 120 30 142", GOLD, 0.9),
    "bandage": lambda face: shape("M-35 72L35 86V98L-35 82ZM-32 112L34 100L33 109L-28 119Z", matte("#dcd0b4"), 0.9),
    "noseRing": lambda face: cord("M-4 111A5 5 0 1 0 4 111", GOLD, 1.6, 0.6),
}

# Worn over the hair.
TRINKETS = {
    "hoops": lambda face: pair(disc(38, 112, 6, "none", INK, 3.4) + disc(38, 112, 6, "none", GOLD, 1.8)),
    "earrings": lambda face: pair(
        line("M37 104v8", face.trim, 1.2) + shape(diamond(37, 117, 3.2, 6), metal(face.accent), 0.9)
    ),
    "flower": lambda face: leaf(-34, 56, -70, 1.1, "#58a850") + blossom(-33, 55, 1.5, face.accent),
    "ribbon": lambda face: shape("M-28 40L-54 36L-44 58ZM-28 40L-28 16L-8 28Z", matte(face.accent), 1.2) + disc(
        -28, 40, 4, face.accent, INK
    ),
}
