"""The pieces of a battler's card and of the battle screen around it."""

from .colour import CREAM, GOLD, INK, PANEL_BOTTOM, PANEL_TOP, WHITE, darken, faded, lighten
from .kit import sliced
from .ornaments import frame, halo_line, stud

from .svg import (
    band, box, chamfered, clipped, disc, document, ellipse, glow, haze, line, linear, metal, patch, placed, radial,
    rounded, shape, symmetric, transformed,
)  # fmt: skip

ALLY = "#2d5cb4"
ENEMY = "#ac2c34"
HEAD_WIDTH, HEAD_HEIGHT = 335, 232
BANNER_WIDTH, BANNER_HEIGHT = 303, 395
RAIL = 10
STUD_SPACING = BANNER_HEIGHT / 4


def head():
    area = chamfered(3, 3, HEAD_WIDTH - 6, HEAD_HEIGHT - 6, 16)
    border = frame(3, 3, HEAD_WIDTH - 6, HEAD_HEIGHT - 6, "#6a5c8c", 16, 2)
    return sliced(HEAD_WIDTH, HEAD_HEIGHT, 24, patch(area, linear(PANEL_TOP, PANEL_BOTTOM)) + border)


def banner(colour, hanging):
    """The cloth that stands for health; a `hanging` one has its head at the bottom."""
    middle = BANNER_WIDTH / 2
    folds = linear(darken(colour, 0.5), lighten(colour, 0.08), colour, darken(colour, 0.55), x=1, y=0)
    layers = [box(0, 0, BANNER_WIDTH, BANNER_HEIGHT, folds)]
    for i in range(4):
        y = (i + 0.4) * STUD_SPACING
        chevron = f"M0 {y + 44}L{middle} {y - 8}L{BANNER_WIDTH} {y + 44}v14L{middle} {y + 6}L0 {y + 58}Z"
        layers += [patch(chevron, WHITE, 0.09), stud(middle, y, 15, "#c9a04e", 1.45)]
    layers.append(box(0, 0, BANNER_WIDTH, 70, linear(faded(INK, 0.6), faded(INK, 0))))
    rail = linear(lighten(GOLD, 0.6), GOLD, darken(GOLD, 0.5), x=1, y=0)
    for x in (0, BANNER_WIDTH - RAIL - 4):
        layers += [box(x, 0, RAIL + 4, BANNER_HEIGHT, INK), box(x + 2, 0, RAIL, BANNER_HEIGHT, rail)]
    body = "".join(layers)
    body = transformed(body, f"matrix(1 0 0 -1 0 {BANNER_HEIGHT})") if hanging else body
    return document(BANNER_WIDTH, BANNER_HEIGHT, body)


def dead_bar():
    """The iron strap that drops across a fallen battler."""
    strap = box(4, 4, 342, 56, linear("#4a4260", "#2a2440")) + line("M4 4H346V60H4Z", INK, 6)
    edge = line("M8 8H342V56H8Z", "#756c90", 2)
    return document(350, 64, strap + edge + "".join(disc(x, 32, 7, metal("#a9a6bc"), INK, 2) for x in (30, 320)))


def status(colour, angle):
    arrow = placed(shape("M0 -10L9 0H4V9H-4V0H-9Z", WHITE, 0), 16, 16, angle=angle)
    ground = shape(rounded(1.5, 1.5, 29, 29, 7), linear(lighten(colour, 0.2), darken(colour, 0.2)), 2.5)
    return document(32, 32, ground + arrow)


def stealth():
    """The smoke over a hidden battler."""
    area = chamfered(0, 0, 321, 154, 12)
    wisps = "".join(
        ellipse(x, y, 110, 30, haze("#7d70b0"), opacity=0.7) for x, y in ((60, 30), (240, 60), (110, 104), (270, 136))
    )
    return document(321, 154, clipped(area, patch(area, "#140f24") + wisps))


def tug_of_war():
    track = box(8, 14, 16, 880, INK) + box(11, 14, 10, 880, linear("#e0504a", "#6a2038", "#26346a", "#5a94f0"))
    ends = stud(16, 16, 14, "#d84a44") + stud(16, 892, 14, "#4a8cf0")
    yield "battle/track", document(32, 908, track + line("M9 30V878M23 30V878", GOLD, 1.2, 0.6) + ends)
    socket = disc(56, 56, 54, radial(PANEL_TOP, INK), metal("#8a7348"), 3) + disc(56, 56, 46, "none", "#09060f", 8)
    yield "battle/socket", document(112, 112, socket)
    yield "battle/socketRing", document(112, 112, disc(56, 56, 46, "none", linear("#ffe08a", "#e0a030"), 8))
    crystal = (
        shape(symmetric("M0 -36L23 -15L23 15L0 36"), linear("#9fe0ff", "#3a7fe0", "#24409a", x=0.7), 3)
        + shape(symmetric("M0 -22L12 -9L12 9L0 22"), linear("#d0f4ff", "#4a9cf0"), 1, stroke="#c0e8ff")
        + line("M0 -34V-22M0 22V34M12 -9L22 -15M-12 -9L-22 -15M12 9L22 15M-12 9L-22 15", "#c0e8ff", 1, 0.7)
    )
    yield "battle/crystal", document(80, 80, glow(40, 40, 40, "#4a9cf0") + placed(crystal, 40, 40))


def skill_banner(towards_right):
    """The dark band behind a skill's name, with chevrons that point the way it travels."""
    chevrons = "".join(
        patch(f"M{x} 24h14l24 26l-24 26h-14l24 -26Z", GOLD, opacity)
        for x, opacity in ((70, 0.12), (100, 0.22), (770, 0.4), (800, 0.2))
    )
    body = box(0, 0, 900, 100, band(INK, 0.92)) + box(0, 0, 900, 2.5, band(GOLD)) + box(0, 97.5, 900, 2.5, band(GOLD))
    return document(900, 100, body + (chevrons if towards_right else transformed(chevrons, "matrix(-1 0 0 1 900 0)")))


def sprites():
    clear = faded(WHITE, 0)
    area = chamfered(0, 0, HEAD_WIDTH, HEAD_HEIGHT, 17)
    yield "card/head", head()
    yield "card/allyBanner", banner(ALLY, hanging=False)
    yield "card/enemyBanner", banner(ENEMY, hanging=True)
    yield "card/stripe", document(20, BANNER_HEIGHT, box(0, 0, 20, BANNER_HEIGHT, linear(WHITE, "#c8c8c8", x=1, y=0)))
    lit = chamfered(28, 28, HEAD_WIDTH, HEAD_HEIGHT, 17)
    yield "card/light", sliced(HEAD_WIDTH + 56, HEAD_HEIGHT + 56, 60, halo_line(lit, GOLD, 28) + line(lit, CREAM, 3))
    flash = radial(faded(WHITE, 0.25), faded(WHITE, 0.55), WHITE, radius=0.72)
    yield "card/flash", document(HEAD_WIDTH, HEAD_HEIGHT, patch(area, flash))
    yield "card/wash", document(HEAD_WIDTH, HEAD_HEIGHT, patch(area, linear(clear, WHITE)))
    yield "card/stealth", stealth()
    yield "card/deadBar", dead_bar()
    yield "card/buff", status("#2f9a58", 0)
    yield "card/debuff", status("#c8383a", 180)
    yield from tug_of_war()
    yield "SkillNameImage/right", skill_banner(towards_right=True)
    yield "SkillNameImage/left", skill_banner(towards_right=False)
    yield "battle/slash", document(900, 24, patch("M0 20Q450 0 900 3Q450 20 0 20Z", WHITE))
