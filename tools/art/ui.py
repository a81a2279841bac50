"""Buttons, dialogs and the end-of-round effects."""

from cards import draw_suit
from svgkit import Svg, arc_point, fmt, rays_path, star_points, text_fit, write

GOLD = ("#fff0b3", "#f2c14e", "#a8740f")
# Button colours: light top, base, dark bottom, rim.
COLORS = {
    "Green": ("#8ef07a", "#34b845", "#17772a", "#0d4a18"),
    "Blue": ("#8cc8ff", "#2f86e0", "#15509c", "#0b2f5e"),
    "Red": ("#ff8c8c", "#e0393f", "#9c1118", "#5c070c"),
    "Gold": ("#fff3b0", "#f5b82e", "#c27a06", "#6e4300"),
    "Orange": ("#ffc27a", "#f28c1b", "#b05a00", "#5e3000"),
    "Purple": ("#d2a6ff", "#8a52d9", "#53238f", "#2e0f57"),
    "Grey": ("#e3e7ee", "#97a1b0", "#5d6775", "#2e343d"),
    "Dark": ("#4a5568", "#253041", "#121a26", "#05080d"),
}


def pill(svg, x, y, w, h, colors):
    light, base, dark, rim = colors
    r = h / 2
    svg.rect(x, y + 4, w, h - 2, r, fill="#000000", fill_opacity="0.35")
    svg.rect(x, y, w, h - 2, r, fill=rim)
    svg.rect(x + 3, y + 3, w - 6, h - 8, r - 3,
             fill=svg.linear([(0, light), (0.45, base), (1, dark)]))
    svg.rect(x + h * 0.3, y + 6, w - h * 0.6, (h - 8) * 0.4, (h - 8) * 0.2,
             fill=svg.linear([(0, "#ffffff", 0.55), (1, "#ffffff", 0.08)]))


def disc(svg, cx, cy, r, colors, rim=None):
    light, base, dark, edge = colors
    svg.circle(cx, cy + 3, r, fill="#000000", fill_opacity="0.35")
    svg.circle(cx, cy, r, fill=rim or edge)
    svg.circle(cx, cy, r - 3.5, fill=svg.radial([(0, light), (0.55, base), (1, dark)], cx="50%", cy="30%", r="75%"))
    svg.ellipse(cx, cy - r * 0.52, r * 0.58, r * 0.3, fill=svg.linear([(0, "#ffffff", 0.42), (1, "#ffffff", 0.02)]))


def generic_buttons(root):
    for name, colors in COLORS.items():
        svg = Svg(280, 96)
        pill(svg, 2, 2, 276, 92, colors)
        write(root, f"Sprites/Buttons/Button{name}", svg)
    svg = Svg(300, 104)
    pill(svg, 2, 2, 296, 100, COLORS["Gold"])
    write(root, "Sprites/Buttons/ButtonDeal", svg)


# Action icons, drawn white on a 120-unit disc centred at (60, 58).

def icon_hit(svg):
    svg.rect(36, 28, 38, 54, 6, fill="#ffffff", fill_opacity="0.35", transform="rotate(-12 55 55)")
    svg.rect(44, 30, 38, 54, 6, fill="#ffffff")
    svg.path("M63 44 L63 70 M50 57 L76 57", stroke="#17772a", stroke_width="7", stroke_linecap="round")


def icon_stand(svg):
    # An open palm: four fingers, a thumb and the palm.
    white = "#ffffff"
    for x, top in ((43, 30), (52, 25), (61, 27), (70, 33)):
        svg.rect(x - 4, top, 8.5, 34, 4.25, fill=white)
    svg.path("M38 64 C36 58 30 52 34 48 C38 45 43 52 46 56 Z", fill=white)
    svg.rect(38.5, 50, 36, 30, 12, fill=white)
    svg.path("M47 60 L47 52 M56 58 L56 50 M65 58 L65 50", stroke="#9c1118", stroke_opacity="0.35", stroke_width="1.5",
             fill="none")


def icon_double(svg):
    svg.path(text_fit("x2", 60, 58, 58, 40), fill="#ffffff", stroke="#6e4300", stroke_width="1.5")


