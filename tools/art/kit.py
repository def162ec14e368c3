"""The interface kit: panels, buttons, bars, cells and badges. Most are nine-slices."""

from .colour import BORDER, CREAM, GOLD, INK, MUTED, PANEL_BOTTOM, PANEL_TOP, WHITE, darken, faded, lighten
from .ornaments import frame, halo_line, rays, stud

from .svg import (
    band, box, chamfered, clipped, cord, diamond, disc, document, ellipse, glow, haze, line, linear, metal, patch,
    placed, radial, rounded, shape, transformed,
)  # fmt: skip

PRIMARY = "#b8382f"
SECONDARY = "#3b3f86"
CONFIRM = "#34804e"
AMBER = "#9a7024"
TEAL = "#226f80"
SLATE = "#3d3358"
DEAD = "#34313f"
WELL = "#0e0a18"
HAIRLINE = "#3d3458"
CYAN = "#2fe0e0"
PANEL = linear(PANEL_TOP, PANEL_BOTTOM)

BAR_COLOURS = {
    "white": "#f0f0f0", "mp": "#4a8cf0", "gauge": "#f0c040", "hp": "#d84a44", "exp": "#58c070", "violet": "#a060e8",
}  # fmt: skip


def sliced(width, height, border, body):
    """A nine-slice with the same border on every side."""
    return document(width, height, body, (border,) * 4)


def plate(fill, edge, cut=12, width=2, opacity=1):
    """A quiet chamfered surface with a thin edge."""
    return sliced(96, 96, cut + 4, shape(chamfered(1.5, 1.5, 93, 93, cut), fill, width, opacity, edge))


def window():
    """A dialog's ground: a double border with gilded corners."""
    corner = cord("M5 76V29L29 5H76", metal(GOLD), 5, 2) + line("M17 62V34L34 17H62", GOLD, 2, 0.8) + stud(19, 19, 11)
    corners = "".join(
        transformed(corner, f"matrix({sx} 0 0 {sy} {160 - 160 * sx} {160 - 160 * sy})")
        for sx in (1, -1)
        for sy in (1, -1)
    )
    ground = patch(chamfered(5, 5, 310, 310, 24), linear("#30274a", "#1d172e", PANEL_BOTTOM))
    inner = line(chamfered(17, 17, 286, 286, 17), BORDER, 1.5, 0.4)
    return sliced(320, 320, 84, ground + inner + frame(5, 5, 310, 310, BORDER, 24) + corners)


def panels():
    gilt = linear(darken(GOLD, 0.4), GOLD, darken(GOLD, 0.4), x=1, y=0)
    yield "panel/main", sliced(
        200, 200, 28, patch(chamfered(4, 4, 192, 192, 18), PANEL, 0.96) + frame(4, 4, 192, 192, "#b39a62", 18, 3)
    )
    yield "panel/window", window()
    yield "panel/inset", plate("#151020", HAIRLINE, opacity=0.9)
    yield "panel/row", plate(linear("#352c50", "#251e3a"), "#4d4270")
    yield "panel/rowSelected", plate(linear("#54422c", "#33283a"), GOLD, width=3)
    yield "panel/field", plate(WELL, "#51466f")
    yield "panel/tooltip", plate("#191326", BORDER, 10, 3)
    yield "panel/top", document(400, 132, box(0, 0, 400, 132, PANEL, 0.96) + box(0, 128, 400, 4, gilt), (0, 0, 0, 8))
    yield "panel/bottom", document(400, 168, box(0, 0, 400, 168, PANEL) + box(0, 0, 400, 4, gilt), (0, 8, 0, 0))
    rails = box(0, 0, 960, 3, band(GOLD)) + box(0, 73, 960, 3, band(GOLD))
    yield "panel/notice", document(960, 76, box(0, 0, 960, 76, band(INK, 0.88)) + rails, (0, 6, 0, 6))
    caption = linear(faded(INK, 0.92), faded(INK, 0.8), faded(INK, 0), x=1, y=0, at=(0, 0.65, 1))
    yield "panel/caption", document(480, 60, box(0, 0, 480, 60, caption))
    yield "panel/pill", sliced(160, 68, 33, shape(rounded(2, 2, 156, 64, 32), "#171126", 3, 0.95, metal("#b39a62")))
    yield "panel/ribbon", ribbon(PRIMARY, GOLD)


def ribbon(colour, edge):
    """A swallow-tailed banner for a name or a heading."""
    outline = "M4 4H476L454 46L476 88H4L26 46Z"
    cloth = patch(outline, linear(darken(colour, 0.35), darken(colour, 0.7)))
    return document(480, 92, cloth + cord(outline, edge, 3, 1.5), (40, 0, 40, 0))


