#!/usr/bin/env python3
"""Lays the built sprites out on labelled PNG sheets, so that they can be judged side by side."""

import argparse
import re
import subprocess
from collections import defaultdict
from pathlib import Path
from xml.sax.saxutils import escape

SHEET_WIDTH = 1600
GAP = 10
LABEL_HEIGHT = 18
LETTER_WIDTH = 6
NEBULAE = ["gray", "green", "blue", "purple", "red"]
PORTRAIT = re.compile(r"Face/([1-5]) \(\d+\)")

# The first pattern that matches a sprite gives its sheet, its cell size and the most cells on one page.
SHEETS = [
    (PORTRAIT.pattern, "portraits", 188, 40),
    (r"Face/.*", "monsters", 134, 77),
    (r"Icon/Skill/.*", "skills", 104, 117),
    (r"(Icon/Equip|Equipments|temporary equips)/.*", "equipment", 104, 117),
    (r"(mark|flat)/.*", "marks", 78, 216),
    (r"emblem/.*", "emblems", 104, 117),
    (r"background/.*", "backgrounds", 516, 6),
    (r"effect/.*", "effects", 134, 77),
    (r"(panel|button\d?|buttons|tab|toggle|bar|cell|badge|divider|shape|card|battle|mode)/.*", "kit", 134, 110),
    (r".*", "icons", 104, 117),
]


def natural_order(name):
    return [int(part) if part.isdigit() else part for part in re.split(r"(\d+)", name)]


def inlined(folder, name, x, y, size):
    """The sprite as a nested drawing that fits a square cell."""
    text = (folder / f"{name}.svg").read_text(encoding="utf-8")
    opening, body = re.search(r"<svg([^>]*)>(.*)</svg>", text, re.S).groups()
    width, height = (float(re.search(rf'\s{side}="([\d.]+)', opening)[1]) for side in ("width", "height"))
    scale = size / max(width, height)
    left, top = x + (size - width * scale) / 2, y + (size - height * scale) / 2
    return f'<g transform="translate({left} {top}) scale({scale})"><svg{opening}>{body}</svg></g>'


def cell(folder, name, x, y, size):
    portrait = PORTRAIT.fullmatch(name)
    if portrait:
        ground = inlined(folder, f"BgNebula/{NEBULAE[int(portrait[1]) - 1]}", x, y, size)
    else:
        ground = f'<rect x="{x}" y="{y}" width="{size}" height="{size}" fill="#2b2340"/>'
    label = escape(name if len(name) * LETTER_WIDTH <= size else name.rpartition("/")[2])
    caption = f'<text x="{x + size / 2}" y="{y + size + 13}" font-size="11" text-anchor="middle">{label}</text>'
    return ground + inlined(folder, name, x, y, size) + caption


def write_sheet(folder, names, size, target):
    columns = (SHEET_WIDTH - GAP) // (size + GAP)
    pitch = size + LABEL_HEIGHT
    cells = "".join(
        cell(folder, name, GAP + i % columns * (size + GAP), GAP + i // columns * pitch, size)
        for i, name in enumerate(names)
    )
    height = GAP + -(-len(names) // columns) * pitch
    sheet = (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{SHEET_WIDTH}" height="{height}" font-family="sans-serif">'
        f'<rect width="100%" height="100%" fill="#120c1c"/><g fill="#a79fba">{cells}</g></svg>'
    )
    subprocess.run(["rsvg-convert", "--unlimited", "--output", target], input=sheet.encode(), check=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("sprites", type=Path, help="the folder of built sprites")
    parser.add_argument("out", type=Path, help="the folder that receives the sheets")
    parser.add_argument("--only", nargs="+", metavar="SHEET", help="write just these sheets, such as portraits")
    arguments = parser.parse_args()

    sheets = defaultdict(list)
    names = (path.relative_to(arguments.sprites).as_posix()[:-4] for path in arguments.sprites.rglob("*.svg"))
    for name in sorted(names, key=natural_order):
        sheets[next(sheet[1:] for sheet in SHEETS if re.fullmatch(sheet[0], name))].append(name)

    arguments.out.mkdir(parents=True, exist_ok=True)
    for (title, size, per_page), members in sheets.items():
        if arguments.only and title not in arguments.only:
            continue
        for page, start in enumerate(range(0, len(members), per_page), 1):
            target = arguments.out / f"{title}-{page}.png"
            write_sheet(arguments.sprites, members[start : start + per_page], size, target)


if __name__ == "__main__":
    main()
