"""A small anti-aliased rasteriser for the device pictures, standard library only.

Shapes are signed distance functions (negative inside, in pixels); a pixel's coverage is
taken from the distance at its centre, which gives one pixel of anti-aliasing on every edge.
Colours are (r, g, b, a) tuples in 0..1; the canvas stores premultiplied floats and is
written as an 8-bit RGBA PNG.
"""

import math
import struct
import zlib


def rgb(text, alpha=1.0):
    """'#rrggbb' as a colour tuple."""
    text = text.lstrip("#")
    return (int(text[0:2], 16) / 255.0, int(text[2:4], 16) / 255.0, int(text[4:6], 16) / 255.0, alpha)


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(4))


def shade(colour, factor):
    """Lighter (factor > 1) or darker (factor < 1), alpha kept."""
    return (min(1.0, colour[0] * factor), min(1.0, colour[1] * factor), min(1.0, colour[2] * factor), colour[3])


def with_alpha(colour, alpha):
    return (colour[0], colour[1], colour[2], alpha)


def clamp(value, low=0.0, high=1.0):
    return low if value < low else high if value > high else value


def smoothstep(edge0, edge1, value):
    t = clamp((value - edge0) / (edge1 - edge0))
    return t * t * (3.0 - 2.0 * t)


# ---------------------------------------------------------------- shapes


class Shape:
    def bbox(self):
        raise NotImplementedError

    def sd(self, x, y):
        raise NotImplementedError


class RoundRect(Shape):
    """Rectangle x, y, w, h (pixel edges) with corner radii top-left, top-right,
    bottom-right, bottom-left."""

    def __init__(self, x, y, w, h, radii=(0, 0, 0, 0)):
        self.cx, self.cy = x + w / 2.0, y + h / 2.0
        self.hx, self.hy = w / 2.0, h / 2.0
        limit = min(self.hx, self.hy)
        self.radii = tuple(min(max(r, 0.0), limit) for r in radii)
        self.box = (x, y, x + w, y + h)

    def bbox(self):
        return self.box

    def sd(self, x, y):
        px, py = x - self.cx, y - self.cy
        tl, tr, br, bl = self.radii
        if px < 0:
            r = tl if py < 0 else bl
        else:
            r = tr if py < 0 else br
        qx = abs(px) - self.hx + r
        qy = abs(py) - self.hy + r
        if qx > 0 and qy > 0:
            outside = math.sqrt(qx * qx + qy * qy)
        else:
            outside = max(qx, 0.0) + max(qy, 0.0)
        return outside + min(max(qx, qy), 0.0) - r


class Ellipse(Shape):
    def __init__(self, cx, cy, rx, ry):
        self.cx, self.cy, self.rx, self.ry = cx, cy, rx, ry

    def bbox(self):
        return (self.cx - self.rx, self.cy - self.ry, self.cx + self.rx, self.cy + self.ry)

    def sd(self, x, y):
        px, py = x - self.cx, y - self.cy
        if self.rx == self.ry:
            return math.sqrt(px * px + py * py) - self.rx
        k0 = math.sqrt((px / self.rx) ** 2 + (py / self.ry) ** 2)
        k1 = math.sqrt((px / (self.rx * self.rx)) ** 2 + (py / (self.ry * self.ry)) ** 2)
        if k1 == 0:
            return -min(self.rx, self.ry)
        return k0 * (k0 - 1.0) / k1


def Circle(cx, cy, r):
    return Ellipse(cx, cy, r, r)


class Capsule(Shape):
    """The segment from (x0, y0) to (x1, y1) with round ends, `width` wide."""

    def __init__(self, x0, y0, x1, y1, width):
        self.x0, self.y0, self.x1, self.y1, self.r = x0, y0, x1, y1, width / 2.0
        self.dx, self.dy = x1 - x0, y1 - y0
        self.length2 = self.dx * self.dx + self.dy * self.dy or 1e-9

    def bbox(self):
        r = self.r
        return (min(self.x0, self.x1) - r, min(self.y0, self.y1) - r, max(self.x0, self.x1) + r,
                max(self.y0, self.y1) + r)

    def sd(self, x, y):
        px, py = x - self.x0, y - self.y0
        t = clamp((px * self.dx + py * self.dy) / self.length2)
        ex, ey = px - self.dx * t, py - self.dy * t
        return math.sqrt(ex * ex + ey * ey) - self.r


