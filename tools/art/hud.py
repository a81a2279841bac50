"""The table HUD's own pictures: the level banner."""

from svgkit import Svg, write

GOLD = ("#fff0b3", "#f2c14e", "#a8740f")


def level_banner(root):
    """A plaque that drops in under the top bar in level mode; the level text is a label."""
    w, h = 360, 84
    svg = Svg(w, h)
    # Swallow-tail ends behind the plaque.
    for flip in (False, True):
        x0, x1, x2 = (0, 46, 22) if not flip else (w, w - 46, w - 22)
        svg.path(f"M{x0} 26 L{x1} 26 L{x1} 74 L{x0} 74 L{x2} 50 Z", fill="#6e0d16", stroke="#3d060b",
                 stroke_width="2")
    svg.rect(28, 8, w - 56, h - 18, 18, fill="#000000", fill_opacity="0.35")
    svg.rect(26, 2, w - 52, h - 16, 18, fill=svg.linear([(0, GOLD[0]), (0.5, GOLD[1]), (1, GOLD[2])]))
    svg.rect(31, 7, w - 62, h - 26, 14, fill=svg.linear([(0, "#d9414a"), (0.55, "#a61d28"), (1, "#6e0d16")]))
    svg.rect(40, 11, w - 80, 16, 8, fill="#ffffff", fill_opacity="0.16")
    for cx in (48, w - 48):
        svg.circle(cx, (h - 16) / 2 + 2, 5, fill=GOLD[0], stroke=GOLD[2], stroke_width="1.5")
    write(root, "Sprites/Table/LevelBanner", svg)


def build(root):
    level_banner(root)
