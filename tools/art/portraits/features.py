"""The head and what belongs to it: jaw, ears, eyes, nose, mouth and the signs of each race."""

from typing import NamedTuple

from ..colour import INK, WHITE, darken, lighten, mix

from ..svg import (
    clipped, diamond, disc, ellipse, glow, line, linear, matte, mirrored, pair, patch, placed, shape, symmetric,
)  # fmt: skip
from .face import BONE
from .strokes import horn

JAWS = {
    name: symmetric(half)
    for name, half in {
        "oval": "M0 38C22 38 34 52 34 76C34 94 32 106 26 115C19 124 8 133 0 134",
        "heart": "M0 38C22 38 35 52 35 76C35 92 33 104 27 112Q15 126 4 132Q2 133 0 133",
        "round": "M0 38C22 38 35 52 35 76C36 96 36 108 29 119C22 129 10 133 0 133",
        "square": "M0 38C24 38 35 52 35 76L34 104Q33 118 28 124L13 136L0 137",
        "lean": "M0 38C23 38 34 52 34 76L33 100Q30 113 23 122L8 136L0 137",
        "heavy": "M0 38C23 38 34 52 35 76L38 106Q39 122 31 130Q18 140 0 140",
        "gaunt": "M0 38C24 38 35 52 35 76L34 99Q33 106 27 110L23 125L10 137L0 138",
    }.items()
}


class Eye(NamedTuple):
    """The heights of an eye's corners and of the pull on each lid, and the size of its iris."""

    inner: float
    outer: float
    top: float
    bottom: float
    iris: float


EYES = {
    "almond": Eye(94, 90, 83.5, 99, 5.4),
    "round": Eye(94, 92, 80, 101.5, 6.3),
    "sharp": Eye(95, 87, 85.5, 98, 4.8),
    "narrow": Eye(93, 90, 87, 96.5, 4.2),
    "sleepy": Eye(91, 93, 86.5, 100, 5.4),
    "wide": Eye(93, 90, 81.5, 100, 4),
    "closed": None,
    "wink": Eye(94, 91, 81.5, 100.5, 6),
}


class Mood(NamedTuple):
    """The heights of a brow's inner end, middle and outer end, and the mouth that goes with them."""

    brow: tuple
    lips: str
    opening: str = ""


MOODS = {
    "calm": Mood((81, 76, 79), "M-8 120Q0 121.5 8 120"),
    "stern": Mood((85, 78, 78), "M-9 121.5Q0 118.5 9 121.5"),
    "kind": Mood((78, 74, 80), "M-9 118.5Q0 124.5 9 118.5"),
    "sly": Mood((83, 74, 77), "M-8 121Q3 122.5 10.5 117"),
    "sad": Mood((76, 78, 83), "M-6 121.5Q0 119.5 6 121.5"),
    "merry": Mood((78, 73, 78), "", "M-10 117Q0 119.5 10 117Q8 127.5 0 127.5Q-8 127.5 -10 117Z"),
    "wicked": Mood((85, 76, 75), "", "M-12 117.5Q0 121 13 115.5Q9 126 0 126Q-8 125.5 -12 117.5Z"),
    "fierce": Mood((87, 79, 75), "", "M-11 124Q-10 116.5 0 117Q10 116.5 11 124Q10 128 0 126.5Q-10 128 -11 124Z"),
}

EAR_LENGTHS = {"elf": 1, "darkElf": 1.15, "orc": 0.5, "devil": 0.45}
UNCANNY = ("undead", "devil", "dragon", "darkElf")


def ears(face):
    if face.race == "dragon":
        fin = "M32 84L62 68Q55 80 64 86Q53 91 57 101Q45 99 32 106Z"
        return pair(
            shape(fin, matte(face.lining), 1.3)
            + line("M34 92L59 71M34 95L60 86M34 98L54 99", darken(face.accent, 0.7), 1)
        )
    length = EAR_LENGTHS.get(face.race)
    if not length:
        return pair(ellipse(36, 96, 6, 10, face.skin, INK, 1.3) + ellipse(37, 96, 2.8, 6, face.shadow))
    outer = f"M31 86Q44 84 {44 + length * 30} {82 - length * 18}Q{46 + length * 12} 102 31 107Z"
    inner = f"M35 92L{42 + length * 20} {86 - length * 12}Q{43 + length * 5} 99 34 102Z"
    return pair(shape(outer, face.skin) + patch(inner, face.shadow))


