"""Menu screens: title, carousel pictures, table list, level map, switches, statistics,
sample advertisements and the application icon."""

import math

from cards import SUIT_PATHS, draw_suit
from svgkit import Svg, fmt, star_points, text_fit, write
from table import felt
from ui import COLORS, GOLD, GOLD_WORD, big_word, coin_stack, disc, sym_trophy


def mini_card(svg, x, y, w, rank, suit, angle=0, face_up=True):
    """A small playing card drawn in place (the rasteriser cannot reuse the card sprites)."""
    h = w * 167 / 105
    svg.group(transform=f"rotate({fmt(angle)} {fmt(x + w / 2)} {fmt(y + h)})")
    svg.rect(x + 2, y + 4, w, h, w * 0.09, fill="#000000", fill_opacity="0.3")
    if face_up:
        svg.rect(x, y, w, h, w * 0.09, fill=svg.linear([(0, "#ffffff"), (1, "#ecebe4")]), stroke="#9ea3a8",
                 stroke_width=fmt(w * 0.015))
        color = "#e0212f" if suit in ("Heart", "Diamond") else "#15181d"
        svg.path(text_fit(rank, x + w * 0.22, y + w * 0.24, w * 0.34, w * 0.32, "cond"), fill=color)
        draw_suit(svg, suit, x + w * 0.1, y + w * 0.45, w * 0.24, shine=False)
        draw_suit(svg, suit, x + w * 0.3, y + h * 0.45, w * 0.55)
    else:
        svg.rect(x, y, w, h, w * 0.09, fill="#fdfdfb", stroke="#9ea3a8", stroke_width=fmt(w * 0.015))
        svg.rect(x + w * 0.07, y + w * 0.07, w * 0.86, h - w * 0.14, w * 0.05,
                 fill=svg.linear([(0, "#c1272d"), (1, "#7d0f14")]))
        svg.rect(x + w * 0.12, y + w * 0.12, w * 0.76, h - w * 0.24, w * 0.03, fill="none", stroke="#f6d77a",
                 stroke_width=fmt(w * 0.02))
    svg.end()


def mini_chip(svg, cx, cy, r, body, edge):
    svg.circle(cx, cy + r * 0.08, r, fill="#000000", fill_opacity="0.3")
    svg.circle(cx, cy, r, fill=body, stroke=edge, stroke_width=fmt(r * 0.06))
    for i in range(6):
        a = math.radians(i * 60)
        svg.circle(cx + math.cos(a) * r * 0.8, cy + math.sin(a) * r * 0.8, r * 0.13, fill="#f7f3e8")
    svg.circle(cx, cy, r * 0.55, fill="#f7f3e8", stroke=edge, stroke_width=fmt(r * 0.05))


def logo(root):
    w, h = 640, 300
    svg = Svg(w, h)
    svg.ellipse(w / 2, 120, 250, 100, fill=svg.radial([(0, "#fff3b0", 0.5), (1, "#fff3b0", 0)]))
    mini_card(svg, 222, 10, 100, "A", "Spade", -14)
    mini_card(svg, 318, 10, 100, "K", "Heart", 14)
    mini_chip(svg, 180, 150, 34, "#e0393f", "#8f1218")
    mini_chip(svg, 462, 150, 34, "#2f7fe0", "#164a8f")
    svg.rect(30, 150, 580, 110, 55, fill=svg.linear([(0, "#e0464c"), (0.6, "#b3202c"), (1, "#7a1019")]),
             stroke=GOLD[1], stroke_width="5")
    big_word(svg, "BLACKJACK", 320, 204, 520, 78, GOLD_WORD, "#3a1a00", "serif", 0.02, 10)
    svg.path(text_fit("21", 320, 281, 40, 22), fill=GOLD[1])
    svg.rect(270, 268, 30, 3, 1.5, fill=GOLD[1])
    svg.rect(340, 268, 30, 3, 1.5, fill=GOLD[1])
    write(root, "Sprites/Menu/Logo", svg)


def frame(svg, size, top, bottom):
    svg.rect(6, 12, size - 12, size - 12, 44, fill="#000000", fill_opacity="0.35")
    svg.rect(4, 4, size - 8, size - 12, 44, fill=svg.linear([(0, GOLD[0]), (0.5, GOLD[1]), (1, GOLD[2])]))
    svg.rect(12, 12, size - 24, size - 28, 36, fill=svg.radial([(0, top), (1, bottom)], cy="40%", r="70%"))


