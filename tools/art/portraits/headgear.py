"""Hats, helmets, hoods and crowns."""

from typing import Callable, NamedTuple

from ..colour import GOLD, INK, LEATHER, WHITE, darken, lighten
from ..ornaments import sparkle

from ..svg import (
    cord, disc, ellipse, glow, line, linear, matte, metal, mirrored, pair, patch, placed, polar, shape, symmetric,
)  # fmt: skip
from .face import BONE
from .hair import nothing
from .strokes import along, blossom, feather, gem, horn, leaf, rivets, skull, taper, tufted

DOME = symmetric("M0 25C28 25 43 46 43 76L0 74")
LAUREL = "#58a850"


def gleam():
    return line("M-31 56Q-27 39 -14 34", WHITE, 2.4, 0.55)


def brow_band(face):
    return shape(symmetric("M0 70L43 66L43 76L6 79L0 84"), metal(face.trim), 1.1)


def helm(face):
    """An open helmet with cheek guards and a nasal."""
    shell = symmetric("M0 25C28 25 43 46 42 80L41 110L28 128L29 100L33 81L5 81L3.5 101L0 105")
    ridge = shape(symmetric("M0 19L5 29L4 70L0 76"), metal(face.trim), 1.1)
    return shape(shell, face.steel) + brow_band(face) + ridge + gleam() + pair(rivets([(36, 92), (35, 106)], face.trim))


def winged_helm(face):
    quills = [(38, 72, 54, 72, 66, 66, 76, 54), (38, 68, 56, 60, 70, 48, 76, 30), (37, 64, 50, 50, 62, 32, 64, 10)]
    wing = "".join(feather(curve, 7.5, "#ece8f4") for curve in quills)
    cap = shape(DOME, face.steel) + gleam() + brow_band(face)
    return pair(wing) + cap + pair(disc(40, 71, 6.5, metal(face.trim), INK, 1.1)) + gem(face, 0, 66, 4.5)


def horned_helm(face):
    horns = pair(
        horn((34, 58, 62, 62, 78, 44, 66, 12), 10, BONE, 4) + cord("M41 48Q46 58 42 68", metal(face.trim), 4, 1)
    )
    strap = shape("M-5 25H5V72H-5Z", metal(face.trim), 1)
    return (
        horns
        + shape(DOME, face.steel)
        + gleam()
        + strap
        + brow_band(face)
        + pair(rivets([(14, 74), (26, 73), (37, 72)], face.armour))
    )


def plumed_helm(face):
    plumes = [(0, 32, 20, 8, 62, 22, 62, 84), (0, 30, 10, 6, 56, 10, 74, 54), (0, 30, 0, 12, 26, 8, 54, 18)]
    return "".join(feather(curve, 9, face.lining) for curve in plumes) + helm(face)


def great_helm(face):
    """A closed helmet: only a light shows in the slit."""
    shell = symmetric("M0 24C26 24 41 40 41 70L42 112Q30 134 0 146")
    slit = patch(symmetric("M0 90L34 82L33 93L5 99L4 126L0 130"), INK)
    eye = glow(17, 91, 15, face.accent) + patch("M9 93L27 88L24 92.5L11 95Z", lighten(face.accent, 0.7))
    vents = line("M15 110v11M22 107v10M29 104v9", INK, 2)
    crest = shape(symmetric("M0 12L6 28L4 80L0 87"), metal(face.trim), 1.1)
    fins = horn((34, 58, 58, 52, 50, 26, 62, 8), 9, face.trim, 0) if face.grade >= 4 else ""
    brow = cord("M0 86L40 76", metal(face.trim), 3.4, 0.8)
    return pair(fins) + shape(shell, face.steel) + slit + pair(eye + vents + brow) + crest + gleam()


def kettle_hat(face):
    brim = shape(symmetric("M0 58L40 58L62 76Q30 72 0 73"), face.steel)
    return (
        shape(symmetric("M0 22C26 22 40 40 41 62L0 62"), face.steel)
        + gleam()
        + brim
        + pair(rivets([(7, 57), (21, 57), (34, 57)], face.trim))
    )


