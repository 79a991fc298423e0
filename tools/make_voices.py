#!/usr/bin/python3
"""Speaks Nell's lines (data/story/lines.json) with espeak-ng into data/audio/voice_<id>.ogg (mono, 22050 Hz)."""
# espeak-ng is deterministic for a given text and voice; sox trims the leading and trailing silence so a
# clip's length is the time the mouth moves, and normalises every line to the same peak.

import json
import os
import subprocess
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
LINES = os.path.join(ROOT, "data", "story", "lines.json")
OUT = os.path.join(ROOT, "data", "audio")
VOICE = ["-v", "en-gb+f3", "-s", "150", "-p", "62", "-g", "2"]


def speak(line_id, text, tmp):
    wav = os.path.join(tmp, line_id + ".wav")
    subprocess.run(["espeak-ng", *VOICE, "-w", wav, text], check=True)
    out = os.path.join(OUT, "voice_" + line_id + ".ogg")
    subprocess.run(["sox", "-R", "-V1", wav, "-r", "22050", "-c", "1", "-C", "4", out,
                    "silence", "1", "0.02", "0.5%", "reverse", "silence", "1", "0.02", "0.5%", "reverse",
                    "norm", "-3", "pad", "0", "0.1"], check=True)
    return out


def main():
    data = json.load(open(LINES, encoding="utf-8"))
    os.makedirs(OUT, exist_ok=True)
    n = 0
    with tempfile.TemporaryDirectory() as tmp:
        for group in ("character", "greetings", "intro"):
            for line in data[group]:
                speak(line["id"], line["text"], tmp)
                n += 1
    print(f"make_voices: spoke {n} lines into {os.path.relpath(OUT, ROOT)}")


if __name__ == "__main__":
    main()