def icon_split(svg):
    arrow = "stroke-linecap:round;stroke-linejoin:round"
    svg.path("M60 84 L60 60 L40 38 M60 60 L80 38", fill="none", stroke="#ffffff", stroke_width="8", style=arrow)
    svg.path("M32 44 L36 30 L50 33 Z M88 44 L84 30 L70 33 Z", fill="#ffffff", stroke="#ffffff", stroke_width="3",
             stroke_linejoin="round")


def icon_surrender(svg):
    svg.path("M40 86 L40 30", stroke="#ffffff", stroke_width="6", stroke_linecap="round", fill="none")
    svg.path("M43 31 C52 26 60 36 70 32 C75 30 79 28 82 27 L82 56 C76 59 72 61 66 61 C57 61 51 53 43 57 Z",
             fill="#ffffff")


def icon_clear(svg):
    svg.path("M40 52 A22 22 0 1 1 46 74", fill="none", stroke="#ffffff", stroke_width="7", stroke_linecap="round")
    svg.path("M30 46 L42 62 L52 44 Z", fill="#ffffff", stroke="#ffffff", stroke_width="2", stroke_linejoin="round")


def icon_play(svg):
    svg.path("M48 36 L82 58 L48 80 Z", fill="#ffffff", stroke="#ffffff", stroke_width="6", stroke_linejoin="round")


ACTIONS = {
    "Hit": ("Green", icon_hit),
    "Stand": ("Red", icon_stand),
    "Double": ("Orange", icon_double),
    "Split": ("Blue", icon_split),
    "Surrender": ("Purple", icon_surrender),
    "Clear": ("Grey", icon_clear),
    "Play": ("Green", icon_play),
}


def action_buttons(root):
    for name, (color, icon) in ACTIONS.items():
        svg = Svg(120, 120)
        disc(svg, 60, 58, 55, COLORS[color], rim=GOLD[2] if name != "Clear" else None)
        icon(svg)
        write(root, f"Sprites/Buttons/{name}", svg)


# Small round HUD and menu buttons: dark disc, gold rim, a white or gold symbol.

def round_button(root, name, draw, size=84):
    svg = Svg(size, size)
    c = size / 2
    svg.circle(c, c + 2.5, c - 2, fill="#000000", fill_opacity="0.35")
    svg.circle(c, c, c - 2, fill=svg.linear([(0, GOLD[0]), (0.5, GOLD[1]), (1, GOLD[2])]))
    svg.circle(c, c, c - 6, fill=svg.radial([(0, "#3a4861"), (1, "#111826")], cy="30%", r="80%"))
    svg.ellipse(c, c - (c - 6) * 0.5, (c - 6) * 0.65, (c - 6) * 0.35, fill="#ffffff", fill_opacity="0.12")
    svg.group(transform=f"scale({fmt(size / 84)})")
    draw(svg)
    svg.end()
    write(root, name, svg)


def sym_pause(svg):
    svg.rect(29, 26, 9, 32, 3, fill="#ffffff")
    svg.rect(46, 26, 9, 32, 3, fill="#ffffff")


def sym_help(svg):
    svg.path(text_fit("?", 42, 42, 30, 36), fill="#ffffff")


def sym_back(svg):
    svg.path("M50 24 L30 42 L50 60", fill="none", stroke="#ffffff", stroke_width="8", stroke_linecap="round",
             stroke_linejoin="round")


def sym_next(svg):
    svg.path("M34 24 L54 42 L34 60", fill="none", stroke="#ffffff", stroke_width="8", stroke_linecap="round",
             stroke_linejoin="round")


def sym_close(svg):
    svg.path("M29 29 L55 55 M55 29 L29 55", stroke="#ffffff", stroke_width="8", stroke_linecap="round")


def sym_gear(svg):
    teeth = []
    for i in range(8):
        a = i * 45
        pts = [arc_point(42, 42, 24, a - 11), arc_point(42, 42, 24, a + 11), arc_point(42, 42, 17, a + 18),
               arc_point(42, 42, 17, a - 18)]
        teeth.append("M" + " L".join(f"{fmt(x)} {fmt(y)}" for x, y in pts) + " Z")
    svg.path(" ".join(teeth), fill="#ffffff")
    svg.circle(42, 42, 18, fill="#ffffff")
    svg.circle(42, 42, 7.5, fill="#1d2740")


