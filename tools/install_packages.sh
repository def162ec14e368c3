#!/usr/bin/env bash
# Installs whatever packages.txt lists and this machine lacks.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v dpkg-query >/dev/null; then
    echo "This is not a Debian system: install the equivalents of packages.txt by hand." >&2
    exit 0
fi

installed=$(dpkg-query -W -f '${db:Status-Abbrev} ${Package}\n' | awk '$1 == "ii" { print $2 }')
missing=()
while read -r package stand_in; do
    [[ -z $package || $package == \#* ]] && continue
    [[ -n $stand_in ]] && command -v "$stand_in" >/dev/null && continue
    grep -qxF "$package" <<<"$installed" || missing+=("$package")
done <packages.txt
((${#missing[@]})) || exit 0

as_root=()
((EUID == 0)) || as_root=(sudo)
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
