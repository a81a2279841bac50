"""The table: felt, printed markings, bet circles, chip tray, chips and the HUD pieces."""

import math

from svgkit import Svg, arc_point, dashed_ring, fmt, ring_segment, text_fit, text_on_arc, write

GOLD = ("#fff0b3", "#f2c14e", "#a8740f")

# Chip colours by value: body, darker edge, value text. Neighbouring values differ in hue so
# a stack reads at a glance.
CHIPS = [
    (10, "10", "#2f7fe0", "#164a8f"),
    (50, "50", "#e0393f", "#8f1218"),
    (100, "100", "#2fa84f", "#15622a"),
    (500, "500", "#2b2f38", "#0b0d11"),
    (1000, "1K", "#8a3fd1", "#4d1a80"),
    (5000, "5K", "#f28c1b", "#9c4f00"),
    (10000, "10K", "#13a3a8", "#06605f"),
    (50000, "50K", "#e0478a", "#8c1a4c"),
    (100000, "100K", "#d9a521", "#7d5a00"),
    (500000, "500K", "#8d5a34", "#4a2a12"),
    (1000000, "1M", "#9aa7b8", "#4a5566"),
]
CHIP_SIZE = 110


def chip(root, value, label, body, edge):
    s = CHIP_SIZE
    c = s / 2
    svg = Svg(s, s)
    svg.circle(c, c + 1.5, c - 1, fill="#000000", fill_opacity="0.35")
    svg.circle(c, c, c - 2.5, fill=svg.radial([(0, body), (0.75, body), (1, edge)], cx="45%", cy="40%", r="60%"),
               stroke=edge, stroke_width="1.5")
    # Edge inserts.
    inserts = " ".join(ring_segment(c, c, c - 15, c - 3.5, a - 11, a + 11) for a in range(0, 360, 60))
    svg.path(inserts, fill="#f7f3e8")
    stripes = " ".join(ring_segment(c, c, c - 15, c - 3.5, a - 2.5, a + 2.5) for a in range(30, 360, 60))
    svg.path(stripes, fill="#ffffff", fill_opacity="0.55")
    svg.path(dashed_ring(c, c, c - 16.5, 1.3, 48), fill="#ffffff", fill_opacity="0.75")
    inlay = svg.radial([(0, "#ffffff"), (0.8, "#f6efdc"), (1, "#e2d6b8")], cx="50%", cy="40%")
    svg.circle(c, c, c - 20, fill=inlay, stroke=edge, stroke_width="2.2")
    svg.circle(c, c, c - 23.5, fill="none", stroke=body, stroke_width="0.8", stroke_opacity="0.7")
    font = "cond" if len(label) > 3 else "sans"
    d = text_fit(label, c, c + 0.5, (c - 24) * 1.7 if len(label) > 2 else (c - 24) * 1.45, 24 if len(label) > 3 else 25,
                 font)
    svg.path(d, fill=edge)
    # Gloss over the top.
    svg.path(f"M{fmt(c - 40)} {fmt(c - 18)} C{fmt(c - 30)} {fmt(c - 50)} {fmt(c + 30)} {fmt(c - 50)} "
             f"{fmt(c + 40)} {fmt(c - 18)} C{fmt(c + 20)} {fmt(c - 32)} {fmt(c - 20)} {fmt(c - 32)} {fmt(c - 40)} {fmt(c - 18)} Z",
             fill="#ffffff", fill_opacity="0.22")
    write(root, f"Sprites/Chips/Chip_{value}", svg)


