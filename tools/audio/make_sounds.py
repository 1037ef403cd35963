#!/usr/bin/env python3
"""Synthesises the game's placeholder sound effects and music loops.

Writes mono 16-bit WAV files at 22050 Hz into assets/audio/ (or the folder
given as the first argument). The output is deterministic: running it again
gives the same bytes, so the committed files only change when this script
does.

    python3 tools/audio/make_sounds.py [OUT_DIR]
"""
import math
import os
import random
import struct
import sys
import wave

RATE = 22050


def note(name):
    """Frequency of a note such as "A4" or "C#5"."""
    names = {"C": -9, "C#": -8, "D": -7, "D#": -6, "E": -5, "F": -4, "F#": -3,
             "G": -2, "G#": -1, "A": 0, "A#": 1, "B": 2}
    pitch, octave = name[:-1], int(name[-1])
    return 440.0 * 2 ** ((names[pitch] + 12 * (octave - 4)) / 12)


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def tone(freq, seconds, volume=0.5, shape="sine", attack=0.005, release=0.05, slide=0.0):
    """One note with a short attack and release; `slide` bends the pitch (Hz/s)."""
    n = int(seconds * RATE)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / RATE
        f = freq + slide * t
        phase += f / RATE
        p = phase % 1.0
        if shape == "square":
            v = 1.0 if p < 0.5 else -1.0
        elif shape == "triangle":
            v = 4 * abs(p - 0.5) - 1
        elif shape == "saw":
            v = 2 * p - 1
        else:
            v = math.sin(2 * math.pi * p)
        env = 1.0
        if t < attack:
            env = t / attack
        if seconds - t < release:
            env *= max(0.0, (seconds - t) / release)
        out.append(v * env * volume)
    return out


def noise(seconds, volume=0.5, decay=6.0, seed=1):
    rng = random.Random(seed)
    n = int(seconds * RATE)
    out = []
    last = 0.0
    for i in range(n):
        t = i / RATE
        last = last * 0.6 + rng.uniform(-1, 1) * 0.4  # a little low-passed
        out.append(last * volume * math.exp(-decay * t))
    return out


def mix(*tracks):
    n = max(len(t) for t in tracks)
    out = [0.0] * n
    for t in tracks:
        for i, v in enumerate(t):
            out[i] += v
    return out


def concat(*parts):
    out = []
    for p in parts:
        out.extend(p)
    return out


def write(folder, name, samples):
    path = os.path.join(folder, name + ".wav")
    peak = max(1e-9, max(abs(v) for v in samples))
    gain = min(1.0, 0.9 / peak)
    frames = b"".join(struct.pack("<h", int(max(-1.0, min(1.0, v * gain)) * 32767)) for v in samples)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)
    return path


def melody(notes, beat, shape, volume):
    """Notes as (name or None, beats)."""
    out = []
    for name, beats in notes:
        length = beats * beat
        out.extend(silence(length) if name is None else
                   tone(note(name), length, volume, shape, release=min(0.08, length / 3)))
    return out


def music_menu():
    beat = 0.25  # 120 bpm in eighths; 16 beats = 4 s, loops cleanly
    lead = melody([("E5", 2), ("G5", 2), ("A5", 2), ("G5", 2), ("E5", 2), ("D5", 2), ("C5", 4)],
                  beat, "triangle", 0.35)
    bass = melody([("C3", 4), ("A2", 4), ("F2", 4), ("G2", 4)], beat, "sine", 0.45)
    return mix(lead, bass)


def music_battle():
    beat = 0.1875  # 160 bpm in eighths; 16 beats = 3 s
    bass = melody([("A2", 1), ("A2", 1), ("E3", 1), ("A2", 1)] * 4, beat, "square", 0.22)
    lead = melody([("A4", 2), ("C5", 2), ("E5", 2), ("D5", 2), ("C5", 2), ("B4", 2), ("A4", 4)],
                  beat, "saw", 0.18)
    drums = []
    for i in range(16):
        hit = noise(0.06, 0.5, 40, seed=i) if i % 2 == 0 else noise(0.03, 0.25, 80, seed=100 + i)
        drums.extend(hit + silence(beat - len(hit) / RATE))
    return mix(bass, lead, drums)


