#!/usr/bin/env python3
"""Draws Talvikko's bitmaps, icons and cursor as PNG files.

Run from anywhere: `python3 resources/art/make-art.py`. The pictures are drawn
with a small rasteriser (supersampled shapes, crisp 1-pixel lines) and written
with zlib; only the lettering of the logo is rendered by ImageMagick `convert`
with the Liberation fonts. The output is byte-for-byte repeatable.
"""

import math
import os
import struct
import subprocess
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
RESOURCES = os.path.dirname(HERE)
FONT_DIR = "/usr/share/fonts/truetype/liberation2"

# The colours of the program's own windows: stock grays, tree names in
# maroon, connector lines in navy.
WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
LIGHT_GRAY = (192, 192, 192)
DARK_GRAY = (128, 128, 128)
FACE_LIGHT = (223, 223, 223)
MAROON = (128, 0, 0)
NAVY = (0, 0, 128)


# --- PNG output --------------------------------------------------------------

def write_png(path, width, height, pixels, alpha):
    """pixels: rows of (r, g, b, a) tuples with 0-255 integer channels."""
    channels = 4 if alpha else 3
    raw = bytearray()
    for row in pixels:
        raw.append(0)
        for p in row:
            raw.extend(p[:channels])

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    colour_type = 6 if alpha else 2
    header = struct.pack(">IIBBBBB", width, height, 8, colour_type, 0, 0, 0)
    data = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
            + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


# --- Canvas and coverage masks -----------------------------------------------

class Canvas:
    """An RGBA picture; colours are composited with 'over' using a coverage."""

    def __init__(self, width, height, fill=None):
        self.w, self.h = width, height
        base = (fill + (255,)) if fill else (0, 0, 0, 0)
        self.px = [[list(map(float, base)) for _ in range(width)] for _ in range(height)]

    def blend(self, x, y, colour, cover=1.0):
        if not (0 <= x < self.w and 0 <= y < self.h) or cover <= 0:
            return
        a = min(cover, 1.0) * (colour[3] / 255.0 if len(colour) > 3 else 1.0)
        p = self.px[y][x]
        da = p[3] / 255.0
        oa = a + da * (1 - a)
        if oa <= 0:
            return
        for i in range(3):
            p[i] = (colour[i] * a + p[i] * da * (1 - a)) / oa
        p[3] = oa * 255.0

    def put(self, x, y, colour):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = list(map(float, colour[:3])) + [255.0 if len(colour) < 4 else float(colour[3])]

    def rect(self, x0, y0, x1, y1, colour):
        """Fills the pixels x0..x1, y0..y1 inclusive."""
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.blend(x, y, colour)

    def hline(self, x0, x1, y, colour):
        self.rect(min(x0, x1), y, max(x0, x1), y, colour)

    def vline(self, x, y0, y1, colour):
        self.rect(x, min(y0, y1), x, max(y0, y1), colour)

    def frame(self, x0, y0, x1, y1, colour):
        self.hline(x0, x1, y0, colour)
        self.hline(x0, x1, y1, colour)
        self.vline(x0, y0, y1, colour)
        self.vline(x1, y0, y1, colour)

    def bevel(self, x0, y0, x1, y1, top_left, bottom_right):
        self.hline(x0, x1, y0, top_left)
        self.vline(x0, y0, y1, top_left)
        self.hline(x0, x1, y1, bottom_right)
        self.vline(x1, y0, y1, bottom_right)

    def paint(self, mask, colour, dx=0, dy=0):
        for y in range(mask.h):
            for x in range(mask.w):
                c = mask.a[y][x]
                if c > 0:
                    self.blend(x + dx, y + dy, colour, c)

    def paint_shaded(self, mask, shade):
        """shade(x, y) gives the colour of each covered pixel (gradients)."""
        for y in range(mask.h):
            for x in range(mask.w):
                c = mask.a[y][x]
                if c > 0:
                    self.blend(x, y, shade(x, y), c)

    def rows(self):
        return [[tuple(int(round(max(0.0, min(255.0, v)))) for v in p) for p in row]
                for row in self.px]

    def save(self, relpath, alpha):
        write_png(os.path.join(RESOURCES, relpath), self.w, self.h, self.rows(), alpha)