def felt(root, name="Sprites/Table/Felt", colors=("#1f9a57", "#137441", "#08401f"), w=768, h=1664):
    # A whole screen's background, drawn on a first start before anything shows: the rasteriser's
    # time goes with the rows each shape spans and the edges it carries across them, so the
    # threads are cut to the picture and the vignette covers only where it darkens.
    svg = Svg(w, h)
    svg.rect(0, 0, w, h, fill=svg.radial([(0, colors[0]), (0.55, colors[1]), (1, colors[2])], cx="50%", cy="40%",
                                          r="75%"))
    # Faint woven texture: fine diagonal threads, each cut to the rows where it crosses the
    # picture; its butt ends lie a little outside, so what shows is the uncut thread.
    margin = 2
    threads = []
    for c in range(-h, w, 12):
        top, bottom = max(0, -c - margin), min(h, w - c + margin)
        threads.append(f"M{c + top} {top} L{c + bottom} {bottom}")
    svg.path(" ".join(threads), stroke="#ffffff", stroke_opacity="0.025", stroke_width="1", fill="none")
    threads = []
    for c in range(0, w + h, 12):
        top, bottom = max(0, c - w - margin), min(h, c + margin)
        threads.append(f"M{c - top} {top} L{c - bottom} {bottom}")
    svg.path(" ".join(threads), stroke="#000000", stroke_opacity="0.035", stroke_width="1", fill="none")
    # Vignette towards the edges: clear within 70 % of its radius, so it is drawn only above and
    # below that disc, each part bounded by the disc's arc where it leaves the picture's sides
    # (the rasteriser passes over every column between a row's outermost edges, even where
    # nothing is covered). It takes a percentage radius of a shape's box as that share of the
    # box's diagonal over the square root of two: written out in user units, the gradient stays
    # that circle whatever the shape.
    radius = 0.72 * math.sqrt((w * w + h * h) / 2)
    clear = 0.7 * radius - 1
    cx, cy = w / 2, h / 2
    rise = math.sqrt(clear * clear - cx * cx)
    vignette = svg.radial([(0, "#000000", 0), (0.7, "#000000", 0), (1, "#000000", 0.45)], cx=fmt(cx), cy=fmt(cy),
                          r=fmt(radius), user=True)
    arc = f"A{fmt(clear)} {fmt(clear)} 0 0"
    svg.path(f"M0 0 H{w} V{fmt(cy - rise)} {arc} 0 0 {fmt(cy - rise)} Z "
             f"M0 {h} H{w} V{fmt(cy + rise)} {arc} 1 0 {fmt(cy + rise)} Z", fill=vignette)
    write(root, name, svg)


def dealer_arc(root):
    """Printed table markings: two gold arcs with the house rules between them."""
    w, h = 720, 250
    svg = Svg(w, h)
    cx, cy, r = w / 2, -560, 700
    gold = "#f2c14e"

    def arc(radius, width, opacity):
        half = math.degrees(math.asin((w / 2 - 10) / radius))
        x0, y0 = arc_point(cx, cy, radius, 90 + half)
        x1, y1 = arc_point(cx, cy, radius, 90 - half)
        svg.path(f"M{fmt(x0)} {fmt(y0)} A{radius} {radius} 0 0 0 {fmt(x1)} {fmt(y1)}", fill="none", stroke=gold,
                 stroke_width=fmt(width), stroke_opacity=fmt(opacity))

    arc(r - 12, 3, 0.9)
    arc(r + 50, 3, 0.9)
    arc(r + 56, 1.2, 0.6)
    svg.path(text_on_arc("BLACKJACK PAYS 3 TO 2", 28, cx, cy, r + 29, "serif", 2), fill=gold)
    svg.path(text_on_arc("DEALER MUST DRAW TO 16 AND STAND ON ALL 17s", 15, cx, cy, r + 80, "sans", 1.5),
             fill="#ffffff", fill_opacity="0.7")
    svg.path(text_on_arc("INSURANCE PAYS 1 TO 1", 17, cx, cy, r - 32, "sans", 2), fill="#ffffff",
             fill_opacity="0.55")
    write(root, "Sprites/Table/DealerArc", svg)


def bet_circle(root, name, size, ring, fill_top, fill_bottom):
    svg = Svg(size, size)
    c = size / 2
    svg.circle(c, c, c - 3, fill=svg.radial([(0, fill_top, 0.35), (1, fill_bottom, 0.55)]), stroke=ring,
               stroke_width="4")
    svg.path(dashed_ring(c, c, c - 12, 1.5, int(size / 3.2)), fill=ring, fill_opacity="0.7")
    write(root, name, svg)


