"""Hair: a fringe in front of the face, a style behind it, and beards."""

from typing import Callable, NamedTuple

from ..colour import INK, darken, lighten, mix
from ..svg import disc, ellipse, line, linear, metal, mirrored, pair, patch, placed, polar, shape, symmetric
from .features import MOODS
from .strokes import along, horn_profile, spine, taper, tufted

# The outline over the skull, from the left temple to just before the right one's end point.
ROUND = "C-50 42 -28 26 0 26C28 26 50 42 "
CLOSE = "C-44 46 -26 31 0 31C26 31 44 46 "
SPIKY = (
    "L-43 80L-56 78Q-47 70 -46 62L-62 52Q-48 50 -42 44L-50 24Q-36 32 -27 31L-24 10Q-14 22 -6 25L10 6Q12 18 18 26"
    "L42 14Q37 26 38 36L62 38Q50 46 47 56L60 72Q50 70 44 74L"
)
BLAZING = (
    "Q-60 74 -58 42Q-52 52 -46 52Q-52 30 -40 14Q-38 30 -28 32Q-30 14 -14 6Q-16 20 -6 24Q-2 10 12 5Q8 18 18 28"
    "Q22 16 38 12Q32 26 42 46Q50 40 58 30Q62 72 "
)


class Fringe(NamedTuple):
    """Hair over the forehead. Its edge runs from right to left through tips and notches."""

    parting: float
    edge: tuple
    dome: str = ROUND

    @property
    def points(self):
        return list(zip(self.edge[::2], self.edge[1::2]))

    @property
    def outline(self):
        points = self.points
        path = "M{} {}{}{} {}".format(*points[-1], self.dome, *points[0])
        for (x0, y0), (x1, y1) in zip(points, points[1:]):
            # Every lock bows away from the parting.
            x, y = (x0 + x1) / 2, (y0 + y1) / 2
            lean = max(-1, min(1, (x - self.parting) / 14))
            path += f"Q{x + lean * abs(y1 - y0) * 0.2:.1f} {y - abs(x1 - x0) * 0.14:.1f} {x1} {y1}"
        return path + "Z"


FRINGES = {
    "parted": Fringe(0, (39, 104, 31, 72, 27, 84, 16, 60, 13, 70, 0, 48, -13, 70, -16, 60, -27, 84, -31, 72, -39, 104)),
    "swept": Fringe(20, (39, 100, 31, 68, 21, 52, 8, 74, 7, 63, -12, 82, -10, 70, -28, 88, -28, 76, -39, 104)),
    "blunt": Fringe(
        0, (39, 104, 32, 76, 21, 78, 19, 66, 17, 78, 2, 79, 0, 68, -2, 79, -16, 78, -18, 66, -20, 78, -32, 76, -39, 104)
    ),
    "messy": Fringe(
        -6,
        (40, 98, 32, 72, 28, 84, 19, 64, 12, 80, 5, 62, -1, 86, -10, 62, -19, 80, -23, 65, -31, 86, -33, 74, -40, 98),
    ),
    "peek": Fringe(-20, (38, 118, 33, 100, 26, 114, 20, 94, 12, 104, -2, 72, -19, 52, -28, 76, -31, 70, -39, 102)),
    "wispy": Fringe(4, (39, 108, 30, 68, 22, 80, 17, 60, 8, 76, 4, 58, -4, 78, -11, 60, -21, 80, -29, 68, -39, 108)),
    "side": Fringe(-18, (39, 102, 33, 78, 24, 80, 20, 70, 8, 72, -17, 52, -27, 72, -32, 72, -39, 102)),
    "slick": Fringe(0, (36, 94, 31, 72, 25, 55, 12, 55, 0, 63, -12, 55, -25, 55, -31, 72, -36, 94), CLOSE),
    "crop": Fringe(
        -10,
        (36, 94, 31, 68, 24, 60, 19, 66, 13, 58, 6, 65, 0, 57, -8, 64, -13, 57, -22, 64, -26, 60, -31, 68, -36, 94),
        CLOSE,
    ),
    "quiff": Fringe(
        -22,
        (36, 94, 31, 70, 26, 58, 16, 58, 9, 74, 6, 58, -22, 56, -31, 70, -36, 94),
        "C-46 50 -30 34 -18 32C-10 14 22 14 44 20Q34 26 34 32L48 34Q40 42 ",
    ),
    "curls": None,
    "mohawk": None,
    "bald": None,
}


