#!/usr/bin/python3
"""Draws the module's animated placeholder pictures (Qt writes no GIF).

  make_animations.py <text font (.ttf)> <output folder>

- assets/images/modalOverlay/DisableWPC_<language>.gif: the PC-boost page's
  first card, "Turn off Windows performance counters", with its switch on;
  the view zooms in on the card, the switch turns off and the view returns.
  One file per language that has the picture, at that language's size,
  frame count and cycle length; the card's title is in the file's language,
  or grey bars for the scripts the text font does not draw.
- assets/images/modalProxyDisabled/proxyoff.gif: the navigation bar's proxy
  switch; the view zooms in, a pointer clicks the switch, it turns green
  and its label changes from OFF to ON, and the view zooms back out.

Every file loops forever. Frame times are whole hundredths of a second
that add up to the cycle length.
"""

import os
import sys

from PIL import Image, ImageDraw, ImageFont

BACKGROUND = (11, 12, 15)
PANEL = (17, 19, 23)
FIELD = (25, 29, 36)
GREY = (135, 141, 151)
MUTED = (85, 92, 104)
LIGHT = (235, 236, 237)
GREEN = (34, 235, 163)
OFF_TRACK = (36, 41, 51)

# language: (size, frames, cycle in ms, card title or None for bars)
OVERLAY = {
    "en_US": ((798, 250), 38, 5600, "Turn off Windows performance counters"),
    "pt_BR": ((798, 250), 37, 5500, "Desativar contadores de desempenho do Windows"),
    "es_ES": ((761, 239), 33, 5500, "Desactivar contadores de rendimiento de Windows"),
    "ru_RU": ((799, 249), 43, 6300, "Отключить счётчики производительности Windows"),
    "zh_CN": ((799, 250), 41, 5300, None),
    "zh_TW": ((800, 250), 51, 5100, None),
}
PROXY = ((800, 242), 53, 5300)
SCALE = 2  # the scene is drawn at twice the size, then scaled down


def frame_times(frames, cycle_ms):
    """Whole centiseconds per frame, adding up to the cycle."""
    total = cycle_ms // 10
    base, extra = divmod(total, frames)
    return [(base + (1 if i < extra else 0)) * 10 for i in range(frames)]


def zoom_at(t):
    """0 at the start and end of the cycle, 1 while zoomed in (0.3..0.7)."""
    if t < 0.3:
        return t / 0.3
    if t > 0.7:
        return (1 - t) / 0.3
    return 1.0