def button(colour, rim=GOLD, gloss=0.16):
    """A glossy chamfered button."""
    area = chamfered(4, 4, 232, 88, 15)
    face = patch(area, linear(lighten(colour, 0.1), colour, darken(colour, 0.42)))
    shine = patch("M21 9H219L231 21V42H9V21Z", linear(faded(WHITE, gloss), faded(WHITE, gloss * 0.55)))
    return sliced(240, 96, 22, face + shine + frame(4, 4, 232, 88, rim, 15, 3))


def choice(top, bottom, edge):
    """One option of a row of options."""
    return plate(linear(top, bottom), edge, 10, 2.5)


def round_button(colour, rim="#b39a62"):
    face = disc(52, 52, 47, radial(lighten(colour, 0.1), darken(colour, 0.55), cy=0.3, radius=0.75), metal(rim), 3.5)
    return document(104, 104, disc(52, 52, 51, INK) + face)


def lit_round_button(colour):
    """A round button that shows the choice in force: a broad gold ring round a brighter face."""
    ring = disc(52, 52, 51, INK) + disc(52, 52, 49, metal(GOLD)) + disc(52, 52, 42, INK)
    face = disc(52, 52, 40.5, radial(lighten(colour, 0.35), darken(colour, 0.3), cy=0.3, radius=0.75), CREAM, 1.5)
    return document(104, 104, ring + face)


def plus_button(colour, rim, sign):
    area = chamfered(4, 4, 72, 72, 17)
    face = patch(area, linear(lighten(colour, 0.25), colour, darken(colour, 0.4)))
    return document(80, 80, face + frame(4, 4, 72, 72, rim, 17, 3) + cord("M40 23V57M23 40H57", sign, 7, 2))


def buttons():
    dead = button(DEAD, "#5c586c", 0.05)
    looks = {
        "button/primary": button(PRIMARY),
        "button/secondary": button(SECONDARY),
        "button/confirm": button(CONFIRM),
        "button/gold": button("#e2b659", gloss=0.3),
        "button/plain": button(SLATE, "#71659a", 0.1),
        "button/disabled": dead,
        "button/round": round_button("#352a55"),
        "button/roundPrimary": round_button(PRIMARY, GOLD),
        "button/roundLit": lit_round_button("#4b3c78"),
        "button1/unselect": button(SECONDARY),
        "button1/colored": button("#b5822a"),
        "button1/inactive": dead,
        "button2/unselect": button(SLATE, "#71659a", 0.12),
        "button2/statPoint": button(AMBER, "#c9b690"),
        "button2/skillPoint": button(TEAL, "#8fa6b8"),
        "button2/deactive": dead,
        "button3/unselect": choice("#3b3157", "#29213e", "#5a4e7e"),
        "button3/colored": choice("#c4922f", "#83571a", "#f4d584"),
        "button3/inactive": choice("#181324", "#130f1d", "#2a2340"),
        "buttons/active": plus_button(CONFIRM, GOLD, CREAM),
        "buttons/inactive": plus_button(DEAD, "#5c586c", "#77728a"),
    }
    yield from looks.items()


def tab(top, bottom, edge, underline):
    outline = "M2 78V18L18 2H142L158 18V78Z"
    return sliced(160, 80, 22, shape(outline, linear(top, bottom), 3, stroke=edge) + box(4, 73, 152, 5, underline))


def switch(colour, knob, x):
    track = shape(rounded(3, 5, 114, 54, 27), linear(darken(colour), colour), 3, stroke=metal(BORDER))
    return document(120, 64, track + disc(x, 32, 23, metal(knob), INK, 2.5))


def controls():
    yield "tab/normal", tab("#332a4c", "#1f1930", "#4d4270", "#1f1930")
    yield "tab/selected", tab("#8f2a52", "#4a1838", GOLD, GOLD)
    lit = box(0, 0, 288, 168, linear("#4a1238", "#7c0a48")) + glow(144, 50, 100, GOLD, 0.35)
    yield "tab/nav", document(288, 168, lit)
    yield "toggle/on", switch(CONFIRM, GOLD, 88)
    yield "toggle/off", switch("#1d172e", MUTED, 32)
    empty_box = patch(chamfered(4, 4, 56, 56, 9), WELL) + frame(4, 4, 56, 56, "#b39a62", 9, 3)
    tick = cord("M16 33L28 45L49 19", GOLD, 7, 2)
    yield "toggle/box", document(64, 64, empty_box)
    yield "toggle/tick", document(64, 64, tick)
    yield "toggle/ticked", document(64, 64, empty_box + tick)
    yield "circles/active", document(48, 48, glow(24, 24, 24, GOLD) + disc(24, 24, 15, metal(GOLD), INK, 2.5))
    yield "circles/disactive", document(48, 48, disc(24, 24, 15, WELL, "#5a4e7e", 3))
    yield "slider/knob", document(52, 52, stud(26, 26, 23))
    yield "scroll/track", sliced(12, 48, 5, patch(rounded(0, 0, 12, 48, 5), WELL, 0.85))
    yield "scroll/thumb", sliced(12, 48, 5, patch(rounded(0, 0, 12, 48, 5), linear("#b39a62", BORDER, x=1, y=0)))
    yield "bar/track", sliced(96, 20, 6, shape(rounded(1, 1, 94, 18, 5), "#09060f", 2, stroke=HAIRLINE))
    for name, colour in BAR_COLOURS.items():
        paint = linear(lighten(colour, 0.45), colour, darken(colour, 0.3), at=(0, 0.4, 1))
        yield f"bar/{name}", sliced(96, 16, 4, patch(rounded(0, 0, 96, 16, 4), paint))
    spokes = (placed(patch(diamond(0, -44, 6, 15), GOLD, (i + 1) / 12), 64, 64, angle=30 * i) for i in range(12))
    yield "spinner/ring", document(128, 128, "".join(spokes))