def war_helm(face):
    """Flared neck plates and a crescent crest."""
    flare = "".join(
        shape(f"M38 {y}L{54 + i * 6} {y + 6}L{60 + i * 6} {y + 22}L37 {y + 14}Z", matte(face.lining), 1.2)
        for i, y in ((2, 92), (1, 78), (0, 64))
    )
    crest = horn((0, 60, 26, 56, 40, 34, 34, 8), 6, GOLD, 0)
    return (
        pair(flare)
        + shape(DOME, face.steel)
        + gleam()
        + brow_band(face)
        + pair(crest)
        + disc(0, 58, 7, metal(face.accent), INK, 1.3)
    )


def hood_back(face):
    return shape(symmetric("M0 16C30 20 54 50 56 96C58 124 60 140 50 160L0 170"), darken(face.dye, 0.78))


def hood(face):
    front = symmetric("M0 12C30 20 54 48 56 96Q57 130 22 154Q44 120 40 90Q34 58 0 55")
    hem = line("M24 152Q45 120 41 90Q35 57 0 54", face.trim if face.grade >= 2 else face.lining, 4)
    folds = pair(hem + line("M12 26Q42 46 49 86", darken(face.dye), 1.2, 0.7))
    return face.cel(front, face.dye, inside=folds) + (gem(face, 0, 44, 4) if face.grade >= 4 else "")


def veil_back(face):
    return face.cel(symmetric("M0 22C34 22 50 46 52 86C54 120 66 146 72 176L0 176"), darken(face.dye, 0.18))


def veil(face):
    front = face.cel(symmetric("M0 21C34 21 50 46 52 86Q53 112 48 136Q42 110 40 80Q30 56 0 56"), face.dye)
    return front + cord("M-41 76Q-30 52 0 52Q30 52 41 76", matte("#f0ecf4"), 7, 1) + gem(face, 0, 51, 3.6)


def wizard_hat(face):
    brim = face.cel("M-78 72Q-44 46 0 46Q46 44 80 64Q44 78 0 69Q-38 66 -78 72Z", face.dye)
    cone = face.cel("M-36 54Q-24 24 -2 7Q26 0 56 22Q34 15 25 22L36 52Q0 63 -36 54Z", face.dye)
    band = shape("M-32 44Q0 53 33 42L36 52Q0 63 -36 54Z", matte(face.lining), 1)
    stars = sparkle(-6, 30, 6, GOLD) + sparkle(12, 20, 4, GOLD) + sparkle(56, 29, 8, GOLD) if face.grade >= 4 else ""
    return brim + cone + band + shape("M-7 47H5V59H-7Z", "none", 2.4, stroke=face.trim) + stars


def tricorn(face):
    plume = feather((20, 44, 40, 20, 58, 14, 78, 22), 9, face.accent) if face.grade >= 3 else ""
    brim = symmetric("M0 26Q20 24 34 40Q52 48 70 46Q62 74 36 68Q14 64 0 74")
    edge = pair(line("M0 28Q20 26 33 42Q52 50 68 48", face.trim, 3.4))
    return plume + face.cel(brim, face.dye, inside=edge) + skull(0, 48, 0.9, BONE)


def feathered_cap(face):
    cap = face.cel("M-46 70Q-40 34 -6 20Q26 22 44 58Z", face.dye)
    brim = face.cel("M-56 74Q-10 50 46 46L47 68Q0 60 -56 74Z", darken(face.dye, 0.2))
    return cap + feather((26, 56, 36, 34, 50, 18, 72, 10), 7, face.accent) + brim


def cavalier_hat(face):
    crown = face.cel("M-34 56Q-34 22 -4 20Q28 18 34 50Z", face.dye) + cord("M-33 50Q0 52 32 42", face.lining, 6, 1)
    brim = face.cel("M-76 78Q-56 54 0 54Q44 50 62 24Q78 50 44 66Q0 66 -76 78Z", face.dye)
    plumes = feather((22, 48, 0, 6, -40, 6, -66, 42), 9, "#f0ecf4") + feather(
        (22, 48, 8, 24, -20, 20, -44, 40), 6, face.accent
    )
    return crown + plumes + brim + gem(face, 22, 48, 3.6)


