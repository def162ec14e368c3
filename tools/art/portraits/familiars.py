"""Small companions that perch on a shoulder, each drawn with its feet at the origin."""

from ..colour import GOLD, INK, WHITE, darken, lighten
from ..svg import cord, disc, ellipse, glow, line, linear, matte, pair, patch, placed, shape, symmetric
from .face import BONE
from .strokes import feather, horn, taper


def beady_eye(x, y, radius, colour):
    return (
        disc(x, y, radius, colour, INK, 0.8)
        + disc(x, y, radius * 0.5, INK)
        + disc(x - radius * 0.35, y - radius * 0.35, radius * 0.25, WHITE)
    )


def claws():
    return cord("M-4 -4V1M4 -4V1", GOLD, 2, 0.8)


def bird(face, colour, crest=""):
    tail = "".join(feather((6, -12, 12, -4, x - 3, 6, x, y), 4, darken(colour, 0.15)) for x, y in ((24, 12), (17, 20)))
    body = shape("M-13 -38C-12 -50 4 -50 5 -37C18 -28 17 -10 9 -3C-8 0 -17 -16 -11 -31Z", matte(colour))
    wing = shape("M-1 -30C14 -32 20 -12 17 0C4 -4 -5 -18 -1 -30Z", matte(darken(colour, 0.2)), 1.1)
    beak = shape("M-11 -43L-25 -37L-11 -34Z", matte(GOLD), 1.1)
    return (
        crest
        + tail
        + claws()
        + body
        + wing
        + line("M5 -22L13 -7M9 -25L15 -12", lighten(colour), 0.8, 0.7)
        + beak
        + beady_eye(-6, -40, 2.6, face.accent)
    )


def firebird(face):
    crest = "".join(feather((-4, -44, -2, -52, x - 6, y, x, y), 3, "#ffe070") for x, y in ((6, -62), (14, -54)))
    return glow(0, -24, 40, "#ffb040") + bird(face, "#ffb040", crest)


def owl(face):
    colour = "#e4dcd0"
    body = shape(symmetric("M0 -43L7 -43L16 -51L16 -36C22 -20 16 -2 0 -1"), matte(colour))
    wing = shape("M14 -28Q22 -14 11 -2Q7 -16 14 -28Z", matte("#a08c78"), 1)
    eye = disc(7, -33, 7, WHITE, opacity=0.8) + beady_eye(7, -33, 4.6, GOLD)
    return (
        body
        + claws()
        + pair(wing + eye + line("M1 -18l2 2l2 -2M1 -11l2 2l2 -2", "#8c7868", 0.9))
        + shape("M-2.5 -30H2.5L0 -23Z", GOLD, 0.8)
    )


def whelp(face):
    colour = face.accent
    wing = shape("M4 -24L14 -54L26 -38Q20 -36 25 -24Q17 -24 16 -14Z", linear(lighten(colour), darken(colour)), 1.2)
    tail = shape(taper((6, -6, 26, -4, 26, 16, 8, 24), 5), matte(colour), 1.2)
    body = shape("M-8 -30C8 -32 16 -14 12 -2L-10 0C-15 -10 -10 -20 -8 -30Z", matte(colour)) + patch(
        "M-8 -26Q0 -14 -3 -2H-9Q-13 -12 -8 -26Z", BONE
    )
    head = shape("M4 -42C0 -52 -12 -50 -15 -42L-25 -38Q-27 -30 -16 -29C-4 -26 7 -30 4 -42Z", matte(colour))
    horns = horn((-4, -46, -2, -52, 0, -55, 5, -60), 2.8, BONE, 0) + horn(
        (1, -42, 5, -45, 8, -46, 13, -48), 2.4, BONE, 0
    )
    return (
        wing
        + tail
        + body
        + horns
        + head
        + beady_eye(-9, -40, 3.2, "#ffe070")
        + line("M-23 -33Q-17 -31 -13 -33", INK, 0.8)
    )


def cat(face, colour="#3c3654"):
    tail = cord("M10 -5C28 -4 26 14 16 22", colour, 5)
    body = shape(symmetric("M0 -28C12 -26 16 -8 12 0L0 0"), matte(colour)) + line("M0 -12V0", INK, 1)
    head = shape(symmetric("M0 -43L5 -43L14 -53L15 -36Q16 -23 0 -22"), matte(colour))
    side = (
        patch("M8 -43L12.5 -48L13 -40Z", "#e890a8")
        + beady_eye(6.5, -34, 3.4, face.accent)
        + line("M9 -28l10 -1M9 -26l9 2", WHITE, 0.5, 0.8)
    )
    return (
        tail + body + head + pair(side) + patch("M-1.6 -30H1.6L0 -27.5Z", "#e890a8") + disc(0, -19, 2.6, GOLD, INK, 0.7)
    )


def fox(face):
    brushes = "".join(feather((6, -4, 22, -8, x, y + 20, x, y), 7, "#fff0e0") for x, y in ((26, -26), (19, -46)))
    return brushes + cat(face, "#f0e8e0")


def serpent(face):
    coil = "M16 16C-18 14 -14 -6 4 -4C24 -2 22 -22 6 -24C-6 -26 6 -42 -4 -42"
    head = ellipse(-9, -42, 9, 6, matte(face.accent), INK, 1.3) + beady_eye(-10, -44, 2.2, GOLD)
    return (
        line("M-17 -41l-6 1l-3 -2m3 2l-2 3", "#e04050", 1)
        + cord(coil, face.lining, 8)
        + line(coil, lighten(face.accent), 2, 0.6)
        + head
    )


def butterflies(face):
    wing = shape("M0 0C4 -16 18 -14 13 -2Q10 1 6 1C14 6 6 15 0 3Z", linear(WHITE, face.accent), 0.9)
    butterfly = glow(0, 0, 22, face.accent) + pair(wing) + line("M0 -4V6", INK, 1.8)
    return (
        placed(butterfly, 2, -14, 1.2, 18) + placed(butterfly, 14, -46, 0.7, -20) + placed(butterfly, -128, 2, 0.9, -24)
    )


FAMILIARS = {
    "raven": lambda face: bird(face, "#443c64"),
    "dove": lambda face: bird(face, "#f0ecf4"),
    **{familiar.__name__: familiar for familiar in (firebird, owl, whelp, cat, fox, serpent, butterflies)},
}
