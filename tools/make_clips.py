#!/usr/bin/python3
"""Draws the story panel's short clips (one per chapter theme) and encodes them with ffmpeg into data/video.

Each clip is a few seconds of our character in a scene of its chapter's backdrop, drawn frame by frame with the
sprite generator's helpers and encoded as VP8 in WebM. The clip freezes near its end in the game, so the last
half second is calm. Output is reproducible: fixed drawing, one encoder thread, bit-exact muxing.
"""

import math
import multiprocessing
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_sprites as ms  # noqa: E402

W, H = 640, 360
FPS = 15
SECONDS = 4
OUT = os.path.join(ms.DATA, "video")


def ease(t):
    t = max(0.0, min(1.0, t))
    return t * t * (3 - 2 * t)


def meadow(c, t):
    ms.sky(c, "#8fd0f2", "#e6f6ff")
    ms.sun(c, 520, 120 - 50 * ease(t / 3), 40, (255, 236, 160))
    for x, y, s in ((40, 90, 0.8), (300, 60, 0.6), (460, 150, 0.5)):
        ms.cloud(c, (x + 14 * t) % (W + 120) - 60, y, s)
    ms.hills(c, 250, 26, (170, 220, 140), 0.4)
    for x, s in ((60, 0.7), (580, 0.8)):
        ms.tree(c, x, 270, s, (96, 170, 90))
    ms.hills(c, 300, 18, (132, 200, 112), 2.1)
    walk = ease(t / 3.2)
    step = math.sin(t * 7) * (1 - walk ** 4)
    ms.person(c, 120 + 280 * walk, 350, 0.62, shirt="shirt", step=step * 0.6, look=0.6)


def town(c, t):
    ms.sky(c, "#ffc89a", "#ffeede")
    ms.sun(c, 100, 150 + 30 * ease(t / 4), 46, (255, 214, 140))
    ms.cloud(c, 360 + 10 * t, 70, 0.8, 170)
    cols = [((255, 236, 210), (214, 110, 90)), ((255, 220, 180), (160, 110, 160)), ((250, 244, 230), (110, 150, 200)),
            ((255, 214, 190), (214, 140, 80)), ((240, 230, 210), (200, 96, 100)), ((255, 236, 210), (110, 150, 200))]
    for i, (wall, roof) in enumerate(cols):
        ms.house(c, 12 + i * 106, 250, 80, 90 + (i % 3) * 20, wall, roof)
    c.fill((236, 170, 130), c.mask().rect((0, 250, W, H)))
    c.fill((246, 196, 160), c.mask().rect((0, 280, W, 330)))
    for x in range(10, W, 70):
        c.fill((255, 230, 200), c.mask().rrect((x, 302, x + 34, 308), 3))
    # a little car drives by and stops beside the character
    cx = -120 + 420 * ease(t / 3.0)
    c.fill((214, 96, 90), c.mask().rrect((cx, 270, cx + 110, 300), 12))
    c.fill((214, 96, 90), c.mask().rrect((cx + 22, 250, cx + 82, 280), 12))
    c.fill((210, 236, 250), c.mask().rrect((cx + 30, 256, cx + 74, 274), 6))
    for wx in (cx + 24, cx + 86):
        c.fill("outline", c.mask().circle(wx, 302, 12))
        c.fill((220, 220, 220), c.mask().circle(wx, 302, 5))
    ms.person(c, 470, 352, 0.6, shirt="shirt", look=-0.5 + 0.5 * ease((t - 2.4) / 1)
              , arms_up=2.6 < t < 3.2)


def dusk(c, t):
    ms.sky(c, "#5f4f9e", "#f4b6c8")
    for i in range(36):
        x = (i * 137.5) % W
        y = (i * 61.3) % 200
        twinkle = 0.5 + 0.5 * math.sin(t * 3 + i)
        c.fill((255, 250, 230), c.mask().circle(x, y, 1.4 + (i % 3) * 0.6), int(90 + 140 * twinkle))
    my = 150 - 70 * ease(t / 3.4)
    c.fill((255, 248, 220), c.mask().circle(480, my, 30).cut_by(c.mask().circle(494, my - 10, 27)))
    c.fill((200, 160, 210), c.mask().poly([(-40, 280), (140, 130), (300, 280)]))
    c.fill((180, 140, 200), c.mask().poly([(220, 280), (420, 110), (680, 280)]))
    ms.hills(c, 290, 16, (140, 110, 180), 0.9)
    ms.hills(c, 330, 12, (116, 92, 160), 3.3)
    ms.person(c, 200, 352, 0.62, shirt="shirt", look=0.8 * ease(t / 2), arms_up=t > 2.8)


def seaside(c, t):
    ms.sky(c, "#9fe6e0", "#fff4d8")
    ms.sun(c, 330, 190, 50, (255, 230, 170))
    ms.cloud(c, 60 + 8 * t, 70, 0.8, 210)
    ms.cloud(c, 420 + 6 * t, 50, 0.9, 220)
    c.gradient("#4cb8c4", "#2f8fa8", c.mask().rect((0, 200, W, H)), 200, 340)
    for j in range(4):
        y = 220 + j * 26
        off = (t * 24 * (1 + j * 0.3)) % 70
        for x in range(-70 + (j % 2) * 35, W + 70, 70):
            c.fill((255, 255, 255), c.mask().arc(x + off, y, 12, 200, 340, 2.5), 110)
    bx = 80 + 300 * ease(t / 3.4)
    bob = 3 * math.sin(t * 4)
    c.fill((200, 96, 80), c.mask().poly([(bx, 240 + bob), (bx + 80, 240 + bob), (bx + 66, 260 + bob), (bx + 14, 260 + bob)]))
    c.fill((255, 250, 240), c.mask().poly([(bx + 42, 236 + bob), (bx + 42, 172 + bob), (bx + 78, 232 + bob)]))
    ms.hills(c, 330, 18, (250, 220, 170), 1.7, waves=1.0)
    ms.person(c, 520, 356, 0.6, shirt="shirt", look=-0.7, arms_up=t > 3.0)


THEMES = {"meadow": meadow, "town": town, "dusk": dusk, "seaside": seaside}


def draw_frame(args):
    theme, i = args
    ms.S = 2  # clips are small: half the sprites' supersampling is plenty
    c = ms.Canvas(W, H)
    THEMES[theme](c, i / FPS)
    return c.final().convert("RGB").tobytes()


def encode(theme, frames):
    path = os.path.join(OUT, f"chapter_{theme}.webm")
    cmd = ["ffmpeg", "-v", "error", "-y", "-f", "rawvideo", "-pix_fmt", "rgb24", "-s", f"{W}x{H}", "-r", str(FPS),
           "-i", "-", "-an", "-c:v", "libvpx", "-b:v", "500k", "-crf", "10", "-g", str(FPS * 2), "-auto-alt-ref", "0",
           "-threads", "1", "-pix_fmt", "yuv420p", "-fflags", "+bitexact", "-flags", "+bitexact",
           "-metadata", "title=", path]
    subprocess.run(cmd, input=b"".join(frames), check=True)
    return path


def main():
    os.makedirs(OUT, exist_ok=True)
    with multiprocessing.Pool(os.cpu_count() or 1) as pool:
        for theme in THEMES:
            frames = pool.map(draw_frame, [(theme, i) for i in range(FPS * SECONDS)])
            path = encode(theme, frames)
            print(f"make_clips: {os.path.relpath(path, ms.ROOT)} ({len(frames)} frames, {os.path.getsize(path) // 1024} KB)")


if __name__ == "__main__":
    main()
