"""Small helpers for writing the game's SVG sprites.

The game decodes SVG with SDL2_image's built-in rasteriser, which knows paths, basic shapes,
fills, strokes, linear and radial gradients and opacity, but not <text>, <use>, clip paths,
masks, patterns or filters. Everything here therefore emits plain shapes, and letters are
turned into outline paths from the DejaVu fonts at generation time.

Dashed strokes are avoided too (see dashed_ring).

Gradients in objectBoundingBox units must be written with percentages: the rasteriser reads
bare fractions ("0.5") as user units and the gradient collapses to a flat colour.
"""

import math
import os

from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont

FONT_DIR = "/usr/share/fonts/truetype/dejavu"
FONTS = {
    "sans": "DejaVuSans-Bold.ttf",
    "cond": "DejaVuSansCondensed-Bold.ttf",
    "serif": "DejaVuSerif-Bold.ttf",
    "serifcond": "DejaVuSerifCondensed-Bold.ttf",
}
_loaded = {}


def _font(name):
    if name not in _loaded:
        font = TTFont(os.path.join(FONT_DIR, FONTS[name]))
        _loaded[name] = (font, font.getGlyphSet(), font.getBestCmap(), font["head"].unitsPerEm)
    return _loaded[name]


def fmt(value):
    """Numbers with at most two decimals keep the files small and diff-friendly."""
    text = f"{value:.2f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def text_width(text, size, font="sans", spacing=0.0):
    ttf, glyphs, cmap, upem = _font(font)
    total = 0.0
    for ch in text:
        total += glyphs[cmap[ord(ch)]].width * size / upem + spacing
    return total - spacing if text else 0.0


def text_bounds(text, size, font="sans", spacing=0.0):
    """Ink bounds (xmin, ymin, xmax, ymax) of `text` set at the origin, y pointing down."""
    from fontTools.pens.boundsPen import BoundsPen

    ttf, glyphs, cmap, upem = _font(font)
    k = size / upem
    x = 0.0
    box = None
    for ch in text:
        glyph = glyphs[cmap[ord(ch)]]
        pen = BoundsPen(glyphs)
        glyph.draw(pen)
        if pen.bounds:
            b = (x + pen.bounds[0] * k, -pen.bounds[3] * k, x + pen.bounds[2] * k, -pen.bounds[1] * k)
            box = b if box is None else (min(box[0], b[0]), min(box[1], b[1]), max(box[2], b[2]), max(box[3], b[3]))
        x += glyph.width * k + spacing
    return box


def text_path(text, size, x, y, font="sans", anchor="middle", spacing=0.0):
    """Outline path data of `text` with its baseline at y; anchor is start, middle or end."""
    ttf, glyphs, cmap, upem = _font(font)
    k = size / upem
    width = text_width(text, size, font, spacing)
    cursor = x - {"start": 0.0, "middle": width / 2, "end": width}[anchor]
    pen = SVGPathPen(glyphs, ntos=fmt)
    for ch in text:
        glyph = glyphs[cmap[ord(ch)]]
        glyph.draw(TransformPen(pen, (k, 0, 0, -k, cursor, y)))
        cursor += glyph.width * k + spacing
    return pen.getCommands()


def text_centered(text, size, cx, cy, font="sans", spacing=0.0):
    """Path data of `text` whose ink box is centred on (cx, cy)."""
    b = text_bounds(text, size, font, spacing)
    return text_path(text, size, cx - (b[0] + b[2]) / 2, cy - (b[1] + b[3]) / 2, font, "start", spacing)


def text_fit(text, cx, cy, max_w, max_h, font="sans", spacing_em=0.0):
    """Path data of `text` scaled to fit a max_w x max_h box centred on (cx, cy)."""
    b = text_bounds(text, 100, font, spacing_em * 100)
    size = min(max_w / (b[2] - b[0]), max_h / (b[3] - b[1])) * 100
    return text_centered(text, size, cx, cy, font, spacing_em * size)


def text_on_arc(text, size, cx, cy, radius, font="sans", spacing=0.0, bottom=True):
    """Glyphs set along a circle of `radius` around (cx, cy), centred on its lowest point
    (bottom=True: reading left to right along a smile-shaped arc) or its highest point."""
    ttf, glyphs, cmap, upem = _font(font)
    k = size / upem
    width = text_width(text, size, font, spacing)
    pen = SVGPathPen(glyphs, ntos=fmt)
    along = -width / 2
    for ch in text:
        glyph = glyphs[cmap[ord(ch)]]
        mid = along + glyph.width * k / 2
        angle = mid / radius
        if bottom:
            # Angle 0 is straight below the centre; positive angles run to the right.
            px, py = cx + radius * math.sin(angle), cy + radius * math.cos(angle)
            rot = -angle
        else:
            px, py = cx + radius * math.sin(angle), cy - radius * math.cos(angle)
            rot = angle
        c, s = math.cos(rot), math.sin(rot)
        # Glyph space: x right, y up, origin at the glyph's centre on the baseline.
        ox = -glyph.width * k / 2
        m = (k * c, k * s, k * s, -k * c, px + ox * c, py + ox * s)
        glyph.draw(TransformPen(pen, m))
        along += glyph.width * k + spacing
    return pen.getCommands()