def lock(face, curve, width, shade=0):
    """One tapering tress with a line of light."""
    root, tips = darken(face.hair, shade), darken(face.hair_tips, shade)
    colours = (
        [lighten(root, 0.15), root, darken(tips, 0.22)]
        if curve[1] < curve[7]
        else [lighten(tips, 0.2), root, darken(root, 0.2)]
    )
    body = shape(taper(curve, width), linear(*colours), 1.1, stroke=face.hair_line)
    return body + patch(taper(curve, width * 0.2), lighten(root, 0.5), 0.4)


def locks(face, curves, width, shade=0.1):
    return "".join(lock(face, curve, width, shade) for curve in curves)


def curl(face, x, y, radius, shade=0):
    colour = darken(face.hair, shade)
    ball = disc(x, y, radius, linear(lighten(colour, 0.25), colour, darken(colour, 0.35), x=0.4), face.hair_line, 1)
    return ball + placed(line("M-.55 0A.5 .5 0 0 1 .3 -.4", lighten(colour, 0.5), 0.13, 0.6), x, y, radius)


def tie(face, x, y, angle=0):
    paint = metal(face.trim if face.grade >= 4 else face.accent)
    return placed(shape("M-6.5 -3H6.5V3H-6.5Z", paint, 1), x, y, angle=angle)


def plait(face, curve, width, links=8):
    x, y = curve[6:]
    parts = [lock(face, (x, y - 2, x + 2, y + 6, x - 3, y + 12, x + 1, y + 22), width * 0.8)]
    for i in range(links, -1, -1):
        cx, cy, _, _ = along(curve, i / (links + 0.5))
        colour = mix(face.hair, face.hair_tips, i / links)
        link = ellipse(
            0, 0, width * 0.66, width * 1.15, linear(lighten(colour, 0.3), darken(colour, 0.3)), face.hair_line, 1
        )
        side = 1 if i % 2 else -1
        parts.append(placed(link, round(cx + side * width * 0.3, 1), round(cy, 1), angle=side * 34))
    return "".join(parts) + tie(face, x, y + 3)


def mohawk(face):
    stubble = patch(FRINGES["slick"].outline.replace(CLOSE, "C-36 50 -22 38 0 38C22 38 36 50 "), face.hair, 0.28)
    crest = [
        (-4, 58, -12, 44, -14, 32, -22, 20),
        (4, 58, 12, 44, 14, 30, 22, 18),
        (-2, 60, -6, 40, -6, 24, -9, 8),
        (0, 64, 2, 44, 2, 26, 8, 6),
    ]
    return stubble + locks(face, crest, 8, 0)


def curls(face):
    outer = [polar(39, angle) for angle in range(-105, 106, 21)]
    inner = [(-28, 64), (28, 64), (-16, 42), (16, 42), (0, 40), (-17, 58), (16, 57), (0, 57)]
    return "".join(curl(face, round(x, 1), round(72 + y, 1), 10, 0.15) for x, y in outer) + "".join(
        curl(face, x, y, 11) for x, y in inner
    )


def fringe(face, dome):
    if face.fringe in ("curls", "mohawk"):
        return curls(face) if face.fringe == "curls" else mohawk(face)
    cut = FRINGES[face.fringe]
    if not cut:
        return ellipse(-12, 50, 10, 4.5, lighten(face.skin, 0.6), opacity=0.6)
    cut = cut._replace(dome=dome or cut.dome)
    strands = "".join(
        f"M{x} {y}Q{x + (x - cut.parting) * 0.06:.1f} {(y + 34) / 2} {cut.parting + (x - cut.parting) * 0.4:.1f} 35"
        for x, y in cut.points[1:-1:2]
    )
    # The shine is a broken arc that follows the skull.
    streaks = (
        (-34, 58, 5),
        (-28, 51, 7),
        (-21, 47, 5),
        (-14, 44, 7),
        (-7, 43, 4),
        (8, 43, 5),
        (15, 45, 6),
        (23, 48, 4),
    )
    shine = "".join(
        f"M{x * 0.9:.1f} {y - size}l{2.8 + x * 0.1:.1f} {size}"
        f"l{-2.8 + x * 0.07:.1f} {size}l{-2.8 - x * 0.07:.1f} {-size}Z"
        for x, y, size in streaks
    )
    colours = (face.hair_tips, face.hair) if dome else (face.hair, mix(face.hair, face.hair_tips, 0.5))
    inside = patch(shine, lighten(face.hair, 0.62), 0.7) + line(strands, darken(face.hair, 0.55), 0.9, 0.75)
    return face.cel(cut.outline, *colours, inside, depth=5)