class Mask:
    """Pixel coverage 0..1; shapes are added as a union (maximum)."""

    SS = 4  # samples per pixel side

    def __init__(self, width, height):
        self.w, self.h = width, height
        self.a = [[0.0] * width for _ in range(height)]

    def add(self, inside, bbox):
        x0, y0, x1, y1 = bbox
        n = self.SS
        for py in range(max(0, int(math.floor(y0))), min(self.h, int(math.ceil(y1)) + 1)):
            for px in range(max(0, int(math.floor(x0))), min(self.w, int(math.ceil(x1)) + 1)):
                hits = 0
                for sy in range(n):
                    for sx in range(n):
                        if inside(px + (sx + 0.5) / n, py + (sy + 0.5) / n):
                            hits += 1
                if hits:
                    self.a[py][px] = max(self.a[py][px], hits / (n * n))
        return self

    def circle(self, cx, cy, r):
        return self.add(lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r,
                        (cx - r, cy - r, cx + r, cy + r))

    def segment(self, ax, ay, bx, by, width):
        """A stroke with round ends from (ax, ay) to (bx, by)."""
        r = width / 2.0
        dx, dy = bx - ax, by - ay
        length2 = dx * dx + dy * dy or 1e-9

        def inside(x, y):
            t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / length2))
            qx, qy = ax + t * dx - x, ay + t * dy - y
            return qx * qx + qy * qy <= r * r

        return self.add(inside, (min(ax, bx) - r, min(ay, by) - r,
                                 max(ax, bx) + r, max(ay, by) + r))

    def polyline(self, points, width):
        for a, b in zip(points, points[1:]):
            self.segment(a[0], a[1], b[0], b[1], width)
        return self

    def polygon(self, points):
        def inside(x, y):
            hit = False
            j = len(points) - 1
            for i, (xi, yi) in enumerate(points):
                xj, yj = points[j]
                if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                    hit = not hit
                j = i
            return hit

        xs = [p[0] for p in points]
        ys = [p[1] for p in points]
        return self.add(inside, (min(xs), min(ys), max(xs), max(ys)))

    def grown(self):
        """The mask dilated by one pixel: the halo that outlines a shape."""
        out = Mask(self.w, self.h)
        for y in range(self.h):
            for x in range(self.w):
                best = 0.0
                for yy in range(max(0, y - 1), min(self.h, y + 2)):
                    for xx in range(max(0, x - 1), min(self.w, x + 2)):
                        v = self.a[yy][xx]
                        if xx != x and yy != y:
                            v *= 0.7  # corners a little softer: a rounder halo
                        best = max(best, v)
                out.a[y][x] = best
        return out

    @staticmethod
    def from_text(text, font, pointsize, width, height):
        """Lettering rendered by ImageMagick, cropped to its ink."""
        cmd = ["convert", "-size", f"{width}x{height}", "xc:black",
               "-font", os.path.join(FONT_DIR, font), "-pointsize", str(pointsize),
               "-fill", "white", "-gravity", "center", "-annotate", "+0+0", text,
               "-depth", "8", "gray:-"]
        data = subprocess.run(cmd, check=True, capture_output=True).stdout
        rows = [[data[y * width + x] / 255.0 for x in range(width)] for y in range(height)]
        ink_y = [y for y in range(height) if any(v > 0 for v in rows[y])]
        ink_x = [x for x in range(width) if any(rows[y][x] > 0 for y in range(height))]
        m = Mask(ink_x[-1] - ink_x[0] + 1, ink_y[-1] - ink_y[0] + 1)
        for y in range(m.h):
            m.a[y] = rows[ink_y[0] + y][ink_x[0]:ink_x[-1] + 1]
        return m

    def placed(self, width, height, left, top):
        """This mask moved into a mask of the given size."""
        m = Mask(width, height)
        for y in range(self.h):
            for x in range(self.w):
                if 0 <= x + left < width and 0 <= y + top < height:
                    m.a[y + top][x + left] = self.a[y][x]
        return m


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def diagonal_shade(light, dark, x0, y0, x1, y1):
    """Light at the top-left corner of the box, dark at the bottom-right."""
    span = (x1 - x0) + (y1 - y0) or 1

    def shade(x, y):
        return mix(light, dark, max(0.0, min(1.0, ((x - x0) + (y - y0)) / span)))

    return shade