def frame_gloss(svg, size):
    svg.path(f"M12 60 Q12 12 60 12 L{size - 60} 12 Q{size - 12} 12 {size - 12} 60 L{size - 12} 120 "
             f"C{size * 0.6} 160 {size * 0.4} 90 12 150 Z", fill="#ffffff", fill_opacity="0.08")


def carousel_quick(root):
    s = 420
    svg = Svg(s, s)
    frame(svg, s, "#2bb36a", "#0b4d27")
    svg.ellipse(s / 2, 300, 170, 60, fill="#000000", fill_opacity="0.18")
    mini_card(svg, 120, 90, 120, "A", "Spade", -12)
    mini_card(svg, 190, 90, 120, "J", "Heart", 12)
    for i, (body, edge) in enumerate((("#e0393f", "#8f1218"), ("#2f7fe0", "#164a8f"), ("#2fa84f", "#15622a"))):
        for j in range(4 - i):
            svg.ellipse(110 + i * 100, 330 - j * 12, 42, 15, fill=edge)
            svg.ellipse(110 + i * 100, 326 - j * 12, 42, 15, fill=body, stroke="#f7f3e8", stroke_width="2.5")
    # A lightning bolt: play straight away.
    svg.path("M318 56 L282 124 L306 124 L288 180 L346 104 L320 104 L340 56 Z", fill=svg.linear(
        [(0, "#fff6c2"), (1, "#f2a90c")]), stroke="#8a5e00", stroke_width="3", stroke_linejoin="round")
    frame_gloss(svg, s)
    write(root, "Sprites/Menu/CarouselQuickPlay", svg)


TABLE_THEMES = [
    ("Emerald", ("#2bb36a", "#0e5a2f"), "Spade"),
    ("Sapphire", ("#3f8fe6", "#123a75"), "Diamond"),
    ("Ruby", ("#e0464c", "#6e0f16"), "Heart"),
    ("Amethyst", ("#9b5de5", "#3d1670"), "Club"),
    ("Onyx", ("#5b6475", "#161a22"), "Spade"),
    ("Royal", ("#e8b530", "#7a4d00"), "Heart"),
    ("Platinum", ("#c9d2dc", "#4a5666"), "Diamond"),
]


def mini_table(svg, cx, cy, w, h, felt_colors, rail="#5a3419"):
    svg.path(f"M{fmt(cx - w / 2)} {fmt(cy - h * 0.2)} L{fmt(cx + w / 2)} {fmt(cy - h * 0.2)} "
             f"A{fmt(w / 2)} {fmt(h * 0.7)} 0 0 1 {fmt(cx - w / 2)} {fmt(cy - h * 0.2)} Z",
             fill=svg.linear([(0, "#8a5a30"), (1, rail)]))
    iw, ih = w - 24, h - 22
    svg.path(f"M{fmt(cx - iw / 2)} {fmt(cy - h * 0.2 + 8)} L{fmt(cx + iw / 2)} {fmt(cy - h * 0.2 + 8)} "
             f"A{fmt(iw / 2)} {fmt(ih * 0.7)} 0 0 1 {fmt(cx - iw / 2)} {fmt(cy - h * 0.2 + 8)} Z",
             fill=svg.radial([(0, felt_colors[0]), (1, felt_colors[1])], cy="20%", r="80%"))
    svg.path(f"M{fmt(cx - iw * 0.34)} {fmt(cy + h * 0.05)} Q{fmt(cx)} {fmt(cy + h * 0.3)} {fmt(cx + iw * 0.34)} "
             f"{fmt(cy + h * 0.05)}", fill="none", stroke="#f2c14e", stroke_width="2", stroke_opacity="0.8")


def carousel_tables(root):
    s = 420
    svg = Svg(s, s)
    frame(svg, s, "#3f8fe6", "#0e2a57")
    mini_table(svg, 210, 120, 240, 110, ("#e0464c", "#6e0f16"))
    mini_table(svg, 120, 230, 200, 100, ("#9b5de5", "#3d1670"))
    mini_table(svg, 300, 250, 200, 100, ("#2bb36a", "#0e5a2f"))
    for x, y, c in ((90, 330, ("#e0393f", "#8f1218")), (150, 345, ("#2fa84f", "#15622a")),
                    (270, 345, ("#8a3fd1", "#4d1a80")), (330, 330, ("#f28c1b", "#9c4f00"))):
        mini_chip(svg, x, y, 26, *c)
    frame_gloss(svg, s)
    write(root, "Sprites/Menu/CarouselTables", svg)


