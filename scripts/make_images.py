#!/usr/bin/env python3
"""Draws the pendant's button, keyboard and panel images (PNG, RGBA) into
resources/res. Pure Python: rounded rectangles and arrows rendered with
signed distances for soft edges. Run again after changing a colour."""
import math
import os
import struct
import zlib

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "res")


def hex_rgb(text):
    text = text.lstrip("#")
    return tuple(int(text[i:i + 2], 16) for i in (0, 2, 4))


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(len(a)))


def rounded_box_distance(x, y, x0, y0, x1, y1, r):
    cx = min(max(x, x0 + r), x1 - r)
    cy = min(max(y, y0 + r), y1 - r)
    dx, dy = x - cx, y - cy
    inside = x0 + r <= x <= x1 - r or y0 + r <= y <= y1 - r
    if x0 <= x <= x1 and y0 <= y <= y1 and inside:
        return -min(x - x0, x1 - x, y - y0, y1 - y)
    return math.hypot(dx, dy) - r


class Canvas:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = [[(0.0, 0.0, 0.0, 0.0)] * w for _ in range(h)]

    def blend(self, x, y, rgb, alpha):
        if alpha <= 0:
            return
        r, g, b, a = self.px[y][x]
        out_a = alpha + a * (1 - alpha)
        if out_a <= 0:
            return
        col = [(rgb[i] * alpha + (r, g, b)[i] * a * (1 - alpha)) / out_a for i in range(3)]
        self.px[y][x] = (col[0], col[1], col[2], out_a)

    def box(self, x0, y0, x1, y1, r, top, bottom, border=None, width=1.0, opacity=1.0):
        for y in range(self.h):
            for x in range(self.w):
                d = rounded_box_distance(x + 0.5, y + 0.5, x0, y0, x1, y1, r)
                cover = min(max(0.5 - d, 0.0), 1.0)
                if cover <= 0:
                    continue
                t = (y + 0.5 - y0) / max(1.0, y1 - y0)
                colour = mix(hex_rgb(top), hex_rgb(bottom), min(max(t, 0.0), 1.0))
                if border:
                    edge = min(max(d + width + 0.5, 0.0), 1.0)
                    colour = mix(colour, hex_rgb(border), edge)
                self.blend(x, y, colour, cover * opacity)

    def triangle(self, pts, colour):
        (ax, ay), (bx, by), (cx, cy) = pts
        for y in range(self.h):
            for x in range(self.w):
                hits = 0
                for sx in (0.25, 0.75):
                    for sy in (0.25, 0.75):
                        px, py = x + sx, y + sy
                        d1 = (px - bx) * (ay - by) - (ax - bx) * (py - by)
                        d2 = (px - cx) * (by - cy) - (bx - cx) * (py - cy)
                        d3 = (px - ax) * (cy - ay) - (cx - ax) * (py - ay)
                        neg = d1 < 0 or d2 < 0 or d3 < 0
                        pos = d1 > 0 or d2 > 0 or d3 > 0
                        if not (neg and pos):
                            hits += 1
                self.blend(x, y, hex_rgb(colour), hits / 4.0)

    def save(self, name):
        path = os.path.join(OUT, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        raw = bytearray()
        for row in self.px:
            raw.append(0)
            for r, g, b, a in row:
                raw += bytes((int(round(r)), int(round(g)), int(round(b)), int(round(a * 255))))

        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

        png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, 6, 0, 0, 0))
        png += chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b"")
        with open(path, "wb") as f:
            f.write(png)


NORMAL = ("#F7FBFC", "#D3E4EA", "#6F9AA8")
PRESSED = ("#5A8C9C", "#2F5866", "#24434E")
FORBIDDEN = ("#E4E4E4", "#C9C9C9", "#A3A3A3")
# The bar buttons carry white text: dark enough for white text to read
# (at least 4.5:1 over the whole gradient), darker still while pressed; the
# disabled look is a paler grey than the usable one.
ACTION = ("#3F7F95", "#2B5F71", "#1F4855")
ACTION_PRESSED = ("#24505E", "#163842", "#10292F")
ACTION_FORBIDDEN = ("#BEC3C5", "#AAB0B2", "#959B9D")
PANEL = ("#3E6674", "#24414B", "#1B323A")


def button(name, w, h, look, radius=5):
    c = Canvas(w, h)
    c.box(0.5, 0.5, w - 0.5, h - 0.5, radius, look[0], look[1], look[2], 1.2)
    c.save(name)


def arrow(name, up):
    c = Canvas(16, 9)
    if up:
        c.triangle(((0, 9), (8, 0), (16, 9)), PANEL[0])
    else:
        c.triangle(((0, 0), (16, 0), (8, 9)), PANEL[1])
    c.save(name)


def panel(name, w, h, radius=8, title_strip=0):
    c = Canvas(w, h)
    c.box(0.5, 0.5, w - 0.5, h - 0.5, radius, PANEL[0], PANEL[1], PANEL[2], 1.5)
    if title_strip:
        c.box(4, 4, w - 4, title_strip, radius - 3, "#5B8897", "#46717F", None, 1.0, 0.9)
    c.save(name)


def main():
    for w in (30, 50, 70, 100, 160):
        button("Button_%d_30.png" % w, w, 30, NORMAL)
        button("ButtonOnPressed_%d_30.png" % w, w, 30, PRESSED)
    button("btnBackground/ButtonReturnNormal.png", 80, 40, ACTION, 6)
    button("btnBackground/ButtonReturnDown.png", 80, 40, ACTION_PRESSED, 6)
    button("btnBackground/ButtonMenuForbidden.png", 80, 40, ACTION_FORBIDDEN, 6)

    button("DigitalKeyboardImages/SmallButton.png", 57, 45, NORMAL, 6)
    button("DigitalKeyboardImages/SmallButtonOnPressed.png", 57, 45, PRESSED, 6)
    button("DigitalKeyboardImages/BigButton.png", 117, 45, NORMAL, 6)
    button("DigitalKeyboardImages/BigButtonOnPressed.png", 117, 45, PRESSED, 6)
    button("DigitalKeyboardImages/BiggerButton.png", 57, 114, NORMAL, 6)
    button("DigitalKeyboardImages/BiggerButtonOnPressed.png", 57, 114, PRESSED, 6)
    panel("DigitalKeyboardImages/Background.png", 248, 208)
    arrow("DigitalKeyboardImages/Arrow.png", True)
    arrow("DigitalKeyboardImages/ArrowOnDown.png", False)

    panel("VirtualKeyboardImages/Background.png", 505, 211)
    arrow("VirtualKeyboardImages/Arrow.png", True)
    arrow("VirtualKeyboardImages/ArrowOnDown.png", False)

    panel("ControlBoardImages/Background.png", 381, 290, 10, 34)


if __name__ == "__main__":
    main()
