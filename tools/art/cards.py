"""Card faces, backs, suits, rank glyphs and court pictures."""

from svgkit import Svg, fmt, text_bounds, text_path, write

CARD_W, CARD_H = 105, 167

# The rasteriser has no <use>, so each suit is one path (circles written as arcs) that the
# suit sprites and the other pictures can all reuse.


def _circle_d(cx, cy, r):
    return (
        f"M{fmt(cx - r)} {fmt(cy)} A{fmt(r)} {fmt(r)} 0 1 0 {fmt(cx + r)} {fmt(cy)} "
        f"A{fmt(r)} {fmt(r)} 0 1 0 {fmt(cx - r)} {fmt(cy)} Z"
    )


SUIT_PATHS = {
    "Heart": "M30 55 C30 55 4 38 4 20 C4 10 11 4 19 4 C24 4 28 7 30 11 C32 7 36 4 41 4 "
    "C49 4 56 10 56 20 C56 38 30 55 30 55 Z",
    "Diamond": "M30 3 C36 14 44 23 53 30 C44 37 36 46 30 57 C24 46 16 37 7 30 C16 23 24 14 30 3 Z",
    "Spade": "M30 3 C30 3 56 21 56 35 C56 44 50 49 43 49 C38 49 34 47 31.5 43 C32 50 35 54 41 57 "
    "L19 57 C25 54 28 50 28.5 43 C26 47 22 49 17 49 C10 49 4 44 4 35 C4 21 30 3 30 3 Z",
    "Club": " ".join([_circle_d(30, 16.5, 11.5), _circle_d(16.5, 35, 11.5), _circle_d(43.5, 35, 11.5),
                      _circle_d(30, 31, 7)])
    + " M27.5 34 C27.5 45 25 51 19 57 L41 57 C35 51 32.5 45 32.5 34 Z",
}
RED_SUITS = ("Heart", "Diamond")
# A soft highlight inside the upper left of each shape: centre, radii, rotation.
SUIT_SHINE = {"Heart": (16, 14, 7, 4, -40), "Diamond": (23, 21, 6, 2.6, -55), "Spade": (17, 36, 6, 3, -50),
              "Club": (25, 11, 5, 2.6, -40)}
SUIT_COLORS = {"red": ("#f03a47", "#b3121f"), "black": ("#3a3f47", "#0b0d10")}


def suit_fill(svg, suit, x0=0, y0=0, size=60):
    top, bottom = SUIT_COLORS["red" if suit in RED_SUITS else "black"]
    return svg.linear([(0, top), (1, bottom)], x1=fmt(x0), y1=fmt(y0), x2=fmt(x0), y2=fmt(y0 + size), user=True)


def draw_suit(svg, suit, x, y, size, shine=True):
    """Draws the suit in a size x size box at (x, y)."""
    k = size / 60
    svg.group(transform=f"translate({fmt(x)} {fmt(y)}) scale({fmt(k)})")
    svg.path(SUIT_PATHS[suit], fill=suit_fill(svg, suit))
    if shine:
        x, y, rx, ry, angle = SUIT_SHINE[suit]
        svg.ellipse(0, 0, rx, ry, fill="#ffffff", fill_opacity="0.3",
                    transform=f"translate({fmt(x)} {fmt(y)}) rotate({angle})")
    svg.end()


def suits(root):
    for name in SUIT_PATHS:
        svg = Svg(60, 60)
        draw_suit(svg, name, 0, 0, 60)
        write(root, f"MainGame/Card/{name}", svg)


RANKS = ["A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"]
RANK_W, RANK_H = 40, 48
RANK_BASELINE, RANK_CAP = 40, 36