def sym_stats(svg):
    for x, h, color in ((23, 16, "#7fd3ff"), (37, 28, "#8ef07a"), (51, 38, "#f5b82e")):
        svg.rect(x, 60 - h, 11, h, 2, fill=color)
    svg.path("M20 62 L64 62", stroke="#ffffff", stroke_width="3", stroke_linecap="round")


def sym_trophy(svg, cx=42, top=20, k=1.0, color=None):
    gold = color or svg.linear([(0, "#fff3b0"), (1, "#d19a12")])
    svg.group(transform=f"translate({fmt(cx)} {fmt(top)}) scale({fmt(k)})")
    svg.path("M-14 0 L14 0 C14 14 9 22 0 24 C-9 22 -14 14 -14 0 Z", fill=gold)
    svg.path("M-14 4 C-24 4 -24 16 -11 18 M14 4 C24 4 24 16 11 18", fill="none", stroke=gold if color else "#f2c14e",
             stroke_width="3.5")
    svg.rect(-3, 23, 6, 9, fill=gold)
    svg.rect(-11, 32, 22, 6, 2, fill=gold)
    svg.end()


def sym_leaderboard(svg):
    svg.rect(17, 46, 16, 18, 2, fill="#c0cad8")
    svg.rect(34, 38, 16, 26, 2, fill="#f5b82e")
    svg.rect(51, 50, 16, 14, 2, fill="#d08a4a")
    svg.poly(star_points(42, 27, 8.5, 3.8), fill="#fff3b0")


def small_buttons(root):
    round_button(root, "Sprites/Buttons/Pause", sym_pause)
    round_button(root, "Sprites/Buttons/Help", sym_help)
    round_button(root, "Sprites/Buttons/Back", sym_back)
    round_button(root, "Sprites/Buttons/Settings", sym_gear)
    round_button(root, "Sprites/Buttons/Statistics", sym_stats)
    round_button(root, "Sprites/Buttons/Leaderboard", sym_leaderboard)
    round_button(root, "Sprites/Buttons/ArrowLeft", sym_back, 80)
    round_button(root, "Sprites/Buttons/ArrowRight", sym_next, 80)
    svg = Svg(72, 72)
    disc(svg, 36, 34, 32, COLORS["Red"], rim=GOLD[1])
    svg.group(transform="translate(36 34) scale(0.62) translate(-42 -42)")
    sym_close(svg)
    svg.end()
    write(root, "Sprites/Buttons/Close", svg)


# Dialogs ---------------------------------------------------------------------------------

def dialog_panel(root, name, w, h, header):
    svg = Svg(w, h)
    svg.rect(4, 10, w - 8, h - 10, 30, fill="#000000", fill_opacity="0.35")
    svg.rect(2, 2, w - 4, h - 8, 30, fill=svg.linear([(0, GOLD[0]), (0.5, GOLD[1]), (1, GOLD[2])]))
    svg.rect(8, 8, w - 16, h - 20, 25, fill=svg.linear([(0, "#24345a"), (1, "#101a33")]))
    if header:
        svg.path(f"M8 33 Q8 8 33 8 L{w - 33} 8 Q{w - 8} 8 {w - 8} 33 L{w - 8} 92 L8 92 Z",
                 fill=svg.linear([(0, "#e0464c"), (0.6, "#b3202c"), (1, "#7a1019")]))
        svg.rect(8, 92, w - 16, 4, fill=GOLD[1])
        svg.path(f"M22 16 L{w - 22} 16 Q{w - 14} 16 {w - 14} 26 L{w - 14} 46 L14 46 L14 26 Q14 16 22 16 Z",
                 fill="#ffffff", fill_opacity="0.12")
    write(root, name, svg)


def touch_layer(root):
    svg = Svg(8, 8)
    svg.rect(0, 0, 8, 8, fill="#000000")
    write(root, "Sprites/Dialogs/TouchLayer", svg)


def inner_panel(root):
    """A recessed box inside a dialog, for a text block or a list row."""
    svg = Svg(200, 80)
    svg.rect(1, 1, 198, 78, 14, fill="#000000", fill_opacity="0.28", stroke="#ffffff", stroke_opacity="0.12",
             stroke_width="2")
    write(root, "Sprites/Dialogs/InnerPanel", svg)


