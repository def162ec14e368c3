"""Portraits: layered busts on a transparent 200 x 200 ground, one for each row of portraits/faces.tsv.

The layers are drawn about x = 0, so a symmetric shape is written as its right half. The crown of the
head is at y = 38, the eyes at 91, the chin at 135 and the shoulders at 155.
"""

import re

from ..colour import named
from ..svg import clipped, document, glow, pair, placed, transformed
from ..table import lookup, map_rows
from . import features, hair
from .details import MARKINGS, TRINKETS, WORN
from .face import DYES, HAIR_COLOURS, METALS, SKINS, Face
from .familiars import FAMILIARS
from .headgear import HEADGEAR
from .outfits import OUTFITS
from .regalia import AURAS, PROPS, motes, nimbus

HEAD_WIDTHS = {"orc": 1.1, "dwarf": 1.12}
DETAILS = MARKINGS | WORN | TRINKETS | features.HORNS | FAMILIARS
AURA_SCALE = 0.92  # keeps the widest aura inside the picture, so that no cut edge shows on a wide card


def read_face(row):
    def part(options, name, kind):
        lookup(options, name, kind)
        return name

    grade = re.fullmatch(r"([1-5]) \(\d+\)", row["face"])
    if not grade:
        raise ValueError(f"'{row['face']}' is not a portrait's name")
    roots, _, tips = row["hair"].partition(">")
    skins = lookup(SKINS, row["race"], "race")
    return Face(
        grade=int(grade[1]),
        race=row["race"],
        female=lookup({"f": True, "m": False}, row["sex"], "sex"),
        skin=lookup(dict(enumerate(skins, 1)), int(row["skin"]), "skin"),
        jaw=part(features.JAWS, row["jaw"], "jaw"),
        eyes=part(features.EYES, row["eyes"], "eyes"),
        iris=named(row["iris"]),
        mood=part(features.MOODS, row["mood"], "mood"),
        turn=int(row["turn"]),
        fringe=part(hair.FRINGES, row["fringe"], "fringe"),
        style=part(hair.STYLES, row["style"], "hair style"),
        hair=lookup(HAIR_COLOURS, roots, "hair colour"),
        hair_tips=lookup(HAIR_COLOURS, tips or roots, "hair colour"),
        beard=part(hair.BEARDS, row["beard"], "beard"),
        details=tuple(part(DETAILS, name, "detail") for name in row["details"].split()),
        headgear=part(HEADGEAR, row["headgear"], "headgear"),
        outfit=part(OUTFITS, row["outfit"], "outfit"),
        dye=lookup(DYES, row["dye"], "dye"),
        accent=named(row["accent"]),
        armour=lookup(METALS, row["metal"], "metal"),
        prop=part(PROPS, row["prop"], "prop"),
        aura=part(AURAS, row["aura"], "aura"),
    )


def chosen(face, options):
    """Those of the face's details that belong to one layer."""
    return "".join(options[name](face) for name in face.details if name in options)


def below(height, body):
    """Hair, less what a hat covers."""
    return clipped(f"M-120 {height}H120V220H-120Z", body) if height and body else body


def turned(face, body, depth):
    """Slide a layer of the head sideways: the nearer it is, the further it moves as the head turns."""
    return transformed(body, f"translate({face.turn * depth} 0)") if face.turn else body


def posed(face, body):
    """Tilt the head and give it the breadth of its race."""
    width = 1 + (HEAD_WIDTHS.get(face.race, 1) - 1) * (0.5 if face.female else 1)
    return transformed(
        body,
        f"translate(0 100) rotate({face.turn * -2.2} 0 30) skewX({face.turn * 1.5}) scale({width} 1) translate(0 -100)",
    )


def head(face, gear, style):
    shadows = below(min(gear.crop, 60), hair.fringe_shadow(face)) + turned(face, chosen(face, MARKINGS), 1.6)
    expression = (
        features.eyes(face) + features.brows(face) + turned(face, features.nose(face) + features.mouth(face), 0.5)
    )
    return (
        ("" if gear.hides_ears else turned(face, features.ears(face), -0.6))
        + features.head(face, shadows)
        + turned(face, expression, 1.6)
        + turned(face, hair.BEARDS[face.beard](face) + features.race_marks(face) + chosen(face, WORN), 1)
        + below(gear.crop, style.front(face) + turned(face, hair.fringe(face, style.dome), 0.5))
        + turned(face, gear.front(face) + pair(chosen(face, features.HORNS)), 0.5)
        + chosen(face, TRINKETS)
    )


def portrait(face):
    gear = HEADGEAR[face.headgear]
    style = hair.STYLES["" if gear.hides_style else face.style]
    outfit = OUTFITS[face.outfit]
    figure = (
        (glow(0, 96, 98, face.accent, 0.25 * (face.grade - 2)) if face.grade >= 3 else "")
        + (placed(nimbus(), 0, 98) if face.grade == 5 else "")
        + placed(AURAS[face.aura](face), 0, 92, AURA_SCALE)
        + PROPS[face.prop](face)
        + posed(face, gear.behind(face) + below(gear.crop, style.behind(face)))
        + outfit.behind(face)
        + outfit.front(face)
        + posed(face, head(face, gear, style))
        + placed(chosen(face, FAMILIARS), 67, 162)
        + (motes(face) if face.grade == 5 else "")
    )
    return document(200, 200, placed(figure, 100, -3, 1.04))


def sprites(sources):
    return map_rows(sources / "portraits" / "faces.tsv", lambda row: (f"Face/{row['face']}", portrait(read_face(row))))
