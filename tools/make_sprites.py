#!/usr/bin/python3
"""Draws Wordloom's sprites into data/sprites (and refreshes data/fonts) from data/palette.json."""
# Every shape is drawn at 4x and downsampled with LANCZOS, so edges are anti-aliased. Output is
# deterministic: fixed parameters, no random numbers, no PNG text chunks or timestamps.

import json
import math
import multiprocessing
import os
import shutil
import sys
import time
from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DATA = os.path.join(ROOT, "data")
SPRITES = os.path.join(DATA, "sprites")
FONTS = os.path.join(DATA, "fonts")
S = 4  # supersampling factor

PAL = json.load(open(os.path.join(DATA, "palette.json")))["colors"]
MANIFEST = {}


def rgb(name_or_hex):
    h = PAL.get(name_or_hex, name_or_hex).lstrip("#")
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def mix(a, b, t):
    a, b = rgb(a) if isinstance(a, str) else a, rgb(b) if isinstance(b, str) else b
    return tuple(round(a[i] + (b[i] - a[i]) * t) for i in range(3))


# ---------------------------------------------------------------- fonts

FONT_FILES = [
    ("/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf", "Comfortaa-Bold.ttf"),
    ("/usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf", "Comfortaa-Regular.ttf"),
    ("/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf", "Quicksand-Bold.ttf"),
    ("/usr/share/fonts/truetype/quicksand/Quicksand-Regular.ttf", "Quicksand-Regular.ttf"),
]


def refresh_fonts():
    """Copies the OFL fonts and their licences from Debian's packages when they are installed."""
    os.makedirs(FONTS, exist_ok=True)
    for src, name in FONT_FILES:
        if os.path.exists(src):
            shutil.copyfile(src, os.path.join(FONTS, name))
    import gzip
    ofl_gz = "/usr/share/doc/fonts-comfortaa/OFL.txt.gz"
    if os.path.exists(ofl_gz):
        text = gzip.open(ofl_gz, "rt", encoding="utf-8").read()
        with open(os.path.join(FONTS, "Comfortaa-OFL.txt"), "w", encoding="utf-8") as f:
            f.write(text)
        # Quicksand's Debian copyright file carries the same OFL 1.1 text; keep its own notice on top.
        body = text[text.index("-----------------------------------------------------------"):]
        with open(os.path.join(FONTS, "Quicksand-OFL.txt"), "w", encoding="utf-8") as f:
            f.write("Copyright 2011 The Quicksand Project Authors\n"
                    "This Font Software is licensed under the SIL Open Font License, Version 1.1.\n"
                    "This license is copied below, and is also available with a FAQ at:\n"
                    "http://scripts.sil.org/OFL\n\n\n" + body)


def font(name, px):
    return ImageFont.truetype(os.path.join(FONTS, name), int(px * S))


# ---------------------------------------------------------------- drawing helpers

def sc(v):
    return [round(x * S) for x in v]