def rank_glyphs(root):
    """White glyphs: the card view tints them red or black."""
    for rank in RANKS:
        svg = Svg(RANK_W, RANK_H)
        font = "cond"
        b100 = text_bounds("H", 100, font)
        size = RANK_CAP / (b100[3] - b100[1]) * 100
        spacing = -size * 0.06 if len(rank) > 1 else 0.0
        b = text_bounds(rank, size, font, spacing)
        ink_w = b[2] - b[0]
        squeeze = min(1.0, (RANK_W - 3) / ink_w)
        x = RANK_W / 2 - (b[0] + b[2]) / 2
        d = text_path(rank, size, x, RANK_BASELINE, font, "start", spacing)
        transform = None
        if squeeze < 1.0:
            cx = RANK_W / 2
            transform = f"translate({fmt(cx)} 0) scale({fmt(squeeze)} 1) translate({fmt(-cx)} 0)"
        svg.group(transform=transform)
        svg.path(d, fill="#ffffff")
        svg.end()
        write(root, f"MainGame/Card/Number/Card_{rank}", svg)


def card_front(root):
    svg = Svg(CARD_W, CARD_H)
    face = svg.linear([(0, "#ffffff"), (0.7, "#fbfbf8"), (1, "#ecebe4")])
    svg.rect(0.75, 0.75, CARD_W - 1.5, CARD_H - 1.5, 9, fill=face, stroke="#9ea3a8", stroke_width="1.5")
    svg.rect(3.5, 3.5, CARD_W - 7, CARD_H - 7, 7, fill="none", stroke="#e3e1d8", stroke_width="1")
    write(root, "Sprites/Cards/CardFront", svg)


def card_shade(root):
    svg = Svg(CARD_W, CARD_H)
    svg.rect(0, 0, CARD_W, CARD_H, 9.5, fill="#000000", fill_opacity="0.5")
    write(root, "Sprites/Cards/CardShade", svg)


def card_shadow(root):
    """A soft shadow drawn under a card so it lifts off the felt."""
    svg = Svg(CARD_W + 12, CARD_H + 12)
    for i, a in enumerate((0.05, 0.07, 0.09, 0.12)):
        inset = i * 1.5
        svg.rect(inset, inset, CARD_W + 12 - inset * 2, CARD_H + 12 - inset * 2, 14 - i, fill="#000000",
                 fill_opacity=fmt(a))
    write(root, "Sprites/Cards/CardShadow", svg)


def card_back(root):
    svg = Svg(CARD_W, CARD_H)
    svg.rect(0.75, 0.75, CARD_W - 1.5, CARD_H - 1.5, 9, fill="#fdfdfb", stroke="#9ea3a8", stroke_width="1.5")
    x0, y0, w, h = 7, 7, CARD_W - 14, CARD_H - 14
    svg.rect(x0, y0, w, h, 5, fill=svg.linear([(0, "#c1272d"), (1, "#7d0f14")]))
    # Diamond lattice: two sets of diagonal lines, clipped by hand to the inner rectangle.
    lines = []
    step = 9
    for c in range(-h, w + h, step):
        for sign in (1, -1):
            pts = _clip_diagonal(x0, y0, w, h, c, sign)
            if pts:
                (ax, ay), (bx, by) = pts
                lines.append(f"M{fmt(ax)} {fmt(ay)} L{fmt(bx)} {fmt(by)}")
    svg.path(" ".join(lines), fill="none", stroke="#f2c6c8", stroke_width="0.8", stroke_opacity="0.45")
    svg.rect(x0 + 4, y0 + 4, w - 8, h - 8, 3, fill="none", stroke="#f6d77a", stroke_width="1.2")
    cx, cy = CARD_W / 2, CARD_H / 2
    svg.ellipse(cx, cy, 27, 33, fill=svg.radial([(0, "#9e1a20"), (1, "#5e0a0e")]), stroke="#f6d77a", stroke_width="2")
    svg.ellipse(cx, cy, 22.5, 28.5, fill="none", stroke="#f6d77a", stroke_width="0.8", stroke_opacity="0.7")
    svg.group(transform=f"translate({fmt(cx - 15)} {fmt(cy - 15)}) scale(0.5)")
    svg.path(SUIT_PATHS["Spade"], fill=svg.linear([(0, "#fff1c1"), (1, "#d9a521")]))
    svg.end()
    # Gloss over the top half.
    svg.path(f"M{x0} {y0 + 5} Q{x0} {y0} {x0 + 5} {y0} L{x0 + w - 5} {y0} Q{x0 + w} {y0} {x0 + w} {y0 + 5} "
             f"L{x0 + w} {y0 + 45} C{x0 + 60} {y0 + 60} {x0 + 30} {y0 + 30} {x0} {y0 + 55} Z",
             fill="#ffffff", fill_opacity="0.08")
    write(root, "Sprites/Cards/CardBack", svg)