def head(face, shadows):
    """The head's outline and its cel shading; `shadows` are those that hair and hat cast on it."""
    outline = JAWS[face.jaw]
    cheek = (
        ellipse(21, 105, 9, 4.5, "#e2566a", opacity=0.2)
        if face.female
        else line("M30 104L23 111", face.shadow, 1.2, 0.8)
    )
    socket = ellipse(17, 90, 13, 8, face.shadow, opacity=0.95 if face.race == "undead" else 0.25)
    side = patch("M22 40Q33 76 28 98Q31 104 23 113L9 142H50V40Z", face.shadow, 0.55)
    shade = side + placed(pair(socket + cheek), face.turn * 1.5, 0) + shadows
    skin = linear(lighten(face.skin, 0.2), face.skin, mix(face.skin, face.shadow, 0.2), x=1, y=0.3)
    return patch(outline, skin) + clipped(outline, shade) + line(outline, INK, 1.5)


def shut_eye(face):
    curve = "M8 94Q17 86 28 93" if face.mood in ("merry", "sly", "wicked") else "M7 92Q17 98 28 91"
    return line(curve, INK, 2.2) + (line("M27 92l4 -2", INK, 1.6) if face.female else "")


def open_eye(face, eye, side):
    """The right eye, or (side -1) the left one before it is mirrored."""
    top = eye.top + (0.6 if face.female else 2.2)
    bottom = eye.bottom - (0.6 if face.female else 1.8)
    lid = f"M7 {eye.inner}C9 {top} 23 {top - 1} 28 {eye.outer}"
    opening = f"{lid}C25 {bottom} 12 {bottom} 7 {eye.inner}Z"
    weight, wing = (4.2, 32.5) if face.female else (2.8, 30)
    lash = f"{lid}L{wing} {eye.outer - weight * 0.7}C24 {top - 1 - weight} 8 {top - weight} 6.4 {eye.inner}Z"
    undead = face.race == "undead"
    x, y, size = 17 - side * face.turn * 0.5, 90.7, eye.iris * (1 if face.female else 0.92)
    paint = linear(darken(face.iris, 0.55), face.iris, lighten(face.iris, 0.6))
    iris = ellipse(x, y, size, size * 1.18, paint, darken(face.iris, 0.75), 0.8)
    slit = face.race in ("dragon", "devil")
    pupil = ellipse(
        x, y - 0.3, size * (0.18 if slit else 0.4), size * (0.8 if slit else 0.52), WHITE if undead else INK
    )
    glints = disc(x - side * size * 0.42, y - 1.8, size * 0.28, WHITE) + disc(
        x + side * size * 0.4, y + 2.8, 0.7, WHITE
    )
    ball = iris + pupil + line(lid, "#3a2050", 4.5, 0.3) + glints
    shines = undead or face.grade == 5 or (face.grade >= 3 and face.race in UNCANNY)
    return (
        (glow(17, 92, 17, face.iris, 0.55) if shines else "")
        + shape(opening, "#1c1428" if undead else "#faf4f4", 0.6, stroke=darken(face.shadow, 0.5))
        + clipped(opening, ball)
        + shape(lash, INK, 0.3)
        + line(f"M10 {top - 0.5}Q17 {top - 4.5} 26 {top - 2}", darken(face.shadow, 0.25), 0.7, 0.7)
        + (glow(17, 91, 10, face.iris, 0.5) if undead else "")
    )


def eyes(face):
    eye = EYES[face.eyes]
    right = open_eye(face, eye, 1) if eye and face.eyes != "wink" else shut_eye(face)
    return right + mirrored(open_eye(face, eye, -1) if eye else shut_eye(face))


def brows(face):
    inner, middle, outer = MOODS[face.mood].brow
    thick = 1.8 if face.female else 5.5 if face.race in ("dwarf", "orc") else 3.6
    brow = f"M6 {inner}Q19 {middle - 2 - thick / 2} 30 {outer}Q19 {middle - 1 + thick / 2} 6.5 {inner + thick * 0.7}Z"
    return pair(shape(brow, darken(face.hair, 0.35), 0.7, stroke=face.hair_line))