# --- Control strip: dialog pattern, check boxes, radio buttons ---------------

PATTERN_BASE = (212, 218, 228)
PATTERN_DARK = (198, 205, 217)
PATTERN_LIGHT = (226, 230, 237)

# A quiet diamond lattice of lighter and darker pixels on a pale blue-gray
# ground, so that the light-gray fields of the dialogs stand out from it.
DIALOG_PATTERN = [
    "l......d",
    ".l....d.",
    "........",
    "...dl...",
    "...ld...",
    "........",
    ".d....l.",
    "d......l",
]

CHECK_MARK = [
    "......x",
    ".....xx",
    "x...xxx",
    "xx.xxx.",
    "xxxxx..",
    ".xxx...",
    "..x....",
]

# 13 x 13 round button: o outer ring, i inner ring, ' ' inside, . outside.
RADIO_SHAPE = [
    "....ooooo....",
    "..ooiiiiioo..",
    ".oii     iio.",
    ".oi       io.",
    "oi         io",
    "oi         io",
    "oi         io",
    "oi         io",
    "oi         io",
    ".oi       io.",
    ".oii     iio.",
    "..ooiiiiioo..",
    "....ooooo....",
]

RADIO_DOT = [
    ".xxx.",
    "xxxxx",
    "xxxxx",
    "xxxxx",
    ".xxx.",
]


def stamp(c, left, top, bitmap, palette):
    """Puts a small character bitmap; characters not in the palette stay clear."""
    for y, row in enumerate(bitmap):
        for x, ch in enumerate(row):
            if ch in palette:
                c.put(left + x, top + y, palette[ch])


def draw_check_box(c, left, state):
    """Sunken white box; state 1 adds the mark, state 2 is the grayed box."""
    inside = LIGHT_GRAY if state == 2 else WHITE
    c.rect(left, 0, left + 12, 12, LIGHT_GRAY)
    c.bevel(left, 0, left + 12, 12, DARK_GRAY, WHITE)
    c.bevel(left + 1, 1, left + 11, 11, BLACK, FACE_LIGHT)
    c.rect(left + 2, 2, left + 10, 10, inside)
    if state == 1:
        stamp(c, left + 3, 3, CHECK_MARK, {"x": BLACK})


def draw_radio(c, left, state):
    """Round sunken button lit from the top left; state 1 adds the dot."""
    inside = LIGHT_GRAY if state == 2 else WHITE
    for y, row in enumerate(RADIO_SHAPE):
        for x, ch in enumerate(row):
            upper_left = x + y <= 12
            colour = {
                ".": LIGHT_GRAY,
                "o": DARK_GRAY if upper_left else WHITE,
                "i": BLACK if upper_left else FACE_LIGHT,
                " ": inside,
            }[ch]
            c.put(left + x, y, colour)
    if state == 1:
        stamp(c, left + 4, 4, RADIO_DOT, {"x": BLACK})


def make_control_strip():
    c = Canvas(86, 13, LIGHT_GRAY)
    tones = {".": PATTERN_BASE, "d": PATTERN_DARK, "l": PATTERN_LIGHT}
    for y in range(13):
        for x in range(8):
            c.put(x, y, tones[DIALOG_PATTERN[y][x]] if y < 8 else PATTERN_BASE)
    for i, left in enumerate((8, 21, 34)):
        draw_check_box(c, left, i)
    for i, left in enumerate((47, 60, 73)):
        draw_radio(c, left, i)
    c.save("bitmaps/custcbit1.png", alpha=False)


# --- The 24 fill patterns of the statistics bars -----------------------------

WAVE = [0, 0, 1, 2, 2, 2, 1, 0]  # height of the wave line in each column