class Polygon(Shape):
    """A simple polygon given by its corners."""

    def __init__(self, points):
        self.points = list(points)

    def bbox(self):
        xs = [p[0] for p in self.points]
        ys = [p[1] for p in self.points]
        return (min(xs), min(ys), max(xs), max(ys))

    def sd(self, x, y):
        points = self.points
        n = len(points)
        best = float("inf")
        sign = 1.0
        j = n - 1
        for i in range(n):
            xi, yi = points[i]
            xj, yj = points[j]
            ex, ey = xj - xi, yj - yi
            wx, wy = x - xi, y - yi
            t = clamp((wx * ex + wy * ey) / ((ex * ex + ey * ey) or 1e-9))
            bx, by = wx - ex * t, wy - ey * t
            best = min(best, bx * bx + by * by)
            c1 = y >= yi
            c2 = y < yj
            c3 = ex * wy > ey * wx
            if (c1 and c2 and c3) or (not c1 and not c2 and not c3):
                sign = -sign
            j = i
        return sign * math.sqrt(best)


class Union(Shape):
    def __init__(self, *shapes):
        self.shapes = shapes

    def bbox(self):
        boxes = [s.bbox() for s in self.shapes]
        return (min(b[0] for b in boxes), min(b[1] for b in boxes), max(b[2] for b in boxes),
                max(b[3] for b in boxes))

    def sd(self, x, y):
        return min(s.sd(x, y) for s in self.shapes)


class Intersect(Shape):
    def __init__(self, a, b):
        self.a, self.b = a, b

    def bbox(self):
        a, b = self.a.bbox(), self.b.bbox()
        return (max(a[0], b[0]), max(a[1], b[1]), min(a[2], b[2]), min(a[3], b[3]))

    def sd(self, x, y):
        return max(self.a.sd(x, y), self.b.sd(x, y))


class Subtract(Shape):
    """`a` without `b`."""

    def __init__(self, a, b):
        self.a, self.b = a, b

    def bbox(self):
        return self.a.bbox()

    def sd(self, x, y):
        return max(self.a.sd(x, y), -self.b.sd(x, y))


class Grow(Shape):
    """The shape grown (positive) or shrunk (negative) by `amount` pixels."""

    def __init__(self, shape, amount):
        self.shape, self.amount = shape, amount

    def bbox(self):
        b = self.shape.bbox()
        a = max(self.amount, 0.0)
        return (b[0] - a, b[1] - a, b[2] + a, b[3] + a)

    def sd(self, x, y):
        return self.shape.sd(x, y) - self.amount


class Band(Shape):
    """The part of a shape between `inner` and `outer` distance from its edge (negative:
    inside), such as Band(s, -2, 0) for a 2-pixel band along the inside of the edge."""

    def __init__(self, shape, inner, outer):
        self.shape, self.inner, self.outer = shape, inner, outer
        self.middle, self.half = (inner + outer) / 2.0, (outer - inner) / 2.0

    def bbox(self):
        b = self.shape.bbox()
        a = max(self.outer, 0.0)
        return (b[0] - a, b[1] - a, b[2] + a, b[3] + a)

    def sd(self, x, y):
        return abs(self.shape.sd(x, y) - self.middle) - self.half


class Moved(Shape):
    def __init__(self, shape, dx, dy):
        self.shape, self.dx, self.dy = shape, dx, dy

    def bbox(self):
        b = self.shape.bbox()
        return (b[0] + self.dx, b[1] + self.dy, b[2] + self.dx, b[3] + self.dy)

    def sd(self, x, y):
        return self.shape.sd(x - self.dx, y - self.dy)


# ---------------------------------------------------------------- paints


def _colour_at(stops, t):
    """The colour of a gradient at t in 0..1; stops are (position 0..1, colour)."""
    for i in range(1, len(stops)):
        if t <= stops[i][0]:
            p0, c0 = stops[i - 1]
            p1, c1 = stops[i]
            return mix(c0, c1, 0.0 if p1 == p0 else (t - p0) / (p1 - p0))
    return stops[-1][1]


def linear(x0, y0, x1, y1, stops):
    """A linear gradient from (x0, y0) to (x1, y1)."""
    dx, dy = x1 - x0, y1 - y0
    length2 = dx * dx + dy * dy or 1e-9
    return lambda x, y: _colour_at(stops, clamp(((x - x0) * dx + (y - y0) * dy) / length2))


def vertical(y0, y1, top, bottom):
    return linear(0, y0, 0, y1, [(0.0, top), (1.0, bottom)])


def radial(cx, cy, radius, stops):
    return lambda x, y: _colour_at(stops, clamp(math.sqrt((x - cx) ** 2 + (y - cy) ** 2) / radius))