def beret(face):
    puff = face.cel("M-42 62C-70 48 -44 20 0 20C36 18 56 38 42 58Z", face.dye)
    return (
        puff
        + cord("M-41 64Q0 52 41 60", matte(face.lining), 7, 1.2)
        + feather((28, 56, 40, 44, 52, 34, 56, 14), 5, "#f0ecf4")
        + rivets([(28, 57)], face.trim, 4)
    )


def straw_hat(face):
    straw = "#d0b068"
    weave = line("".join(f"M0 18L{x} 76" for x in range(-72, 73, 16)), darken(straw), 0.8, 0.7)
    return face.cel(
        symmetric("M0 18L84 68Q44 76 0 72"), straw, inside=weave + line("M-40 42Q0 52 40 42", face.lining, 4)
    )


def mitre(face):
    peak = symmetric("M0 5Q34 22 42 42L38 66Q20 61 0 61")
    bands = line("M0 6V62M-40 63Q0 54 40 63", face.trim, 8) + pair(line("M2 9Q32 25 39 43", face.trim, 2))
    return face.cel(peak, face.dye, inside=bands) + gem(face, 0, 38, 5.5)


def turban(face):
    folds = line(
        "M-46 58Q-10 56 30 26M-44 42Q-16 42 10 20M46 58Q24 56 2 48M46 44Q32 42 18 36", darken(face.dye, 0.55), 1.3
    )
    cloth = face.cel(symmetric("M0 18C30 16 54 36 48 60Q46 76 38 80Q22 68 0 62"), face.dye, inside=folds)
    plume = feather((0, 50, -4, 34, -2, 18, 10, 5), 6, face.accent) if face.grade >= 3 else ""
    return cloth + plume + gem(face, 0, 52, 5)


def fur_hat(face):
    cap = face.cel(symmetric("M0 14C22 16 36 32 38 52L0 52"), face.dye)
    roll = tufted(
        [(-44, 52), (-22, 46), (0, 44), (22, 46), (44, 52), (44, 72), (22, 67), (0, 65), (-22, 67), (-44, 72)], 3
    )
    return cap + face.cel(roll, "#ddd4c8")


def knot(face, x, y, colour):
    tails = [
        (x, y, x + 14, y - 4, x + 20, y + 12, x + 36, y + 8),
        (x, y, x + 12, y + 8, x + 10, y + 24, x + 24, y + 34),
    ]
    return "".join(shape(taper(curve, 5), matte(colour), 1.2) for curve in tails) + disc(
        x + 1, y, 5, matte(colour), INK, 1.2
    )


def bandana(face):
    dots = "".join(
        disc(x, y, 2.2, "#f0e8d8", opacity=0.8)
        for x, y in ((-26, 52), (-10, 38), (-6, 56), (12, 44), (26, 56), (-34, 66))
    )
    return knot(face, 40, 68, face.lining) + face.cel(
        "M-42 78C-48 14 48 14 42 72Q0 56 -42 78Z", face.lining, inside=dots
    )


def headband(face):
    band = shape("M-41 64Q0 54 41 64V73Q0 63 -41 73Z", matte(face.lining), 1.2)
    return knot(face, 40, 68, face.lining) + band + (gem(face, 0, 63, 3.4) if face.grade >= 3 else "")


def goggles(face):
    lens = disc(15, 52, 12, metal("#c09050"), INK, 1.4) + disc(
        15, 52, 8, linear(lighten(face.accent, 0.7), darken(face.accent), x=0.6), INK
    )
    return cord("M-41 62Q0 46 41 62", LEATHER, 7) + pair(lens + line("M10 51Q11 47 15 46.5", WHITE, 1.5, 0.8))


def circlet(face):
    sprig = line("M8 66Q16 54 24 58M22 62Q32 50 40 52", face.trim, 1.8) if face.grade >= 4 else ""
    return pair(sprig) + shape(symmetric("M0 66L40 57L41 62L0 72"), metal(face.trim), 0.9) + gem(face, 0, 68, 4.4)


