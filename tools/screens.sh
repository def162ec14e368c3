#!/usr/bin/env bash
# Plays the journeys in every language and keeps their shots, then draws the contact sheets.
set -euo pipefail
cd "$(dirname "$0")/.."

python3 tools/contact_sheets.py build/release/assets/sprites build/screens/sheets
for language in Korean English Japanese Chinese Spanish; do
    QUORVANE_SHOTS=build/screens QUORVANE_LANGUAGE=$language ctest --preset release -L journeys -j "${1:-4}"
done