def _clip_diagonal(x0, y0, w, h, c, sign):
    """The segment of the line y - y0 = sign * (x - x0) + c inside the rectangle."""
    pts = []
    for x in (x0, x0 + w):
        y = y0 + sign * (x - x0) + c
        if y0 <= y <= y0 + h:
            pts.append((x, y))
    for y in (y0, y0 + h):
        x = x0 + (y - y0 - c) * sign
        if x0 < x < x0 + w:
            pts.append((x, y))
    pts = sorted(set(pts))
    return (pts[0], pts[-1]) if len(pts) >= 2 and pts[0] != pts[-1] else None


def score_badge(root):
    svg = Svg(64, 40)
    svg.rect(1, 1, 62, 38, 19, fill=svg.linear([(0, "#2c3446"), (1, "#10141d")]), stroke="#f2c14e", stroke_width="2")
    svg.rect(5, 4, 54, 14, 7, fill="#ffffff", fill_opacity="0.12")
    write(root, "Sprites/Cards/ScoreBadge", svg)


# Court pictures --------------------------------------------------------------------------

PALETTES = {
    "Red": {"robe": ("#e0393f", "#9c1118"), "trim": "#f6c945", "frame": "#c62828", "hair": "#f0b43c",
            "beard": "#d9d2c5", "accent": "#1f4e9c", "back": ("#fff9ea", "#f5e3b8")},
    "Black": {"robe": ("#3d4e78", "#172038"), "trim": "#e8c04a", "frame": "#1d2433", "hair": "#4a2f22",
              "beard": "#5b4032", "accent": "#b3262d", "back": ("#f4f6fb", "#d9e0ee")},
}
SKIN = "#f4c9a0"
COURT_W, COURT_H = 66, 100


def _face(svg, cx=33, cy=40, r=11):
    svg.circle(cx, cy, r, fill=svg.radial([(0, "#fbe0c4"), (1, SKIN)], cx="45%", cy="40%"), stroke="#c08a5d",
               stroke_width="0.8")
    svg.circle(cx - 4, cy - 1, 1.4, fill="#2b2b2b")
    svg.circle(cx + 4, cy - 1, 1.4, fill="#2b2b2b")
    svg.circle(cx - 6.5, cy + 3.5, 2.2, fill="#ff7f7f", fill_opacity="0.35")
    svg.circle(cx + 6.5, cy + 3.5, 2.2, fill="#ff7f7f", fill_opacity="0.35")


def _mouth(svg, cx=33, cy=45.5):
    svg.path(f"M{cx - 3} {cy} Q{cx} {cy + 2.6} {cx + 3} {cy}", fill="none", stroke="#a8323a", stroke_width="1.2",
             stroke_linecap="round")


def _body(svg, pal):
    svg.path("M6 97 L6 80 C6 66 18 58 33 58 C48 58 60 66 60 80 L60 97 Z",
             fill=svg.linear([(0, pal["robe"][0]), (1, pal["robe"][1])]))


def _frame(svg, pal):
    svg.rect(1, 1, COURT_W - 2, COURT_H - 2, 5, fill=svg.linear([(0, pal["back"][0]), (1, pal["back"][1])]),
             stroke=pal["frame"], stroke_width="2")


def _frame_border(svg, pal):
    svg.rect(3.5, 3.5, COURT_W - 7, COURT_H - 7, 3, fill="none", stroke=pal["trim"], stroke_width="1.2")