def tiara(face):
    points = symmetric("M0 14L7 34L15 25L19 38L29 33L35 52Q18 44 0 44")
    return (
        shape(points, metal(face.trim), 1.2)
        + pair(rivets([(15, 24), (29, 32)], "#f8f4ff", 2.3))
        + gem(face, 0, 35, 4.2)
    )


def crown(face):
    velvet = shape(symmetric("M0 20Q28 20 34 48L0 48"), matte(face.lining))
    points = symmetric("M0 9L10 36L22 18L28 39L45 24L39 60Q20 53 0 54")
    rim = line("M-39 53Q0 42 39 53", darken(GOLD, 0.5), 1.2)
    return (
        velvet
        + shape(points, metal(GOLD))
        + rim
        + pair(rivets([(22, 17), (45, 23)], GOLD, 3) + gem(face, 25, 46, 2.4))
        + gem(face, 0, 38, 4.6)
    )


def spires(face, colour):
    heights = [(36, 62, 56, 34), (26, 56, 40, 16), (13, 53, 19, 14)]
    side = "".join(horn((x, y, x, y - 8, tx, ty + 12, tx, ty), 6.5, colour, 0) for x, y, tx, ty in heights)
    middle = horn((0, 52, 0, 40, 0, 20, 0, 4), 8, colour, 0)
    return pair(side) + middle + cord("M-39 63Q0 46 39 63", metal(colour), 6, 1.1) + gem(face, 0, 53, 4.4)


def sun_disc(face):
    beams = "".join(
        placed(shape("M-5 -44L0 {}L5 -44Z".format(-72 if i % 2 else -62), metal(GOLD), 1), 0, 76, angle=-105 + 15 * i)
        for i in range(15)
    )
    return beams + disc(0, 76, 53, "none", INK, 6) + disc(0, 76, 53, "none", metal(GOLD), 4)


def wreath(face, colour=LAUREL):
    spots = [along((42, 72, 38, 54, 24, 48, 8, 52), i / 4)[:2] for i in range(5)]
    return pair(
        "".join(
            leaf(x, y, 20 - 22 * i, 0.95, colour) + leaf(x, y, -40 - 22 * i, 0.85, darken(colour, 0.15))
            for i, (x, y) in enumerate(spots)
        )
    )


def garland(face):
    flowers = [
        (-37, 60, 1, WHITE),
        (37, 60, 1, WHITE),
        (-22, 47, 1.25, face.accent),
        (22, 47, 1.25, face.accent),
        (0, 43, 1.1, "#ffd8e8"),
    ]
    return wreath(face) + "".join(blossom(*flower) for flower in flowers)


def pelt_back(face):
    return face.cel(
        tufted([(-44, 50), (0, 30), (44, 50), (56, 96), (58, 150), (0, 150), (-58, 150), (-56, 96)], 4), "#5c586c"
    )


def wolf_pelt(face):
    fur = "#8c8898"
    ear = shape("M20 34L44 8L48 52Z", matte(fur)) + patch("M30 34L42 19L43 42Z", "#5a3448")
    scalp = face.cel(symmetric("M0 22C30 22 48 42 50 72L52 98L44 92L41 104Q40 76 22 68L0 70"), fur)
    muzzle = shape(symmetric("M0 40L9 44L17 64Q14 74 0 74"), matte("#d0ccd8"), 1.1) + shape(
        symmetric("M0 60L7 61Q6 68 0 69"), INK
    )
    eye = shape("M13 50L29 43L26 52Z", face.accent, 1.2) + shape("M11 72L14 82L18 69Z", WHITE, 0.9)
    return pair(ear) + scalp + pair(eye) + muzzle


def beast_skull(face):
    horns = horn((28, 46, 60, 44, 70, 30, 62, 7), 8, "#6c5860", 4)
    bone = face.cel(symmetric("M0 24C24 24 40 36 42 60L36 74L26 70L20 78L12 74L7 88L0 84"), BONE, depth=4)
    socket = patch("M9 58Q16 44 32 48Q30 64 9 58Z", INK) + glow(21, 54, 9, face.accent) + patch("M1 68L5 76L1 75Z", INK)
    return pair(horns) + bone + pair(socket) + line("M-4 25L0 34L-3 41", INK, 0.9)