# ---------------------------------------------------------------- canvas


class Canvas:
    def __init__(self, width, height):
        self.width, self.height = width, height
        size = width * height
        self.r = [0.0] * size
        self.g = [0.0] * size
        self.b = [0.0] * size
        self.a = [0.0] * size

    def fill(self, shape, paint, opacity=1.0, blur=0.0, clip=None):
        """Composites `paint` (a colour or a function of x, y) over the shape. With `blur`
        the edge fades over 2 x blur pixels (shadows and glows). With `clip`, only where the
        clip shape covers."""
        bx0, by0, bx1, by1 = shape.bbox()
        margin = 1.5 + blur
        x0 = max(0, int(math.floor(bx0 - margin)))
        y0 = max(0, int(math.floor(by0 - margin)))
        x1 = min(self.width, int(math.ceil(bx1 + margin)))
        y1 = min(self.height, int(math.ceil(by1 + margin)))
        sd = shape.sd
        clip_sd = clip.sd if clip is not None else None
        solid = not callable(paint)
        if solid:
            cr, cg, cb, ca = paint
        R, G, B, A = self.r, self.g, self.b, self.a
        width = self.width
        for y in range(y0, y1):
            fy = y + 0.5
            row = y * width
            for x in range(x0, x1):
                fx = x + 0.5
                d = sd(fx, fy)
                if blur > 0:
                    if d >= blur:
                        continue
                    cover = smoothstep(blur, -blur, d)
                else:
                    cover = 0.5 - d
                    if cover <= 0.0:
                        continue
                    if cover > 1.0:
                        cover = 1.0
                if clip_sd is not None:
                    c = 0.5 - clip_sd(fx, fy)
                    if c <= 0.0:
                        continue
                    if c < 1.0:
                        cover *= c
                if not solid:
                    cr, cg, cb, ca = paint(fx, fy)
                alpha = ca * cover * opacity
                if alpha <= 0.0:
                    continue
                i = row + x
                keep = 1.0 - alpha
                R[i] = cr * alpha + R[i] * keep
                G[i] = cg * alpha + G[i] * keep
                B[i] = cb * alpha + B[i] * keep
                A[i] = alpha + A[i] * keep

    def rgba_rows(self):
        """Straight (not premultiplied) 8-bit RGBA rows."""
        rows = []
        width = self.width
        for y in range(self.height):
            row = bytearray(width * 4)
            base = y * width
            for x in range(width):
                i = base + x
                a = self.a[i]
                if a <= 0.0:
                    continue
                o = x * 4
                row[o] = min(255, int(self.r[i] / a * 255.0 + 0.5))
                row[o + 1] = min(255, int(self.g[i] / a * 255.0 + 0.5))
                row[o + 2] = min(255, int(self.b[i] / a * 255.0 + 0.5))
                row[o + 3] = min(255, int(a * 255.0 + 0.5))
            rows.append(bytes(row))
        return rows

    def png(self):
        return encode_png(self.width, self.height, self.rgba_rows())


# ---------------------------------------------------------------- PNG


def _filtered(row, previous, kind):
    n = len(row)
    out = bytearray(n)
    if kind == 0:
        return bytes(row)
    if kind == 1:
        for i in range(n):
            out[i] = (row[i] - (row[i - 4] if i >= 4 else 0)) & 0xFF
    elif kind == 2:
        for i in range(n):
            out[i] = (row[i] - previous[i]) & 0xFF
    else:
        for i in range(n):
            a = row[i - 4] if i >= 4 else 0
            b = previous[i]
            c = previous[i - 4] if i >= 4 else 0
            p = a + b - c
            pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
            predictor = a if pa <= pb and pa <= pc else b if pb <= pc else c
            out[i] = (row[i] - predictor) & 0xFF
    return bytes(out)


def _cost(data):
    return sum(v if v < 128 else 256 - v for v in data)


def encode_png(width, height, rows):
    """8-bit RGBA PNG; each row takes the filter (none, sub, up, Paeth) with the smallest sum
    of absolute differences."""
    raw = bytearray()
    previous = bytes(width * 4)
    for row in rows:
        best = None
        for kind, filter_type in ((0, 0), (1, 1), (2, 2), (3, 4)):
            data = _filtered(row, previous, kind)
            cost = _cost(data)
            if best is None or cost < best[0]:
                best = (cost, filter_type, data)
        raw.append(best[1])
        raw += best[2]
        previous = row

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) +
            chunk(b"IEND", b""))