def bet_glow(root, name, size, color):
    """The pulsing ring drawn over a bet circle; the HUD fades its alpha."""
    svg = Svg(size, size)
    c = size / 2
    svg.circle(c, c, c, fill=svg.radial([(0, color, 0), (0.78, color, 0), (0.86, color, 0.85), (0.9, "#ffffff", 0.9),
                                         (0.94, color, 0.6), (1, color, 0)]))
    write(root, name, svg)


def chip_tray(root):
    w, h = 768, 170
    svg = Svg(w, h)
    svg.rect(0, 0, w, h, fill=svg.linear([(0, "#3b2314"), (0.12, "#6b4226"), (0.5, "#4a2c18"), (1, "#2a170c")]))
    svg.rect(0, 0, w, 6, fill=svg.linear([(0, GOLD[0]), (1, GOLD[2])]))
    svg.rect(0, 6, w, 2, fill="#000000", fill_opacity="0.4")
    svg.rect(14, 22, w - 28, h - 36, 22, fill=svg.linear([(0, "#10301e"), (1, "#1b4a2f")]), stroke="#000000",
             stroke_opacity="0.5", stroke_width="2")
    svg.rect(14, 22, w - 28, 10, 5, fill="#000000", fill_opacity="0.25")
    write(root, "Sprites/Table/ChipTray", svg)


def top_bar(root):
    w, h = 768, 110
    svg = Svg(w, h)
    svg.rect(0, 0, w, h, fill=svg.linear([(0, "#0a1a12", 0.95), (1, "#0a1a12", 0.55)]))
    svg.rect(0, h - 4, w, 4, fill=svg.linear([(0, GOLD[2]), (0.5, GOLD[1]), (1, GOLD[2])], x2="100%", y2="0%"))
    write(root, "Sprites/Table/TopBar", svg)


def balance_panel(root):
    w, h = 260, 64
    svg = Svg(w, h)
    svg.rect(1.5, 1.5, w - 3, h - 3, 30.5, fill=svg.linear([(0, "#1c2330"), (1, "#07090d")]), stroke=GOLD[1],
             stroke_width="3")
    svg.rect(8, 6, w - 16, 20, 10, fill="#ffffff", fill_opacity="0.08")
    write(root, "Sprites/Table/BalancePanel", svg)


def coin_icon(root, name="Sprites/Icons/Coin", size=56):
    svg = Svg(size, size)
    c = size / 2
    k = size / 56
    svg.circle(c, c + 1.5 * k, c - 1 * k, fill="#000000", fill_opacity="0.3")
    svg.circle(c, c, c - 2 * k, fill=svg.radial([(0, GOLD[0]), (0.6, GOLD[1]), (1, GOLD[2])], cx="40%", cy="35%"),
               stroke="#8a5e00", stroke_width=fmt(1.5 * k))
    svg.circle(c, c, c - 8 * k, fill="none", stroke="#8a5e00", stroke_width=fmt(1.5 * k), stroke_opacity="0.6")
    svg.path(text_fit("$", c, c, 20 * k, 28 * k), fill="#9c6a00")
    svg.path(f"M{fmt(c - 15 * k)} {fmt(c - 12 * k)} C{fmt(c - 10 * k)} {fmt(c - 20 * k)} {fmt(c + 4 * k)} "
             f"{fmt(c - 21 * k)} {fmt(c + 10 * k)} {fmt(c - 17 * k)} C{fmt(c)} {fmt(c - 17 * k)} {fmt(c - 10 * k)} "
             f"{fmt(c - 15 * k)} {fmt(c - 15 * k)} {fmt(c - 12 * k)} Z", fill="#ffffff", fill_opacity="0.55")
    write(root, name, svg)