def feather_fan(face):
    quills = []
    for i, angle in enumerate((-84, 84, -63, 63, -42, 42, -21, 21, 0)):
        (x0, y0), (x1, y1) = polar(30, angle), polar(70, angle)
        quills.append(
            feather((x0, 76 + y0, x0, 76 + y0, x1, 76 + y1, x1, 76 + y1), 8, face.accent if i // 2 % 2 else "#ece4d8")
        )
    return "".join(quills)


def jester_cap(face):
    def tail(colour):
        return shape("M0 62L0 36C20 6 66 10 74 58Q56 38 44 50L42 72Z", matte(colour)) + disc(
            74, 62, 5.5, metal(GOLD), INK, 1.1
        )

    hem = shape("M-43 66Q0 50 43 66L38 80L28 67L19 75L9 64L0 73L-9 64L-19 75L-28 67L-38 80Z", metal(face.trim), 1.1)
    return tail(face.dye) + mirrored(tail(face.lining)) + hem


def striped_cloth(face):
    cloth = symmetric("M0 22C26 22 42 32 48 54L68 118L50 132L48 172L32 168L37 112L37 72Q20 64 0 64")
    stripes = line("".join(f"M-70 {y + 8}Q0 {y - 10} 70 {y + 8}" for y in range(32, 176, 13)), face.lining, 6)
    return face.cel(cloth, GOLD, inside=stripes) + cord("M-37 71Q0 58 37 71", metal(GOLD), 5, 1) + gem(face, 0, 56, 5)


def halo(face):
    return ellipse(0, 17, 31, 8, "none", GOLD, 9, 0.3) + ellipse(0, 17, 31, 8, "none", "#fff0b0", 3.6)


class Headgear(NamedTuple):
    """What is worn, and what it hides: hair above the height `crop`, the ears, or the whole style."""

    front: Callable
    behind: Callable = nothing
    crop: int = 0
    hides_ears: bool = False
    hides_style: bool = False


def closed(front, behind=nothing, crop=0):
    return Headgear(front, behind, crop, hides_ears=True, hides_style=True)


HEADGEAR = {
    "": Headgear(nothing),
    "helm": Headgear(helm, crop=104, hides_ears=True),
    "plumedHelm": Headgear(plumed_helm, crop=104, hides_ears=True),
    "wingedHelm": Headgear(winged_helm, crop=70),
    "hornedHelm": Headgear(horned_helm, crop=70),
    "warHelm": Headgear(war_helm, crop=70, hides_ears=True),
    "greatHelm": closed(great_helm, crop=200),
    "kettleHat": Headgear(kettle_hat, crop=68),
    "hood": closed(hood, hood_back, 40),
    "veil": closed(veil, veil_back, 40),
    "wolfPelt": closed(wolf_pelt, pelt_back, 60),
    "stripedCloth": closed(striped_cloth, hood_back, 200),
    "wizardHat": Headgear(wizard_hat, crop=62),
    "tricorn": Headgear(tricorn, crop=58),
    "featheredCap": Headgear(feathered_cap, crop=64),
    "cavalierHat": Headgear(cavalier_hat, crop=62),
    "beret": Headgear(beret, crop=58),
    "strawHat": Headgear(straw_hat, crop=64),
    "mitre": Headgear(mitre, crop=58),
    "turban": Headgear(turban, crop=66),
    "furHat": Headgear(fur_hat, crop=60),
    "bandana": Headgear(bandana, crop=66),
    "jesterCap": Headgear(jester_cap, crop=62),
    "beastSkull": Headgear(beast_skull),
    "headband": Headgear(headband),
    "goggles": Headgear(goggles),
    "circlet": Headgear(circlet),
    "tiara": Headgear(tiara),
    "crown": Headgear(crown),
    "ironCrown": Headgear(lambda face: spires(face, face.armour)),
    "crystalCrown": Headgear(lambda face: spires(face, lighten(face.accent, 0.3))),
    "sunDisc": Headgear(circlet, sun_disc),
    "wreath": Headgear(wreath),
    "laurel": Headgear(lambda face: wreath(face, GOLD)),
    "garland": Headgear(garland),
    "plumes": Headgear(circlet, feather_fan),
    "halo": Headgear(halo),
}