def carousel_levels(root):
    s = 420
    svg = Svg(s, s)
    frame(svg, s, "#9b5de5", "#2a0f52")
    path = "M70 350 C150 350 150 270 220 270 C300 270 330 220 280 180 C230 140 120 170 120 110 C120 70 200 60 300 70"
    svg.path(path, fill="none", stroke="#000000", stroke_opacity="0.3", stroke_width="26", stroke_linecap="round")
    svg.path(path, fill="none", stroke="#f7e3b5", stroke_width="18", stroke_linecap="round")
    nodes = [(70, 350, "done"), (220, 270, "done"), (280, 180, "done"), (120, 110, "now"), (300, 70, "lock")]
    for x, y, state in nodes:
        color = {"done": COLORS["Green"], "now": COLORS["Gold"], "lock": COLORS["Grey"]}[state]
        disc(svg, x, y, 26, color, rim="#ffffff")
        if state == "done":
            svg.poly(star_points(x, y - 2, 13, 5.5), fill="#fff3b0", stroke="#8a5e00", stroke_width="1.5")
    # A flag at the goal.
    svg.path("M330 74 L330 18", stroke="#ffffff", stroke_width="4", stroke_linecap="round")
    svg.path("M332 18 L372 30 L332 44 Z", fill="#e0393f")
    frame_gloss(svg, s)
    write(root, "Sprites/Menu/CarouselLevels", svg)


def page_dots(root):
    svg = Svg(24, 24)
    svg.circle(12, 12, 9, fill="#ffffff", fill_opacity="0.3", stroke="#000000", stroke_opacity="0.3",
               stroke_width="1.5")
    write(root, "Sprites/Menu/PageDotOff", svg)
    svg = Svg(32, 32)
    svg.circle(16, 16, 16, fill=svg.radial([(0.5, "#fff3b0", 0.7), (1, "#fff3b0", 0)]))
    svg.circle(16, 16, 10, fill=svg.linear([(0, GOLD[0]), (1, GOLD[2])]), stroke="#ffffff", stroke_width="2")
    write(root, "Sprites/Menu/PageDotOn", svg)


def watch_earn(root):
    w, h = 160, 130
    svg = Svg(w, h)
    svg.path("M56 14 L76 30 M104 14 L84 30", stroke="#c0cad8", stroke_width="4", stroke_linecap="round")
    svg.rect(14, 28, 124, 84, 16, fill=svg.linear([(0, "#3a4861"), (1, "#111826")]), stroke=GOLD[1], stroke_width="4")
    svg.rect(24, 38, 104, 64, 10, fill=svg.linear([(0, "#5fa8ff"), (1, "#1b4f9c")]))
    svg.path("M66 52 L92 70 L66 88 Z", fill="#ffffff", stroke="#ffffff", stroke_width="4", stroke_linejoin="round")
    coin_stack(svg, 128, 118, 3, 20)
    write(root, "Sprites/Menu/WatchEarn", svg)


def table_entries(root):
    w, h = 480, 300
    for i, (name, colors, suit) in enumerate(TABLE_THEMES, start=1):
        svg = Svg(w, h)
        svg.rect(4, 10, w - 8, h - 10, 34, fill="#000000", fill_opacity="0.35")
        svg.rect(2, 2, w - 4, h - 8, 34, fill=svg.linear([(0, GOLD[0]), (0.5, GOLD[1]), (1, GOLD[2])]))
        svg.rect(9, 9, w - 18, h - 22, 28, fill=svg.linear([(0, colors[0]), (1, colors[1])]))
        mini_table(svg, w / 2, 78, 300, 130, (colors[0], colors[1]), "#3b2314")
        draw_suit(svg, suit, w / 2 - 22, 60, 44)
        svg.rect(30, 176, w - 60, 96, 20, fill="#000000", fill_opacity="0.38")
        for k in range(1, i + 1):
            svg.poly(star_points(40 + k * 22 - 10, 36, 9, 4), fill="#fff3b0", stroke="#8a5e00", stroke_width="1")
        write(root, f"Sprites/TableList/Table_{i}", svg)
    svg = Svg(w, h)
    svg.rect(2, 2, w - 4, h - 8, 34, fill="#ffffff")
    write(root, "Sprites/TableList/TableCover", svg)