def music_victory():
    beat = 0.2
    return mix(melody([("C5", 1), ("E5", 1), ("G5", 1), ("C6", 5)], beat, "triangle", 0.4),
               melody([("C3", 8)], beat, "sine", 0.4))


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "audio")
    os.makedirs(folder, exist_ok=True)
    sounds = {
        "start_game": concat(*(tone(note(n), 0.12, 0.5, "square", release=0.04)
                               for n in ("C5", "E5", "G5")), tone(note("C6"), 0.35, 0.5, "square")),
        "click": tone(1800, 0.04, 0.5, "square", attack=0.001, release=0.03),
        "coin": concat(tone(note("B5"), 0.07, 0.5, "square"), tone(note("E6"), 0.25, 0.5, "square")),
        "build": mix(tone(140, 0.35, 0.6, "sine", slide=-200), noise(0.2, 0.4, 20, seed=7)),
        "explosion": noise(0.7, 0.9, 5, seed=3),
        "shoot": tone(900, 0.12, 0.5, "saw", attack=0.001, slide=-5000),
        "wave_start": concat(tone(note("G4"), 0.2, 0.5, "saw"), tone(note("C5"), 0.6, 0.5, "saw")),
        # Coins poured back: a falling run of short square notes.
        "sell": concat(*(tone(note(n), 0.06, 0.45, "square", release=0.03) for n in ("E6", "C6", "A5", "E5"))),
        # A tower grows: a rising run ending on a held note.
        "upgrade": concat(*(tone(note(n), 0.08, 0.5, "square", release=0.03) for n in ("C5", "E5", "G5")),
                          mix(tone(note("C6"), 0.4, 0.45, "square"), noise(0.15, 0.15, 25, seed=11))),
        # A lost battle: a slow falling line.
        "defeat": concat(*(tone(note(n), 0.32, 0.45, "saw", release=0.1) for n in ("G4", "E4", "C4")),
                         tone(note("G3"), 0.8, 0.45, "saw", release=0.4)),
        # A reward picked up: two bright quick notes.
        "get_item": concat(tone(note("A5"), 0.06, 0.45, "sine"), tone(note("A6"), 0.22, 0.45, "sine")),
        # Unit voices: a melee swing, a hero's shot, a skill cast and a fall.
        "unit_swing": mix(noise(0.14, 0.45, 18, seed=21), tone(320, 0.12, 0.2, "sine", slide=-900)),
        "unit_shot": mix(tone(1200, 0.1, 0.4, "saw", attack=0.001, slide=-6000), noise(0.06, 0.2, 30, seed=23)),
        "hero_skill": concat(tone(note("E5"), 0.08, 0.45, "square", release=0.03),
                             mix(tone(note("B5"), 0.3, 0.45, "saw", slide=400), noise(0.25, 0.3, 8, seed=25))),
        "unit_die": mix(tone(260, 0.4, 0.5, "saw", slide=-300), noise(0.3, 0.3, 10, seed=27)),
        # A hero's skill charge is back: a short bright two-note chime.
        "hero_skill_loaded": concat(tone(note("G5"), 0.06, 0.4, "sine"), tone(note("D6"), 0.18, 0.4, "sine")),
        # The ground splits open: sharp snaps over a falling rumble.
        "map_crack": mix(concat(noise(0.05, 0.9, 60, seed=31), silence(0.07), noise(0.04, 0.7, 70, seed=32),
                                silence(0.05), noise(0.09, 0.8, 35, seed=33)),
                         tone(90, 0.9, 0.45, "sine", attack=0.02, release=0.4, slide=-50),
                         noise(0.9, 0.35, 3, seed=34)),
        # A hero's magic bolt: a bright rising hum.
        "hero_magic": mix(tone(660, 0.18, 0.35, "triangle", slide=1800), tone(990, 0.18, 0.15, "sine", slide=2400)),
        # A barracks soldier: a shorter, higher swing, and a soft fall.
        "soldier_swing": mix(noise(0.1, 0.4, 26, seed=31), tone(480, 0.08, 0.2, "sine", slide=-1400)),
        "soldier_die": mix(tone(330, 0.3, 0.4, "triangle", slide=-400), noise(0.2, 0.25, 14, seed=33)),
        # Enemy blows: a goblin's thud, a wolf's snap, an orc's heavy smash,
        # the hiss of a frost blast and the crackle of a lightning cast.
        "enemy_hit": mix(tone(150, 0.1, 0.5, "sine", slide=-500), noise(0.08, 0.35, 30, seed=41)),
        "enemy_bite": concat(noise(0.03, 0.5, 60, seed=43), mix(tone(700, 0.06, 0.3, "square", slide=-3000),
                                                               noise(0.05, 0.3, 50, seed=44))),
        "enemy_smash": mix(tone(90, 0.3, 0.6, "sine", slide=-120), noise(0.25, 0.5, 12, seed=45)),
        "enemy_frost": mix(noise(0.45, 0.35, 5, seed=47), tone(1800, 0.45, 0.08, "sine", slide=-900)),
        "enemy_zap": concat(*(mix(noise(0.04, 0.45, 40, seed=50 + k), tone(1400 - 200 * k, 0.04, 0.2, "square"))
                              for k in range(4))),
        # Enemy falls: a goblin's squeak, a wolf's yelp, an orc's groan.
        "enemy_die_goblin": mix(tone(700, 0.25, 0.35, "square", slide=-1600), noise(0.15, 0.2, 16, seed=55)),
        "enemy_die_wolf": concat(tone(900, 0.08, 0.35, "saw", slide=1500), tone(1000, 0.22, 0.3, "saw", slide=-2600)),
        "enemy_die_orc": mix(tone(110, 0.6, 0.5, "saw", slide=-60, release=0.3), noise(0.4, 0.25, 6, seed=57)),
        # A boss arrives or stops to roar: a long, low growl.
        "boss_roar": mix(tone(70, 0.9, 0.45, "saw", attack=0.08, release=0.4, slide=20),
                         tone(105, 0.9, 0.3, "square", attack=0.1, release=0.4, slide=-15), noise(0.9, 0.35, 2, seed=59)),
        # A rusher's cry that sends its neighbours running: two croaks rising.
        "enemy_rush": concat(tone(180, 0.12, 0.45, "square", slide=600), silence(0.04),
                             tone(240, 0.18, 0.45, "square", slide=900)),
        # A tower slot put out of action: ice closing over it.
        "enemy_disable": mix(noise(0.5, 0.3, 4, seed=61), tone(2200, 0.5, 0.1, "triangle", slide=-1600),
                             tone(300, 0.5, 0.25, "sine", slide=-150)),
        # World map: a star filling in, a world card coming to the middle, a stage opening.
        "star_fill": concat(tone(note("E6"), 0.05, 0.4, "sine"), mix(tone(note("B6"), 0.25, 0.4, "sine"),
                                                                     tone(note("E7"), 0.25, 0.12, "sine"))),
        "world_pop": mix(tone(520, 0.09, 0.5, "triangle", attack=0.002, slide=3000), noise(0.04, 0.15, 60, seed=31)),
        "stage_open": concat(*(tone(note(n), 0.07, 0.4, "sine", release=0.03) for n in ("C5", "E5", "G5")),
                             mix(tone(note("C6"), 0.45, 0.4, "sine"), tone(note("G6"), 0.45, 0.12, "sine"))),
        "music_menu": music_menu(),
        "music_battle": music_battle(),
        "music_victory": music_victory(),
    }
    for name, samples in sounds.items():
        path = write(folder, name, samples)
        print(f"{os.path.normpath(path)}: {len(samples) / RATE:.2f} s")


if __name__ == "__main__":
    main()
