#!/usr/bin/env bash
# Draws the contact sheets, then plays the journeys in every language and keeps their shots.
set -euo pipefail
cd "$(dirname "$0")/.."

# Shots of journeys that have since been renamed or removed would linger among the new ones.
rm -rf build/screens
python3 tools/contact_sheets.py build/release/assets/sprites build/screens/sheets
for language in Korean English Japanese Chinese Spanish; do
    QUORVANE_SHOTS=build/screens QUORVANE_LANGUAGE=$language ctest --preset release -L journeys -j "${1:-4}"
done
echo "Shots: build/screens/<language>/, the main screens also as <name>-4x3 and <name>-21x9; sprites: build/screens/sheets/"