def king(svg, pal):
    _frame(svg, pal)
    _body(svg, pal)
    # Ermine collar and a sash.
    svg.path("M12 70 C18 60 48 60 54 70 C48 66 18 66 12 70 Z", fill="#ffffff")
    svg.path("M10 74 C20 62 46 62 56 74 L56 70 C46 58 20 58 10 70 Z", fill="#fdfdfd", stroke="#d0d0d0",
             stroke_width="0.5")
    for x, y in ((18, 68), (26, 64.5), (33, 63.5), (40, 64.5), (48, 68)):
        svg.rect(x - 0.8, y - 1.2, 1.6, 2.4, 0.5, fill="#222222")
    svg.path("M20 97 L44 66 L49 70 L26 97 Z", fill=pal["trim"], fill_opacity="0.85")
    _face(svg)
    # Full beard below the face.
    svg.path("M22 40 C21 55 27 62 33 63 C39 62 45 55 44 40 C41 46 37 48 33 48 C29 48 25 46 22 40 Z",
             fill=pal["beard"], stroke="#000000", stroke_opacity="0.2", stroke_width="0.5")
    svg.path("M27 45 C30 43 32 44 33 45 C34 44 36 43 39 45 C36 46.5 34 46.5 33 46 C32 46.5 30 46.5 27 45 Z",
             fill=pal["beard"], stroke="#000000", stroke_opacity="0.33", stroke_width="0.5")
    # Crown.
    gold = svg.linear([(0, "#fff3b0"), (1, "#d19a12")])
    svg.poly([(20, 30), (20, 17), (26.5, 23), (33, 11), (39.5, 23), (46, 17), (46, 30)], fill=gold,
             stroke="#8a5e00", stroke_width="0.8", stroke_linejoin="round")
    svg.rect(19.5, 27, 27, 4.5, 1, fill=gold, stroke="#8a5e00", stroke_width="0.8")
    for x, color in ((26, pal["accent"]), (33, "#d42a3a" if pal["accent"] != "#b3262d" else "#2a6fd4"),
                     (40, pal["accent"])):
        svg.circle(x, 29.2, 1.5, fill=color)
    for x, y in ((20, 16.5), (33, 10.5), (46, 16.5)):
        svg.circle(x, y, 1.8, fill="#fff8d6", stroke="#8a5e00", stroke_width="0.5")
    # Sceptre.
    svg.path("M52 95 L54.5 62", stroke="#8a5e00", stroke_width="2.6", stroke_linecap="round", fill="none")
    svg.path("M52 95 L54.5 62", stroke=pal["trim"], stroke_width="1.6", stroke_linecap="round", fill="none")
    svg.circle(54.7, 59.5, 3.4, fill=gold, stroke="#8a5e00", stroke_width="0.6")
    _frame_border(svg, pal)


def queen(svg, pal):
    _frame(svg, pal)
    # Long hair behind the head and shoulders.
    svg.path("M18 42 C17 26 25 24 33 24 C41 24 49 26 48 42 C49 52 52 60 54 66 C46 66 42 60 41 54 L25 54 "
             "C24 60 20 66 12 66 C14 60 17 52 18 42 Z", fill=pal["hair"], stroke="#000000", stroke_opacity="0.25", stroke_width="0.6")
    _body(svg, pal)
    # Square neckline with a pearl necklace.
    svg.path("M22 66 L33 80 L44 66 C40 62 26 62 22 66 Z", fill="#fbe9d6")
    svg.path("M22 66 L33 80 L44 66", fill="none", stroke=pal["trim"], stroke_width="1.5")
    for i in range(7):
        t = i / 6
        svg.circle(25 + 16 * t, 66.5 + 6 * (1 - (2 * t - 1) ** 2), 1.2, fill="#ffffff", stroke="#bbbbbb",
                   stroke_width="0.3")
    _face(svg, r=10.5)
    _mouth(svg, cy=45)
    svg.path("M27.5 35 Q29 33.5 31 35 M35 35 Q37 33.5 38.5 35", fill="none", stroke="#3b2a22", stroke_width="0.8")
    # Fringe over the forehead.
    svg.path("M22.5 38 C23 28 30 27 33 29 C36 27 43 28 43.5 38 C40 32 36 31 33 32 C30 31 26 32 22.5 38 Z",
             fill=pal["hair"])
    # Tiara of pearls.
    gold = svg.linear([(0, "#fff3b0"), (1, "#d19a12")])
    svg.path("M22 30 L24 21 L28.5 26 L33 17 L37.5 26 L42 21 L44 30 Q33 26 22 30 Z", fill=gold, stroke="#8a5e00",
             stroke_width="0.7", stroke_linejoin="round")
    for x, y in ((24, 20.5), (33, 16.5), (42, 20.5)):
        svg.circle(x, y, 1.7, fill="#ffffff", stroke="#9a9a9a", stroke_width="0.4")
    svg.circle(33, 26.5, 1.6, fill=pal["accent"])
    # A rose held in front.
    svg.path("M50 95 C49 88 50 84 51 79", stroke="#2e7d32", stroke_width="1.4", fill="none", stroke_linecap="round")
    svg.path("M50.5 88 C46 86 45 83 46 82 C49 83 50.5 85 50.5 88 Z", fill="#43a047")
    for dx, dy in ((-2.5, 0), (2.5, 0), (0, -2.5), (0, 2)):
        svg.circle(51 + dx, 76 + dy, 2.8, fill="#e94b6a")
    svg.circle(51, 76, 2, fill="#b71c44")
    _frame_border(svg, pal)