def cells():
    outline = chamfered(18, 18, 124, 124, 15)
    yield "cell/empty", plate(WELL, HAIRLINE, 13)
    yield "cell/on", plate(linear("#174650", "#122a38"), CYAN, 10, 2.5)
    yield "cell/off", plate("#151020", "#4a4658", 10)
    yield "cell/selected", sliced(160, 160, 44, halo_line(outline, GOLD, 17) + line(outline, lighten(GOLD), 4))
    yield "frame/gold", sliced(120, 120, 24, frame(4, 4, 112, 112, GOLD, 14))
    border = chamfered(4, 4, 192, 192, 13)
    tintable = linear(WHITE, "#f0f0f0", "#909090", "#c8c8c8", x=0.5)
    yield "frame/face", sliced(200, 200, 22, line(border, INK, 8) + line(border, tintable, 4.5))


def badges():
    red = linear("#ff7a70", "#d0283a")
    yield "badge/dot", document(36, 36, disc(18, 18, 17.5, INK) + disc(18, 18, 14.5, red, CREAM, 2.5))
    yield "badge/count", sliced(64, 40, 19, shape(rounded(2, 2, 60, 36, 18), red, 2.5, stroke=CREAM))
    alert = disc(24, 24, 22, linear("#ffe08a", "#d99a30"), INK, 3) + line("M24 12V26", INK, 6) + disc(24, 35, 3.4, INK)
    yield "badge/alert", document(48, 48, alert)
    done = disc(24, 24, 22, linear("#6fd080", CONFIRM), INK, 3) + cord("M14 25L21 32L34 16", WHITE, 5, 1.5)
    yield "badge/check", document(48, 48, done)
    yield "badge/stud", document(32, 32, stud(16, 16, 14))


def dividers():
    yield "divider/horizontal", document(600, 4, box(0, 0.5, 600, 3, band(BORDER)))
    yield "divider/vertical", document(4, 120, box(0.5, 0, 3, 120, band(BORDER, 0.8, x=0, y=1)))
    yield "divider/thin", document(600, 2, box(0, 0, 600, 2, HAIRLINE, 0.8))
    studs = stud(300, 14, 12) + stud(268, 14, 6) + stud(332, 14, 6)
    yield "divider/ornate", document(600, 28, box(0, 12.5, 600, 3, band(GOLD, 0.9)) + studs)


def shapes():
    """White shapes, to be tinted."""
    clear = faded(WHITE, 0)
    yield "shape/box", document(16, 16, box(0, 0, 16, 16, WHITE))
    yield "shape/chamfer", sliced(64, 64, 16, patch(chamfered(0, 0, 64, 64, 13), WHITE))
    yield "shape/outline", sliced(64, 64, 18, line(chamfered(2, 2, 60, 60, 12), WHITE, 3))
    yield "shape/pill", sliced(32, 16, 7, patch(rounded(0, 0, 32, 16, 7), WHITE))
    yield "shape/circle", document(128, 128, disc(64, 64, 63, WHITE))
    yield "shape/ring", document(128, 128, disc(64, 64, 58, "none", WHITE, 10))
    yield "shape/diamond", document(64, 64, patch(diamond(32, 32, 31, 31), WHITE))
    yield "shape/fadeDown", document(64, 128, box(0, 0, 64, 128, linear(WHITE, clear)))
    yield "shape/fadeUp", document(64, 128, box(0, 0, 64, 128, linear(clear, WHITE)))
    yield "shape/band", document(256, 32, box(0, 0, 256, 32, band(WHITE)))
    yield "shape/glow", document(256, 256, ellipse(128, 128, 128, 128, haze(WHITE)))
    burst = placed(rays(256, WHITE, 18, 0.7), 256, 256) + glow(256, 256, 200, WHITE, 0.6)
    yield "shape/rays", document(512, 512, clipped(chamfered(0, 0, 512, 512), burst))
    yield "another/0", document(4, 4, "")


def sprites():
    for family in (panels, buttons, controls, cells, badges, dividers, shapes):
        yield from family()
