"""Neck, shoulders and clothes. Trimmings multiply with the grade."""

from typing import Callable, NamedTuple

from ..colour import INK, LEATHER, WHITE, darken, lighten
from ..svg import cord, disc, line, matte, metal, mirrored, pair, patch, shape, symmetric
from .face import BONE
from .hair import nothing
from .strokes import along, feather, gem, horn, leaf, rivets, skull, tufted

BROAD = symmetric("M0 140L20 142C34 153 62 151 74 166C82 178 84 196 85 212L0 212")
SLIM = symmetric("M0 142L14 143C26 156 52 153 62 167C69 178 71 196 72 212L0 212")
FUR = "#b8ac9c"


def shoulders(face, colour, inside=""):
    folds = pair(line("M50 178Q46 192 49 208" if face.female else "M58 176Q54 190 57 208", darken(colour, 0.6), 1.4))
    return face.cel(SLIM if face.female else BROAD, colour, inside=inside + folds, depth=10)


def neck(face, depth=168):
    """The neck and as much of the chest as the neckline shows."""
    half = 12 if face.female else 20 if face.race in ("orc", "dwarf") else 16.5
    skin = shape(
        symmetric(f"M0 110L{half} 110L{half} 138Q{half + 1} 146 {half + 8} 150Q{half} {depth - 6} 0 {depth}"), face.skin
    )
    return skin + patch(
        f"M{-half + 0.7} 110H{half - 0.7}V141L{half + 5} 150L8 152Q0 146 {-half + 0.7} 134Z", face.shadow
    )


def bare(face):
    """Uncovered shoulders."""
    half = 12 if face.female else 18
    throat = patch(f"M{-half} 112H{half}V140L{half + 6} 150H{-half - 6}L{-half} 140Z", face.skin)
    throat += patch(f"M{-half} 112H{half}V140L{half + 4} 148L6 151Q0 146 {-half} 134Z", face.shadow)
    bones = line("M5 163Q16 158 32 160", darken(face.shadow, 0.2), 1.2)
    return (
        shoulders(face, face.skin) + throat + pair(line(f"M{half} 112V138Q{half} 144 {half + 5} 147", INK, 1.5) + bones)
    )


def clasp(face, y=178):
    return gem(face, 0, y, 3 + face.grade * 0.8) if face.grade >= 2 else disc(0, y, 4, metal(face.trim), INK)


def tunic(face):
    hem = cord("M-24 149Q-14 166 0 180Q14 166 24 149", matte(face.lining), 5, 1)
    return (
        shoulders(face, face.dye) + neck(face, 178) + hem + line("M-9 164L7 169M9 164L-7 169M-5 174H5", "#e0d0b0", 1.3)
    )


def jerkin(face):
    side = face.cel("M22 146L50 155Q42 180 48 212H9Q12 176 22 146Z", face.dye, depth=4)
    collar = shape("M17 138L30 150L16 168L4 162Z", matte("#e8e0d0"), 1.2)
    buttons = rivets([(18, 180), (16, 192)], face.trim, 2.1)
    return shoulders(face, "#d8ccb4") + neck(face, 164) + pair(side + collar + buttons)


def leathers(face):
    scarf = "M-50 158Q-36 148 -22 136Q0 154 22 136Q36 148 44 157Q8 192 -50 158Z"
    folds = line("M-34 152Q0 176 32 151M-22 144Q0 162 22 145", darken(face.accent, 0.7), 1.3)
    strap = shape("M32 158L46 161L-22 212H-44Z", matte(LEATHER)) + shape(
        "M2 184l10 -7l7 9l-10 7Z", "none", 2.2, stroke=face.trim
    )
    guard = shape("M44 158C62 144 86 158 90 190Q68 177 49 183Z", matte(LEATHER)) + rivets(
        [(56, 175), (68, 174), (80, 178)], face.trim
    )
    return shoulders(face, face.dye) + neck(face) + strap + face.cel(scarf, face.lining, inside=folds) + guard


def standing_collar(face):
    reach = 46 + face.grade * 3
    top = 128 - face.grade * 6
    blade = shape(f"M12 150L{reach} {top}Q{reach - 6} 138 60 160L24 176Z", face.cloth)
    return pair(
        blade
        + patch(f"M18 150L{reach - 4} {top + 8}L44 156Z", face.lining, 0.7)
        + line(f"M{reach - 1} {top + 3}Q{reach - 7} 138 58 158", face.trim, 2)
    )


