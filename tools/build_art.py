#!/usr/bin/env python3
"""Builds the sprites from content/art, rewriting only those that changed and removing stale ones."""

import argparse
import sys
from pathlib import Path

sys.dont_write_bytecode = True

from art import battleground, cards, effects, grades, icons, kit, landscapes, portraits
from art.table import ArtError

SOURCES = Path(__file__).resolve().parent.parent / "content" / "art"


def hand_drawn(folder):
    for path in sorted(folder.rglob("*.svg")):
        yield path.relative_to(folder).with_suffix("").as_posix(), path.read_text(encoding="utf-8")


def draw_all(sources, package):
    """Every sprite's SVG text by resource path."""
    families = [
        icons.sprites(sources, package),
        portraits.sprites(sources),
        kit.sprites(),
        grades.sprites(),
        cards.sprites(),
        effects.sprites(),
        landscapes.sprites(),
        battleground.sprites(),
        hand_drawn(sources / "sprites"),
    ]
    sprites = {}
    for family in families:
        for name, text in family:
            if name in sprites:
                raise ArtError(f"the sprite '{name}' is defined twice")
            sprites[name] = text
    return sprites


def write_changed(sprites, folder):
    files = {folder / f"{name}.svg": text.encode() for name, text in sprites.items()}
    for stale in set(folder.rglob("*.svg")) - files.keys():
        stale.unlink()
    for path, content in files.items():
        if not path.exists() or path.read_bytes() != content:
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_bytes(content)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--icons", type=Path, required=True, help="the icon package's icons.json")
    parser.add_argument("--out", type=Path, required=True, help="the folder that receives the sprites")
    arguments = parser.parse_args()
    try:
        write_changed(draw_all(SOURCES, arguments.icons), arguments.out)
    except ArtError as error:
        sys.exit(f"error: {error}")


if __name__ == "__main__":
    main()