def motif(name, x, y):
    """True where the 8 x 8 motif is drawn in the foreground colour."""
    return {
        "diag_up": (x + y) % 4 < 2,
        "diag_down": (x - y) % 4 < 2,
        "horizontal": y % 4 < 2,
        "vertical": x % 4 < 2,
        "checks": (x // 2 + y // 2) % 2 == 0,
        "big_checks": (x // 4 + y // 4) % 2 == 0,
        "dots": x % 4 in (1, 2) and y % 4 in (1, 2),
        "grid": x % 4 == 0 or y % 4 == 0,
        "cross_hatch": (x + y) % 4 == 0 or (x - y) % 4 == 0,
        "bricks": y % 4 == 3 or x % 8 == (0 if y < 4 else 4),
        "diamonds": abs(x - 3.5) + abs(y - 3.5) <= 2.5,
        "zigzag": y % 4 == (x % 4 if (x // 4) % 2 == 0 else 3 - x % 4),
        "waves": (y - WAVE[x]) % 4 < 2,
        "wide_diag": (x + y) % 8 < 3,
        "plaid": x % 8 in (2, 3) or y % 8 in (2, 3),
        "small_dots": x % 4 == 1 and y % 4 == 1,
        "rings": round(math.hypot(x - 3.5, y - 3.5)) in (2, 3),
        "steps": (x // 2 - y // 2) % 4 in (0, 1),
        "weave": y % 2 == 0 if (x // 4 + y // 4) % 2 == 0 else x % 2 == 0,
    }[name]


# Bar i of the chart uses PATi: the first twelve differ in colour and motif.
PATTERNS = [
    ("diag_up", (190, 30, 45), (246, 206, 206)),
    ("horizontal", (30, 80, 170), (200, 216, 244)),
    ("checks", (20, 130, 60), (200, 234, 204)),
    ("dots", (225, 120, 0), (252, 228, 190)),
    ("vertical", (110, 40, 150), (226, 206, 238)),
    ("cross_hatch", (0, 120, 130), (198, 236, 236)),
    ("diag_down", (200, 160, 0), (250, 240, 196)),
    ("bricks", (140, 60, 30), (236, 206, 184)),
    ("diamonds", (200, 40, 130), (248, 212, 232)),
    ("zigzag", (70, 110, 30), (222, 236, 190)),
    ("grid", (20, 30, 110), (196, 202, 236)),
    ("waves", (40, 140, 200), (206, 232, 248)),
    ("big_checks", (170, 20, 20), (240, 176, 160)),
    ("wide_diag", (0, 90, 160), (168, 204, 236)),
    ("plaid", (30, 110, 50), (176, 216, 180)),
    ("small_dots", (150, 80, 0), (236, 200, 140)),
    ("rings", (120, 30, 120), (216, 180, 220)),
    ("steps", (0, 100, 100), (160, 214, 210)),
    ("weave", (160, 130, 20), (230, 220, 170)),
    ("dots", (60, 60, 60), (210, 210, 210)),
    ("diag_up", (0, 60, 120), (240, 200, 80)),
    ("checks", (130, 0, 60), (240, 190, 200)),
    ("cross_hatch", (90, 50, 10), (220, 200, 160)),
    ("horizontal", (100, 20, 140), (218, 200, 236)),
]


def make_patterns():
    for n, (name, fg, bg) in enumerate(PATTERNS, start=1):
        c = Canvas(8, 8)
        for y in range(8):
            for x in range(8):
                c.put(x, y, fg if motif(name, x, y) else bg)
        c.save(f"bitmaps/PAT{n}.png", alpha=False)


# --- Boxes joined by bracket lines, as the tree windows draw them ------------

def tree_box(c, x0, y0, x1, y1, strokes, fill=WHITE, border=BLACK, shadow=True):
    """A person box; strokes (row, length, colour, thickness) stand for its lines."""
    if shadow:
        c.rect(x0 + 2, y1 + 1, x1 + 2, y1 + 2, (0, 0, 0, 70))
        c.rect(x1 + 1, y0 + 2, x1 + 2, y1, (0, 0, 0, 70))
    c.rect(x0, y0, x1, y1, fill)
    c.frame(x0, y0, x1, y1, border)
    for row, length, colour, thickness in strokes:
        c.rect(x0 + 3, y0 + row, x0 + 2 + length, y0 + row + thickness - 1, colour)


def name_stroke(length, row=2):
    """The single name line of the small boxes of the icons."""
    return [(row, length, MAROON, 1)]


def bracket(c, parent_right, parent_mid, gap_x, child_lefts_mids):
    """Connector from a parent box to its children, bending half-way."""
    c.hline(parent_right + 1, gap_x, parent_mid, NAVY)
    mids = [m for _, m in child_lefts_mids] + [parent_mid]
    c.vline(gap_x, min(mids), max(mids), NAVY)
    for left, mid in child_lefts_mids:
        c.hline(gap_x, left - 1, mid, NAVY)


# --- The logo of the main window ---------------------------------------------

def logo_strokes(name, birth, death):
    """A logo box: the name in maroon above a birth and a death date."""
    return [(4, name, MAROON, 2), (9, birth, DARK_GRAY, 1), (13, death, DARK_GRAY, 1)]


def logo_tree(c):
    """A descendant tree: the proband, three children, four grandchildren."""
    bw, bh = 40, 19
    cols = (18, 74, 130)
    grand = [39, 63, 113, 137]
    kids = [(grand[0] + grand[1]) // 2, 88, (grand[2] + grand[3]) // 2]
    proband = kids[1]

    def mid(top):
        return top + bh // 2

    bracket(c, cols[0] + bw - 1, mid(proband), cols[1] - 8, [(cols[1], mid(t)) for t in kids])
    for kid, pair in ((kids[0], grand[:2]), (kids[2], grand[2:])):
        bracket(c, cols[1] + bw - 1, mid(kid), cols[2] - 8, [(cols[2], mid(t)) for t in pair])

    def box(col, top, strokes, **kw):
        tree_box(c, cols[col], top, cols[col] + bw - 1, top + bh - 1, strokes, **kw)

    box(0, proband, logo_strokes(30, 22, 20), fill=(255, 250, 214), border=(200, 0, 0))
    for top, lengths in zip(kids, ((26, 22, 18), (32, 22, 0), (24, 22, 22))):
        box(1, top, logo_strokes(*lengths))
    for top, lengths in zip(grand, ((28, 22, 0), (22, 22, 0), (31, 22, 0), (25, 22, 0))):
        box(2, top, logo_strokes(*lengths))


def make_logo():
    w, h = 405, 185
    c = Canvas(w, h, LIGHT_GRAY)
    # An etched groove around the picture, as the dialogs frame their groups.
    c.frame(5, 5, w - 5, h - 5, WHITE)
    c.frame(4, 4, w - 6, h - 6, DARK_GRAY)

    logo_tree(c)

    text_left, text_right = 186, 392
    centre = (text_left + text_right) // 2
    name = Mask.from_text("Talvikko", "LiberationSerif-BoldItalic.ttf", 58, 400, 120)
    name_top = 50
    name_left = centre - name.w // 2
    placed = name.placed(w, h, name_left, name_top)
    c.paint(placed.grown(), (0, 0, 0, 40), 2, 2)
    c.paint(placed, WHITE, -1, -1)
    c.paint_shaded(placed, diagonal_shade((30, 120, 64), (8, 62, 30),
                                          name_left, name_top,
                                          name_left + name.w, name_top + name.h))

    rule_y = name_top + name.h + 10
    c.hline(text_left + 8, text_right - 8, rule_y, DARK_GRAY)
    c.hline(text_left + 8, text_right - 8, rule_y + 1, WHITE)

    motto = Mask.from_text("Genealogy for the family", "LiberationSans-Italic.ttf", 16, 400, 60)
    motto_top = rule_y + 10
    c.paint(motto.placed(w, h, centre - motto.w // 2, motto_top), (40, 40, 40))
    c.save("bitmaps/logobit1.png", alpha=False)


# --- Icons ---------------------------------------------------------------------

def icon_application():
    """A green tree whose crown carries a small family of boxes."""
    c = Canvas(32, 32)
    ground = Mask(32, 32).add(lambda x, y: ((x - 16) / 9) ** 2 + ((y - 29.5) / 2) ** 2 <= 1,
                              (6, 27, 26, 32))
    c.paint(ground, (0, 0, 0, 60))
    trunk = Mask(32, 32).polygon([(12, 30), (14.6, 26.5), (15, 20), (17, 20),
                                  (17.4, 26.5), (20, 30)])
    c.paint(trunk.grown(), (70, 40, 10))
    c.paint_shaded(trunk, diagonal_shade((176, 116, 56), (110, 64, 20), 12, 18, 20, 30))

    crown = Mask(32, 32)
    for cx, cy, r in ((16, 10.5, 9.5), (8.5, 15.5, 7), (23.5, 15.5, 7), (16, 16, 7.5)):
        crown.circle(cx, cy, r)
    c.paint(crown.grown(), (10, 70, 25))
    c.paint_shaded(crown, diagonal_shade((120, 200, 90), (20, 110, 40), 2, 1, 30, 25))

    # The family: a couple above two children, in bracket lines.
    c.vline(16, 9, 12, NAVY)
    c.hline(10, 22, 12, NAVY)
    c.vline(10, 12, 14, NAVY)
    c.vline(22, 12, 14, NAVY)
    tree_box(c, 11, 4, 21, 8, name_stroke(5), shadow=False)
    tree_box(c, 6, 15, 14, 19, name_stroke(3), shadow=False)
    tree_box(c, 18, 15, 26, 19, name_stroke(4), shadow=False)
    c.save("icons/aatalvikko.png", alpha=True)


def icon_tree_window():
    """One box, two parents, four grandparents: the picture of a tree window."""
    c = Canvas(32, 32)
    bw, bh = 8, 5
    cols = (1, 12, 23)
    grand = [1, 9, 17, 25]
    parents = [5, 21]
    proband = 13

    def mid(top):
        return top + bh // 2

    bracket(c, cols[0] + bw - 1, mid(proband), 10, [(cols[1], mid(t)) for t in parents])
    for parent, pair in ((parents[0], grand[:2]), (parents[1], grand[2:])):
        bracket(c, cols[1] + bw - 1, mid(parent), 21, [(cols[2], mid(t)) for t in pair])
    tree_box(c, cols[0], proband, cols[0] + bw - 1, proband + bh - 1, name_stroke(3),
             fill=(255, 250, 214), border=(200, 0, 0), shadow=False)
    for top, length in zip(parents, (3, 2)):
        tree_box(c, cols[1], top, cols[1] + bw - 1, top + bh - 1, name_stroke(length), shadow=False)
    for top, length in zip(grand, (3, 2, 3, 2)):
        tree_box(c, cols[2], top, cols[2] + bw - 1, top + bh - 1, name_stroke(length), shadow=False)
    c.save("icons/treewindow.png", alpha=True)


def icon_list_window():
    """A printed list: a page with a title line and rows of entries."""
    c = Canvas(32, 32)
    left, top, right, bottom, fold = 5, 1, 26, 30, 6
    page = Mask(32, 32).polygon([(left, top), (right - fold + 1, top), (right + 1, top + fold),
                                 (right + 1, bottom + 1), (left, bottom + 1)])
    c.paint(page, (0, 0, 0, 80), 2, 1)
    c.paint(page, WHITE)
    # The outline, with the dog-ear folded down at the top right.
    c.hline(left, right - fold, top, BLACK)
    c.vline(left, top, bottom, BLACK)
    c.hline(left, right, bottom, BLACK)
    c.vline(right, top + fold, bottom, BLACK)
    for i in range(fold + 1):
        c.put(right - fold + i, top + i, BLACK)
    ear = Mask(32, 32).polygon([(right - fold + 0.5, top + 0.5), (right - fold + 0.5, top + fold + 0.5),
                                (right + 0.5, top + fold + 0.5)])
    c.paint(ear, FACE_LIGHT)
    c.hline(right - fold, right, top + fold, BLACK)
    c.vline(right - fold, top, top + fold, BLACK)

    c.hline(9, 19, 4, MAROON)
    c.hline(9, 19, 5, MAROON)
    for i, end in enumerate((22, 19, 23, 17, 21, 20, 18)):
        y = 10 + i * 3
        c.hline(9, 13, y, BLACK)       # the person number
        c.hline(15, end, y, DARK_GRAY)
    c.save("icons/listwindow.png", alpha=True)


def icon_stat_window():
    """Bars of the statistics chart, each in its own pattern colour."""
    c = Canvas(32, 32)
    c.rect(3, 2, 29, 28, (255, 255, 255, 200))
    heights = [9, 17, 24, 14, 6]
    for i, hgt in enumerate(heights):
        x0 = 6 + i * 5
        fg, bg = PATTERNS[i][1], PATTERNS[i][2]
        c.rect(x0 + 2, 28 - hgt + 2, x0 + 4, 27, (0, 0, 0, 90))
        c.rect(x0, 28 - hgt, x0 + 3, 27, mix(fg, bg, 0.25))
        c.vline(x0, 28 - hgt, 27, mix(bg, WHITE, 0.3))
        c.frame(x0, 28 - hgt, x0 + 3, 28, mix(fg, BLACK, 0.35))
    c.vline(4, 2, 28, BLACK)
    c.hline(4, 29, 28, BLACK)
    for y in (8, 14, 20):
        for x in range(5, 30, 2):
            c.put(x, y, (255, 255, 255, 220))
        c.hline(2, 3, y, BLACK)
    c.save("icons/statwindow.png", alpha=True)


def block_arrow(tail, tip, shaft=5.0, head=14.0, head_length=11.0):
    """The outline of a straight arrow from tail to tip."""
    (tx, ty), (px, py) = tail, tip
    length = math.hypot(px - tx, py - ty)
    ux, uy = (px - tx) / length, (py - ty) / length
    nx, ny = -uy, ux
    bx, by = px - ux * head_length, py - uy * head_length
    s, hd = shaft / 2, head / 2
    return [(tx + nx * s, ty + ny * s), (bx + nx * s, by + ny * s), (bx + nx * hd, by + ny * hd),
            (px, py), (bx - nx * hd, by - ny * hd), (bx - nx * s, by - ny * s),
            (tx - nx * s, ty - ny * s)]


def arrow_icon(tail, tip, path):
    c = Canvas(32, 32)
    shape = Mask(32, 32).polygon(block_arrow(tail, tip))
    c.paint(shape, (0, 0, 0, 70), 1, 1)
    c.paint(shape.grown(), (0, 0, 96))
    c.paint_shaded(shape, diagonal_shade((110, 160, 255), (20, 50, 190),
                                         min(tail[0], tip[0]), min(tail[1], tip[1]),
                                         max(tail[0], tip[0]), max(tail[1], tip[1])))
    c.save(path, alpha=True)


def icon_selection_arrows():
    arrow_icon((4.5, 4.5), (28.5, 28.5), "icons/listselarrow1.png")
    arrow_icon((2.5, 16), (30, 16), "icons/listselarrow2.png")


# --- The cursor shown while a person is dragged ------------------------------

POINTER = [
    "k",
    "kk",
    "kwk",
    "kwwk",
    "kwwwk",
    "kwwwwk",
    "kwwwwwk",
    "kwwwwwwk",
    "kwwwwkkkk",
    "kwwkwk",
    "kwk kwk",
    "kk  kwk",
    "k    kk",
]


def cursor_move_man():
    """An arrow whose tip (the hot spot 0, 0) points, and a man moving a box."""
    c = Canvas(32, 32)
    stamp(c, 0, 0, POINTER, {"k": BLACK, "w": WHITE})

    man = (0, 0, 110)
    figure = Mask(32, 32)
    figure.circle(15.8, 12.2, 2.7)                                    # head
    figure.segment(15.6, 16.2, 14.6, 22.6, 4.2)                       # body
    figure.polyline([(14.2, 23), (12.2, 26.8), (10.4, 30.2)], 3.0)    # back leg
    figure.polyline([(15.2, 23), (17.8, 26.6), (18.4, 30.2)], 3.0)    # front leg
    figure.segment(18.4, 30.4, 20.6, 30.4, 1.8)                       # front foot
    figure.segment(10.4, 30.4, 12.2, 30.4, 1.8)                       # back foot
    arms = Mask(32, 32).polyline([(16.4, 16.6), (18.6, 19.6), (21.6, 18.4)], 2.4)
    box = Mask(32, 32).polygon([(19.5, 12.5), (29.5, 12.5), (29.5, 21.5), (19.5, 21.5)])

    for shape in (figure, arms, box):
        c.paint(shape.grown(), WHITE)
    c.paint(figure, man)
    c.paint(box, (110, 64, 16))
    carton = Mask(32, 32).polygon([(20.5, 13.5), (28.5, 13.5), (28.5, 20.5), (20.5, 20.5)])
    c.paint_shaded(carton, diagonal_shade((240, 204, 140), (204, 154, 84), 20, 13, 29, 21))
    c.vline(24, 13, 20, (168, 116, 52))          # the tape over the lid
    c.paint(arms, man)
    c.save("cursors/moveman.png", alpha=True)


def main():
    make_control_strip()
    make_patterns()
    make_logo()
    icon_application()
    icon_tree_window()
    icon_list_window()
    icon_stat_window()
    icon_selection_arrows()
    cursor_move_man()


if __name__ == "__main__":
    main()