def star(root, name, on, size=64):
    svg = Svg(size, size)
    k = size / 64
    svg.group(transform=f"scale({fmt(k)})")
    pts = star_points(32, 34, 30, 13)
    if on:
        svg.poly(pts, fill="#8a5e00", stroke="#8a5e00", stroke_width="5", stroke_linejoin="round")
        svg.poly(pts, fill=svg.linear([(0, "#fff6c2"), (0.5, "#f9c93a"), (1, "#e08d00")]))
        svg.poly(star_points(29, 28, 10, 4.5), fill="#ffffff", fill_opacity="0.45")
    else:
        svg.poly(pts, fill="#2b3346", stroke="#6b7488", stroke_width="4", stroke_linejoin="round")
    svg.end()
    write(root, name, svg)


def shield_icon(svg):
    svg.path("M80 14 L134 32 C134 82 114 118 80 138 C46 118 26 82 26 32 Z", fill=GOLD[2])
    svg.path("M80 22 L126 37 C126 80 109 111 80 129 C51 111 34 80 34 37 Z",
             fill=svg.linear([(0, "#5fa8ff"), (1, "#1b4f9c")]))
    svg.path(text_fit("A", 80, 70, 40, 42, "serif"), fill="#ffffff")
    draw_suit(svg, "Spade", 68, 92, 24, shine=False)


def pair_icon(svg):
    for angle, x, suit in ((-12, 34, "Heart"), (12, 80, "Diamond")):
        svg.group(transform=f"rotate({angle} {x + 22} 110)")
        svg.rect(x, 26, 50, 80, 7, fill="#ffffff", stroke="#9ea3a8", stroke_width="2")
        svg.path(text_fit("8", x + 13, 42, 16, 20), fill="#e0212f")
        draw_suit(svg, suit, x + 13, 56, 30, shine=False)
        svg.end()


def coin_stack(svg, cx, base, count, r=22, k=1.0):
    for i in range(count):
        y = base - i * 7 * k
        svg.ellipse(cx, y + 3 * k, r, r * 0.38, fill="#8a5e00")
        svg.ellipse(cx, y, r, r * 0.38, fill=svg.linear([(0, "#fff0b3"), (1, "#e0a51e")]), stroke="#8a5e00",
                    stroke_width="1.2")


def empty_wallet_icon(svg):
    # An open, empty chip case with a single chip rolling out.
    svg.rect(22, 62, 116, 64, 12, fill=svg.linear([(0, "#7a4a2a"), (1, "#4a2a14")]), stroke="#2a170c",
             stroke_width="3")
    svg.rect(30, 70, 100, 40, 8, fill="#1b4a2f")
    for x in (42, 62, 82, 102):
        svg.rect(x, 74, 14, 32, 7, fill="#0f2e1c")
    svg.path("M22 62 L36 30 L124 30 L138 62 Z", fill=svg.linear([(0, "#9a6236"), (1, "#6b4226")]),
             stroke="#2a170c", stroke_width="3", stroke_linejoin="round")
    svg.circle(126, 120, 16, fill="#e0393f", stroke="#8f1218", stroke_width="2")
    svg.circle(126, 120, 9, fill="#f7f3e8")
    svg.path(text_fit("!", 80, 48, 10, 14), fill="#f2c14e")


def trophy_icon(svg, lost=False):
    if not lost:
        svg.path(rays_path(90, 80, 80, 12, 14), fill=svg.radial([(0, "#fff3b0", 0.8), (1, "#fff3b0", 0)], r="50%",
                                                                   cx="90", cy="80", user=True))
    color = svg.linear([(0, "#d0d6e0"), (1, "#6b7488")]) if lost else None
    sym_trophy(svg, 90, 36, 2.6, color)
    if lost:
        svg.path("M84 40 L96 62 L86 74 L98 96", fill="none", stroke="#2b3346", stroke_width="4",
                 stroke_linejoin="round")
    else:
        for x, y, s in ((40, 60, 12), (140, 54, 14), (150, 120, 9), (30, 118, 8)):
            svg.poly(star_points(x, y, s, s * 0.42), fill="#fff3b0")