def bars(draw, x, y, widths, height, colour):
    for width in widths:
        draw.rounded_rectangle((x, y, x + width, y + height), radius=height // 2, fill=colour)
        x += width + height


def switch(draw, x, y, on, scale):
    w, h = 36 * scale, 20 * scale
    draw.rounded_rectangle((x, y, x + w, y + h), radius=h // 2, fill=GREEN if on else OFF_TRACK)
    knob = 16 * scale
    kx = x + w - knob - 2 * scale if on else x + 2 * scale
    draw.ellipse((kx, y + 2 * scale, kx + knob, y + 2 * scale + knob), fill=LIGHT)


def zoomed(scene, focus, zoom, size):
    """The part of the scene around `focus` at `zoom` (1 = the whole scene ×1.8)."""
    factor = 1 + 0.8 * zoom
    width, height = scene.size
    crop_w, crop_h = width / factor, height / factor
    cx = width / 2 + (focus[0] - width / 2) * zoom
    cy = height / 2 + (focus[1] - height / 2) * zoom
    left = min(max(cx - crop_w / 2, 0), width - crop_w)
    top = min(max(cy - crop_h / 2, 0), height - crop_h)
    box = (int(left), int(top), int(left + crop_w), int(top + crop_h))
    return scene.crop(box).resize(size, Image.BILINEAR)


def progress(frame, t):
    """A thin line along the bottom edge that grows through the cycle: no two
    frames are alike, so the encoder keeps every one of them."""
    draw = ImageDraw.Draw(frame)
    width, height = frame.size
    draw.line((0, height - 1, max(1, int(width * t)), height - 1), fill=GREEN)
    return frame


def overlay_scene(size, title, on, fonts):
    s = SCALE
    width, height = size[0] * s, size[1] * s
    scene = Image.new("RGB", (width, height), BACKGROUND)
    draw = ImageDraw.Draw(scene)
    # The page's header and tabs.
    draw.text((30 * s, 18 * s), "PC boost", font=fonts["heading"], fill=LIGHT)
    bars(draw, 30 * s, 60 * s, [90 * s, 80 * s], 10 * s, MUTED)
    # The first card, with its title, a description and the switch.
    card = (30 * s, 90 * s, width - 30 * s, 165 * s)
    draw.rounded_rectangle(card, radius=8 * s, fill=PANEL)
    if title is not None:
        draw.text((50 * s, 104 * s), title, font=fonts["card"], fill=LIGHT)
    else:
        bars(draw, 50 * s, 108 * s, [150 * s, 90 * s, 120 * s], 9 * s, LIGHT)
    bars(draw, 50 * s, 140 * s, [120 * s, 60 * s, 140 * s], 7 * s, MUTED)
    switch(draw, card[2] - 70 * s, 117 * s, on, s)
    # The next card, dimmed.
    draw.rounded_rectangle((30 * s, 180 * s, width - 30 * s, height - 10 * s), radius=8 * s, fill=PANEL)
    bars(draw, 50 * s, 200 * s, [110 * s, 150 * s], 9 * s, MUTED)
    focus = (card[2] - 52 * s, (card[1] + card[3]) / 2)
    return scene, focus


def proxy_scene(size, on, pointer, fonts):
    s = SCALE
    width, height = size[0] * s, size[1] * s
    scene = Image.new("RGB", (width, height), BACKGROUND)
    draw = ImageDraw.Draw(scene)
    # The navigation bar: the switch with its label, the search field and
    # the window buttons.
    draw.rounded_rectangle((10 * s, 10 * s, width - 10 * s, 80 * s), radius=20 * s, fill=PANEL)
    switch(draw, 40 * s, 35 * s, on, s)
    draw.text((84 * s, 33 * s), "Corvane ON" if on else "Corvane OFF", font=fonts["card"], fill=LIGHT)
    draw.rounded_rectangle((width - 420 * s, 25 * s, width - 120 * s, 65 * s), radius=6 * s, fill=FIELD)
    bars(draw, width - 100 * s, 40 * s, [16 * s, 16 * s], 10 * s, LIGHT)
    # The page below, as grey blocks.
    draw.rounded_rectangle((10 * s, 100 * s, width - 10 * s, height - 10 * s), radius=12 * s, fill=PANEL)
    bars(draw, 40 * s, 130 * s, [180 * s, 120 * s], 12 * s, MUTED)
    focus = (70 * s, 45 * s)
    if pointer:
        x, y = 52 * s, 47 * s
        draw.polygon([(x, y), (x, y + 22 * s), (x + 6 * s, y + 16 * s), (x + 14 * s, y + 16 * s)],
                     fill=LIGHT, outline=BACKGROUND)
    return scene, focus


def save(frames, times, path):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    frames[0].save(path, save_all=True, append_images=frames[1:], duration=times, loop=0, optimize=False,
                   disposal=1)


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: make_animations.py <text font> <output folder>")
    font_path, out = sys.argv[1], sys.argv[2]
    fonts = {
        "heading": ImageFont.truetype(font_path, 26 * SCALE),
        "card": ImageFont.truetype(font_path, 16 * SCALE),
    }
    for language, (size, count, cycle, title) in OVERLAY.items():
        frames = []
        for i in range(count):
            t = i / count
            scene, focus = overlay_scene(size, title, t < 0.5, fonts)
            frames.append(progress(zoomed(scene, focus, zoom_at(t), size), t))
        save(frames, frame_times(count, cycle),
             os.path.join(out, "assets/images/modalOverlay", "DisableWPC_" + language + ".gif"))

    size, count, cycle = PROXY
    frames = []
    for i in range(count):
        t = i / count
        scene, focus = proxy_scene(size, t >= 0.5, 0.35 <= t < 0.65, fonts)
        frames.append(progress(zoomed(scene, focus, zoom_at(t), size), t))
    save(frames, frame_times(count, cycle), os.path.join(out, "assets/images/modalProxyDisabled/proxyoff.gif"))


if __name__ == "__main__":
    main()
