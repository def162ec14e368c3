"""Makes the effect clips and the music from content/sound, and refuses any that is silent, clipped or out of level."""

import argparse
import hashlib
import json
import re
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass, field
from functools import partial
from pathlib import Path

SOURCES = Path(__file__).resolve().parent.parent / "content" / "sound"
SOUND_FONT = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3"
RATE = "44100"
WORKING_FORMAT = ["-r", RATE, "-e", "floating-point", "-b", "32"]

EFFECT_LEVEL = -17  # dB: the loudest tenth of a second of an effect
MUSIC_LEVEL = -25  # dB: the average of a track
LEVEL_TOLERANCE = 4  # dB that a sound may fall short because its peaks leave no room
PEAK_LIMIT = -2  # dB
LAYER_PEAK = -15  # dB: leaves room for mixing
SHORTEST_TRACK = 60  # seconds
TRIM_SILENT_END = "reverse silence 1 0.005 -58d fade 0.02 reverse".split()


class SoundError(Exception):
    pass


@dataclass
class Effect:
    name: str
    level: float
    room: float
    layers: list = field(default_factory=list)  # (start in seconds, gain in dB, words of the recipe)


def run(*command):
    result = subprocess.run([str(word) for word in command], capture_output=True, text=True, check=False)
    if result.returncode != 0:
        raise SoundError(f"{' '.join(map(str, command))}\n{result.stderr}")
    return result.stdout + result.stderr


def sox(*arguments):
    return run("sox", "-R", *arguments)


def measure(path):
    """Peak, average and loudest-moment level in dB, and length in seconds."""
    # The meter takes half a second to settle, which is longer than many effects last.
    report = sox(path, "-n", "pad", 0.5, 0.1, "stats", "-w", 0.1)
    return [float(re.search(rf"{label}\s+(\S+)", report)[1])
            for label in ("Pk lev dB", "RMS lev dB", "RMS Pk dB", "Length s")]


def perform(score, wave):
    """Plays an ABC score on the General MIDI instruments."""
    midi = wave.with_suffix(".mid")
    complaints = re.findall(r"^(?:Error|Warning).*", run("abc2midi", score, "-o", midi), re.MULTILINE)
    if complaints:
        raise SoundError("\n".join(complaints))
    run("fluidsynth", "-niq", "-R", 0, "-C", 0, "-g", 0.3, "-r", RATE, "-O", "float",
        "-o", "synth.dynamic-sample-loading=1", "-F", wave, SOUND_FONT, midi)


def finish(wave, target, wanted, level_of):
    """Brings a sound to its level, writes it, and measures what was written."""
    figures = measure(wave)
    gain = min(wanted - level_of(figures), PEAK_LIMIT - figures[0])
    encoding = ["-C", 3] if target.suffix == ".ogg" else ["-b", 16]
    sox(wave, *encoding, target, "gain", gain, *TRIM_SILENT_END)
    figures = measure(target)
    if figures[0] > PEAK_LIMIT / 2 or abs(level_of(figures) - wanted) > LEVEL_TOLERANCE:
        raise SoundError(f"peak {figures[0]} dB and level {level_of(figures)} dB, where {wanted} dB is wanted")
    return figures


def make_track(score, target, scratch):
    perform(score, scratch / "dry.wav")
    sox(scratch / "dry.wav", scratch / "wet.wav", "highpass", 35, "pad", 0, 3, "reverb", 55, 45, 90)
    *_, length = finish(scratch / "wet.wav", target, MUSIC_LEVEL, lambda figures: figures[1])
    if length < SHORTEST_TRACK:
        raise SoundError(f"only {length:.0f} seconds long")


def make_layer(recipe, wave):
    if recipe[0] != "notes":
        sox("-r", RATE, "-n", *WORKING_FORMAT, wave, *recipe)
        return
    _, program, per_minute, *notes = recipe
    instrument = "channel 10" if program == "drums" else f"program {program}"
    score = wave.with_suffix(".abc")
    score.write_text(f"X:1\nM:none\nL:1/4\nQ:1/4={per_minute}\nK:C\n%%MIDI {instrument}\n{' '.join(notes)}\n")
    perform(score, wave)


def make_effect(effect, target, scratch):
    inputs = []
    for number, (start, gain, recipe) in enumerate(effect.layers):
        raw, placed = scratch / f"raw{number}.wav", scratch / f"placed{number}.wav"
        make_layer(recipe, raw)
        sox(raw, placed, "channels", 1, "gain", "-n", LAYER_PEAK + gain, "pad", start)
        inputs += ["-v", 1, placed]
    mixing = ["-m"] if len(effect.layers) > 1 else []
    room = ["pad", 0, 1.5, "reverb", effect.room, 50, effect.room] if effect.room else []
    sox(*mixing, *inputs, scratch / "mix.wav", "highpass", 30, *room, "channels", 1, "gain", "-n", -3,
        "compand", "0,0.05", "-60,-60,-18,-18,0,-10", 0, -90, 0.002)
    finish(scratch / "mix.wav", target, EFFECT_LEVEL + effect.level, lambda figures: figures[2])


def content_lines(path):
    return [line for line in path.read_text().splitlines() if line.strip() and not line.startswith("#")]


def read_effects():
    voices = dict(line.split(maxsplit=1) for line in content_lines(SOURCES / "voices.txt"))
    effects = []
    for line in (line for path in sorted(SOURCES.glob("effects/*.txt")) for line in content_lines(path)):
        if heading := re.fullmatch(r"\[(.+)\] +level (\S+) +room (\d+).*", line):
            effects.append(Effect(heading[1], float(heading[2]), float(heading[3])))
            continue
        start, gain, voice, *values = line.split()
        recipe = voices[voice].format(*values).split() if voice in voices else [voice, *values]
        effects[-1].layers.append((float(start), float(gain), recipe))
    return effects


def planned_sounds():
    """For each file to make: the text that it is made from, and the function that makes it."""
    plan = {f"Sound/{effect.name}.wav": (repr(effect), partial(make_effect, effect)) for effect in read_effects()}
    for score in sorted(SOURCES.glob("music/*.abc")):
        text = score.read_text()
        title = re.search(r"^T:(.+)$", text, re.MULTILINE)[1]
        plan[f"BGM/{title}.ogg"] = (text, partial(make_track, score))
    return plan


def attempt(make, target):
    """Makes one sound and returns what went wrong, if anything did."""
    target.parent.mkdir(parents=True, exist_ok=True)
    try:
        with tempfile.TemporaryDirectory() as scratch:
            make(target, Path(scratch))
        return None
    except SoundError as error:
        target.unlink(missing_ok=True)
        return f"{target.name}: {error}"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, required=True)
    out = parser.parse_args().out

    plan = planned_sounds()
    tool = Path(__file__).read_text()
    digests = {name: hashlib.sha256((tool + text).encode()).hexdigest() for name, (text, _) in plan.items()}
    ledger = out / "made.json"
    made = json.loads(ledger.read_text()) if ledger.exists() else {}
    for name in made.keys() - plan.keys():
        (out / name).unlink(missing_ok=True)

    due = [name for name in plan if made.get(name) != digests[name] or not (out / name).exists()]
    with ThreadPoolExecutor(4) as pool:
        failures = list(filter(None, pool.map(lambda name: attempt(plan[name][1], out / name), due)))
    ledger.write_text(json.dumps(digests, indent=1))
    sys.exit("\n".join(failures) or None)


if __name__ == "__main__":
    main()