def fringe_shadow(face):
    cut = FRINGES[face.fringe]
    return placed(patch(cut.outline, face.shadow, 0.75), 1, 5) if cut else ""


def mass(face, half, strands=""):
    """The bulk of loose hair, darkest behind the neck."""
    inside = pair(line(strands, darken(face.hair, 0.65), 1, 0.8)) if strands else ""
    inside += ellipse(0, 136, 33, 56, darken(face.hair, 0.68))
    return face.cel(symmetric(half), darken(face.hair, 0.14), face.hair_tips, inside)


def side_locks(face, end):
    return pair(lock(face, (35, 66, 44, 92, 32, end - 34, 38, end), 6))


def nape(face):
    return mass(face, "M0 32C30 32 42 52 40 84Q38 104 27 122L22 118L0 120")


def long_hair(face):
    half = "M0 27C36 27 48 52 49 90C50 120 58 146 62 182L52 172L48 190L0 190"
    return mass(face, half, "M43 84Q45 130 52 172M37 110Q38 150 42 186")


def wavy(face):
    half = "M0 27C36 25 50 50 50 76C50 92 64 100 59 118C56 132 74 140 69 158C67 168 72 174 77 176Q60 188 0 188"
    return mass(face, half, "M44 80C44 98 56 104 51 120C48 136 64 144 60 164M38 112C38 134 52 146 48 170")


def bob(face):
    return mass(face, "M0 26C36 26 50 52 51 88Q54 118 40 136L37 128L30 138L0 132", "M44 80Q47 110 37 128")


def windswept(face):
    streams = [
        (20, 44, 56, 40, 56, 104, 90, 106),
        (24, 50, 58, 66, 52, 130, 91, 138),
        (24, 70, 52, 96, 50, 150, 88, 164),
    ]
    return locks(face, streams, 11, 0.1) + mass(
        face, "M0 27C36 27 47 52 47 90Q46 130 52 168L0 176", "M41 90Q40 130 45 166"
    )


def mane(face):
    half = (
        "M0 24C24 18 44 26 54 44L48 44Q62 58 66 78L58 72Q68 92 66 112L60 104Q66 126 60 146L54 134Q52 152 42 164L0 156"
    )
    return mass(face, half, "M40 44Q54 58 58 72M44 68Q56 86 60 104M44 96Q52 114 54 134")


def ponytail(face):
    tail = [(22, 34, 66, -4, 70, 80, 82, 122), (22, 34, 62, 6, 48, 100, 54, 146), (22, 34, 62, -4, 62, 100, 70, 156)]
    return nape(face) + locks(face, tail, 11) + tie(face, 28, 29, 52)


def twin_tails(face):
    tail = [(34, 44, 74, 14, 68, 100, 82, 138), (34, 44, 70, 22, 52, 116, 64, 166)]
    return nape(face) + pair(locks(face, tail, 11) + tie(face, 40, 39, 62))


def topknot(face):
    tuft = [(0, 28, -6, 12, -14, 8, -24, 16), (0, 28, 6, 10, 18, 6, 30, 20), (0, 28, -2, 18, 0, 12, 5, 5)]
    return placed(locks(face, tuft, 6) + tie(face, 0, 26), 0, 10 if face.fringe == "bald" else 3)


def bun(face):
    pins = line("M-30 12L20 32M32 14L-18 32", INK, 3.6) + line("M-30 12L20 32M32 14L-18 32", face.trim, 1.8)
    return nape(face) + pins + disc(-30, 12, 3, face.accent, INK) + curl(face, 0, 24, 17, 0.1)


def dreadlocks(face):
    cords = [(24, 40, 62, 46, 62, 90, 68, 132), (24, 44, 54, 56, 52, 110, 57, 154), (24, 50, 46, 70, 42, 120, 45, 164)]
    parts = ""
    for curve in cords:
        x, y, _, _ = along(curve, 0.86)
        parts += line(spine(curve), INK, 11) + line(spine(curve), darken(face.hair, 0.1), 8.5)
        parts += line(spine(curve), lighten(face.hair, 0.3), 2, 0.5) + placed(
            tie(face, 0, 0), round(x, 1), round(y, 1), 0.85
        )
    return nape(face) + pair(parts)


def cloud(face):
    ring = [polar(47, angle) for angle in range(-144, 145, 24)]
    return disc(0, 76, 48, darken(face.hair, 0.5)) + "".join(
        curl(face, round(x, 1), round(76 + y, 1), 15, 0.22) for x, y in ring
    )


def ringlets(face):
    return pair("".join(curl(face, 45 + i % 2 * 2, 158 - i * 12, 6 + i * 0.9) for i in range(5)))