def dialog_icons(root):
    for name, w, h, draw in (
        ("Insurance", 160, 150, shield_icon),
        ("SidePairs", 160, 150, pair_icon),
        ("OutOfChips", 160, 150, empty_wallet_icon),
        ("LevelWon", 180, 170, trophy_icon),
        ("LevelLost", 180, 170, lambda svg: trophy_icon(svg, lost=True)),
    ):
        svg = Svg(w, h)
        draw(svg)
        write(root, f"Sprites/Dialogs/{name}", svg)
    svg = Svg(90, 70)
    coin_stack(svg, 32, 58, 4)
    coin_stack(svg, 60, 60, 2, 20)
    write(root, "Sprites/Dialogs/CoinPile", svg)


def day_tiles(root):
    w, h = 120, 150
    looks = {
        "DayTile": (("#2e4170", "#172443"), "#6b7fb0", 1.0),
        "DayTileToday": (("#fff0a8", "#e8a51a"), "#fff8d6", 1.0),
        "DayTileClaimed": (("#2a5a3c", "#163322"), "#4f8a63", 0.75),
    }
    for name, (fill, rim, alpha) in looks.items():
        svg = Svg(w, h)
        if name == "DayTileToday":
            svg.rect(0, 0, w, h, 22, fill=svg.radial([(0.6, "#fff3b0", 0.6), (1, "#fff3b0", 0)]))
        svg.rect(6, 6, w - 12, h - 12, 16, fill=svg.linear([(0, fill[0]), (1, fill[1])]), stroke=rim,
                 stroke_width="3", opacity=fmt(alpha))
        svg.rect(12, 12, w - 24, 30, 10, fill="#000000", fill_opacity="0.2")
        coin_stack(svg, w / 2 - 10, 104, 3, 18)
        coin_stack(svg, w / 2 + 16, 106, 2, 16)
        if name == "DayTileClaimed":
            svg.rect(6, 6, w - 12, h - 12, 16, fill="#000000", fill_opacity="0.35")
            svg.circle(w / 2, 88, 24, fill="#34b845", stroke="#ffffff", stroke_width="3")
            svg.path(f"M{w / 2 - 11} 88 L{w / 2 - 3} 96 L{w / 2 + 12} 79", fill="none", stroke="#ffffff",
                     stroke_width="6", stroke_linecap="round", stroke_linejoin="round")
        write(root, f"Sprites/Dialogs/{name}", svg)


# Effects ---------------------------------------------------------------------------------

def big_word(svg, text, cx, cy, max_w, max_h, fill_stops, outline, font="sans", spacing=0.04, stroke=9):
    d = text_fit(text, cx, cy, max_w, max_h, font, spacing)
    svg.group(transform="translate(3 6)")
    svg.path(d, fill="#000000", fill_opacity="0.35", stroke="#000000", stroke_opacity="0.35",
             stroke_width=fmt(stroke), stroke_linejoin="round")
    svg.end()
    svg.path(d, fill=outline, stroke=outline, stroke_width=fmt(stroke), stroke_linejoin="round")
    svg.path(d, fill=svg.linear(fill_stops, user=True, y1=fmt(cy - max_h / 2), y2=fmt(cy + max_h / 2), x1="0",
                                x2="0"))


GOLD_WORD = [(0, "#fffbe0"), (0.45, "#ffd54a"), (0.55, "#f2a90c"), (1, "#c46f00")]
SILVER_WORD = [(0, "#ffffff"), (0.5, "#cfd8e3"), (0.55, "#9aa7b8"), (1, "#6b7a8f")]
RED_WORD = [(0, "#ffd0d0"), (0.5, "#ff5a5f"), (0.55, "#d9222a"), (1, "#8f0c12")]


def ribbon(svg, w, h, colors, y=0):
    light, base, dark, rim = colors
    tail = 46
    mid_top, mid_bot = y + 18, y + h - 10
    svg.path(f"M0 {mid_top + 22} L{tail + 16} {mid_top + 22} L{tail + 16} {mid_bot + 12} L0 {mid_bot + 12} "
             f"L18 {(mid_top + mid_bot) / 2 + 17} Z", fill=dark)
    svg.path(f"M{w} {mid_top + 22} L{w - tail - 16} {mid_top + 22} L{w - tail - 16} {mid_bot + 12} L{w} {mid_bot + 12} "
             f"L{w - 18} {(mid_top + mid_bot) / 2 + 17} Z", fill=dark)
    svg.path(f"M{tail} {mid_top} Q{w / 2} {mid_top - 16} {w - tail} {mid_top} L{w - tail} {mid_bot} "
             f"Q{w / 2} {mid_bot - 16} {tail} {mid_bot} Z", fill=svg.linear([(0, light), (0.5, base), (1, dark)]),
             stroke=rim, stroke_width="3")
    svg.path(f"M{tail + 6} {mid_top + 8} Q{w / 2} {mid_top - 8} {w - tail - 6} {mid_top + 8}", fill="none",
             stroke="#ffffff", stroke_opacity="0.5", stroke_width="2")


