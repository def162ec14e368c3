"""The description of one portrait, and the colours that follow from it."""

from dataclasses import dataclass

from ..colour import GOLD, INK, darken, lighten, mix
from ..svg import clipped, line, linear, matte, metal, patch, transformed

SKINS = {
    "human": ["#f4cdac", "#e6b48c", "#c98f64", "#96603f"],
    "elf": ["#fae0c8", "#f0cfa8", "#d8a878"],
    "orc": ["#7fa557", "#6a9468", "#a3a058", "#8a9484"],
    "darkElf": ["#9688c4", "#7d88b4", "#a898b4"],
    "dwarf": ["#e8ac88", "#cf9068", "#a87050"],
    "devil": ["#d8645a", "#c05c94", "#8a78d0", "#e8a8a8"],
    "dragon": ["#eac8a8", "#86bcbc", "#c8987c", "#b4c4e4"],
    "undead": ["#b9cac6", "#c8c4d8", "#a4b898"],
}

HAIR_COLOURS = {
    "black": "#37324f", "raven": "#2f3c62", "brown": "#6e4630", "chestnut": "#94552e", "auburn": "#a8402c",
    "ginger": "#dc7a30", "blond": "#e8bd5c", "flax": "#ecdca4", "grey": "#9694a4", "silver": "#c4c8e0",
    "white": "#ece8f2", "red": "#d03838", "wine": "#862848", "pink": "#f08cb4", "violet": "#8c58cc",
    "lilac": "#c0a4ec", "blue": "#4878d4", "ice": "#a8d8f4", "teal": "#2ca09c", "green": "#4c9448",
    "mint": "#9ce0b8", "fire": "#f8a030",
}  # fmt: skip

DYES = {
    "red": "#b43438", "wine": "#76203e", "rust": "#a4522c", "ochre": "#b88c3c", "brown": "#74503a",
    "olive": "#6c7438", "green": "#37784a", "teal": "#24787e", "sky": "#5898cc", "blue": "#3454a8",
    "navy": "#2a3066", "purple": "#62369c", "rose": "#cc6490", "black": "#302a44", "grey": "#6c6c80",
    "linen": "#cdbb98", "white": "#e8e4ee",
}  # fmt: skip

METALS = {
    "iron": "#838aa0", "steel": "#a9b8d4", "bronze": "#b88048", "gold": "#e0b458", "dark": "#544c78",
    "pearl": "#e2e0f0", "crimson": "#b03844", "jade": "#48a484", "azure": "#5484d0",
}  # fmt: skip

BONE = "#e8dcc0"


@dataclass(frozen=True)
class Face:
    """Everything that distinguishes one portrait. The parts are named; the colours are #rrggbb."""

    grade: int
    race: str
    female: bool
    skin: str
    jaw: str
    eyes: str
    iris: str
    mood: str
    turn: int  # -2 (to the left) to 2
    fringe: str
    style: str
    hair: str
    hair_tips: str
    beard: str
    details: tuple
    headgear: str
    outfit: str
    dye: str
    accent: str
    armour: str
    prop: str
    aura: str

    @property
    def shadow(self):
        return mix(self.skin, "#5a2450", 0.42)

    @property
    def cloth(self):
        return matte(self.dye)

    @property
    def lining(self):
        return darken(self.accent, 0.22)

    @property
    def trim(self):
        return GOLD if self.grade >= 3 and self.armour != METALS["azure"] else "#b4b8c8"

    @property
    def steel(self):
        return metal(self.armour)

    @property
    def hair_line(self):
        return darken(self.hair, 0.8)

    def cel(self, path, colour, tips=None, inside="", depth=7):
        """An outlined shape with a hard shadow on its right and a thin rim of the accent's light."""
        tips = tips or colour
        lit = linear(lighten(colour, 0.22), colour, darken(tips, 0.12), x=0.25)
        shade = linear(darken(colour, 0.36), darken(tips, 0.5))
        layers = (
            transformed(patch(path, shade), "translate(-2.2 .6)")
            + transformed(patch(path, lit), f"translate({-depth} -1)")
            + inside
        )
        rim = mix(colour, lighten(self.accent, 0.5), 0.6)
        return patch(path, rim) + clipped(path, layers) + line(path, INK, 1.5)