class Svg:
    """One SVG document whose user units are the sprite's layout units."""

    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.defs = []
        self.body = []
        self._ids = 0

    def _id(self, prefix):
        self._ids += 1
        return f"{prefix}{self._ids}"

    def linear(self, stops, x1="0%", y1="0%", x2="0%", y2="100%", user=False):
        gid = self._id("l")
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        self.defs.append(
            f'<linearGradient id="{gid}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}"{units}>{_stops(stops)}</linearGradient>'
        )
        return f"url(#{gid})"

    def radial(self, stops, cx="50%", cy="50%", r="50%", fx=None, fy=None, user=False):
        gid = self._id("r")
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        focus = f' fx="{fx}" fy="{fy}"' if fx is not None else ""
        self.defs.append(
            f'<radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="{r}"{focus}{units}>{_stops(stops)}</radialGradient>'
        )
        return f"url(#{gid})"

    def add(self, element):
        self.body.append(element)
        return self

    def rect(self, x, y, w, h, rx=0, **attrs):
        return self.add(f'<rect x="{fmt(x)}" y="{fmt(y)}" width="{fmt(w)}" height="{fmt(h)}" rx="{fmt(rx)}"{_attrs(attrs)}/>')

    def circle(self, cx, cy, r, **attrs):
        return self.add(f'<circle cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}"{_attrs(attrs)}/>')

    def ellipse(self, cx, cy, rx, ry, **attrs):
        return self.add(f'<ellipse cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(rx)}" ry="{fmt(ry)}"{_attrs(attrs)}/>')

    def path(self, d, **attrs):
        return self.add(f'<path d="{d}"{_attrs(attrs)}/>')

    def poly(self, points, **attrs):
        pts = " ".join(f"{fmt(x)},{fmt(y)}" for x, y in points)
        return self.add(f'<polygon points="{pts}"{_attrs(attrs)}/>')

    def group(self, transform=None, **attrs):
        if transform:
            attrs["transform"] = transform
        self.body.append(f"<g{_attrs(attrs)}>")
        return self

    def end(self):
        self.body.append("</g>")
        return self

    def text(self, text, size, x, y, fill="#fff", font="sans", anchor="middle", outline=None, outline_w=0, spacing=0.0):
        d = text_path(text, size, x, y, font, anchor, spacing)
        return self.outlined(d, fill, outline, outline_w)

    def outlined(self, d, fill, outline=None, outline_w=0):
        if outline:
            self.path(d, fill=outline, stroke=outline, stroke_width=outline_w, stroke_linejoin="round")
        return self.path(d, fill=fill)

    def render(self):
        w, h = fmt(self.width), fmt(self.height)
        defs = f"<defs>{''.join(self.defs)}</defs>\n" if self.defs else ""
        return (
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            + defs
            + "\n".join(self.body)
            + "\n</svg>\n"
        )


def _stops(stops):
    out = []
    for stop in stops:
        offset, color = stop[0], stop[1]
        opacity = f' stop-opacity="{fmt(stop[2])}"' if len(stop) > 2 else ""
        out.append(f'<stop offset="{fmt(offset * 100)}%" stop-color="{color}"{opacity}/>')
    return "".join(out)


def _attrs(attrs):
    return "".join(f' {key.replace("_", "-")}="{fmt(v) if isinstance(v, float) else v}"' for key, v in attrs.items())


# Geometry helpers -------------------------------------------------------------------------


def star_points(cx, cy, outer, inner, n=5, rotation=-90):
    pts = []
    for i in range(n * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(rotation + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def rounded_star_path(cx, cy, outer, inner, n=5, rotation=-90):
    pts = star_points(cx, cy, outer, inner, n, rotation)
    return "M" + " L".join(f"{fmt(x)} {fmt(y)}" for x, y in pts) + " Z"


def arc_point(cx, cy, r, degrees):
    a = math.radians(degrees)
    return cx + r * math.cos(a), cy + r * math.sin(a)


def ring_segment(cx, cy, r_in, r_out, a0, a1):
    """Closed path of the part of a ring between angles a0 and a1 (degrees, clockwise)."""
    x0, y0 = arc_point(cx, cy, r_out, a0)
    x1, y1 = arc_point(cx, cy, r_out, a1)
    x2, y2 = arc_point(cx, cy, r_in, a1)
    x3, y3 = arc_point(cx, cy, r_in, a0)
    large = 1 if (a1 - a0) % 360 > 180 else 0
    return (
        f"M{fmt(x0)} {fmt(y0)} A{fmt(r_out)} {fmt(r_out)} 0 {large} 1 {fmt(x1)} {fmt(y1)} "
        f"L{fmt(x2)} {fmt(y2)} A{fmt(r_in)} {fmt(r_in)} 0 {large} 0 {fmt(x3)} {fmt(y3)} Z"
    )


def dashed_ring(cx, cy, r, width, count, duty=0.55):
    """A ring of `count` dashes as filled shapes: the rasteriser's own dashed strokes leave
    stray lines across the picture when it is drawn scaled."""
    step = 360 / count
    return " ".join(ring_segment(cx, cy, r - width / 2, r + width / 2, i * step, i * step + step * duty)
                    for i in range(count))


def rays_path(cx, cy, r, count, width_deg, r_in=0.0):
    parts = []
    for i in range(count):
        a = i * 360 / count
        x0, y0 = arc_point(cx, cy, r_in, a - width_deg * 0.15) if r_in else (cx, cy)
        x1, y1 = arc_point(cx, cy, r, a - width_deg / 2)
        x2, y2 = arc_point(cx, cy, r, a + width_deg / 2)
        parts.append(f"M{fmt(x0)} {fmt(y0)} L{fmt(x1)} {fmt(y1)} L{fmt(x2)} {fmt(y2)} Z")
    return " ".join(parts)


WRITTEN = []


def write(root, rel, svg):
    WRITTEN.append((rel, svg.width, svg.height))
    path = os.path.join(root, rel + ".svg")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as out:
        out.write(svg.render())
    return path