def lock_icon(root, name="Sprites/Icons/Lock", w=64, h=80):
    svg = Svg(w, h)
    k = w / 64
    svg.group(transform=f"scale({fmt(k)})")
    svg.path("M16 38 L16 24 C16 4 48 4 48 24 L48 38", fill="none", stroke="#8d96a8", stroke_width="9")
    svg.path("M16 38 L16 24 C16 4 48 4 48 24 L48 38", fill="none", stroke="#d5dbe5", stroke_width="4")
    svg.rect(6, 34, 52, 42, 9, fill=svg.linear([(0, "#ffe07a"), (1, "#c27a06")]), stroke="#6e4300",
             stroke_width="2.5")
    svg.circle(32, 51, 6, fill="#4a2e00")
    svg.path("M29 53 L27 66 L37 66 L35 53 Z", fill="#4a2e00")
    svg.end()
    write(root, name, svg)


def level_cells(root):
    s = 110
    looks = {
        "Level/level_lock": (("#6b7488", "#343b4a"), "#9aa3b5"),
        "Level/level_current": (("#fff0a8", "#e8a51a"), "#ffffff"),
        "Level/level_passed": (("#4fc96a", "#1b6e34"), "#b9f5c6"),
    }
    for name, (fill, rim) in looks.items():
        svg = Svg(s, s)
        if name.endswith("current"):
            svg.rect(0, 0, s, s, 30, fill=svg.radial([(0.55, "#fff3b0", 0.9), (1, "#fff3b0", 0)]))
        svg.rect(8, 11, s - 16, s - 16, 22, fill="#000000", fill_opacity="0.35")
        svg.rect(8, 7, s - 16, s - 16, 22, fill=svg.linear([(0, fill[0]), (1, fill[1])]), stroke=rim,
                 stroke_width="3")
        svg.path(f"M16 30 Q16 15 31 15 L{s - 31} 15 Q{s - 16} 15 {s - 16} 30 L{s - 16} 44 "
                 f"C70 54 40 40 16 52 Z", fill="#ffffff", fill_opacity="0.18")
        if name.endswith("lock"):
            svg.group(transform="translate(35 26) scale(0.62)")
            svg.path("M16 38 L16 24 C16 4 48 4 48 24 L48 38", fill="none", stroke="#c7ced9", stroke_width="8")
            svg.rect(6, 34, 52, 42, 9, fill="#dfe4ec", stroke="#5d6775", stroke_width="2.5")
            svg.circle(32, 51, 6, fill="#4a5160")
            svg.end()
        write(root, name, svg)
    svg = Svg(40, 40)
    pts = star_points(20, 21, 18.5, 8)
    svg.poly(pts, fill="#8a5e00", stroke="#8a5e00", stroke_width="3", stroke_linejoin="round")
    svg.poly(pts, fill=svg.linear([(0, "#fff6c2"), (1, "#e08d00")]))
    write(root, "Sprites/Level/CellStar", svg)


def switches(root):
    w, h = 150, 64
    for name, colors in (("SwitchTrackOn", ("#1b7a30", "#3fcf5a")), ("SwitchTrackOff", ("#2a303b", "#59616f")),
                         ("SwitchTrack", ("#101622", "#2a3448"))):
        svg = Svg(w, h)
        svg.rect(1.5, 1.5, w - 3, h - 3, (h - 3) / 2, fill=svg.linear([(0, colors[0]), (1, colors[1])]),
                 stroke=GOLD[1], stroke_width="3")
        svg.rect(8, 6, w - 16, 10, 5, fill="#000000", fill_opacity="0.25")
        write(root, f"Sprites/Switch/{name}", svg)
    svg = Svg(60, 60)
    svg.circle(30, 32, 26, fill="#000000", fill_opacity="0.35")
    svg.circle(30, 29, 26, fill=svg.radial([(0, "#ffffff"), (0.7, "#eef1f6"), (1, "#b7bfcc")], cy="35%"),
               stroke="#8a93a3", stroke_width="1.5")
    svg.ellipse(30, 19, 15, 8, fill="#ffffff", fill_opacity="0.8")
    write(root, "Sprites/Switch/SwitchKnob", svg)


