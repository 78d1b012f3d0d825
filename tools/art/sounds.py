#!/usr/bin/env python3
"""Writes the game's sound effects and its background tune, all synthesised here.

Run from the repository root:
    python3 tools/art/sounds.py
It writes assets/sounds/*.wav: 22050 Hz, mono, 16-bit. The random noise of the swoosh is
seeded, so the files come out the same on every run.
"""

import math
import os
import random
import struct
import wave

RATE = 22050
OUT = os.path.join("assets", "sounds")


def write(name, samples):
    os.makedirs(OUT, exist_ok=True)
    with wave.open(os.path.join(OUT, name), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, s)) * 32000)) for s in samples))


def seconds(t):
    return range(int(t * RATE))


def envelope(i, n, attack=0.01, release=0.2):
    """A soft attack and an exponential-ish fade to silence at the end."""
    t = i / RATE
    a = min(1.0, t / attack) if attack > 0 else 1.0
    left = (n - i) / RATE
    r = min(1.0, left / release) if release > 0 else 1.0
    return a * r


def pop():
    # A quick downward pitch blip, like a bubble.
    n = int(0.14 * RATE)
    out, phase = [], 0.0
    for i in range(n):
        f = 900 - 600 * i / n
        phase += 2 * math.pi * f / RATE
        out.append(0.8 * math.sin(phase) * envelope(i, n, 0.003, 0.08))
    return out


def click():
    n = int(0.05 * RATE)
    return [0.6 * math.sin(2 * math.pi * 1500 * i / RATE) * (1 - i / n) ** 3 for i in range(n)]


def swoosh():
    # Filtered noise whose brightness rises and falls: air rushing past a slider or skier.
    rnd = random.Random(7)
    n = int(0.55 * RATE)
    out, low = [], 0.0
    for i in range(n):
        u = i / n
        k = 0.05 + 0.5 * math.sin(math.pi * u)  # one-pole low-pass coefficient
        low += k * (rnd.uniform(-1, 1) - low)
        out.append(0.9 * low * math.sin(math.pi * u))
    return out


def bell(freqs, length, decay):
    n = int(length * RATE)
    out = []
    for i in range(n):
        t = i / RATE
        s = sum(a * math.sin(2 * math.pi * f * t) for f, a in freqs)
        out.append(s * math.exp(-t / decay) * envelope(i, n, 0.002, 0.05))
    return out


def ding():
    return bell([(1319, 0.5), (2638, 0.2), (3950, 0.08)], 0.9, 0.3)


def jingle():
    # Sleigh bells: a few bright bell hits close together.
    n = int(0.9 * RATE)
    out = [0.0] * n
    for start in (0.0, 0.12, 0.22, 0.36, 0.48):
        hit = bell([(2100, 0.25), (3150, 0.15), (4700, 0.08)], 0.4, 0.09)
        o = int(start * RATE)
        for i, s in enumerate(hit):
            if o + i < n:
                out[o + i] += s
    return out


def boing():
    # A springy wobble for the jumper.
    n = int(0.5 * RATE)
    out, phase = [], 0.0
    for i in range(n):
        t = i / RATE
        f = 180 + 120 * math.exp(-t * 6) * math.sin(2 * math.pi * 14 * t) + 140 * (1 - t * 1.6)
        phase += 2 * math.pi * max(f, 60) / RATE
        out.append(0.7 * math.sin(phase) * envelope(i, n, 0.005, 0.2))
    return out


def munch():
    # Three soft crunches of filtered noise: something good being eaten.
    rnd = random.Random(11)
    n = int(0.6 * RATE)
    out, low = [0.0] * n, 0.0
    for start in (0.0, 0.2, 0.4):
        o = int(start * RATE)
        m = int(0.12 * RATE)
        for i in range(m):
            low += 0.35 * (rnd.uniform(-1, 1) - low)
            out[o + i] += 0.9 * low * (1 - i / m) ** 2
    return out


def chop():
    # A knife on a board: a short low knock with a click on top.
    n = int(0.18 * RATE)
    return [(0.7 * math.sin(2 * math.pi * 160 * i / RATE) + 0.3 * math.sin(2 * math.pi * 2400 * i / RATE)
             * math.exp(-i / (0.004 * RATE))) * math.exp(-i / (0.04 * RATE)) for i in range(n)]


def peel():
    # A quick rising scratch.
    rnd = random.Random(5)
    n = int(0.35 * RATE)
    out, low = [], 0.0
    for i in range(n):
        u = i / n
        low += (0.1 + 0.6 * u) * (rnd.uniform(-1, 1) - low)
        out.append(0.7 * low * math.sin(math.pi * u))
    return out


def tune():
    # A gentle music-box loop in C major, 16 beats at 150 beats a minute (6.4 seconds). Every
    # note has died away before the loop point, so the loop joins without a click.
    beat = 60 / 150
    notes = ["E5", "G5", "C6", "G5", "A5", "G5", "E5", "-", "F5", "A5", "D5", "F5", "E5", "D5", "C5", "-"]
    bass = ["C4", "C4", "A3", "A3", "F3", "F3", "G3", "G3"]
    names = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}

    def freq(n):
        return 440 * 2 ** ((names[n[0]] + 12 * (int(n[1]) - 4)) / 12)

    n = int(len(notes) * beat * RATE)
    out = [0.0] * n

    def add(f, start, length, amp):
        o = int(start * RATE)
        m = int(length * RATE)
        for i in range(m):
            if o + i >= n:
                break
            t = i / RATE
            v = math.sin(2 * math.pi * f * t) + 0.25 * math.sin(4 * math.pi * f * t)
            out[o + i] += amp * v * math.exp(-t / (length * 0.35)) * envelope(i, m, 0.004, 0.08)

    for k, note in enumerate(notes):
        if note != "-":
            add(freq(note), k * beat, beat * 1.6 if k < len(notes) - 2 else beat * 0.9, 0.22)
    for k, note in enumerate(bass):
        add(freq(note), k * 2 * beat, 2 * beat * 0.95, 0.16)
    return out


def main():
    write("pop.wav", pop())
    write("click.wav", click())
    write("swoosh.wav", swoosh())
    write("ding.wav", ding())
    write("jingle.wav", jingle())
    write("boing.wav", boing())
    write("munch.wav", munch())
    write("chop.wav", chop())
    write("peel.wav", peel())
    write("tune.wav", tune())


if __name__ == "__main__":
    main()