def robe(face):
    lapel = shape("M19 143L34 151L13 212H-2L0 178Z", matte(face.lining)) + line("M33 153L13 208", face.trim, 2.2)
    stitching = line("M44 164l5 6l-5 6l-5 -6ZM40 184l4 5l-4 5l-4 -5Z", face.trim, 1.2) if face.grade >= 3 else ""
    return shoulders(face, face.dye) + neck(face, 178) + pair(lapel + stitching) + clasp(face)


def pauldron(face):
    spikes = horn((64, 158, 70, 146, 76, 138, 86, 124), 7, face.trim, 0) if face.grade >= 4 else ""
    crest = (
        shape("M38 160L42 132Q50 138 54 152Z", face.steel) + line("M42.5 135L40 156", face.trim, 1.6)
        if face.grade == 5
        else ""
    )
    return (
        spikes
        + shape("M50 180Q74 168 94 190L96 212L54 208Z", face.steel)
        + shape("M37 159C48 140 82 144 92 183Q66 171 45 186Z", face.steel)
        + crest
        + line("M46 183Q66 168 90 180", face.trim, 2.4)
        + line("M50 156Q60 149 72 155", WHITE, 1.6, 0.6)
        + (gem(face, 66, 163, 3.4) if face.grade == 5 else rivets([(56, 169)], face.trim, 2.3))
    )


def gorget(face):
    return shape(symmetric("M0 152L20 139L28 155L0 173"), face.steel) + line("M-27 156L0 173L27 156", face.trim, 2)


def plate(face):
    chest = shape(symmetric("M0 166L30 155L52 172L46 212L0 212"), face.steel) + line("M0 175V210", face.trim, 2)
    scrolls = pair(line("M10 186Q22 172 34 178Q38 186 29 187", face.trim, 1.4)) if face.grade >= 4 else ""
    return (
        shoulders(face, face.dye)
        + neck(face)
        + chest
        + scrolls
        + gorget(face)
        + pair(pauldron(face))
        + clasp(face, 180)
    )