class Mask:
    """A single-channel coverage mask at 4x; coordinates are given in output pixels."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.im = Image.new("L", (w * S, h * S), 0)
        self.d = ImageDraw.Draw(self.im)

    def rrect(self, box, r, v=255):
        self.d.rounded_rectangle(sc(box), radius=round(r * S), fill=v)
        return self

    def rect(self, box, v=255):
        self.d.rectangle(sc(box), fill=v)
        return self

    def ellipse(self, box, v=255):
        self.d.ellipse(sc(box), fill=v)
        return self

    def circle(self, cx, cy, r, v=255):
        return self.ellipse((cx - r, cy - r, cx + r, cy + r), v)

    def ring(self, cx, cy, r, width, v=255):
        self.d.ellipse(sc((cx - r, cy - r, cx + r, cy + r)), outline=v, width=round(width * S))
        return self

    def poly(self, pts, v=255):
        self.d.polygon([(round(x * S), round(y * S)) for x, y in pts], fill=v)
        return self

    def line(self, pts, width, v=255, round_caps=True):
        p = [(round(x * S), round(y * S)) for x, y in pts]
        self.d.line(p, fill=v, width=round(width * S), joint="curve")
        if round_caps:
            r = width / 2
            for x, y in (pts[0], pts[-1]):
                self.circle(x, y, r, v)
        return self

    def arc(self, cx, cy, r, start, end, width, v=255, caps=True):
        self.d.arc(sc((cx - r, cy - r, cx + r, cy + r)), start, end, fill=v, width=round(width * S))
        if caps:
            rm = r - width / 2
            for a in (start, end):
                t = math.radians(a)
                self.circle(cx + rm * math.cos(t), cy + rm * math.sin(t), width / 2, v)
        return self

    def pie(self, cx, cy, r, start, end, v=255):
        self.d.pieslice(sc((cx - r, cy - r, cx + r, cy + r)), start, end, fill=v)
        return self

    def text(self, xy, s, fnt, v=255, anchor="mm", stroke=0):
        self.d.text((round(xy[0] * S), round(xy[1] * S)), s, font=fnt, fill=v, anchor=anchor,
                    stroke_width=round(stroke * S), stroke_fill=v)
        return self

    def _local(self, margin, fn):
        """Applies an image filter only around the drawn shape, which keeps big canvases fast."""
        bbox = self.im.getbbox()
        if not bbox:
            return self
        m = int(margin)
        box = (max(0, bbox[0] - m), max(0, bbox[1] - m), min(self.im.width, bbox[2] + m), min(self.im.height, bbox[3] + m))
        self.im.paste(fn(self.im.crop(box)), box[:2])
        self.d = ImageDraw.Draw(self.im)
        return self

    def blur(self, radius):
        return self._local(radius * S * 3 + 2, lambda im: im.filter(ImageFilter.GaussianBlur(radius * S)))

    def grow(self, px):
        """Dilates the mask by about px output pixels (used for outlines)."""
        def dilate(im):
            k = int(px * S) * 2 + 1
            while k > 1:
                step = min(k, 15) | 1
                im = im.filter(ImageFilter.MaxFilter(step))
                k -= step - 1
            return im
        return self._local(px * S + 2, dilate)

    def copy(self):
        m = Mask(self.w, self.h)
        m.im = self.im.copy()
        m.d = ImageDraw.Draw(m.im)
        return m

    def scale(self, a):
        self.im = self.im.point(lambda x: x * a // 255)
        self.d = ImageDraw.Draw(self.im)
        return self

    def cut_by(self, other):
        self.im = ImageChops.subtract(self.im, other.im)
        self.d = ImageDraw.Draw(self.im)
        return self

    def intersect(self, other):
        self.im = ImageChops.multiply(self.im, other.im)
        self.d = ImageDraw.Draw(self.im)
        return self


class Canvas:
    """An RGBA picture at 4x built from colour layers, each a colour or gradient through a mask."""

    def __init__(self, w, h, bg=None):
        self.w, self.h = w, h
        self.im = Image.new("RGBA", (w * S, h * S), (bg + (255,)) if bg else (0, 0, 0, 0))

    def mask(self):
        return Mask(self.w, self.h)

    def _blend(self, layer, mask, alpha, box):
        """Composites layer through mask, only inside the mask's bounding box (much faster for small shapes)."""
        m = mask.im if alpha == 255 else mask.im.point(lambda x: x * alpha // 255)
        bbox = m.getbbox()
        if not bbox:
            return
        region = self.im.crop(bbox)
        layer = layer.crop((bbox[0] - box[0], bbox[1] - box[1], bbox[2] - box[0], bbox[3] - box[1]))
        layer.putalpha(m.crop(bbox))
        self.im.paste(Image.alpha_composite(region, layer), bbox[:2])

    def fill(self, colour, mask, alpha=255):
        c = rgb(colour) if isinstance(colour, str) else colour
        self._blend(Image.new("RGBA", self.im.size, c + (0,)), mask, alpha, (0, 0))
        return self

    def gradient(self, top, bottom, mask, y0=0, y1=None, alpha=255):
        y1 = self.h if y1 is None else y1
        col = Image.new("RGBA", (1, self.h * S))
        a, b = (rgb(top) if isinstance(top, str) else top), (rgb(bottom) if isinstance(bottom, str) else bottom)
        for y in range(self.h * S):
            t = min(1.0, max(0.0, (y / S - y0) / max(1e-6, (y1 - y0))))
            col.putpixel((0, y), mix(a, b, t) + (255,))
        self._blend(col.resize(self.im.size, Image.NEAREST), mask, alpha, (0, 0))
        return self

    def full(self):
        return Mask(self.w, self.h).rect((0, 0, self.w, self.h))

    def final(self):
        out = self.im.resize((self.w, self.h), Image.LANCZOS)
        return bleed(out)


def bleed(im):
    """Gives fully transparent pixels the colour of their neighbours so filtered scaling shows no dark fringe."""
    if im.mode != "RGBA":
        return im
    alpha = im.getchannel("A")
    if alpha.getextrema()[0] == 255:
        return im
    blurred = im.convert("RGBa").filter(ImageFilter.GaussianBlur(3))
    spread = blurred.convert("RGBA")
    spread.putalpha(255)
    solid = alpha.point(lambda a: 255 if a > 0 else 0)
    out = Image.composite(im, spread, solid)
    out.putalpha(alpha)
    # Far from any shape the blur is empty; keep those pixels plain so the PNG stays small.
    near = blurred.getchannel("a").point(lambda a: 255 if a > 0 else 0)
    empty = Image.new("RGBA", im.size, (0, 0, 0, 0))
    return Image.composite(out, empty, ImageChops.lighter(near, solid))


def save(im, name, use, border=None, pivot=None):
    path = os.path.join(SPRITES, name + ".png")
    if im.mode == "RGBA" and im.getchannel("A").getextrema()[0] == 255:
        im = im.convert("RGB")
    im.save(path, "PNG", optimize=True)
    entry = {"size": [im.width, im.height], "use": use}
    if border:
        entry["border"] = list(border)
    if pivot:
        entry["pivot"] = list(pivot)
    MANIFEST[name] = entry


def white(mask_fn, w, h):
    """A white, tintable sprite from a mask-building function."""
    c = Canvas(w, h)
    m = c.mask()
    mask_fn(m)
    c.fill((255, 255, 255), m)
    return c.final()


def shadowed(c, m, dy, blur, alpha, colour=(60, 35, 20)):
    sh = m.copy()
    sh.im = ImageChops.offset(sh.im, 0, round(dy * S))
    sh.blur(blur)
    c.fill(colour, sh, alpha)


# ---------------------------------------------------------------- UI shapes

def ui_shapes():
    # Panels
    save(white(lambda m: m.rrect((0, 0, 255, 255), 48), 256, 256), "panel_rounded",
         "white rounded panel for tinting (cards, toasts, bars)", (56, 56, 56, 56))

    c = Canvas(256, 256)
    outer = c.mask().rrect((6, 4, 249, 246), 44)
    shadowed(c, outer, 5, 3, 90)
    c.fill("panel_border", outer)
    inner = c.mask().rrect((16, 14, 239, 232), 34)
    c.fill("panel", inner)
    hl = c.mask().rrect((16, 14, 239, 40), 30)
    c.fill((255, 255, 255), hl, 120)
    save(c.final(), "panel_bordered", "cream pop-up panel with caramel border and soft shadow", (60, 60, 60, 64))

    c = Canvas(512, 128)
    m = c.mask().rrect((8, 6, 503, 116), 40)
    shadowed(c, m, 4, 2.5, 90)
    c.fill("panel_header", m)
    c.fill("primary_button_light", c.mask().rrect((20, 14, 491, 46), 18), 150)
    save(c.final(), "panel_header", "orange title ribbon on top of pop-ups", (56, 56, 56, 56))

    # Buttons: white for tinting and coloured variants with a darker lip and a top highlight.
    save(white(lambda m: m.rrect((0, 0, 319, 127), 64), 320, 128), "button_pill",
         "white pill button for tinting; also progress-bar track and fill", (62, 62, 62, 62))
    save(white(lambda m: m.rrect((0, 0, 255, 159), 36), 256, 160), "button_rect",
         "white rounded-rectangle button for tinting", (44, 44, 44, 44))

    def coloured(w, h, r, base, dark, light, name, use, border):
        c = Canvas(w, h)
        body = c.mask().rrect((4, 2, w - 5, h - 5), r)
        shadowed(c, body, 3, 2, 70)
        c.fill(dark, body)
        top = c.mask().rrect((4, 2, w - 5, h - 13), r)
        c.gradient(light, base, top, 0, h * 0.55)
        shine = c.mask().rrect((r * 0.55 + 4, 8, w - r * 0.55 - 5, 8 + (h - 20) * 0.32), (h - 20) * 0.16)
        c.fill((255, 255, 255), shine, 90)
        save(c.final(), name, use, border)

    for kind, base, dark, light in (("primary", "primary_button", "primary_button_dark", "primary_button_light"),
                                    ("secondary", "secondary_button", "secondary_button_dark", "secondary_button_light"),
                                    ("green", "success", "success_dark", mix("success", "white", 0.45)),
                                    ("gold", "accent", "accent_dark", "accent_light"),
                                    ("disabled", "disabled_button", "disabled_button_dark", mix("disabled_button", "white", 0.4))):
        coloured(320, 136, 62, base, dark, light, "button_pill_" + kind,
                 kind + " pill button with lip and shine", (64, 60, 64, 66))
        coloured(256, 168, 36, base, dark, light, "button_rect_" + kind,
                 kind + " rounded-rectangle button with lip and shine", (46, 44, 46, 50))
    for kind, base, dark, light in (("primary", "primary_button", "primary_button_dark", "primary_button_light"),
                                    ("secondary", "secondary_button", "secondary_button_dark", "secondary_button_light"),
                                    ("disabled", "disabled_button", "disabled_button_dark", mix("disabled_button", "white", 0.4))):
        c = Canvas(160, 168)
        body = c.mask().circle(80, 82, 74)
        shadowed(c, body, 3, 2, 70)
        c.fill(dark, body)
        top = c.mask().circle(80, 76, 72)
        c.gradient(light, base, top, 4, 90)
        c.fill((255, 255, 255), c.mask().ellipse((36, 14, 124, 50)), 80)
        save(c.final(), "button_round_" + kind, kind + " round HUD item button (icon goes on top)")

    # Basic shapes
    save(white(lambda m: m.circle(64, 64, 63), 128, 128), "circle", "white filled circle (dots, line caps, badges)")
    save(white(lambda m: m.ring(64, 64, 62, 12), 128, 128), "ring", "white ring, 12 px stroke (highlights, timers)")
    c = Canvas(256, 256)
    for i in range(24):
        r = 127 * (1 - i / 24)
        c.fill((255, 255, 255), c.mask().circle(128, 128, r), 12)
    g = c.im.filter(ImageFilter.GaussianBlur(10 * S))
    c.im = g
    save(c.final(), "glow", "soft white radial glow (behind rewards, selected items)")
    save(white(lambda m: m.circle(32, 32, 31), 64, 64), "dot", "small white dot (line ends, particles)")
    c = Canvas(64, 64)
    c.fill((255, 255, 255), c.mask().poly(star_points(32, 33, 30, 13, 5)))
    save(c.final(), "sparkle", "white star particle for sparkle effects")
    c = Canvas(64, 64)
    m = c.mask()
    m.poly([(32, 0), (38, 26), (64, 32), (38, 38), (32, 64), (26, 38), (0, 32), (26, 26)])
    c.fill((255, 255, 255), m)
    save(c.final(), "twinkle", "four-point white twinkle particle")

    # Badge for counts on item buttons
    c = Canvas(72, 72)
    c.fill((255, 255, 255), c.mask().circle(36, 36, 34))
    c.fill("warning", c.mask().circle(36, 36, 28))
    save(c.final(), "badge", "red count badge with white rim (item button counts)")

    # Wheel disc: a soft, large, tintable circle.
    c = Canvas(720, 720)
    sh = c.mask().circle(360, 366, 344).blur(8)
    c.fill((90, 50, 30), sh, 60)
    c.fill((255, 255, 255), c.mask().circle(360, 360, 340), 235)
    c.fill((255, 255, 255), c.mask().ring(360, 360, 340, 10), 255)
    save(c.final(), "wheel_disc", "letter wheel disc, white for tinting with wheel_disc (~720 px)")
    c = Canvas(720, 720)
    sh = c.mask().circle(360, 366, 344).blur(8)
    c.fill((90, 50, 30), sh, 60)
    c.gradient(mix("wheel_disc", "white", 0.6), "wheel_disc", c.mask().circle(360, 360, 340), 20, 700)
    c.fill("panel_border", c.mask().ring(360, 360, 340, 10), 200)
    save(c.final(), "wheel_disc_color", "letter wheel disc in the palette's cream with a caramel rim")

    # Letter bubble for the chosen wheel letter.
    c = Canvas(160, 160)
    body = c.mask().circle(80, 82, 74)
    shadowed(c, body, 3, 2, 60)
    c.fill("primary_button_dark", body)
    c.gradient("primary_button_light", "selected_bubble", c.mask().circle(80, 78, 70), 10, 120)
    c.fill((255, 255, 255), c.mask().ellipse((42, 18, 118, 52)), 90)
    save(c.final(), "letter_bubble", "orange bubble behind a chosen wheel letter")
    save(white(lambda m: m.circle(80, 80, 76), 160, 160), "letter_bubble_white",
         "white letter bubble for tinting with selected_bubble")

    # Answer slots
    c = Canvas(128, 128)
    c.fill((255, 255, 255), c.mask().rrect((4, 4, 123, 123), 26), 120)
    c.fill((255, 255, 255), c.mask().rrect((4, 4, 123, 123), 26).cut_by(c.mask().rrect((10, 10, 117, 117), 20)), 230)
    save(c.final(), "slot_empty", "empty answer slot: translucent white tile with white border (tintable)", (34, 34, 34, 34))
    c = Canvas(128, 128)
    body = c.mask().rrect((4, 4, 123, 123), 26)
    shadowed(c, body, 3, 2, 70)
    c.fill("slot_filled_dark", body)
    c.gradient(mix("slot_filled", "white", 0.3), "slot_filled", c.mask().rrect((4, 4, 123, 115), 26), 4, 90)
    c.fill((255, 255, 255), c.mask().rrect((18, 10, 109, 30), 10), 80)
    save(c.final(), "slot_filled", "filled answer slot: warm orange tile with lip", (34, 34, 34, 38))
    save(white(lambda m: m.rrect((2, 2, 125, 125), 26), 128, 128), "slot_tile",
         "solid white answer tile for tinting (crossword cells, current-word slots)", (32, 32, 32, 32))

    # Speech bubble with its tail in the bottom-left slice.
    c = Canvas(256, 200)
    m = c.mask().rrect((6, 6, 249, 160), 40).poly([(40, 150), (84, 150), (34, 194)])
    shadowed(c, m, 3, 2, 60)
    c.fill("outline", m.copy().grow(0))
    c.fill("outline", m)
    c.fill((255, 255, 255), c.mask().rrect((11, 11, 244, 155), 35).poly([(46, 150), (78, 150), (40, 184)]))
    save(c.final(), "speech_bubble", "white speech bubble with tail at the bottom left (character lines)",
         (96, 48, 48, 64))

    # Loading spinner: a ring that fades around.
    c = Canvas(128, 128)
    for i in range(12):
        a = i * 30
        t = math.radians(a - 90)
        c.fill((255, 255, 255), c.mask().circle(64 + 48 * math.cos(t), 64 + 48 * math.sin(t), 10), 40 + i * 18)
    save(c.final(), "spinner", "loading spinner dots, white for tinting; rotate it")

    # Progress bar fill with stripes-free soft gradient.
    c = Canvas(256, 48)
    m = c.mask().rrect((2, 2, 253, 45), 22)
    c.fill("success_dark", m)
    c.gradient(mix("success", "white", 0.35), "success", c.mask().rrect((2, 2, 253, 39), 20), 2, 30)
    save(c.final(), "progress_fill", "green progress-bar fill (loading bar, bonus progress)", (24, 22, 24, 22))
    c = Canvas(256, 48)
    c.fill("panel_shadow", c.mask().rrect((2, 2, 253, 45), 22), 120)
    c.fill((60, 30, 20), c.mask().rrect((4, 4, 251, 43), 20), 60)
    save(c.final(), "progress_track", "progress-bar track, translucent brown", (24, 22, 24, 22))


# ---------------------------------------------------------------- icons

def star_points(cx, cy, ro, ri, n, rot=-90):
    pts = []
    for i in range(n * 2):
        r = ro if i % 2 == 0 else ri
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def arrow_head(m, tip, direction_deg, size):
    a = math.radians(direction_deg)
    bx, by = tip[0] - size * math.cos(a), tip[1] - size * math.sin(a)
    px, py = -math.sin(a) * size * 0.75, math.cos(a) * size * 0.75
    m.poly([tip, (bx + px, by + py), (bx - px, by - py)])
    m.line([tip, (bx + px, by + py), (bx - px, by - py), tip], 4)


def bezier(p0, p1, p2, p3, n=40):
    out = []
    for i in range(n + 1):
        t = i / n
        u = 1 - t
        out.append((u ** 3 * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t ** 3 * p3[0],
                    u ** 3 * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t ** 3 * p3[1]))
    return out


def icon_masks():
    """Each entry builds a 128 px white-on-transparent icon mask."""
    I = {}

    def hint(m):
        m.circle(64, 50, 36)
        m.poly([(40, 66), (88, 66), (80, 90), (48, 90)])
        m.rrect((46, 92, 82, 102), 5)
        m.rrect((48, 106, 80, 116), 5)
        m.rrect((56, 116, 72, 122), 4)
        # filament and glints as cut-outs
        m.line([(52, 56), (58, 66), (64, 56), (70, 66), (76, 56)], 5, 0)
        m.arc(64, 50, 26, 200, 250, 6, 0)
    I["hint"] = hint

    def answer(m):
        m.rrect((8, 8, 92, 92), 18)
        m.text((50, 53), "A", font("Quicksand-Bold.ttf", 66), 0)
        m.circle(92, 90, 30, 0)
        m.ring(90, 88, 21, 9)
        m.line([(105, 104), (118, 117)], 12)
    I["answer"] = answer

    def auto(m):
        m.line([(22, 108), (76, 54)], 14)
        m.poly(star_points(88, 40, 30, 13, 5, -72))
        m.line([(76, 54), (82, 48)], 14, 0)
        m.poly(star_points(30, 32, 12, 5, 4, -90))
        m.poly(star_points(108, 92, 10, 4, 4, -90))
    I["auto_answer"] = auto

    def lightning(m):
        m.poly([(74, 6), (26, 72), (60, 72), (50, 122), (102, 52), (68, 52), (82, 6)])
        m.line([(74, 6), (26, 72), (60, 72), (50, 122), (102, 52), (68, 52), (82, 6), (74, 6)], 5)
    I["lightning"] = lightning

    def shuffle(m):
        a = bezier((12, 36), (56, 36), (66, 92), (104, 92))
        b = bezier((12, 92), (56, 92), (66, 36), (104, 36))
        m.line(b, 13)
        m.line(a[:16], 25, 0, False)
        m.line(a[24:], 25, 0, False)
        m.line(a, 13)
        arrow_head(m, (120, 36), 0, 22)
        arrow_head(m, (120, 92), 0, 22)
    I["shuffle"] = shuffle

    def pause(m):
        m.rrect((30, 20, 56, 108), 10)
        m.rrect((72, 20, 98, 108), 10)
    I["pause"] = pause

    def settings(m):
        teeth = []
        for i in range(8):
            a = math.radians(i * 45)
            pts = []
            for da, r in ((-13, 44), (-9, 60), (9, 60), (13, 44)):
                t = a + math.radians(da)
                pts.append((64 + r * math.cos(t), 64 + r * math.sin(t)))
            teeth.append(pts)
        m.circle(64, 64, 46)
        for p in teeth:
            m.poly(p)
            m.line(p[1:3], 6)
        m.circle(64, 64, 19, 0)
    I["settings"] = settings

    def star(m):
        p = star_points(64, 68, 58, 25, 5)
        m.poly(p)
        m.line(p + [p[0]], 8)
    I["star"] = star

    def lock(m):
        m.arc(64, 54, 30, 180, 360, 14)
        m.rect((34 - 7, 52, 34 + 7, 64))
        m.rect((94 - 7, 52, 94 + 7, 64))
        m.rrect((20, 56, 108, 120), 16)
        m.circle(64, 82, 11, 0)
        m.rrect((59, 84, 69, 104), 4, 0)
    I["lock"] = lock

    def gift(m):
        m.rrect((14, 44, 114, 70), 8)
        m.rrect((22, 74, 106, 120), 8)
        m.rect((56, 40, 72, 124), 0)
        m.ellipse((24, 12, 64, 46))
        m.ellipse((64, 12, 104, 46))
        m.ellipse((36, 22, 58, 38), 0)
        m.ellipse((70, 22, 92, 38), 0)
        m.rect((56, 40, 72, 44), 0)
    I["gift"] = gift

    def close(m):
        m.line([(28, 28), (100, 100)], 20)
        m.line([(100, 28), (28, 100)], 20)
    I["close"] = close

    def back(m):
        m.line([(104, 64), (34, 64)], 18)
        m.line([(60, 30), (26, 64), (60, 98)], 18)
    I["back"] = back

    def play(m):
        p = [(40, 22), (106, 64), (40, 106)]
        m.poly(p)
        m.line(p + [p[0]], 18)
    I["play"] = play

    def check(m):
        m.line([(20, 66), (50, 96), (108, 32)], 20)
    I["check"] = check

    def video(m):
        m.rrect((8, 30, 88, 98), 16)
        p = [(94, 56), (120, 38), (120, 90), (94, 72)]
        m.poly(p)
        m.line(p + [p[0]], 6)
        p = [(38, 48), (62, 64), (38, 80)]
        m.poly(p, 0)
        m.line(p + [p[0]], 6, 0)
    I["video"] = video

    def calendar(m):
        m.rrect((12, 22, 116, 118), 16)
        m.rect((20, 46, 108, 110), 0)
        m.rrect((20, 46, 108, 110), 8, 0)
        for i in range(4):
            for j in range(3):
                if (i, j) == (3, 2):
                    continue
                x, y = 28 + i * 20, 54 + j * 18
                m.rrect((x, y, x + 12, y + 11), 3)
        m.rrect((34, 8, 46, 34), 6)
        m.rrect((82, 8, 94, 34), 6)
    I["calendar"] = calendar

    def wheel(m):
        m.circle(64, 68, 54)
        for i in range(8):
            if i % 2:
                m.pie(64, 68, 46, i * 45 - 90, (i + 1) * 45 - 90, 0)
        m.ring(64, 68, 46, 3, 0)
        m.circle(64, 68, 10)
        m.circle(64, 68, 5, 0)
        p = [(50, 2), (78, 2), (64, 26)]
        m.poly(p)
        m.line(p + [p[0]], 6)
    I["wheel"] = wheel

    def store(m):
        p = [(6, 22), (24, 22), (34, 80), (102, 80), (116, 36), (30, 36)]
        m.line(p[:4], 10)
        m.poly([(30, 36), (116, 36), (104, 74), (36, 74)])
        m.line([(30, 36), (116, 36), (104, 74), (36, 74), (30, 36)], 8)
        m.line([(34, 80), (30, 94), (104, 94)], 10)
        m.circle(42, 110, 11)
        m.circle(96, 110, 11)
        m.line([(60, 44), (60, 66)], 5, 0)
        m.line([(82, 44), (80, 66)], 5, 0)
    I["store"] = store

    def share(m):
        m.line([(36, 64), (92, 30)], 10)
        m.line([(36, 64), (92, 98)], 10)
        m.circle(34, 64, 20)
        m.circle(94, 28, 20)
        m.circle(94, 100, 20)
    I["share"] = share

    def speaker(m):
        p = [(10, 46), (34, 46), (64, 20), (64, 108), (34, 82), (10, 82)]
        m.poly(p)
        m.line(p + [p[0]], 8)

    def sound_on(m):
        speaker(m)
        m.arc(72, 64, 22, -50, 50, 9)
        m.arc(72, 64, 44, -50, 50, 9)
    I["sound_on"] = sound_on

    def sound_off(m):
        speaker(m)
        m.line([(82, 46), (116, 82)], 11)
        m.line([(116, 46), (82, 82)], 11)
    I["sound_off"] = sound_off

    def note(m):
        m.ellipse((14, 86, 50, 112))
        m.ellipse((72, 74, 108, 100))
        m.rect((40, 26, 50, 100))
        m.rect((98, 14, 108, 88))
        m.poly([(40, 26), (108, 12), (108, 34), (40, 48)])

    def music_on(m):
        note(m)
    I["music_on"] = music_on

    def music_off(m):
        note(m)
        m.line([(14, 18), (114, 118)], 24, 0)
        m.line([(16, 20), (112, 116)], 11)
    I["music_off"] = music_off

    def plus(m):
        m.line([(64, 18), (64, 110)], 24)
        m.line([(18, 64), (110, 64)], 24)
    I["plus"] = plus

    def home(m):
        p = [(64, 12), (118, 60), (104, 60), (104, 116), (24, 116), (24, 60), (10, 60)]
        m.poly(p)
        m.line(p + [p[0]], 8)
        m.rrect((52, 78, 76, 118), 6, 0)
    I["home"] = home

    def levels(m):
        for i in range(3):
            for j in range(3):
                x, y = 12 + i * 38, 12 + j * 38
                m.rrect((x, y, x + 28, y + 28), 8)
    I["levels"] = levels

    def info(m):
        m.circle(64, 64, 58)
        m.circle(64, 36, 9, 0)
        m.rrect((56, 54, 72, 98), 6, 0)
    I["info"] = info

    def trophy(m):
        m.poly([(30, 14), (98, 14), (94, 50), (82, 70), (46, 70), (34, 50)])
        m.ellipse((30, 6, 98, 80))
        m.rect((30, 6, 98, 40), 0)
        m.rrect((30, 10, 98, 22), 4)
        m.arc(30, 38, 18, 90, 270, 8)
        m.arc(98, 38, 18, -90, 90, 8)
        m.rect((56, 76, 72, 98))
        m.rrect((36, 98, 92, 116), 6)
    I["trophy"] = trophy

    def question(m):
        m.arc(64, 44, 26, 180, 400, 16)
        m.line([(84, 60), (64, 74), (64, 84)], 16)
        m.circle(64, 108, 10)
    I["question"] = question
    return I


def icons():
    for name, fn in icon_masks().items():
        save(white(fn, 128, 128), "icon_" + name, f"white {name.replace('_', ' ')} icon, 128 px, tint as needed")

    # Full-colour icons where colour reads better.
    c = Canvas(128, 128)
    c.fill("accent_dark", c.mask().circle(64, 66, 58))
    c.gradient("accent_light", "accent", c.mask().circle(64, 62, 56), 8, 100)
    c.fill("accent_dark", c.mask().ring(64, 62, 42, 5), 200)
    p = star_points(64, 64, 28, 12, 5)
    c.fill("accent_dark", c.mask().poly([(x, y + 2) for x, y in p]), 200)
    c.fill("accent_light", c.mask().poly(p))
    c.fill((255, 255, 255), c.mask().arc(64, 62, 48, 200, 250, 7), 170)
    save(c.final(), "coin", "gold coin, full colour (balance, prices, flying coins)")

    c = Canvas(128, 128)
    p = star_points(64, 68, 58, 25, 5)
    outer = c.mask().poly(p).line(p + [p[0]], 8)
    c.fill("accent_dark", outer)
    inner = c.mask().poly(star_points(64, 66, 48, 21, 5)).line(star_points(64, 66, 48, 21, 5)
                                                                + [star_points(64, 66, 48, 21, 5)[0]], 6)
    c.gradient("accent_light", "accent", inner, 10, 100)
    save(c.final(), "star_gold", "gold star, full colour (ratings, rewards)")

    c = Canvas(128, 128)
    c.fill("warning_dark", c.mask().rrect((14, 44, 114, 72), 8))
    c.fill("warning", c.mask().rrect((14, 44, 114, 66), 8))
    c.fill("warning_dark", c.mask().rrect((22, 72, 106, 120), 8))
    c.fill("warning", c.mask().rrect((22, 72, 106, 114), 8))
    c.fill("accent", c.mask().rect((56, 44, 72, 120)))
    bow = c.mask().ellipse((24, 12, 64, 48)).ellipse((64, 12, 104, 48))
    bow.ellipse((36, 22, 58, 38), 0).ellipse((70, 22, 92, 38), 0)
    c.fill("accent_dark", bow)
    c.fill("accent", c.mask().circle(64, 42, 10))
    save(c.final(), "gift_color", "red gift box with gold ribbon, full colour (daily reward, surprise)")

    c = Canvas(128, 128)
    cols = ["primary_button", "accent", "secondary_button", "success", "warning", "accent", "secondary_button",
            "success"]
    c.fill("outline", c.mask().circle(64, 68, 56))
    for i, col in enumerate(cols):
        c.fill(col, c.mask().pie(64, 68, 50, i * 45 - 90, (i + 1) * 45 - 90))
    c.fill((255, 255, 255), c.mask().circle(64, 68, 11))
    c.fill("outline", c.mask().circle(64, 68, 5))
    p = [(48, 2), (80, 2), (64, 28)]
    c.fill("outline", c.mask().poly(p).line(p + [p[0]], 8))
    c.fill("warning", c.mask().poly([(54, 6), (74, 6), (64, 22)]))
    save(c.final(), "wheel_color", "coloured reward-wheel icon")

    # The reward wheel itself: eight coloured segments, pointer drawn separately.
    c = Canvas(640, 640)
    sh = c.mask().circle(320, 326, 310).blur(6)
    c.fill((70, 40, 25), sh, 70)
    c.fill("accent_dark", c.mask().circle(320, 320, 310))
    c.fill("accent", c.mask().circle(320, 320, 296))
    seg = ["primary_button", "panel", "secondary_button", "panel", "success", "panel", "warning", "panel"]
    for i, col in enumerate(seg):
        c.fill(col, c.mask().pie(320, 320, 280, i * 45 - 90 - 22.5, (i + 1) * 45 - 90 - 22.5))
    for i in range(16):
        a = math.radians(i * 22.5 - 90)
        c.fill((255, 255, 255), c.mask().circle(320 + 289 * math.cos(a), 320 + 289 * math.sin(a), 5))
    c.fill("accent_dark", c.mask().circle(320, 320, 46))
    c.fill("accent", c.mask().circle(320, 320, 38))
    save(c.final(), "fortune_wheel", "reward wheel, 8 segments, segment 0 centred at the top; rotate it")
    c = Canvas(96, 128)
    p = [(10, 10), (86, 10), (48, 118)]
    c.fill("outline", c.mask().poly(p).line(p + [p[0]], 14))
    c.fill("warning", c.mask().poly([(22, 18), (74, 18), (48, 100)]))
    c.fill((255, 255, 255), c.mask().circle(48, 30, 8))
    save(c.final(), "fortune_pointer", "red pointer above the reward wheel (tip at the bottom)", pivot=(0.5, 0.95))


# ---------------------------------------------------------------- hand

def hand():
    w, h = 200, 240
    c = Canvas(w, h)
    m = c.mask()
    m.rrect((70, 8, 112, 130), 21)             # index finger
    m.rrect((46, 96, 168, 200), 40)             # fist
    m.rrect((108, 88, 140, 150), 16)            # middle knuckle
    m.rrect((136, 96, 166, 156), 15)            # ring knuckle
    m.ellipse((20, 110, 92, 160))               # thumb
    m.rrect((62, 186, 160, 236), 12)            # wrist
    sil = m.copy()
    sh = sil.copy()
    sh.im = ImageChops.offset(sh.im, 4 * S, 5 * S)
    sh.blur(3)
    c.fill((60, 30, 20), sh, 70)
    c.fill("outline", sil.copy().grow(5))
    c.fill("skin", sil)
    c.fill("skin_shadow", c.mask().rrect((52, 170, 166, 200), 24).intersect(sil), 160)
    c.fill((255, 255, 255), c.mask().rrect((78, 16, 92, 70), 7), 110)
    c.fill("outline", c.mask().line([(112, 100), (112, 136)], 4))
    c.fill("outline", c.mask().line([(138, 104), (138, 140)], 4))
    c.fill("outline", c.mask().arc(56, 134, 26, 300, 380, 4))
    c.fill("outline", c.mask().rrect((58, 196, 164, 238), 12).grow(3))
    c.fill("secondary_button", c.mask().rrect((62, 200, 160, 236), 10))
    c.fill("secondary_button_light", c.mask().rrect((70, 204, 152, 212), 4), 200)
    # Tilted so it reads as pointing; the fingertip (91, 8) turns with it about the centre.
    angle = 20
    c.im = c.im.rotate(angle, resample=Image.BICUBIC)
    t = math.radians(angle)
    dx, dy = 91 - w / 2, 8 - h / 2
    tip = (w / 2 + dx * math.cos(t) + dy * math.sin(t), h / 2 - dx * math.sin(t) + dy * math.cos(t))
    save(c.final(), "hand_pointer", "tutorial pointing hand, full colour, tilted; fingertip at pivot",
         pivot=(round(tip[0] / w, 3), round(tip[1] / h, 3)))


def story_props():
    # The story panel's pencil: drawn lying from the top right down to its tip at the lower left (the pivot).
    w, h = 160, 160
    c = Canvas(w, h)
    body = [(38, 106), (128, 16), (146, 34), (56, 124)]
    c.fill("outline", c.mask().poly(body).grow(4))
    c.fill("accent", c.mask().poly(body))
    c.fill((255, 255, 255), c.mask().poly([(46, 104), (128, 22), (134, 28), (52, 110)]), 90)
    c.fill("outline", c.mask().poly([(110, 22), (128, 4), (156, 32), (138, 50)]).grow(4))
    c.fill((240, 140, 150), c.mask().poly([(116, 22), (128, 10), (150, 32), (138, 44)]))
    c.fill((190, 190, 200), c.mask().poly([(104, 40), (116, 28), (132, 44), (120, 56)]))
    c.fill("outline", c.mask().poly([(38, 106), (56, 124), (14, 146)]).grow(3))
    c.fill((255, 224, 180), c.mask().poly([(38, 106), (56, 124), (14, 146)]))
    c.fill("outline", c.mask().poly([(22, 130), (30, 138), (14, 146)]))
    save(c.final(), "pencil", "story panel pencil that follows the writing; tip at pivot", pivot=(0.088, 0.913))

    # A small flourish closing the story's last line.
    c = Canvas(240, 60)
    c.fill("accent", c.mask().line(bezier((10, 30), (60, 6), (90, 54), (120, 30), 24), 5))
    c.fill("accent", c.mask().line(bezier((120, 30), (150, 6), (180, 54), (230, 30), 24), 5))
    c.fill("accent", c.mask().poly(star_points(120, 30, 14, 6, 4)))
    save(c.final(), "ornament", "flourish under the story panel's closing line")

    # Cars for the street backgrounds, seen from the side facing right; the wheels are separate so they turn.
    for name, body_col in (("car_red", (214, 96, 90)), ("car_blue", (92, 150, 214)), ("car_yellow", (240, 190, 70))):
        w, h = 240, 120
        c = Canvas(w, h)
        shell = c.mask().rrect((8, 46, 232, 96), 20).rrect((58, 12, 180, 64), 22)
        c.fill("outline", shell.copy().grow(4))
        c.fill(body_col, shell)
        c.fill((255, 255, 255), c.mask().rrect((20, 52, 220, 60), 4), 70)
        c.fill((210, 236, 250), c.mask().rrect((72, 22, 116, 52), 8))
        c.fill((210, 236, 250), c.mask().rrect((124, 22, 168, 52), 8))
        c.fill((255, 240, 170), c.mask().rrect((218, 62, 232, 74), 4))
        c.fill((240, 110, 100), c.mask().rrect((8, 62, 18, 74), 3))
        save(c.final(), name, "street car body, side view facing right; wheels are car_wheel")
    c = Canvas(64, 64)
    c.fill("outline", c.mask().circle(32, 32, 30))
    c.fill((90, 90, 100), c.mask().circle(32, 32, 24))
    c.fill((220, 220, 230), c.mask().circle(32, 32, 12))
    for k in range(4):
        a = math.radians(k * 90)
        c.fill("outline", c.mask().line([(32, 32), (32 + 18 * math.cos(a), 32 + 18 * math.sin(a))], 4))
    save(c.final(), "car_wheel", "car wheel with spokes (turns as the car drives)")


# ---------------------------------------------------------------- scenery helpers

def sky(c, top, bottom):
    c.gradient(top, bottom, c.full())


def hills(c, y, amp, colour, phase, alpha=255, waves=1.5):
    pts = [(0, c.h)]
    for i in range(0, 61):
        x = c.w * i / 60
        pts.append((x, y - amp * math.sin(phase + waves * math.pi * i / 60) - amp * 0.3 * math.sin(phase * 2 + 4.1 * math.pi * i / 60)))
    pts.append((c.w, c.h))
    c.fill(colour, c.mask().poly(pts), alpha)


def cloud(c, x, y, s, alpha=230, colour=(255, 255, 255)):
    m = c.mask()
    m.circle(x, y, 26 * s).circle(x + 30 * s, y - 14 * s, 32 * s).circle(x + 64 * s, y, 26 * s)
    m.rrect((x - 26 * s, y - 4 * s, x + 90 * s, y + 26 * s), 15 * s)
    c.fill(colour, m, alpha)


def tree(c, x, y, s, leaf, trunk=(150, 100, 70)):
    c.fill(trunk, c.mask().rrect((x - 6 * s, y - 30 * s, x + 6 * s, y), 4 * s))
    m = c.mask().circle(x, y - 52 * s, 30 * s).circle(x - 18 * s, y - 38 * s, 20 * s).circle(x + 18 * s, y - 38 * s, 20 * s)
    c.fill(leaf, m)
    c.fill((255, 255, 255), c.mask().circle(x - 10 * s, y - 64 * s, 10 * s), 50)


def house(c, x, y, w, h, wall, roof, door=(140, 90, 70), win=(255, 236, 170)):
    c.fill(wall, c.mask().rect((x, y - h, x + w, y)))
    p = [(x - w * 0.1, y - h), (x + w / 2, y - h - w * 0.55), (x + w * 1.1, y - h)]
    c.fill(roof, c.mask().poly(p).line(p, w * 0.06))
    c.fill(door, c.mask().rrect((x + w * 0.4, y - h * 0.45, x + w * 0.6, y), w * 0.06))
    c.fill(win, c.mask().rrect((x + w * 0.12, y - h * 0.78, x + w * 0.32, y - h * 0.55), w * 0.03))
    c.fill(win, c.mask().rrect((x + w * 0.68, y - h * 0.78, x + w * 0.88, y - h * 0.55), w * 0.03))


def sun(c, x, y, r, colour, alpha=255):
    glow = c.mask().circle(x, y, r * 1.8).blur(r * 0.5)
    c.fill(colour, glow, 90)
    c.fill(colour, c.mask().circle(x, y, r), alpha)


def person(c, x, y, s, shirt="shirt", pose="stand", step=0.0, look=0.0, arms_up=False):
    """A round, friendly character standing with feet at (x, y); s = 1 is about 300 px tall."""
    out = rgb("outline")
    lw = 5 * s
    # legs
    for side, ph in ((-1, step), (1, -step)):
        hx, hy = x + side * 16 * s, y - 110 * s
        fx, fy = x + side * 16 * s + ph * 34 * s, y - 8 * s
        c.fill(out, c.mask().line([(hx, hy), (fx, fy)], 26 * s + lw))
        c.fill("trousers", c.mask().line([(hx, hy), (fx, fy)], 26 * s))
        c.fill(out, c.mask().rrect((fx - 18 * s, fy - 14 * s, fx + 24 * s, fy + 8 * s), 10 * s).grow(0))
    # body
    body = c.mask().rrect((x - 52 * s, y - 210 * s, x + 52 * s, y - 96 * s), 44 * s)
    c.fill(out, body.copy().grow(lw / 2))
    c.fill(shirt, body)
    c.fill((255, 255, 255), c.mask().rrect((x - 38 * s, y - 200 * s, x - 10 * s, y - 176 * s), 12 * s), 60)
    # arms
    for side in (-1, 1):
        sx, sy = x + side * 44 * s, y - 190 * s
        if arms_up:
            hx, hy = x + side * 78 * s, y - 345 * s
        else:
            hx, hy = x + side * 66 * s - step * side * 10 * s, y - 118 * s
        c.fill(out, c.mask().line([(sx, sy), (hx, hy)], 22 * s + lw))
        c.fill(shirt, c.mask().line([(sx, sy), (hx, hy)], 22 * s))
        c.fill(out, c.mask().circle(hx, hy, 14 * s + lw / 2))
        c.fill("skin", c.mask().circle(hx, hy, 14 * s))
    # head
    hx, hy, r = x + look * 6 * s, y - 262 * s, 58 * s
    c.fill(out, c.mask().circle(hx, hy, r + lw / 2))
    c.fill("skin", c.mask().circle(hx, hy, r))
    hair = c.mask().pie(hx, hy - 2 * s, r + 2 * s, 180, 360).circle(hx - 30 * s, hy - 16 * s, 26 * s)
    hair.intersect(c.mask().circle(hx, hy, r + 3 * s))
    c.fill("hair", hair)
    c.fill("hair", c.mask().circle(hx + 26 * s, hy - 56 * s, 14 * s))
    ex = look * 8 * s
    for side in (-1, 1):
        c.fill(out, c.mask().ellipse((hx + side * 22 * s - 7 * s + ex, hy + 2 * s, hx + side * 22 * s + 7 * s + ex, hy + 20 * s)))
        c.fill("cheek", c.mask().circle(hx + side * 36 * s + ex, hy + 28 * s, 9 * s), 160)
    c.fill(out, c.mask().arc(hx + ex, hy + 22 * s, 16 * s, 20, 160, 5 * s))


# ---------------------------------------------------------------- backgrounds, splash, intro

BG_W, BG_H = 540, 960


def backgrounds():
    # Meadow: morning sky over green hills.
    c = Canvas(BG_W, BG_H)
    sky(c, "#8fd0f2", "#e6f6ff")
    sun(c, 420, 170, 54, (255, 236, 160))
    cloud(c, 60, 160, 1.1)
    cloud(c, 300, 280, 0.8, 200)
    cloud(c, 380, 80, 0.6, 180)
    hills(c, 700, 40, (170, 220, 140), 0.4)
    hills(c, 780, 34, (132, 200, 112), 2.1)
    for x, s in ((70, 0.9), (130, 0.7), (470, 1.0)):
        tree(c, x, 770 - 10 * s, s, (96, 170, 90))
    hills(c, 860, 26, (110, 184, 96), 4.0)
    save(c.final(), "bg_meadow", "portrait background: blue sky over green hills (chapters 1-2)")

    # Town: warm sunset behind a row of houses.
    c = Canvas(BG_W, BG_H)
    sky(c, "#ffc89a", "#ffeede")
    sun(c, 140, 520, 70, (255, 214, 140))
    cloud(c, 320, 200, 1.0, 170)
    cloud(c, 40, 320, 0.7, 150)
    hills(c, 640, 30, (246, 180, 150), 1.0)
    cols = [((255, 236, 210), (214, 110, 90)), ((255, 220, 180), (160, 110, 160)), ((250, 244, 230), (110, 150, 200)),
            ((255, 214, 190), (214, 140, 80)), ((240, 230, 210), (200, 96, 100))]
    xs = [10, 118, 226, 334, 442]
    for i, (x, (wall, roof)) in enumerate(zip(xs, cols)):
        house(c, x, 760, 90, 110 + (i % 3) * 26, wall, roof)
    c.fill((236, 170, 130), c.mask().rect((0, 760, BG_W, BG_H)))
    c.fill((246, 196, 160), c.mask().rect((0, 800, BG_W, 860)))
    for x in range(20, BG_W, 80):
        c.fill((255, 230, 200), c.mask().rrect((x, 826, x + 40, 834), 4))
    save(c.final(), "bg_town", "portrait background: peach sunset over a little town (chapters 3-7)")

    # Dusk: lavender sky, stars and mountains.
    c = Canvas(BG_W, BG_H)
    sky(c, "#5f4f9e", "#f4b6c8")
    for i in range(40):
        x = (i * 137.5) % BG_W
        y = (i * 61.3) % 520
        c.fill((255, 250, 230), c.mask().circle(x, y, 1.5 + (i % 3) * 0.8), 150 + (i % 4) * 25)
    c.fill((255, 248, 220), c.mask().circle(400, 150, 40).cut_by(c.mask().circle(420, 138, 36)))
    c.fill((200, 160, 210), c.mask().poly([(-40, 760), (120, 520), (260, 760)]))
    c.fill((180, 140, 200), c.mask().poly([(160, 760), (360, 480), (580, 760)]))
    c.fill((255, 255, 255), c.mask().poly([(360, 480), (318, 540), (338, 532), (360, 550), (382, 532), (402, 540)]), 200)
    hills(c, 780, 30, (140, 110, 180), 0.9)
    hills(c, 860, 24, (116, 92, 160), 3.3)
    save(c.final(), "bg_dusk", "portrait background: lavender dusk, stars and mountains (chapters 8-14)")

    # Seaside: teal sea, sand and boats.
    c = Canvas(BG_W, BG_H)
    sky(c, "#9fe6e0", "#fff4d8")
    sun(c, 270, 540, 80, (255, 230, 170))
    cloud(c, 40, 180, 0.9, 210)
    cloud(c, 340, 120, 1.1, 220)
    c.gradient("#4cb8c4", "#2f8fa8", c.mask().rect((0, 560, BG_W, BG_H)), 560, 900)
    for j in range(6):
        y = 600 + j * 40
        for x in range(-20 + (j % 2) * 40, BG_W, 80):
            c.fill((255, 255, 255), c.mask().arc(x, y, 16, 200, 340, 3), 110)
    hills(c, 860, 30, (250, 220, 170), 1.7, waves=1.0)
    p = [(350, 640), (430, 640), (416, 660), (364, 660)]
    c.fill((200, 96, 80), c.mask().poly(p))
    c.fill((255, 250, 240), c.mask().poly([(392, 636), (392, 570), (428, 632)]))
    save(c.final(), "bg_seaside", "portrait background: teal seaside with a sailing boat (chapters 15-24)")

    # Plain warm gradient with soft bokeh for menus and loading.
    c = Canvas(BG_W, BG_H)
    sky(c, "background_top", "background_bottom")
    for i, (x, y, r) in enumerate(((80, 140, 90), (460, 260, 120), (140, 620, 70), (420, 780, 100), (260, 420, 50))):
        c.fill((255, 255, 255), c.mask().circle(x, y, r).blur(8), 50)
    save(c.final(), "bg_menu", "portrait background: warm peach gradient with soft circles (menus, loading)")


def logo_mask(m, cx, cy, size, stroke=0):
    m.text((cx, cy), "Wordloom", font("Comfortaa-Bold.ttf", size), 255, "mm", stroke)


def logo_image(w, h, size):
    c = Canvas(w, h)
    cx, cy = w / 2, h / 2
    sh = c.mask()
    logo_mask(sh, cx, cy + 6, size, 10)
    sh.blur(3)
    c.fill((90, 40, 20), sh, 110)
    m = c.mask()
    logo_mask(m, cx, cy, size, 10)
    c.fill("text_outline", m)
    m = c.mask()
    logo_mask(m, cx, cy, size, 0)
    c.gradient("accent_light", "primary_button", m, cy - size * 0.4, cy + size * 0.35)
    # small loom thread: a dotted arc under the word
    for i in range(9):
        a = math.radians(200 - i * 2.5 * 9 / 2 * 2)
        t = i / 8
        x = cx - size * 2.0 + t * size * 4.0
        y = cy + size * 0.62 + math.sin(t * math.pi) * size * 0.12
        c.fill("secondary_button", c.mask().circle(x, y, size * 0.06))
    return c.final()


def splash():
    save(logo_image(900, 300, 170), "logo", "the Wordloom wordmark in Comfortaa Bold, transparent")
    c = Canvas(BG_W, BG_H)
    sky(c, "background_top", "background_bottom")
    for x, y, r in ((90, 180, 110), (470, 300, 140), (100, 760, 90), (450, 820, 120)):
        c.fill((255, 255, 255), c.mask().circle(x, y, r).blur(10), 60)
    # a ring of letter bubbles under the title
    for i in range(6):
        a = math.radians(-90 + i * 60)
        x, y = 270 + 110 * math.cos(a), 600 + 110 * math.sin(a)
        c.fill((120, 60, 30), c.mask().circle(x, y + 4, 34).blur(2), 60)
        c.fill("panel", c.mask().circle(x, y, 34))
        c.fill("selected_bubble" if i % 2 == 0 else "secondary_button", c.mask().circle(x, y, 27))
    c.fill("panel", c.mask().circle(270, 600, 60), 200)
    im = c.final()
    lg = logo_image(520, 180, 84)
    im.alpha_composite(lg, (10, 300))
    save(im, "splash", "splash screen: warm gradient, Wordloom title and a ring of letter bubbles")


def intro_slides():
    # 1: at home on the sofa, a lamp and a window.
    c = Canvas(BG_W, BG_H)
    c.gradient("#ffe6c4", "#ffd3a8", c.full())
    c.fill((246, 190, 140), c.mask().rect((0, 700, BG_W, BG_H)))
    for x in range(0, BG_W, 60):
        c.fill((236, 176, 126), c.mask().rect((x, 700, x + 4, BG_H)))
    c.fill("panel_border", c.mask().rrect((60, 170, 260, 420), 16))
    c.gradient("#9fd8f5", "#e4f5ff", c.mask().rrect((74, 184, 246, 406), 10), 184, 406)
    c.fill("panel_border", c.mask().rect((156, 184, 164, 406)))
    c.fill("panel_border", c.mask().rect((74, 290, 246, 298)))
    cloud(c, 100, 240, 0.5)
    c.fill((235, 120, 110), c.mask().rrect((40, 160, 80, 440), 16), 220)
    c.fill((235, 120, 110), c.mask().rrect((240, 160, 280, 440), 16), 220)
    # lamp
    c.fill("outline", c.mask().rect((446, 380, 454, 700)))
    c.fill("outline", c.mask().rrect((416, 690, 484, 706), 6))
    c.fill("accent", c.mask().poly([(410, 380), (490, 380), (470, 310), (430, 310)]))
    c.fill((255, 240, 180), c.mask().circle(450, 400, 80).blur(24), 120)
    # picture frame
    c.fill("secondary_button", c.mask().rrect((330, 200, 420, 280), 8))
    c.fill((255, 250, 235), c.mask().rrect((338, 208, 412, 272), 4))
    hills_pts = [(338, 272), (360, 240), (380, 258), (396, 236), (412, 262), (412, 272)]
    c.fill("leaf_green", c.mask().poly(hills_pts))
    # sofa
    c.fill((176, 92, 80), c.mask().rrect((60, 560, 480, 700), 40))
    c.fill((210, 112, 98), c.mask().rrect((80, 520, 460, 640), 36))
    person(c, 270, 690, 1.05, shirt="shirt", look=0.3)
    c.fill((210, 112, 98), c.mask().rrect((60, 620, 480, 720), 30))
    c.fill((176, 92, 80), c.mask().rrect((40, 580, 110, 730), 30))
    c.fill((176, 92, 80), c.mask().rrect((430, 580, 500, 730), 30))
    c.fill("accent", c.mask().rrect((120, 600, 190, 650), 16))
    # cat on the rug
    c.fill((250, 236, 210), c.mask().ellipse((120, 820, 420, 900)), 200)
    c.fill((120, 110, 120), c.mask().ellipse((320, 800, 400, 850)))
    c.fill((120, 110, 120), c.mask().circle(396, 806, 22))
    c.fill((120, 110, 120), c.mask().poly([(380, 790), (388, 770), (396, 788)]))
    c.fill((120, 110, 120), c.mask().poly([(398, 788), (408, 770), (414, 792)]))
    c.fill((120, 110, 120), c.mask().arc(316, 820, 24, 100, 220, 8))
    save(c.final(), "intro_1_home", "intro slide 1: the character relaxing at home (no text)")

    # 2: a walk through the park.
    c = Canvas(BG_W, BG_H)
    sky(c, "#a8dcf5", "#f0fbff")
    sun(c, 90, 150, 48, (255, 232, 150))
    cloud(c, 250, 130, 1.0)
    cloud(c, 420, 260, 0.7, 200)
    hills(c, 620, 40, (176, 224, 150), 1.3)
    for x, s in ((60, 1.2), (470, 1.4), (380, 0.8)):
        tree(c, x, 640 + 20 * s, s, (104, 178, 92))
    hills(c, 700, 20, (150, 210, 124), 3.0)
    path = c.mask().poly([(210, 700), (330, 700), (540, 960), (40, 960)])
    c.fill((244, 216, 170), path)
    for x, y in ((90, 760), (460, 780), (130, 880), (480, 900)):
        for k in range(3):
            c.fill(("warning", "accent", (255, 255, 255))[k], c.mask().circle(x + k * 16, y - (k % 2) * 8, 7))
    person(c, 280, 900, 1.0, shirt="shirt", step=0.5, look=0.6)
    # a bird
    c.fill("outline", c.mask().arc(350, 330, 14, 200, 330, 4).arc(376, 330, 14, 210, 340, 4))
    save(c.final(), "intro_2_walk", "intro slide 2: the character walking in the park (no text)")

    # 3: finding the book of words under a tree; letter tiles float out of it.
    c = Canvas(BG_W, BG_H)
    sky(c, "#ffd9b0", "#fff1dd")
    c.fill((255, 240, 200), c.mask().circle(270, 430, 230).blur(40), 120)
    hills(c, 760, 24, (186, 214, 140), 0.7)
    tree(c, 440, 780, 2.2, (120, 180, 100))
    c.fill((170, 200, 126), c.mask().rect((0, 790, BG_W, BG_H)))
    person(c, 260, 880, 1.05, shirt="shirt", arms_up=True, look=0.0)
    # the open book held above the head
    bx, by = 260, 446
    c.fill("outline", c.mask().poly([(bx - 110, by - 20), (bx, by), (bx + 110, by - 20), (bx + 110, by + 60), (bx, by + 80), (bx - 110, by + 60)]).grow(3))
    c.fill((255, 252, 240), c.mask().poly([(bx - 104, by - 14), (bx - 2, by + 4), (bx - 2, by + 74), (bx - 104, by + 56)]))
    c.fill((250, 244, 228), c.mask().poly([(bx + 104, by - 14), (bx + 2, by + 4), (bx + 2, by + 74), (bx + 104, by + 56)]))
    for k in range(3):
        c.fill("text_muted", c.mask().line([(bx - 88, by + 6 + k * 16), (bx - 18, by + 18 + k * 16)], 4), 140)
        c.fill("text_muted", c.mask().line([(bx + 18, by + 18 + k * 16), (bx + 88, by + 6 + k * 16)], 4), 140)
    # tiles rising like sparks (blank faces: no text on the slides)
    tiles = [(150, 340, 0.9, "primary_button"), (240, 290, 1.1, "secondary_button"), (350, 330, 1.0, "accent"),
             (190, 200, 0.8, "success"), (320, 180, 0.9, "primary_button"), (260, 100, 0.7, "secondary_button")]
    for x, y, s, col in tiles:
        c.fill((110, 60, 30), c.mask().rrect((x - 22 * s, y - 18 * s, x + 22 * s, y + 26 * s), 10 * s).blur(2), 60)
        c.fill(col, c.mask().rrect((x - 22 * s, y - 22 * s, x + 22 * s, y + 22 * s), 10 * s))
        c.fill((255, 255, 255), c.mask().rrect((x - 14 * s, y - 16 * s, x + 14 * s, y - 8 * s), 4 * s), 120)
    for x, y in ((110, 260), (400, 240), (150, 140), (380, 100), (430, 380)):
        c.fill((255, 255, 255), c.mask().poly(star_points(x, y, 12, 5, 4)), 220)
    save(c.final(), "intro_3_book", "intro slide 3: the character lifts a glowing book of words (no text)")

    # 4: evening at the desk with a lamp, the book open, a wheel of letter bubbles above.
    c = Canvas(BG_W, BG_H)
    c.gradient("#5c4f92", "#9b86c8", c.full())
    c.fill("panel_border", c.mask().rrect((300, 120, 500, 360), 16))
    c.gradient("#2e2a5c", "#4a3f86", c.mask().rrect((314, 134, 486, 346), 10), 134, 346)
    c.fill((255, 248, 210), c.mask().circle(440, 190, 26).cut_by(c.mask().circle(454, 180, 24)))
    for x, y in ((340, 170), (380, 300), (460, 300), (350, 240)):
        c.fill((255, 250, 230), c.mask().circle(x, y, 2.5))
    c.fill((130, 100, 170), c.mask().rect((0, 760, BG_W, BG_H)))
    for i in range(6):
        a = math.radians(-90 + i * 60)
        x, y = 190 + 80 * math.cos(a), 300 + 80 * math.sin(a)
        c.fill((255, 240, 180), c.mask().circle(x, y, 36).blur(8), 90)
        c.fill("panel", c.mask().circle(x, y, 24))
        c.fill("selected_bubble" if i % 2 else "accent", c.mask().circle(x, y, 18))
    person(c, 210, 800, 1.0, shirt="shirt", look=0.2, arms_up=False)
    c.fill((160, 100, 70), c.mask().rrect((30, 640, 510, 700), 10))
    c.fill((130, 80, 56), c.mask().rect((60, 700, 84, 900)))
    c.fill((130, 80, 56), c.mask().rect((456, 700, 480, 900)))
    c.fill((255, 252, 240), c.mask().poly([(120, 636), (210, 616), (300, 636), (300, 648), (120, 648)]))
    c.fill("outline", c.mask().line([(210, 616), (210, 646)], 3))
    c.fill("outline", c.mask().rect((400, 520, 408, 640)))
    c.fill("accent", c.mask().poly([(370, 520), (440, 520), (424, 470), (386, 470)]))
    c.fill((255, 240, 170), c.mask().circle(404, 600, 110).blur(30), 110)
    c.fill("accent", c.mask().rrect((380, 630, 430, 642), 4))
    save(c.final(), "intro_4_evening", "intro slide 4: evening at the desk, letters glowing above (no text)")


# ---------------------------------------------------------------- character parts

def character():
    # Face: a big round head with ears, hair and cheeks; eyes, lids and mouth are separate sprites.
    def face(brows=None, flush=False):
        c = Canvas(420, 420)
        head = c.mask().circle(210, 222, 180).circle(36, 236, 36).circle(384, 236, 36)
        sh = head.copy()
        sh.im = ImageChops.offset(sh.im, 0, 6 * S)
        sh.blur(4)
        c.fill((60, 30, 20), sh, 70)
        c.fill("outline", head.copy().grow(6))
        c.fill("skin", head)
        c.fill("skin_shadow", c.mask().circle(36, 236, 18).circle(384, 236, 18), 200)
        c.fill("skin_shadow", c.mask().circle(210, 222, 180).cut_by(c.mask().circle(200, 206, 176)), 140)
        hair = c.mask().pie(210, 210, 186, 180, 360).circle(120, 150, 80).circle(290, 130, 70)
        hair.cut_by(c.mask().ellipse((70, 120, 350, 260)))
        hair.intersect(c.mask().circle(210, 222, 186))
        c.fill("hair", hair)
        c.fill("hair", c.mask().circle(210, 38, 30))
        c.fill((255, 255, 255), c.mask().ellipse((140, 60, 200, 90)), 60)
        c.fill("cheek", c.mask().circle(104, 282, 30).blur(4), 170)
        c.fill("cheek", c.mask().circle(316, 282, 30).blur(4), 170)
        c.fill("outline", c.mask().arc(210, 250, 16, 30, 150, 6))  # nose
        if flush:
            c.fill((236, 90, 80), c.mask().circle(104, 282, 40).circle(316, 282, 40).blur(8), 150)
        if brows:
            for side, (inner, outer) in ((-1, brows), (1, brows)):
                cx = 210 + side * 60
                ix, ox = cx - side * 34, cx + side * 34
                c.fill("hair", c.mask().line([(ix, 140 - inner), (cx, 134 - (inner + outer) / 2 - 4), (ox, 140 - outer)], 11))
        return c

    # Brows as (inner, outer) lift in pixels over the neutral line: one face per mood, the eyes and mouth on top.
    save(face().final(), "char_face", "character face (head, hair, cheeks, nose); eyes at (150,215) and (270,215), mouth at (210,320)")
    save(face((10, 10)).final(), "char_face_happy", "character face with raised brows (joyful, happy)")
    save(face((-14, 10)).final(), "char_face_angry", "character face with brows drawn down to the nose (angry)")
    save(face((-18, 14), flush=True).final(), "char_face_furious", "character face, brows down and cheeks flushed (extremely angry)")
    save(face((14, -10)).final(), "char_face_sad", "character face with brows lifted inward (frustrated, defeated)")
    save(face((0, 0)).final(), "char_face_calm", "character face with level brows (normal, snobbish, condescending, smirking)")

    ew, eh = 96, 112
    c = Canvas(ew, eh)
    e = c.mask().ellipse((8, 8, 88, 104))
    c.fill("outline", e.copy().grow(4))
    c.fill((255, 255, 255), e)
    c.fill((220, 230, 240), c.mask().ellipse((8, 8, 88, 104)).cut_by(c.mask().ellipse((8, 2, 88, 94))), 200)
    save(c.final(), "char_eye_white", "character eye white (one per eye)")
    c = Canvas(48, 48)
    c.fill("text_dark", c.mask().circle(24, 24, 22))
    c.fill((255, 255, 255), c.mask().circle(31, 16, 7))
    c.fill((255, 255, 255), c.mask().circle(16, 32, 3), 200)
    save(c.final(), "char_pupil", "character pupil with a shine; moves inside the eye white")

    # Lids cover the eye white including its outline; the lid edge carries the lash line.
    def lid_canvas():
        c = Canvas(ew, eh)
        return c, c.mask().ellipse((1, 1, 95, 111))

    def lid(name, use, top_left, top_right):
        c, eye = lid_canvas()
        cover = c.mask().poly([(0, 0), (ew, 0), (ew, top_right), (0, top_left)]).intersect(eye)
        c.fill("skin", cover)
        c.fill("outline", eye.copy().grow(0).cut_by(c.mask().ellipse((5, 5, 91, 107))).intersect(cover.copy().grow(2)))
        c.fill("outline", c.mask().line([(0, top_left), (ew, top_right)], 7).intersect(eye.copy().grow(1)))
        save(c.final(), name, use)

    def closed(name, use, lash):
        c, eye = lid_canvas()
        c.fill("skin", eye)
        lash(c)
        save(c.final(), name, use)

    closed("char_eyelid_closed", "eyelid fully closed with a lash line (blink)",
           lambda c: c.fill("outline", c.mask().arc(48, 40, 36, 35, 145, 7)))
    closed("char_eyelid_closed_happy", "eyelid closed with an upturned lash line (joyful, happy)",
           lambda c: c.fill("outline", c.mask().arc(48, 80, 36, 215, 325, 7)))
    lid("char_eyelid_half", "eyelid half closed (sleepy, smirking, snobbish)", 52, 52)
    lid("char_eyelid_left_angry", "left eyelid slanted down toward the nose (angry)", 12, 50)
    lid("char_eyelid_right_angry", "right eyelid slanted down toward the nose (angry)", 50, 12)
    lid("char_eyelid_left_sad", "left eyelid slanted down outward (frustrated, defeated)", 46, 16)
    lid("char_eyelid_right_sad", "right eyelid slanted down outward (frustrated, defeated)", 16, 46)
    c = Canvas(ew, eh)
    save(c.final(), "char_eyelid_open", "empty eyelid (eyes fully open)")

    mw, mh = 160, 110

    def mouth(name, use, draw):
        c = Canvas(mw, mh)
        draw(c)
        save(c.final(), name, use)

    def open_mouth(h, w=None):
        def d(c):
            ww = w or 56
            m = c.mask().ellipse((80 - ww, 50 - h / 2, 80 + ww, 50 + h / 2))
            c.fill("outline", m.copy().grow(4))
            c.fill((150, 50, 60), m)
            tongue = c.mask().ellipse((80 - ww * 0.6, 50 + h * 0.05, 80 + ww * 0.6, 50 + h * 0.5 + 10)).intersect(m)
            c.fill((240, 120, 120), tongue)
            if h > 30:
                c.fill((255, 255, 255), c.mask().rrect((80 - ww * 0.6, 50 - h / 2 - 4, 80 + ww * 0.6, 50 - h / 2 + h * 0.2), 8).intersect(m))
        return d

    mouth("char_mouth_closed", "mouth at rest: small closed smile (lipsNormal)",
          lambda c: c.fill("outline", c.mask().arc(80, 20, 44, 40, 140, 8)))
    mouth("char_mouth_low", "mouth slightly open (LipsLow)", open_mouth(18, 36))
    mouth("char_mouth_mid", "mouth half open (LipsMid)", open_mouth(40, 44))
    mouth("char_mouth_high", "mouth wide open (LipsHigh)", open_mouth(72, 50))

    def smile(c):
        m = c.mask().pie(80, 24, 60, 0, 180)
        c.fill("outline", m.copy().grow(4))
        c.fill((150, 50, 60), m)
        c.fill((255, 255, 255), c.mask().rect((20, 24, 140, 40)).intersect(m))
        c.fill((240, 120, 120), c.mask().ellipse((50, 56, 110, 96)).intersect(m))
    mouth("char_mouth_smile", "big open smile (joyful, happy)", smile)
    mouth("char_mouth_frown", "downturned closed mouth (frustrated, angry, defeated)",
          lambda c: c.fill("outline", c.mask().arc(80, 92, 44, 220, 320, 8)))
    mouth("char_mouth_smirk", "lopsided smirk (smirking, condescending)",
          lambda c: c.fill("outline", c.mask().line(bezier((38, 56), (70, 62), (104, 58), (124, 36), 20), 8)))
    mouth("char_mouth_flat", "flat mouth (snobbish, unimpressed)",
          lambda c: c.fill("outline", c.mask().line([(46, 54), (114, 54)], 8)))

    c = Canvas(120, 40)
    c.fill("hair", c.mask().line(bezier((10, 30), (40, 6), (80, 6), (110, 24), 20), 12))
    save(c.final(), "char_brow", "eyebrow (flip or rotate it for expressions)")



# ---------------------------------------------------------------- praise images

def praise():
    words = (("praise_great", "Great!"), ("praise_awesome", "Awesome!"),
             ("praise_excellent", "Excellent!"), ("praise_amazing", "Amazing!"))
    for i, (name, word) in enumerate(words):
        w, h = 640, 180
        c = Canvas(w, h)
        f = font("Comfortaa-Bold.ttf", 96)
        sh = c.mask().text((w / 2, h / 2 + 6), word, f, 255, "mm", 10).blur(3)
        c.fill((90, 40, 20), sh, 110)
        c.fill("white", c.mask().text((w / 2, h / 2), word, f, 255, "mm", 10))
        tops = ["accent_light", "secondary_button_light", mix("success", "white", 0.45), "primary_button_light"]
        bots = ["primary_button", "secondary_button_dark", "success_dark", "warning"]
        c.gradient(tops[i], bots[i], c.mask().text((w / 2, h / 2), word, f, 255, "mm", 0), h / 2 - 40, h / 2 + 34)
        save(c.final(), name, f'word-found praise "{word}" in Comfortaa Bold')


# ---------------------------------------------------------------- pop-up panels

def panel_sprites():
    masks = icon_masks()

    def icon_on(im, name, size, centre, tint=(255, 255, 255)):
        """Pastes a tinted 128 px icon, scaled to `size`, centred at `centre` of a finished picture."""
        c = Canvas(128, 128)
        m = c.mask()
        masks[name](m)
        c.fill(tint, m)
        ic = c.final().resize((size, size), Image.LANCZOS)
        layer = Image.new("RGBA", im.size, (0, 0, 0, 0))
        layer.paste(ic, (round(centre[0] - size / 2), round(centre[1] - size / 2)))
        return Image.alpha_composite(im, layer)

    def round_button(base, dark, light):
        c = Canvas(160, 168)
        body = c.mask().circle(80, 82, 74)
        shadowed(c, body, 3, 2, 70)
        c.fill(dark, body)
        c.gradient(light, base, c.mask().circle(80, 76, 72), 4, 90)
        c.fill((255, 255, 255), c.mask().ellipse((36, 14, 124, 50)), 80)
        return c.final()

    on = ("success", "success_dark", mix("success", "white", 0.45))
    off = ("disabled_button", "disabled_button_dark", mix("disabled_button", "white", 0.4))
    for kind in ("sound", "music"):
        save(icon_on(round_button(*on), kind + "_on", 84, (80, 78)), "toggle_" + kind + "_on",
             f"green round {kind} switch, on (pause and settings panels)")
        save(icon_on(round_button(*off), kind + "_off", 84, (80, 78)), "toggle_" + kind + "_off",
             f"grey round {kind} switch, off (pause and settings panels)")

    # Restart: a circular arrow, white for tinting.
    def restart(m):
        m.arc(64, 68, 40, 300, 590, 14)
        ex, ey = 64 + 40 * math.cos(math.radians(230)), 68 + 40 * math.sin(math.radians(230))
        tx, ty = -math.sin(math.radians(230)), math.cos(math.radians(230))  # the way round, at that end
        nx, ny = -ty, tx
        bx, by = ex - 2 * tx, ey - 2 * ty
        m.poly([(ex + 26 * tx, ey + 26 * ty), (bx + 17 * nx, by + 17 * ny), (bx - 17 * nx, by - 17 * ny)])
    save(white(restart, 128, 128), "icon_restart", "white restart icon, 128 px, tint as needed")

    # The analytics switch: a pill track with its knob, on (green, right) and off (grey, left).
    for state, track, knob_x in (("on", "success", 150), ("off", "disabled_button", 80)):
        c = Canvas(230, 130)
        body = c.mask().rrect((6, 8, 224, 122), 57)
        shadowed(c, body, 3, 2, 60)
        c.fill(track + "_dark", body)
        c.fill(track, c.mask().rrect((10, 12, 220, 114), 51))
        knob = c.mask().circle(knob_x, 64, 48)
        shadowed(c, knob, 3, 2, 70)
        c.fill((255, 255, 255), knob)
        save(c.final(), "switch_" + state, f"settings switch, {state}: pill track with a white knob")

    # Surprise cards: three backs (one deck is shown at a time) and the face the prize sits on.
    def card(base, dark, light, name, use):
        w, h = 250, 360
        c = Canvas(w, h)
        body = c.mask().rrect((6, 4, w - 7, h - 9), 28)
        shadowed(c, body, 4, 3, 90)
        c.fill((255, 255, 255), body)
        inner = c.mask().rrect((18, 16, w - 19, h - 21), 20)
        c.gradient(light, base, inner, 16, h - 20)
        for i in range(-6, 10):
            x = i * 34
            c.fill(dark, c.mask().line([(x, 16), (x + 200, h - 20)], 6).intersect(inner), 60)
        c.fill(dark, c.mask().circle(w / 2, h / 2 - 6, 70), 140)
        c.fill((255, 255, 255), c.mask().circle(w / 2, h / 2 - 10, 66), 235)
        q = c.mask().text((w / 2, h / 2 - 8), "?", font("Comfortaa-Bold.ttf", 104), 255, "mm")
        c.fill(dark, q)
        save(c.final(), name, use)

    card("primary_button", "primary_button_dark", "primary_button_light", "card_back",
         "orange surprise card, face down, with a question mark")
    card("secondary_button", "secondary_button_dark", "secondary_button_light", "card_back_blue",
         "blue surprise card, face down, with a question mark")
    card("success", "success_dark", mix("success", "white", 0.45), "card_back_green",
         "green surprise card, face down, with a question mark")
    w, h = 250, 360
    c = Canvas(w, h)
    body = c.mask().rrect((6, 4, w - 7, h - 9), 28)
    shadowed(c, body, 4, 3, 90)
    c.fill("accent", body)
    c.gradient("panel", mix("panel", "accent_light", 0.5), c.mask().rrect((16, 14, w - 17, h - 19), 20), 14, h - 20)
    for x, y in ((36, 36), (w - 36, 36), (36, h - 44), (w - 36, h - 44)):
        c.fill("accent", c.mask().poly(star_points(x, y, 14, 6, 5)))
    save(c.final(), "card_front", "surprise card face up: cream with gold rim and corner stars (prize on top)")

    # The special offers' banners: rays, a gift and coins, one colour and coin pile per offer.
    def banner(name, top, bottom, coins, use):
        w, h = 780, 320
        c = Canvas(w, h)
        body = c.mask().rrect((4, 4, w - 5, h - 9), 36)
        shadowed(c, body, 4, 3, 80)
        c.gradient(top, bottom, body, 0, h)
        for i in range(18):
            c.fill((255, 255, 255), c.mask().pie(w / 2, h / 2 + 20, 520, i * 20, i * 20 + 10).intersect(body), 28)
        c.fill("accent_light", c.mask().circle(w / 2, h / 2 + 10, 120).blur(18), 140)
        gift = Canvas(128, 128)
        gift.fill("warning_dark", gift.mask().rrect((14, 44, 114, 72), 8))
        gift.fill("warning", gift.mask().rrect((14, 44, 114, 66), 8))
        gift.fill("warning_dark", gift.mask().rrect((22, 72, 106, 120), 8))
        gift.fill("warning", gift.mask().rrect((22, 72, 106, 114), 8))
        gift.fill("accent", gift.mask().rect((56, 44, 72, 120)))
        bow = gift.mask().ellipse((24, 12, 64, 48)).ellipse((64, 12, 104, 48))
        bow.ellipse((36, 22, 58, 38), 0).ellipse((70, 22, 92, 38), 0)
        gift.fill("accent_dark", bow)
        gift.fill("accent", gift.mask().circle(64, 42, 10))
        im = c.final()
        im.alpha_composite(gift.final().resize((230, 230), Image.LANCZOS), (w // 2 - 115, 30))
        coin = Canvas(128, 128)
        coin.fill("accent_dark", coin.mask().circle(64, 66, 58))
        coin.gradient("accent_light", "accent", coin.mask().circle(64, 62, 56), 8, 100)
        coin.fill("accent_dark", coin.mask().ring(64, 62, 42, 5), 200)
        coin.fill("accent_light", coin.mask().poly(star_points(64, 64, 28, 12, 5)))
        cf = coin.final()
        spots = ((150, 150, 110), (w - 260, 140, 120), (90, 70, 80), (w - 170, 60, 84), (40, 190, 90), (w - 120, 190, 86))
        for x, y, size in spots[:coins]:
            im.alpha_composite(cf.resize((size, size), Image.LANCZOS), (x, y))
        save(im, name, use)

    banner("offer_starter", "secondary_button", "secondary_button_dark", 2, "starter offer banner: blue rays, a gift and two coins")
    banner("offer_helper", "night_purple", mix("night_purple", "secondary_button_dark", 0.5), 4,
           "helper offer banner: purple rays, a gift and four coins")
    banner("offer_master", "warning", "warning_dark", 6, "master offer banner: red rays, a gift and a pile of coins")

# ---------------------------------------------------------------- house-ad creatives

AD_W, AD_H = 1080, 1920  # full-screen portrait art; keep words and heroes within x 110..970, y 200..1520


def ad_title(c, lines, y, size, top="white", bottom="accent_light", gap=1.05):
    """Big Comfortaa title lines centred at y, white-to-gold with a brown rim and a soft drop shadow."""
    f = font("Comfortaa-Bold.ttf", size)
    rim = max(6, size * 0.09)
    ys = [y + (i - (len(lines) - 1) / 2) * size * gap for i in range(len(lines))]
    sh = c.mask()
    for line, ly in zip(lines, ys):
        sh.text((AD_W / 2, ly + size * 0.08), line, f, 255, "mm", rim)
    c.fill((70, 30, 15), sh.blur(size * 0.05), 120)
    for line, ly in zip(lines, ys):
        c.fill("text_outline", c.mask().text((AD_W / 2, ly), line, f, 255, "mm", rim))
        c.gradient(top, bottom, c.mask().text((AD_W / 2, ly), line, f, 255, "mm", 0), ly - size * 0.35, ly + size * 0.4)


def ad_line(c, text, y, size, colour="white", shadow=(60, 30, 20), face="Quicksand-Bold.ttf", alpha=255):
    f = font(face, size)
    if shadow:
        c.fill(shadow, c.mask().text((AD_W / 2, y + size * 0.08), text, f).blur(size * 0.06), 110)
    c.fill(colour, c.mask().text((AD_W / 2, y), text, f), alpha)


def ad_backdrop(name, top, bottom, rays=True, centre_y=1000):
    """The creative's backdrop: a soft, tall picture that covers any screen shape behind the art.

    Drawn at half size, 540 x 1170 (a 1080 x 2340 phone), with its middle on the art's middle; centre_y
    is where the rays meet, in art pixels."""
    c = Canvas(540, 1170)
    cy = 585 + (centre_y - AD_H / 2) / 2
    sky(c, top, bottom)
    if rays:
        m = c.mask()
        for i in range(18):
            m.pie(270, cy, 900, i * 20, i * 20 + 10)
        c.fill((255, 255, 255), m.blur(1), 26)
    c.fill((255, 255, 255), c.mask().circle(270, cy, 260).blur(45), 70)
    for x, y, r in ((60, 130, 45), (480, 210, 60), (45, 690, 55), (500, 780, 40), (90, 890, 30), (420, 1060, 50), (130, 40, 35)):
        c.fill((255, 255, 255), c.mask().circle(x, y + 105, r).blur(5), 34)
    im = c.final().convert("RGB").quantize(256, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.FLOYDSTEINBERG)
    save(im, name + "_bg", "house ad backdrop, stretched to cover the screen behind " + name)


def ad_coin(c, x, y, r):
    c.fill((90, 45, 10), c.mask().circle(x, y + r * 0.12, r).blur(r * 0.08), 80)
    c.fill("accent_dark", c.mask().circle(x, y + r * 0.06, r))
    c.gradient("accent_light", "accent", c.mask().circle(x, y, r * 0.96), y - r, y + r * 0.7)
    c.fill("accent_dark", c.mask().ring(x, y, r * 0.72, r * 0.09), 190)
    p = star_points(x, y + r * 0.02, r * 0.46, r * 0.2, 5)
    c.fill("accent_dark", c.mask().poly([(px, py + r * 0.04) for px, py in p]), 180)
    c.fill("accent_light", c.mask().poly(p))
    c.fill((255, 255, 255), c.mask().arc(x, y, r * 0.82, 200, 250, r * 0.12), 170)


def ad_sparkle(c, x, y, r, alpha=230):
    c.fill((255, 255, 255), c.mask().poly(star_points(x, y, r, r * 0.22, 4, rot=0)), alpha)


def ad_tile(c, x, y, size, letter, filled=True):
    """A crossword tile centred at (x, y): orange with a white letter, or an empty white slot."""
    h = size / 2
    c.fill((110, 60, 30), c.mask().rrect((x - h, y - h + size * 0.06, x + h, y + h + size * 0.06), size * 0.18).blur(3), 90)
    if filled:
        c.fill("slot_filled_dark", c.mask().rrect((x - h, y - h + size * 0.05, x + h, y + h + size * 0.05), size * 0.18))
        c.gradient(mix("slot_filled", "white", 0.25), "slot_filled", c.mask().rrect((x - h, y - h, x + h, y + h), size * 0.18), y - h, y + h)
        c.fill("white", c.mask().text((x, y + size * 0.02), letter, font("Quicksand-Bold.ttf", size * 0.62)))
    else:
        c.fill("panel_border", c.mask().rrect((x - h, y - h + size * 0.05, x + h, y + h + size * 0.05), size * 0.18))
        c.fill("white", c.mask().rrect((x - h, y - h, x + h, y + h), size * 0.18))


def ad_card(c, box, r=48, fill="panel", border="panel_border"):
    m = c.mask().rrect(box, r)
    shadowed(c, m, 14, 14, 90)
    c.fill(border, m)
    x0, y0, x1, y1 = box
    c.fill(fill, c.mask().rrect((x0 + 12, y0 + 12, x1 - 12, y1 - 16), r - 10))


def ad_creatives():
    global S
    saved, S = S, 2  # full-screen art: 2x supersampling is plenty at this size and keeps the run quick
    try:
        ad_daily_challenge()
        ad_reward_wheel()
        ad_store()
        ad_open_word_lists()
    finally:
        S = saved


def ad_save(im, name, use):
    # The art floats on its backdrop; flat colours quantise well, so a palette keeps the picture small.
    save(im.quantize(256, method=Image.Quantize.FASTOCTREE), name, use)


def ad_daily_challenge():
    ad_backdrop("ad_daily_challenge", "#7cc8f0", "secondary_button_dark", centre_y=1000)
    c = Canvas(AD_W, AD_H)
    ad_title(c, ["DAILY", "CHALLENGE"], 380, 132)
    ad_line(c, "A fresh crossword every day", 560, 52)
    # The calendar card with today's little crossword.
    ad_card(c, (150, 650, 930, 1420))
    c.fill("warning", c.mask().rrect((162, 662, 918, 800), 38).rect((162, 740, 918, 800)))
    c.fill("warning_dark", c.mask().rect((162, 790, 918, 800)))
    for x in (300, 780):
        c.fill("outline", c.mask().rrect((x - 16, 620, x + 16, 700), 16))
        c.fill((255, 255, 255), c.mask().rrect((x - 8, 626, x + 8, 660), 8), 120)
    c.fill("white", c.mask().text((540, 732), "TODAY", font("Comfortaa-Bold.ttf", 60)))
    size, gap = 104, 8
    cells = {}
    for i, ch in enumerate("WORDS"):
        cells[(i, 2)] = (ch, True)
    for j, ch in enumerate("LOOM"):
        cells[(1, j)] = (ch, j != 3)
    for j, ch in enumerate("DAY"):
        cells[(3, 2 + j)] = (ch, j == 0)
    ox, oy = 540 - 2 * (size + gap), 826 + size / 2
    for (col, row), (ch, shown) in sorted(cells.items()):
        ad_tile(c, ox + col * (size + gap), oy + row * (size + gap), size, ch, shown)
    # The prize of the day.
    c.fill("secondary_button_dark", c.mask().rrect((280, 1440, 800, 1536), 48), 140)
    ad_coin(c, 340, 1488, 40)
    c.fill("white", c.mask().text((575, 1490), "Win 100 coins", font("Quicksand-Bold.ttf", 50)))
    for x, y, r in ((120, 760, 26), (980, 880, 34), (160, 1240, 20), (950, 1320, 24), (860, 210, 22)):
        ad_sparkle(c, x, y, r)
    ad_save(c.final(), "ad_daily_challenge", "house ad: the daily challenge (full-screen portrait art)")


def ad_reward_wheel():
    ad_backdrop("ad_reward_wheel", "#b46ad8", "night_purple", centre_y=1030)
    c = Canvas(AD_W, AD_H)
    ad_title(c, ["SPIN &", "WIN!"], 370, 150)
    ad_line(c, "Free coins and surprises every day", 570, 48)
    cx, cy, r = 540, 1030, 350
    c.fill((40, 20, 60), c.mask().circle(cx, cy + 26, r + 16).blur(18), 120)
    c.fill("accent_dark", c.mask().circle(cx, cy, r + 16))
    c.fill("accent", c.mask().circle(cx, cy, r))
    seg = ["primary_button", "panel", "secondary_button", "panel", "success", "panel", "warning", "panel"]
    labels = ["100", "2X", "50", "GIFT", "250", "20", "500", "10"]
    for i, col in enumerate(seg):
        c.fill(col, c.mask().pie(cx, cy, r - 22, i * 45 - 90 - 22.5, (i + 1) * 45 - 90 - 22.5))
    for i in range(16):
        a = math.radians(i * 22.5 - 90)
        c.fill((255, 255, 255), c.mask().circle(cx + (r - 8) * math.cos(a), cy + (r - 8) * math.sin(a), 7))
    for i, lab in enumerate(labels):
        a = math.radians(i * 45 - 90)
        x, y = cx + (r - 120) * math.cos(a), cy + (r - 120) * math.sin(a)
        colour = "text_dark" if seg[i] == "panel" else "white"
        layer = Canvas(200, 120)
        layer.fill(colour, layer.mask().text((100, 60), lab, font("Comfortaa-Bold.ttf", 58)))
        tile = layer.im.rotate(-(i * 45), resample=Image.BICUBIC, expand=True)
        c.im.alpha_composite(tile, (round(x * S - tile.width / 2), round(y * S - tile.height / 2)))
    c.fill("accent_dark", c.mask().circle(cx, cy, 62))
    c.gradient("accent_light", "accent", c.mask().circle(cx, cy, 52), cy - 52, cy + 52)
    ad_sparkle(c, cx, cy, 30)
    p = [(cx - 52, cy - r - 70), (cx + 52, cy - r - 70), (cx, cy - r + 40)]
    c.fill((40, 20, 60), c.mask().poly([(x, y + 10) for x, y in p]).blur(6), 110)
    c.fill("outline", c.mask().poly(p).line(p + [p[0]], 16))
    c.fill("warning", c.mask().poly([(cx - 36, cy - r - 60), (cx + 36, cy - r - 60), (cx, cy - r + 20)]))
    for x, y, rr in ((170, 790, 56), (930, 900, 48), (150, 1330, 44), (940, 1380, 60), (250, 1480, 34)):
        ad_coin(c, x, y, rr)
    for x, y, rr in ((110, 640, 24), (990, 700, 30), (880, 1520, 22), (860, 220, 22)):
        ad_sparkle(c, x, y, rr)
    ad_save(c.final(), "ad_reward_wheel", "house ad: the reward wheel (full-screen portrait art)")


def ad_icon(c, name, x, y, size, colour):
    """One of the game's icons, centred at (x, y), `size` pixels wide."""
    m = Mask(128, 128)
    icon_masks()[name](m)
    full = c.mask()
    full.im.paste(m.im.resize((round(size * S), round(size * S)), Image.LANCZOS), (round((x - size / 2) * S), round((y - size / 2) * S)))
    c.fill(colour, full)


def ad_coin_pile(c, x, base, rows, r):
    """Coins stacked in rows (bottom row first), centred on x, the bottom row's centres at base."""
    for k, n in enumerate(rows):
        for i in range(n):
            ad_coin(c, x + (i - (n - 1) / 2) * r * 1.45, base - k * r * 1.25, r)


def ad_store():
    ad_backdrop("ad_store", "#6fd08a", "success_dark", centre_y=1000)
    c = Canvas(AD_W, AD_H)
    ad_title(c, ["COIN", "STORE"], 370, 150)
    ad_line(c, "Hints, answers and coin packs", 570, 50)
    # Three packs; the middle one, bigger and raised, is the best value.
    for x, top, bottom, rows, amount, best in ((250, 820, 1170, (3, 2), "500", False), (830, 820, 1170, (3, 2, 1), "1,200", False),
                                               (540, 720, 1250, (3, 3, 2, 1), "2,500", True)):
        w = 300 if best else 250
        ad_card(c, (x - w / 2, top, x + w / 2, bottom), 40, fill="panel", border="accent_dark" if best else "panel_border")
        ad_coin_pile(c, x, bottom - 190, rows, 40 if best else 34)
        c.fill("text_dark", c.mask().text((x, bottom - 100), amount, font("Comfortaa-Bold.ttf", 64 if best else 52)))
        c.fill("text_muted", c.mask().text((x, bottom - 48), "coins", font("Quicksand-Bold.ttf", 36)))
    # The best value ribbon over the middle pack.
    x0, y0, x1, y1 = 380, 690, 700, 770
    mid = (y0 + y1) / 2 + 20
    c.fill("warning_dark", c.mask().poly([(x0 - 30, y0 + 16), (x0 + 10, y0 + 16), (x0 + 10, y1 + 24), (x0 - 30, y1 + 24), (x0 - 10, mid)]))
    c.fill("warning_dark", c.mask().poly([(x1 + 30, y0 + 16), (x1 - 10, y0 + 16), (x1 - 10, y1 + 24), (x1 + 30, y1 + 24), (x1 + 10, mid)]))
    c.fill("warning", c.mask().rrect((x0, y0, x1, y1), 14))
    c.fill("white", c.mask().text((540, 732), "BEST VALUE", font("Comfortaa-Bold.ttf", 44)))
    # What the coins buy: a hint, an answer, an auto-answer.
    for x, icon in ((330, "hint"), (540, "answer"), (750, "auto_answer")):
        c.fill((40, 90, 50), c.mask().circle(x, 1382, 66).blur(5), 80)
        c.fill("secondary_button_dark", c.mask().circle(x, 1376, 66))
        c.gradient("secondary_button_light", "secondary_button", c.mask().circle(x, 1368, 62), 1306, 1420)
        ad_icon(c, icon, x, 1368, 84, "white")
    for x, y, rr in ((130, 700, 26), (960, 640, 32), (120, 1250, 22), (970, 1300, 26), (860, 210, 22)):
        ad_sparkle(c, x, y, rr)
    ad_save(c.final(), "ad_store", "house ad: the coin store (full-screen portrait art)")


def ad_open_word_lists():
    ad_backdrop("ad_open_word_lists", "background_top", "background_bottom", rays=False, centre_y=1150)
    c = Canvas(AD_W, AD_H)
    ad_title(c, ["MADE WITH", "OPEN WORD", "LISTS"], 580, 112, top="white", bottom="primary_button_light")
    ad_line(c, "Every word comes from free, open lists", 820, 44, colour="text_dark", shadow=None)
    ad_line(c, "shared by people who love words", 876, 44, colour="text_dark", shadow=None)
    # An open book with letters rising from its pages.
    bx, by = 540, 1330
    c.fill((110, 60, 30), c.mask().ellipse((bx - 380, by + 120, bx + 380, by + 200)).blur(14), 90)
    for side in (-1, 1):
        page = [(bx, by - 150), (bx + side * 360, by - 190), (bx + side * 360, by + 130), (bx, by + 160)]
        c.fill("panel_border", c.mask().poly([(x, y + 18) for x, y in page]))
        c.fill("panel", c.mask().poly(page))
        for k in range(5):
            y0 = by - 110 + k * 50
            line = [(bx + side * 50, y0 - 6 + k * 0), (bx + side * 300, y0 - 30)]
            c.fill("panel_border", c.mask().line(line, 10), 140)
    c.fill("panel_shadow", c.mask().line([(bx, by - 150), (bx, by + 160)], 8), 160)
    for k, (ch, x, y, r) in enumerate((("W", 330, 1060, 56), ("O", 470, 1000, 50), ("R", 620, 1050, 54), ("D", 760, 995, 48),
                                        ("S", 560, 1130, 40), ("A", 250, 1150, 36), ("E", 850, 1115, 38))):
        colour = "selected_bubble" if k % 2 == 0 else "secondary_button"
        c.fill((110, 60, 30), c.mask().circle(x, y + 8, r).blur(4), 70)
        c.fill("panel", c.mask().circle(x, y, r))
        c.fill(colour, c.mask().circle(x, y, r - 8))
        c.fill("white", c.mask().text((x, y + 2), ch, font("Quicksand-Bold.ttf", r * 1.1)))
    for x, y, rr in ((150, 1000, 24), (940, 1060, 28), (170, 1580, 20), (910, 1580, 22)):
        ad_sparkle(c, x, y, rr, 200)
    im = c.final()
    lg = logo_image(560, 190, 92)
    im.alpha_composite(lg, (260, 200))
    ad_save(im, "ad_open_word_lists", "house ad: made with open word lists (full-screen portrait art)")


# ---------------------------------------------------------------- contact sheet

def contact_sheet(path):
    names = sorted(MANIFEST)
    cell = 150
    cols = 10
    rows = (len(names) + cols - 1) // cols
    sheet = Image.new("RGB", (cols * cell, rows * cell), (120, 110, 130))
    d = ImageDraw.Draw(sheet)
    for i, n in enumerate(names):
        im = Image.open(os.path.join(SPRITES, n + ".png")).convert("RGBA")
        im.thumbnail((cell - 10, cell - 24), Image.LANCZOS)
        x, y = (i % cols) * cell, (i // cols) * cell
        if (i // cols + i) % 2:
            d.rectangle((x, y, x + cell - 1, y + cell - 1), fill=(100, 92, 112))
        sheet.paste(im, (x + (cell - im.width) // 2, y + 4 + (cell - 24 - im.height) // 2), im)
        d.text((x + 4, y + cell - 16), n[:22], fill=(255, 255, 255))
    sheet.save(path)


def run_group(name):
    """Draws one group of sprites (in a worker process) and returns its manifest entries."""
    MANIFEST.clear()
    start = time.time()
    globals()[name]()
    if os.environ.get("WL_SPRITES_TIMING"):
        print(f"  {name}: {time.time() - start:.1f} s", file=sys.stderr)
    return dict(MANIFEST)


def main():
    refresh_fonts()
    os.makedirs(SPRITES, exist_ok=True)
    for f in os.listdir(SPRITES):
        if f.endswith(".png"):
            os.remove(os.path.join(SPRITES, f))
    groups = [ui_shapes, icons, hand, story_props, backgrounds, splash, intro_slides, character, praise, ad_creatives,
              panel_sprites]
    with multiprocessing.Pool(min(len(groups), os.cpu_count() or 1)) as pool:
        for part in pool.map(run_group, [g.__name__ for g in groups]):
            MANIFEST.update(part)
    manifest = {
        "_about": "Wordloom sprites: pixel size, intended use, 9-slice border (left, top, right, bottom) for "
                  "stretchable sprites, and pivot (0..1 from the top left) where one matters. "
                  "Made by tools/make_sprites.py; colours come from data/palette.json.",
        "sprites": {k: MANIFEST[k] for k in sorted(MANIFEST)},
    }
    # One line per sprite keeps the file easy to read and to diff.
    lines = [f' {json.dumps(k)}: {json.dumps(manifest["sprites"][k])}' for k in manifest["sprites"]]
    with open(os.path.join(SPRITES, "sprites.json"), "w", encoding="utf-8") as f:
        f.write('{\n "_about": ' + json.dumps(manifest["_about"]) + ',\n "sprites": {\n ')
        f.write(",\n ".join(lines))
        f.write("\n }\n}\n")
    if len(sys.argv) > 2 and sys.argv[1] == "--sheet":
        contact_sheet(sys.argv[2])
    print(f"make_sprites: wrote {len(MANIFEST)} sprites to {SPRITES}")


if __name__ == "__main__":
    main()