def nose(face):
    dark = darken(face.shadow, 0.4)
    if face.race == "undead" and face.jaw == "gaunt":
        return patch("M0 100L4.5 110L0 108L-4.5 110Z", INK, 0.85)
    if face.female:
        return patch("M1.5 98Q2 104 4.5 108L0 110.5L1.5 106Z", face.shadow, 0.9) + line(
            "M-2.5 109.3L0 110.4L2.5 109.3", dark, 1
        )
    if face.race in ("dwarf", "orc"):
        bulb = "M-4 100Q-10 106 -8 110Q-5 111 -4 110.5Q0 114 4 110.5Q5 111 8 110Q10 106 4 100"
        return (
            patch("M2 90L9 108L0 112L3 104Z", face.shadow, 0.8)
            + line(bulb, dark, 1.2)
            + ellipse(-1.5, 105, 2.4, 1.6, WHITE, opacity=0.3)
        )
    return patch("M2 90Q3 100 6.5 107L0 111L2 106Z", face.shadow, 0.9) + line("M-5 108.5L0 111.3L5 108.5", dark, 1.1)


def mouth(face):
    mood = MOODS[face.mood]
    dark = darken(face.shadow, 0.6)
    rouge = mix(face.shadow, "#4a2c78" if face.race in ("undead", "darkElf") else "#c82c50", 0.55)
    if mood.opening:
        depth = 4 if face.mood == "merry" else 6.5
        inside = ellipse(0, 128, 7, 4, "#d86070") + patch(
            f"M-14 112H14V{116.5 + depth}Q0 {118 + depth} -14 {116.5 + depth}Z", "#faf4ec"
        )
        fangs = (
            pair(shape("M4 119L6.2 126L8.4 118.5Z", WHITE, 0.5)) if face.race in ("devil", "dragon", "undead") else ""
        )
        rim = line(mood.opening, rouge if face.female else dark, 1.3)
        return patch(mood.opening, "#4a1428") + clipped(mood.opening, inside) + rim + fangs
    if face.female:
        lips = patch("M-7 120Q-3 116.8 0 118.2Q3 116.8 7 120Q0 128.5 -7 120Z", rouge, 0.85)
        return lips + line(mood.lips, dark, 1) + ellipse(-1, 123, 2.2, 0.7, WHITE, opacity=0.45)
    return line(mood.lips, dark, 1.5) + line("M-3.5 126H3.5", face.shadow, 2)


def race_marks(face):
    """Tusks, scales and cracked skin."""
    if face.race == "orc":
        return pair(
            placed(
                shape("M-3.5 0Q-2 -9 3 -15Q5 -6 3 1Z", matte("#f8f0d8"), 1.1), 11.5, 123, 0.68 if face.female else 1.05
            )
        )
    if face.race == "dragon":
        spots = [(30, 100), (25, 103), (29, 107), (20, 105), (24, 110)]
        return pair("".join(shape(diamond(x, y, 2.7, 3.4), face.lining, 0.5, 0.9) for x, y in spots))
    if face.race == "undead":
        return line("M22 99l3 7l-3 4l2 5M-27 104l5 3", INK, 0.8, 0.6)
    return ""


DARK_HORN = "#54405e"


def antler(face):
    tines = [((36, 36, 34, 26, 30, 20, 32, 10), 3.6), ((46, 26, 54, 28, 62, 28, 70, 22), 3.4)]
    return "".join(horn(*tine, BONE, 0) for tine in tines) + horn((22, 52, 36, 36, 54, 26, 56, 6), 6, BONE, 0)


# One horn of each pair, chosen in a portrait's details.
HORNS = {
    "hornsUp": lambda face: horn((22, 54, 48, 46, 60, 28, 44, 6), 10, DARK_HORN),
    "hornsRam": lambda face: horn((22, 48, 58, 10, 92, 78, 46, 84), 11, "#b09878", 7),
    "hornsWide": lambda face: horn((26, 56, 56, 62, 78, 50, 78, 20), 10, DARK_HORN),
    "hornsSmall": lambda face: horn((19, 52, 25, 44, 29, 36, 27, 22), 6.5, darken(face.accent, 0.35), 2),
    "hornsTall": lambda face: horn((18, 52, 44, 34, 14, 26, 36, 5), 8, "#a83040", 4),
    "hornsSwept": lambda face: horn((32, 62, 46, 58, 56, 50, 68, 46), 5.5, BONE, 2) + horn(
        (22, 50, 38, 32, 52, 30, 66, 10), 8, BONE
    ),
    "hornsCrystal": lambda face: horn((30, 58, 40, 50, 48, 44, 58, 36), 6, face.accent, 0) + horn(
        (20, 50, 28, 36, 34, 24, 42, 7), 8, face.accent, 0
    ),
    "antlers": antler,
}
