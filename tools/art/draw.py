"""The palette and the SVG primitives that every picture is drawn with.

A shape is a string of SVG, so shapes are layered with `+` (later on top) or with `join(...)`.
Coordinates are SVG's own: y grows downward, angles turn clockwise from the right.
"""
import math
import re
from typing import NamedTuple


class Picture(NamedTuple):
    """One file of the game's art: `name` is its path under art/, without the ending."""
    name: str
    width: float
    height: float
    body: str


class Ramp(NamedTuple):
    """A colour lit from above: its highlight, its body and its shaded lip."""
    light: str
    base: str
    lip: str


NIGHT, INK, NAVY, SLATE, MIST = '#090D22', '#151D45', '#243069', '#4A5896', '#A9B6E3'
CREAM, SAND, WHITE = '#FFF8EA', '#F1E2C6', '#FFFFFF'
GAIN, WARN, LOSS = '#23FF00', '#FF7207', '#D63031'
VOLT = Ramp('#FFE067', '#FFBB1F', '#CC7A08')
TEAL = Ramp('#45E6C6', '#12B5A5', '#087875')
BLUE = Ramp('#62B9FF', '#2F80F0', '#1C50B0')
CORAL = Ramp('#FF8F87', '#F4515F', '#B02A48')
VIOLET = Ramp('#AE94FF', '#7B5CF0', '#4E36B0')
GREY = Ramp('#D9DAE3', '#C5C7D5', '#9B9EB3')

_gradients = {}
_GRADIENT_USE = r'url\(#(g\d+)\)'


def _attributes(**values):
    def text(value):
        return round(value, 3) if isinstance(value, float) else value
    return ''.join(f' {name.replace("_", "-")}="{text(value)}"' for name, value in values.items() if value is not None)


def _register(definition):
    key = f'g{len(_gradients)}'
    _gradients[key] = definition
    return f'url(#{key})'


def _gradient(tag, stops, **geometry):
    body = ''
    for index, stop in enumerate(stops):
        if isinstance(stop, str):
            stop = (index / (len(stops) - 1), stop)
        opacity = stop[2] if len(stop) > 2 else None
        body += f'<stop{_attributes(offset=stop[0], stop_color=stop[1], stop_opacity=opacity)}/>'
    return _register(f'<{tag} id="@" gradientUnits="userSpaceOnUse"{_attributes(**geometry)}>{body}</{tag}>')


# Paints. A stop is a colour (spread evenly), (offset, colour) or (offset, colour, opacity).

def linear(x1, y1, x2, y2, *stops):
    return _gradient('linearGradient', stops, x1=x1, y1=y1, x2=x2, y2=y2)


def vertical(top, bottom, *stops):
    return linear(0, top, 0, bottom, *stops)


def horizontal(left, right, *stops):
    return linear(left, 0, right, 0, *stops)


def radial(x, y, radius, *stops):
    return _gradient('radialGradient', stops, cx=x, cy=y, r=radius)


def _channels(colour):
    return [int(colour[start:start + 2], 16) for start in (1, 3, 5)]


def blend(first, second, amount):
    """The colour `amount` of the way from `first` to `second`."""
    pairs = zip(_channels(first), _channels(second))
    return '#' + ''.join(f'{round(a + (b - a) * amount):02X}' for a, b in pairs)


def ramp_of(colour):
    """A ramp around any base colour."""
    return Ramp(blend(colour, WHITE, .3), colour, blend(colour, INK, .35))


# Points.

def polar(centre, radius, degrees):
    angle = math.radians(degrees)
    return centre[0] + radius * math.cos(angle), centre[1] + radius * math.sin(angle)


def between(start, end, amount):
    return start[0] + (end[0] - start[0]) * amount, start[1] + (end[1] - start[1]) * amount


def through(*points):
    """Path data for straight lines through the points."""
    return 'M' + ' L'.join(f'{x:.1f} {y:.1f}' for x, y in points)


# Shapes. Further keywords become SVG attributes: stroke=INK, stroke_width=2.

def rect(x, y, width, height, fill, radius=None, opacity=None, **more):
    if radius:
        radius = min(radius, width / 2, height / 2)
    return f'<rect{_attributes(x=x, y=y, width=width, height=height, rx=radius, fill=fill, opacity=opacity, **more)}/>'


def circle(x, y, radius, fill, opacity=None, **more):
    return f'<circle{_attributes(cx=x, cy=y, r=radius, fill=fill, opacity=opacity, **more)}/>'


def ellipse(x, y, radius_x, radius_y, fill, opacity=None, **more):
    return f'<ellipse{_attributes(cx=x, cy=y, rx=radius_x, ry=radius_y, fill=fill, opacity=opacity, **more)}/>'