def effects(root):
    s = 420
    svg = Svg(s, s)
    glow = svg.radial([(0, "#fff6c8", 0.95), (0.3, "#ffd54a", 0.55), (1, "#ffb300", 0)], cx="210", cy="210", r="210",
                      user=True)
    svg.path(rays_path(210, 210, 210, 16, 11), fill=glow)
    svg.circle(210, 210, 120, fill=svg.radial([(0, "#ffffff", 0.7), (1, "#fff3b0", 0)]))
    write(root, "Sprites/Effects/Flare", svg)

    svg = Svg(320, 90)
    svg.rect(2, 2, 316, 84, 42, fill=svg.linear([(0, "#26324d"), (1, "#0c1222")]), stroke=GOLD[1], stroke_width="4")
    svg.rect(14, 8, 292, 28, 14, fill="#ffffff", fill_opacity="0.1")
    write(root, "Sprites/Effects/ScorePanel", svg)

    svg = Svg(560, 170)
    ribbon(svg, 560, 150, COLORS["Red"], 8)
    big_word(svg, "YOU WIN!", 280, 80, 400, 70, GOLD_WORD, "#5a2d00")
    write(root, "Sprites/Effects/WinBanner", svg)

    for word, name in (("BLACK", "BlackText"), ("JACK!", "JackText")):
        svg = Svg(380, 130)
        big_word(svg, word, 190, 62, 350, 100, GOLD_WORD, "#3a1a00", "sans", 0.02, 12)
        write(root, f"Sprites/Effects/{name}", svg)

    svg = Svg(768, 160)
    svg.rect(0, 20, 768, 120, fill=svg.linear([(0, "#1a2233", 0.0), (0.12, "#1a2233", 0.92), (0.88, "#0a0f1a", 0.92),
                                               (1, "#0a0f1a", 0)], x2="100%", y2="0%"))
    svg.rect(0, 24, 768, 3, fill="#ff5a5f", fill_opacity="0.8")
    svg.rect(0, 133, 768, 3, fill="#ff5a5f", fill_opacity="0.8")
    write(root, "Sprites/Effects/LosePanel", svg)

    svg = Svg(480, 110)
    big_word(svg, "YOU LOSE", 240, 52, 440, 80, RED_WORD, "#2a0508", "sans", 0.03, 9)
    write(root, "Sprites/Effects/LoseText", svg)

    svg = Svg(480, 160)
    ribbon(svg, 480, 140, COLORS["Blue"], 8)
    big_word(svg, "PUSH", 240, 74, 240, 66, SILVER_WORD, "#0b1f3a")
    write(root, "Sprites/Effects/PushBanner", svg)

    svg = Svg(420, 70)
    big_word(svg, "SPECIAL PAIRS!", 210, 33, 400, 48, GOLD_WORD, "#5a2d00", "sans", 0.02, 6)
    write(root, "Sprites/Effects/PerfectPairText", svg)

    svg = Svg(220, 90)
    svg.rect(4, 8, 212, 74, 37, fill=svg.linear([(0, "#ff6a6f"), (1, "#a3121a")]), stroke="#ffffff", stroke_width="4")
    big_word(svg, "BUST", 110, 45, 140, 44, [(0, "#ffffff"), (1, "#ffe0e0")], "#5c070c", "sans", 0.04, 5)
    write(root, "Sprites/Effects/BustBadge", svg)


def build(root):
    generic_buttons(root)
    action_buttons(root)
    small_buttons(root)
    for name, header in (("Panel", True), ("PanelPlain", False)):
        dialog_panel(root, f"Sprites/Dialogs/{name}", 600, 460, header)
    touch_layer(root)
    inner_panel(root)
    star(root, "Sprites/Icons/StarOn", True)
    star(root, "Sprites/Icons/StarOff", False)
    dialog_icons(root)
    day_tiles(root)
    effects(root)


