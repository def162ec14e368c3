"""Runs clang-tidy over a build's sources, skipping those that passed before with the very same text."""

import argparse
import hashlib
import json
import os
import re
import shlex
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
PASSED = Path(os.environ.get("XDG_CACHE_HOME", Path.home() / ".cache")) / "quorvane" / "tidy"

# Without the precompiled header there is less to walk, and a missing include shows.
BUILD_ONLY = re.compile(r" (-Xclang \S+|-Winvalid-pch|-fpch-\S+|-o \S+|-c \S+)")


def check(entry):
    """Returns what clang-tidy has against one source: nothing when it passes."""
    compiler, *flags = shlex.split(BUILD_ONLY.sub("", entry["command"]))
    source = entry["file"]
    expanded = subprocess.run([compiler, *flags, "-w", "-E", "-P", "-C", source], capture_output=True, check=False)
    if expanded.returncode != 0:
        return expanded.stderr.decode()
    mark = PASSED / hashlib.sha256((ROOT / ".clang-tidy").read_bytes() + expanded.stdout).hexdigest()
    if mark.exists():
        return ""
    result = subprocess.run(["clang-tidy-19", "--quiet", source, "--", *flags],
                            capture_output=True, text=True, check=False)
    if result.returncode != 0:
        return result.stdout + result.stderr
    mark.touch()
    return ""


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    parser.add_argument("build", type=Path)
    parser.add_argument("sources", type=Path, nargs="*", help="default: all")
    options = parser.parse_args()

    wanted = {path.resolve() for path in options.sources}
    wanted = wanted or {path for folder in ("src", "tests", "bench") for path in (ROOT / folder).rglob("*.cpp")}
    commands = json.loads((options.build / "compile_commands.json").read_text())
    entries = {entry["file"]: entry for entry in commands if Path(entry["file"]).resolve() in wanted}

    PASSED.mkdir(parents=True, exist_ok=True)
    failures = 0
    with ThreadPoolExecutor(options.jobs) as pool:
        for complaint in filter(None, pool.map(check, entries.values())):
            print(complaint, flush=True)
            failures += 1
    print(f"clang-tidy: {len(entries)} sources, {failures} with findings")
    return 1 if failures or not entries else 0


if __name__ == "__main__":
    sys.exit(main())