def scale_rows(colour, size, width):
    rows = "".join(
        f"M{-88 + row % 2 * size / 2} {148 + row * size * 0.7:.1f}" + f"q{size / 2} {size} {size} 0" * (176 // size)
        for row in range(int(80 / size))
    )
    return line(rows, darken(colour, 0.65), width, 0.85)


def mail(face):
    tabard = face.cel(symmetric("M0 170L26 150L42 155L38 212L0 212"), face.dye) + pair(
        line("M40 157L36 210", face.trim, 2)
    )
    badge = shape(symmetric("M0 178L11 180Q11 194 0 200"), matte(face.accent), 1.4, stroke=face.trim)
    coif = shape(symmetric("M0 150L19 138Q28 144 29 154Q18 170 0 172"), face.steel) + line(
        "M-24 149Q0 174 24 149", darken(face.armour, 0.6), 1
    )
    return shoulders(face, face.armour, scale_rows(face.armour, 6, 0.8)) + neck(face) + tabard + coif + badge


def scales(face):
    fins = [
        (44, 168, 58, 172, 74, 180, 92, 182),
        (42, 164, 58, 160, 76, 164, 92, 156),
        (40, 162, 52, 148, 68, 150, 84, 134),
    ]
    guard = "".join(horn(curve, 10, face.armour, 0) for curve in fins) + disc(45, 165, 7, metal(face.trim), INK, 1.2)
    return (
        shoulders(face, face.dye, scale_rows(face.dye, 11, 1.2)) + neck(face) + gorget(face) + pair(guard) + clasp(face)
    )


def fur_collar(face, colour, markings):
    outline = tufted([(18, 140), (42, 138), (66, 148), (82, 170), (60, 178), (38, 178), (16, 186), (20, 162)], 4)
    return pair(face.cel(outline, colour, inside=markings, depth=4))


def furs(face):
    teeth = "".join(
        horn((x, y, x, y + 4, x, y + 8, x * 1.1, y + 13), 2.8, BONE, 0) for x, y in ((-10, 166), (0, 170), (10, 166))
    )
    strands = line("M34 150l5 8M48 150l6 8M62 160l5 7M30 168l2 7M46 165l3 7", darken(FUR, 0.5), 1.1)
    necklace = line("M-18 158Q0 180 18 158", INK, 1.4) + teeth
    return shoulders(face, face.dye) + neck(face, 184) + necklace + fur_collar(face, FUR, strands)


def mantle(face):
    spots = "".join(
        patch(f"M{x} {y}q3.5 7 0 7t0 -7Z", "#4a4060")
        for x, y in ((34, 150), (54, 152), (66, 164), (44, 165), (27, 168))
    )
    chain = cord("M-20 170Q0 192 20 170", face.trim, 2.6, 0.8)
    return (
        shoulders(face, face.dye)
        + neck(face)
        + gorget(face)
        + fur_collar(face, "#f0ecf4", spots)
        + chain
        + clasp(face, 182)
    )


def cloak(face):
    drape = "M0 166Q16 152 20 136Q34 140 38 150C60 152 78 164 84 212H22Q10 190 0 166Z"
    folds = line("M8 166Q34 160 38 150M14 172Q40 178 50 208M20 166Q54 168 66 200", darken(face.dye, 0.6), 1.3)
    hem = line("M2 170Q11 190 23 211", face.trim if face.grade >= 2 else face.lining, 2.4)
    return (
        shoulders(face, darken(face.accent, 0.55))
        + neck(face)
        + pair(face.cel(drape, face.dye, inside=folds + hem, depth=4))
        + clasp(face, 167)
    )


def vestments(face):
    cape = symmetric("M0 150L20 143C40 152 66 152 78 178Q40 196 0 186")
    stole = shape("M20 148L36 152L34 212H16Z", matte(face.lining), 1.2) + line("M26 174v16M21 180h10", face.trim, 2.2)
    collar = shape(symmetric("M0 147L18 137L21 151L0 161"), matte("#f0ecf4"), 1.2) + line(
        "M-20 151L0 160L20 151", face.trim, 1.8
    )
    hem = pair(line("M76 176Q40 193 0 183", face.trim, 2.4))
    return (
        shoulders(face, darken(face.dye, 0.2))
        + neck(face)
        + face.cel(cape, face.dye, inside=hem)
        + pair(stole)
        + collar
        + clasp(face, 174)
    )


def coat(face):
    lapel = shape("M18 134L34 130L36 150L48 158L36 168L40 176L12 212L14 164Z", face.cloth) + line(
        "M33 134L34 151L45 158L34 168L37 176L14 207", face.trim, 1.4
    )
    fringe = "".join(f"M{x} {160 + (x - 52) * 0.3:.1f}v11" for x in range(54, 80, 5))
    epaulette = cord(fringe, face.trim, 2.4, 0.7) + shape("M48 153Q66 148 81 166Q64 166 50 160Z", metal(face.trim), 1.2)
    cravat = "".join(
        shape(symmetric(f"M0 {y}L6 {y}L{width} {y + 13}Q5 {y + 13} 0 {y + 18}"), matte("#f4f0f4"), 1)
        for y, width in ((172, 9), (162, 11), (152, 13))
    )
    trimmings = pair(lapel + (epaulette if face.grade >= 3 else ""))
    return (
        shoulders(face, face.dye)
        + patch("M-20 150H20V212H-20Z", face.lining)
        + neck(face, 156)
        + cravat
        + trimmings
        + gem(face, 0, 155, 3)
    )


def gown(face):
    bodice = face.cel(symmetric("M0 190Q12 174 30 178Q52 166 68 170Q80 186 76 212L0 212"), face.dye)
    hem = pair(cord("M0 190Q12 174 30 178Q52 166 68 170", metal(face.trim), 2.6, 0.7))
    beads = rivets([along((-15, 148, -12, 168, 12, 168, 15, 148), i / 8)[:2] for i in range(9)], face.trim, 1.9)
    return bare(face) + bodice + hem + beads + gem(face, 0, 170, 2 + face.grade * 0.6)


def ruff(face):
    plumes = [
        (20, 160, 44, 156, 62, 148, 76, 130),
        (18, 158, 38, 148, 54, 132, 62, 110),
        (16, 156, 30, 142, 42, 124, 46, 104),
    ]
    return pair("".join(feather(curve, 10, face.lining) for curve in plumes)) if face.grade >= 4 else ""


def wrap(face):
    band = shape("M17 140L29 147L-14 212H-32Z", matte(face.lining), 1.3) + line("M17.5 143L-29 210", "#f0ecf4", 2.4)
    crests = pair(disc(50, 174, 7, "none", face.trim, 1.3) + disc(50, 174, 3, face.trim)) if face.grade >= 3 else ""
    return shoulders(face, face.dye) + neck(face, 176) + crests + mirrored(band) + band


def harness(face):
    top = (
        face.cel(symmetric("M0 180Q24 170 46 180L48 212L0 212"), face.dye)
        if face.female
        else pair(line("M2 176V190Q24 200 48 188", face.shadow, 1.6))
    )
    strap = shape("M28 150L41 154L-28 212H-48Z", matte(LEATHER)) + rivets(
        [(22, 164), (8, 176), (-6, 188)], face.trim, 2
    )
    spikes = "".join(
        horn((x, y, x + 2, y - 6, x + 5, y - 12, x + 11, y - 22), 5, BONE, 0)
        for x, y in ((54, 156), (68, 160), (78, 170))
    )
    guard = shape("M38 160C50 142 84 148 90 188Q64 174 46 184Z", face.steel) + rivets(
        [(52, 175), (66, 172), (80, 177)], face.trim
    )
    paint = line("M-66 172l14 -5M-68 180l15 -5", face.lining, 3.4)
    return bare(face) + top + paint + strap + (spikes if face.grade >= 2 else "") + guard


def bones(face):
    ribs = pair(cord("M3 170Q20 162 34 168M3 181Q22 174 36 181M3 192Q22 186 34 194", matte(BONE), 4, 1))
    tusk = horn((62, 156, 74, 150, 84, 140, 82, 120), 6, BONE, 2) if face.grade >= 4 else ""
    guard = tusk + shape("M38 158C50 142 84 148 90 188Q64 176 46 184Z", face.steel) + skull(62, 166, 1.5, BONE)
    return shoulders(face, face.dye) + neck(face, 160) + ribs + pair(guard) + clasp(face, 168)


def plumage(face):
    plumes = [
        (40, 160, 60, 166, 76, 180, 82, 202),
        (34, 156, 58, 152, 76, 160, 92, 176),
        (30, 154, 52, 144, 72, 144, 90, 146),
        (26, 154, 40, 166, 52, 180, 56, 200),
        (22, 150, 40, 138, 56, 134, 72, 122),
        (19, 148, 26, 162, 30, 176, 28, 194),
    ]
    cape = "".join(feather(curve, 8, face.lining if i == 2 else face.dye) for i, curve in enumerate(plumes))
    return shoulders(face, darken(face.dye, 0.3)) + neck(face, 174) + pair(cape) + clasp(face, 176)


def foliage(face):
    spots = [
        (58, 166, 130),
        (52, 160, 95),
        (46, 164, 160),
        (40, 158, 62),
        (36, 160, 125),
        (28, 156, 175),
        (22, 150, 105),
        (14, 164, 190),
    ]
    leaves = "".join(
        leaf(x, y, angle, 1.6, face.lining if i % 3 == 0 else lighten(face.dye, 0.12))
        for i, (x, y, angle) in enumerate(spots)
    )
    return shoulders(face, darken(face.dye, 0.25)) + neck(face, 174) + pair(leaves) + clasp(face, 176)


def apron(face):
    bib = face.cel(symmetric("M0 174L32 174L38 212L0 212"), LEATHER) + line("M-27 180H27", lighten(LEATHER), 1, 0.7)
    strap = shape("M26 147L36 151L31 178H21Z", matte(LEATHER), 1.2) + rivets([(26, 176)], face.armour, 3)
    kerchief = shape("M-21 141Q0 156 21 141L23 149Q8 162 0 170Q-10 160 -23 149Z", matte(face.lining), 1.2)
    return shoulders(face, face.dye) + neck(face) + bib + pair(strap) + kerchief


def broad_collar(face):
    bands = [(52, face.trim), (45, face.lining), (37, face.trim), (31, face.dye), (24, face.trim)]
    rings = "".join(
        shape(
            (
                f"M-15 146L{-size} {140 + size * 0.3:.1f}A{size} {size * 0.72:.1f} 0 0 0"
                f" {size} {140 + size * 0.3:.1f}L15 146Q0 164 -15 146Z"
            ),
            metal(colour),
            1,
        )
        for size, colour in bands
    )
    sash = face.cel(symmetric("M0 176L46 176L50 212L0 212"), face.dye)
    return bare(face) + sash + rings + gem(face, 0, 178, 4.5)


class Outfit(NamedTuple):
    """The clothes, and whatever of them stands up behind the neck."""

    front: Callable
    behind: Callable = nothing


OUTFITS = {
    "robe": Outfit(robe, standing_collar),
    "gown": Outfit(gown, ruff),
    "bones": Outfit(bones, standing_collar),
    "collar": Outfit(broad_collar),
    **{
        draw.__name__: Outfit(draw)
        for draw in (
            tunic,
            jerkin,
            leathers,
            plate,
            mail,
            scales,
            furs,
            mantle,
            cloak,
            vestments,
            coat,
            wrap,
            harness,
            plumage,
            foliage,
            apron,
        )
    },
}