def nothing(face):
    return ""


class Style(NamedTuple):
    """What hangs behind the head, what falls in front of the shoulders, and any outline of its own over the skull."""

    behind: Callable
    front: Callable = nothing
    dome: str = ""


STYLES = {
    "": Style(nothing),
    "short": Style(nape),
    "long": Style(long_hair, lambda face: side_locks(face, 168 if face.female else 136)),
    "wavy": Style(wavy, lambda face: pair(lock(face, (36, 70, 52, 110, 22, 130, 44, 172), 7))),
    "bob": Style(bob, lambda face: pair(lock(face, (36, 66, 44, 92, 42, 114, 27, 130), 6))),
    "windswept": Style(windswept, lambda face: mirrored(lock(face, (35, 66, 44, 100, 36, 130, 22, 156), 6))),
    "mane": Style(mane),
    "spikes": Style(nape, dome=SPIKY),
    "blaze": Style(nape, dome=BLAZING),
    "ponytail": Style(ponytail, lambda face: side_locks(face, 130) if face.female else ""),
    "twinTails": Style(twin_tails),
    "braid": Style(nape, lambda face: plait(face, (-34, 104, -42, 124, -40, 146, -34, 168), 8)),
    "braids": Style(nape, lambda face: pair(plait(face, (37, 104, 44, 122, 44, 142, 42, 162), 7))),
    "bun": Style(bun, lambda face: side_locks(face, 124) if face.female else ""),
    "buns": Style(lambda face: nape(face) + pair(curl(face, 37, 34, 17, 0.1) + tie(face, 33, 40, 45))),
    "topknot": Style(topknot),
    "dreads": Style(dreadlocks),
    "cloud": Style(cloud),
    "ringlets": Style(bob, ringlets),
}


def moustache(face, curve=(0, 114, 10, 112, 16, 118, 23, 128), width=4.2):
    return pair(lock(face, curve, width))


def lip(face):
    """Where a beard begins below the mouth."""
    return 128.5 if MOODS[face.mood].opening else 123.5


def full_beard(face, end):
    outline = symmetric(
        f"M0 {lip(face)}Q9 {lip(face)} 12 117Q28 112 35 94Q42 122 29 {end - 24}L22 {end - 27}L18 {end - 10}L10"
        f" {end - 16}L0 {end}"
    )
    strands = pair(
        line(f"M8 134L6 {end - 16}M19 126L16 {end - 22}M29 116L26 {end - 32}", darken(face.hair, 0.55), 1, 0.8)
    )
    return face.cel(outline, face.hair, face.hair_tips, strands, depth=5) + moustache(face)


def trimmed_beard(face):
    outline = symmetric(f"M0 {lip(face)}Q10 {lip(face)} 13 119Q28 116 35 96Q38 120 27 132Q14 145 0 146")
    return face.cel(outline, face.hair, depth=4) + moustache(face, (0, 114.5, 7, 113, 12, 116, 15, 124), 2.8)


def forked_beard(face):
    fork = shape(taper((13, 140, 16, 156, 18, 170, 14, 190), 11, horn_profile), linear(face.hair, face.hair_tips), 1.3)
    return pair(fork + tie(face, 16, 166)) + full_beard(face, 156)


BEARDS = {
    "": nothing,
    "stubble": lambda face: patch(
        symmetric("M0 113Q12 113 16 117Q28 114 33 102Q32 124 11 136L0 137"), darken(face.hair), 0.26
    ),
    "moustache": lambda face: moustache(face, (0, 115, 12, 110, 18, 126, 29, 111)),
    "goatee": lambda face: lock(face, (0, 128, 0, 136, 0, 144, 2, 154), 7) + moustache(
        face, (1, 115, 8, 113, 12, 116, 17, 119), 2.2
    ),
    "whiskers": lambda face: lock(face, (0, 129, 0, 140, -2, 156, 1, 174), 5) + moustache(
        face, (1, 114, 20, 112, 14, 136, 20, 160), 2.8
    ),
    "chops": lambda face: pair(
        face.cel(tufted([(33, 92), (39, 108), (30, 128), (19, 120), (28, 108)], 2.5), face.hair, depth=3)
    ),
    "trimmed": trimmed_beard,
    "full": lambda face: full_beard(face, 160),
    "long": lambda face: full_beard(face, 190),
    "forked": forked_beard,
    "plaited": lambda face: pair(plait(face, (20, 134, 22, 146, 22, 156, 21, 168), 6, 5)) + full_beard(face, 164),
}