def clock_icon(root):
    s = 44
    svg = Svg(s, s)
    c = s / 2
    svg.circle(c, c, 19, fill=svg.linear([(0, "#ffffff"), (1, "#d8dde6")]), stroke=GOLD[1], stroke_width="3")
    for i in range(12):
        x0, y0 = arc_point(c, c, 15, i * 30)
        x1, y1 = arc_point(c, c, 13 if i % 3 else 11.5, i * 30)
        svg.path(f"M{fmt(x0)} {fmt(y0)} L{fmt(x1)} {fmt(y1)}", stroke="#2b3240", stroke_width="1.4",
                 stroke_linecap="round")
    svg.path(f"M{c} {c} L{c} {c - 10} M{c} {c} L{c + 7} {c + 3}", stroke="#1b2230", stroke_width="2.4",
             stroke_linecap="round", fill="none")
    svg.circle(c, c, 2, fill="#d42a3a")
    write(root, "Sprites/Icons/Clock", svg)


def shoe(root):
    """The dealing shoe at the dealer's side, where cards fly from and back to."""
    w, h = 120, 150
    svg = Svg(w, h)
    svg.path("M12 144 L12 60 L30 46 L108 46 L108 144 Z", fill="#000000", fill_opacity="0.3", transform="translate(3 4)")
    # Stacked card backs seen from the front, leaning in the shoe.
    for i in range(5):
        y = 30 + i * 3
        svg.path(f"M{26 + i * 2} {y + 14} L{44 + i * 2} {y - 6} L{98} {y - 6} L{98} {y + 14} Z", fill="#fdfdfb",
                 stroke="#9ea3a8", stroke_width="0.8")
    svg.path("M34 43 L50 26 L94 26 L94 43 Z", fill=svg.linear([(0, "#c1272d"), (1, "#7d0f14")]))
    body = svg.linear([(0, "#3c4556"), (0.5, "#1f2633"), (1, "#0d1118")], x2="100%", y2="0%")
    svg.path("M12 144 L12 60 L30 46 L108 46 L108 144 Z", fill=body, stroke=GOLD[2], stroke_width="2.5",
             stroke_linejoin="round")
    svg.path("M12 60 L30 46 L108 46 L108 56 L34 56 L12 74 Z", fill="#ffffff", fill_opacity="0.1")
    svg.rect(24, 70, 72, 60, 8, fill="#000000", fill_opacity="0.3", stroke=GOLD[1], stroke_width="1.5",
             stroke_opacity="0.8")
    svg.path(text_fit("21", 60, 100, 40, 28, "serif"), fill=GOLD[1], fill_opacity="0.9")
    svg.rect(12, 136, 96, 8, 2, fill=GOLD[2])
    write(root, "Sprites/Table/Shoe", svg)


def sparkle(root):
    s = 48
    svg = Svg(s, s)
    c = s / 2
    svg.circle(c, c, c, fill=svg.radial([(0, "#fff6c8", 0.9), (0.35, "#f2c14e", 0.35), (1, "#f2c14e", 0)]))
    svg.path(f"M{c} 2 C{c + 2} {c - 4} {c + 4} {c - 2} {s - 2} {c} C{c + 4} {c + 2} {c + 2} {c + 4} {c} {s - 2} "
             f"C{c - 2} {c + 4} {c - 4} {c + 2} 2 {c} C{c - 4} {c - 2} {c - 2} {c - 4} {c} 2 Z", fill="#ffffff")
    write(root, "Sprites/Effects/Sparkle", svg)


def build(root):
    for value, label, body, edge in CHIPS:
        chip(root, value, label, body, edge)
    felt(root)
    dealer_arc(root)
    bet_circle(root, "Sprites/Table/BetCircle", 200, GOLD[1], "#8fe0ad", "#0b3d20")
    bet_glow(root, "Sprites/Table/BetCircleGlow", 224, "#ffe27a")
    bet_circle(root, "Sprites/Table/SideBetCircle", 150, "#ff8fa0", "#f0508a", "#5a1030")
    bet_glow(root, "Sprites/Table/SideBetCircleGlow", 172, "#ff9aa8")
    chip_tray(root)
    top_bar(root)
    balance_panel(root)
    coin_icon(root)
    clock_icon(root)
    sparkle(root)
    shoe(root)