STAT_ROWS = 8
STAT_ROW_H = 84
STAT_TOP = 40


def stat_icon(svg, index, cx, cy):
    if index == 0:  # play time
        svg.circle(cx, cy, 20, fill="#ffffff", stroke=GOLD[1], stroke_width="3")
        svg.path(f"M{cx} {cy} L{cx} {cy - 13} M{cx} {cy} L{cx + 9} {cy + 4}", stroke="#1b2230", stroke_width="3",
                 stroke_linecap="round")
    elif index == 1:  # wins
        sym_trophy(svg, cx, cy - 19, 1.0)
    elif index == 2:  # losses
        svg.circle(cx, cy, 20, fill="#e0393f")
        svg.path(f"M{cx - 8} {cy - 8} L{cx + 8} {cy + 8} M{cx + 8} {cy - 8} L{cx - 8} {cy + 8}", stroke="#ffffff",
                 stroke_width="5", stroke_linecap="round")
    elif index == 3:  # pushes
        svg.circle(cx, cy, 20, fill="#2f86e0")
        svg.path(f"M{cx - 9} {cy - 5} L{cx + 9} {cy - 5} M{cx - 9} {cy + 5} L{cx + 9} {cy + 5}", stroke="#ffffff",
                 stroke_width="5", stroke_linecap="round")
    elif index == 4:  # blackjacks
        svg.rect(cx - 15, cy - 21, 30, 42, 4, fill="#ffffff", stroke="#9ea3a8", stroke_width="1.5")
        svg.path(text_fit("21", cx, cy, 22, 18, "cond"), fill="#15181d")
    elif index == 5:  # busts
        svg.poly(star_points(cx, cy, 22, 12, 9), fill="#f28c1b", stroke="#9c4f00", stroke_width="2")
        svg.path(text_fit("!", cx, cy, 8, 18), fill="#ffffff")
    elif index == 6:  # highest bet
        mini_chip(svg, cx, cy, 19, "#8a3fd1", "#4d1a80")
    else:  # highest gain
        coin_stack(svg, cx, cy + 14, 4, 18)


def statistics_panel(root):
    w = 640
    h = STAT_TOP * 2 + STAT_ROWS * STAT_ROW_H
    svg = Svg(w, h)
    svg.rect(4, 10, w - 8, h - 10, 30, fill="#000000", fill_opacity="0.35")
    svg.rect(2, 2, w - 4, h - 8, 30, fill=svg.linear([(0, GOLD[0]), (0.5, GOLD[1]), (1, GOLD[2])]))
    svg.rect(8, 8, w - 16, h - 20, 25, fill=svg.linear([(0, "#24345a"), (1, "#101a33")]))
    for i in range(STAT_ROWS):
        y = STAT_TOP + i * STAT_ROW_H
        svg.rect(24, y + 6, w - 48, STAT_ROW_H - 12, 16, fill="#ffffff", fill_opacity="0.09" if i % 2 else "0.04")
        svg.rect(w - 250, y + 16, 210, STAT_ROW_H - 32, 12, fill="#000000", fill_opacity="0.3")
        stat_icon(svg, i, 66, y + STAT_ROW_H / 2)
    write(root, "Sprites/Statistics/Panel", svg)


def menu_background(root):
    felt(root, "Sprites/Menu/Background", ("#1d6b8a", "#0f3f5c", "#061a2a"))


def level_background(root):
    felt(root, "Sprites/Level/Background", ("#5b3a9b", "#2e1a5c", "#120826"))


def suit_scatter(root):
    """Faint big suits to lay over a background."""
    w, h = 768, 1664
    svg = Svg(w, h)
    spots = [(60, 140, 150, "Spade", -15), (520, 260, 190, "Heart", 12), (150, 620, 170, "Diamond", 8),
             (560, 860, 160, "Club", -10), (80, 1120, 200, "Heart", -8), (470, 1380, 180, "Spade", 14)]
    for x, y, size, suit, angle in spots:
        svg.group(transform=f"translate({x} {y}) rotate({angle} {size / 2} {size / 2}) scale({fmt(size / 60)})")
        svg.path(SUIT_PATHS[suit], fill="#ffffff", fill_opacity="0.05")
        svg.end()
    write(root, "Sprites/Menu/SuitScatter", svg)