def dots(spots, fill, opacity=None):
    """Ellipses of one paint, each (x, y, radius_x, radius_y, degrees), as a single shape: the game rasterises one
    shape of many outlines far sooner than as many shapes."""
    def outline(x, y, radius_x, radius_y, degrees):
        turn = math.radians(degrees)
        dx, dy = radius_x * math.cos(turn), radius_x * math.sin(turn)
        half = f'A{radius_x:.2f} {radius_y:.2f} {degrees:.1f} 1 1'
        return f'M{x + dx:.2f} {y + dy:.2f}{half} {x - dx:.2f} {y - dy:.2f}{half} {x + dx:.2f} {y + dy:.2f}Z'
    return path(''.join(outline(*spot) for spot in spots), fill, opacity)


def ring(x, y, radius, colour, width, opacity=None):
    return circle(x, y, radius, 'none', opacity, stroke=colour, stroke_width=width)


def path(data, fill, opacity=None, **more):
    return f'<path{_attributes(d=data, fill=fill, opacity=opacity, **more)}/>'


def stroke(data, colour, width, opacity=None, cap='round'):
    return path(data, 'none', opacity, stroke=colour, stroke_width=width, stroke_linecap=cap, stroke_linejoin='round')


def blob(data, fill, rounding, edge=None):
    """A filled path whose corners are rounded by an outline, of its own colour unless `edge` is given."""
    return path(data, fill, stroke=edge or fill, stroke_width=rounding, stroke_linejoin='round')


def polygon(points, fill, opacity=None):
    return path(through(*points) + 'Z', fill, opacity)


def line(start, end, colour, width, opacity=None, cap='round'):
    return stroke(through(start, end), colour, width, opacity, cap)


def arc(centre, radius, start, end, colour, width, opacity=None, cap='round'):
    (x1, y1), (x2, y2) = polar(centre, radius, start), polar(centre, radius, end)
    data = f'M{x1:.1f} {y1:.1f} A{radius} {radius} 0 {int(end - start > 180)} 1 {x2:.1f} {y2:.1f}'
    return stroke(data, colour, width, opacity, cap)


def glow(x, y, radius_x, radius_y, colour, opacity):
    """A soft patch of light or shadow."""
    paint = radial(0, 0, 100, (0, colour, opacity), (.5, colour, opacity * .45), (1, colour, 0))
    return place(x, y, circle(0, 0, 100, paint), radius_y / 100, scale_x=radius_x / 100)


def cog(centre, radius, teeth, depth, fill):
    profile = ((0, 0), (.35, 0), (.5, depth), (.85, depth))
    return polygon([polar(centre, radius - cut, (tooth + along) * 360 / teeth)
                    for tooth in range(teeth) for along, cut in profile], fill)


def star_points(centre, outer, inner, spikes=5):
    return [polar(centre, inner if corner % 2 else outer, corner * 180 / spikes - 90) for corner in range(2 * spikes)]


def bolt(x, y, size, colour):
    """The lightning mark of the game."""
    return place(x, y, blob('M4 -20L-12 3H-2L-4 20L12 -4H2Z', colour, 2.5), size / 40)


# Composition.

def join(*shapes):
    """Layers shapes, or iterables of shapes, back to front."""
    return ''.join(shape if isinstance(shape, str) else join(*shape) for shape in shapes)


def place(x, y, body, scale=1, rotate=0, scale_x=None):
    """Moves a drawing's origin to x, y. A negative `scale_x` mirrors it."""
    width = scale if scale_x is None else scale_x
    return f'<g transform="translate({x:.1f} {y:.1f}) rotate({rotate:.1f}) scale({width:.4f} {scale:.4f})">{body}</g>'


def tint(body, colour):
    """Multiplies every colour of a drawing, as the game does when it tints a picture."""
    def multiply(match):
        pairs = zip(_channels(match[1]), _channels(colour))
        return '"#' + ''.join(f'{a * b // 255:02X}' for a, b in pairs) + '"'

    def recolour(text):
        return re.sub(r'"(#[0-9A-Fa-f]{6})"', multiply, text)

    return re.sub(_GRADIENT_USE, lambda match: _register(recolour(_gradients[match[1]])), recolour(body))


def to_svg(picture):
    used = dict.fromkeys(re.findall(_GRADIENT_USE, picture.body))
    definitions = ''.join(_gradients[key].replace('@', key) for key in used)
    size = f'width="{picture.width}" height="{picture.height}" viewBox="0 0 {picture.width} {picture.height}"'
    return f'<svg xmlns="http://www.w3.org/2000/svg" {size}><defs>{definitions}</defs>{picture.body}</svg>\n'
