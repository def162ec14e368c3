"""The game's palette and the ways of shading a colour."""

import functools
import re

INK = "#120c1c"
WHITE = "#ffffff"
GOLD = "#e2b659"
BORDER = "#8a7348"
CREAM = "#f3ead8"
MUTED = "#a79fba"
LEATHER = "#7a4e30"
PANEL_TOP = "#2b2340"
PANEL_BOTTOM = "#161122"

# The colour names that the picture lists may use.
PALETTE = {
    "white": "#f4f0fa", "bone": "#e8dcc0", "silver": "#ccd3e4", "steel": "#a9b6d0", "iron": "#8b90a6",
    "gold": GOLD, "bronze": "#c08a48", "copper": "#d07c4c", "leather": "#b8834f", "wood": "#a97844",
    "cloth": "#c9b79c", "stone": "#9c98a0", "red": "#e0504a", "blood": "#b8303c", "fire": "#f2703c",
    "orange": "#f59440", "amber": "#f0b040", "yellow": "#f4dc58", "holy": "#ecdf88", "lime": "#a8d850",
    "green": "#5cc068", "poison": "#8fc93a", "moss": "#7fa557", "teal": "#3fbfae", "cyan": "#58d4f0",
    "ice": "#9fd4f8", "blue": "#5a94f0", "navy": "#4a58b8", "violet": "#a88af0", "purple": "#a858dc",
    "pink": "#f070b0", "shadow": "#75649e",
    "warrior": "#b0502c", "rogue": "#2f8ca0", "hunter": "#66a04d", "pyromancer": "#e8562a",
    "cryomancer": "#4a6cd8", "enhancer": "#b89c88", "curse": "#c1206f", "monster": "#6f5a94",
}  # fmt: skip


def named(text):
    """The colour that a list's cell stands for: a palette name or #rrggbb."""
    if re.fullmatch(r"#[0-9a-fA-F]{6}", text):
        return text
    if text not in PALETTE:
        raise ValueError(f"unknown colour '{text}'")
    return PALETTE[text]


@functools.cache
def mix(first, second, amount):
    """Blend two #rrggbb colours; amount 0 gives the first."""
    channels = (int(first[i : i + 2], 16) * (1 - amount) + int(second[i : i + 2], 16) * amount for i in (1, 3, 5))
    return "#" + "".join(f"{round(channel):02x}" for channel in channels)


def darken(colour, amount=0.45):
    """Shade towards deep violet, never towards black."""
    return mix(colour, "#1a0f33", amount)


def lighten(colour, amount=0.4):
    """Tint towards warm cream, never towards white."""
    return mix(colour, "#fff6e0", amount)


def faded(colour, opacity):
    """The colour as a #rrggbbaa gradient stop."""
    return f"{colour}{round(opacity * 255):02x}"
