"""Draws the game's sprites as SVG text. docs/art.md describes the sources and the names."""