# Sample advertisements: obviously labelled, so nobody takes them for real ads.

def ad_label(svg, x, y, h):
    svg.rect(x, y, h * 1.4, h, 4, fill="#f5b82e")
    svg.path(text_fit("AD", x + h * 0.7, y + h / 2, h * 0.9, h * 0.58), fill="#3a2500")


def sample_ads(root):
    w, h = 768, 100
    svg = Svg(w, h)
    svg.rect(0, 0, w, h, fill=svg.linear([(0, "#f4f6fa"), (1, "#cfd6e2")]))
    svg.rect(0, 0, w, 3, fill="#8a93a3")
    ad_label(svg, 16, 14, 26)
    svg.path(text_fit("SAMPLE AD", 250, 52, 300, 40, "sans", 0.05), fill="#2b3346")
    svg.path(text_fit("banner placeholder, no real advertiser", 250, 82, 300, 14, "sans"), fill="#59616f")
    svg.rect(w - 190, 24, 160, 52, 26, fill=svg.linear([(0, "#8cc8ff"), (1, "#2f86e0")]))
    svg.path(text_fit("OPEN", w - 110, 50, 80, 22), fill="#ffffff")
    write(root, "Sprites/Ads/SampleBanner", svg)

    w, h = 640, 1040
    for name, sub, play in (("SampleInterstitial", "INTERSTITIAL", False), ("SampleRewarded", "REWARDED VIDEO", True)):
        svg = Svg(w, h)
        svg.rect(0, 0, w, h, 30, fill=svg.linear([(0, "#2c3e66"), (1, "#0e1526")]))
        svg.rect(20, 20, w - 40, h - 40, 22, fill="none", stroke="#ffffff", stroke_opacity="0.25", stroke_width="3")
        ad_label(svg, 44, 44, 40)
        svg.path(text_fit("SAMPLE AD", w / 2, 220, 520, 96, "sans", 0.04), fill="#ffffff")
        svg.path(text_fit(sub, w / 2, 300, 360, 34, "sans", 0.08), fill="#f5b82e")
        if play:
            svg.circle(w / 2, 560, 150, fill="#000000", fill_opacity="0.3")
            svg.circle(w / 2, 552, 150, fill=svg.linear([(0, "#8cc8ff"), (1, "#15509c")]), stroke="#ffffff",
                       stroke_width="6")
            svg.path(f"M{w / 2 - 45} 480 L{w / 2 + 75} 552 L{w / 2 - 45} 624 Z", fill="#ffffff", stroke="#ffffff",
                     stroke_width="14", stroke_linejoin="round")
            svg.rect(70, 820, w - 140, 24, 12, fill="#000000", fill_opacity="0.4")
        else:
            for i, (body, edge) in enumerate((("#e0393f", "#8f1218"), ("#2fa84f", "#15622a"),
                                              ("#2f7fe0", "#164a8f"))):
                mini_chip(svg, 200 + i * 120, 560 + (i % 2) * 40, 70, body, edge)
        svg.path(text_fit("This is a placeholder shown by the game itself.", w / 2, 930, 520, 22, "sans"),
                 fill="#ffffff", fill_opacity="0.7")
        write(root, f"Sprites/Ads/{name}", svg)


def app_icon(root):
    s = 256
    svg = Svg(s, s)
    svg.rect(0, 0, s, s, 56, fill=svg.radial([(0, "#2bb36a"), (0.7, "#137441"), (1, "#08401f")], cy="40%"))
    svg.rect(6, 6, s - 12, s - 12, 50, fill="none", stroke=GOLD[1], stroke_width="6")
    mini_card(svg, 54, 44, 96, "A", "Spade", -12)
    mini_card(svg, 112, 44, 96, "K", "Heart", 12)
    mini_chip(svg, 196, 196, 36, "#e0393f", "#8f1218")
    svg.path(text_fit("21", 196, 196, 26, 20), fill="#8f1218")
    write(root, "Icon/icon", svg)


def build(root):
    logo(root)
    carousel_quick(root)
    carousel_tables(root)
    carousel_levels(root)
    page_dots(root)
    watch_earn(root)
    table_entries(root)
    lock_icon(root)
    level_cells(root)
    switches(root)
    statistics_panel(root)
    menu_background(root)
    level_background(root)
    suit_scatter(root)
    sample_ads(root)
    app_icon(root)