def jack(svg, pal):
    _frame(svg, pal)
    _body(svg, pal)
    # Striped tunic with a collar.
    for x in (18, 28, 38, 48):
        svg.path(f"M{x} 97 L{x} 64 L{x + 4} 63 L{x + 4} 97 Z", fill=pal["trim"], fill_opacity="0.55")
    svg.path("M20 63 C26 70 40 70 46 63 C40 60 26 60 20 63 Z", fill="#ffffff", stroke="#cfcfcf", stroke_width="0.5")
    # Short curled hair at the sides.
    svg.path("M21 38 C20 30 25 27 33 27 C41 27 46 30 45 38 C45 44 43 48 42 50 C42 43 41 38 38 36 "
             "L28 36 C25 38 24 43 24 50 C23 48 21 44 21 38 Z", fill=pal["hair"])
    _face(svg, cy=41, r=10.5)
    _mouth(svg, cy=46.5)
    svg.path("M28 44 C30 43 32 43.5 33 44.2 C34 43.5 36 43 38 44", fill="none", stroke=pal["hair"],
             stroke_width="1.4", stroke_linecap="round")
    # Beret with a feather.
    hat = svg.linear([(0, pal["robe"][0]), (1, pal["robe"][1])])
    svg.path("M16 31 C16 21 26 17 35 18 C45 19 50 24 49 30 C40 27 26 27 16 31 Z", fill=hat, stroke="#000000", stroke_opacity="0.33",
             stroke_width="0.6")
    svg.path("M17 31 C26 27.5 40 27.5 48.5 30.5 L48 33 C40 30 26 30 17.5 33.5 Z", fill=pal["trim"])
    svg.path("M42 24 C46 16 52 9 60 6 C56 12 52 18 44 26 Z", fill="#ffffff", stroke="#9a9a9a", stroke_width="0.5")
    svg.path("M43 25 C48 17 53 11 59 7", fill="none", stroke="#9a9a9a", stroke_width="0.5")
    # A halberd at his side.
    svg.path("M10 96 L10 56", stroke="#6d4c41", stroke_width="2.2", stroke_linecap="round", fill="none")
    svg.path("M10 46 L13 54 L10 58 L7 54 Z", fill="#cfd8dc", stroke="#546e7a", stroke_width="0.6")
    svg.path("M10 55 C15 54 17 57 16 61 C14 59 12 58 10 59 Z", fill="#cfd8dc", stroke="#546e7a", stroke_width="0.6")
    _frame_border(svg, pal)


def court_pictures(root):
    figures = {"K": king, "Q": queen, "J": jack}
    # Each picture serves both suits of its colour, so none shows a suit symbol of its own.
    for colour in ("Red", "Black"):
        for letter, draw in figures.items():
            svg = Svg(COURT_W, COURT_H)
            draw(svg, PALETTES[colour])
            write(root, f"MainGame/Card/{letter}_{colour}", svg)


def build(root):
    suits(root)
    rank_glyphs(root)
    card_front(root)
    card_back(root)
    card_shade(root)
    card_shadow(root)
    score_badge(root)
    court_pictures(root)
