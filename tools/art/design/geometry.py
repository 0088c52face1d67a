"""What every bike part shares: the mount points, the layers' boxes, the metals and the tube painter.

The bike is seen from its drive side on a 1000x600 sheet, 2 mm to the unit, with the ground at y=575.
Each layer is cropped to its box; src/design/bike/BikeView.cpp places the layers by the same boxes.
"""
import math
from typing import NamedTuple

from draw import (BLUE, CORAL, TEAL, VIOLET, VOLT, WHITE, Picture, Ramp, between, blob, circle, join, line, path, place,
                  polar, polygon, stroke, through, vertical)

REAR, FRONT, BRACKET = (215, 397), (785, 397), (443, 429)
HEAD_TOP, HEAD_LOW, SEAT = (651, 112), (676, 176), (378, 203)
HEAD_LEAN, SEAT_LEAN = -21, -16
SADDLE = polar(BRACKET, 338, -106)
PEDAL = polar(BRACKET, 87, 8)
ORIGIN = (0, 0)

BLACK, DARK, MID, STEEL, CHROME, GLEAM = '#171A2B', '#2A2F48', '#4B5373', '#9AA5C4', '#E6ECFA', '#7480AA'
SILVER = Ramp('#FFFFFF', '#C9D2EA', '#7A86AC')
CARBON = Ramp('#6A749C', '#363C5C', BLACK)
LEATHER = Ramp('#F6C58C', '#D4914F', '#8F4F25')
GUM = Ramp('#FBDDB0', '#E2AE70', '#B47C45')
IVORY = Ramp('#FFFFFF', '#FFF3DC', '#C9B48E')
COPPER = Ramp('#FFC29A', '#E07A45', '#93431F')
LIME = Ramp('#D9FF7A', '#8FDB2B', '#4C8F14')
ORANGE = Ramp('#FFB866', '#FF7F1F', '#B84A08')
PINK = Ramp('#FFB0DC', '#FF5CB0', '#B02572')
ICE = Ramp('#E8FDFF', '#6FE6FF', '#1E9BD0')
GOLD, RED, SKY, MINT, PLUM = VOLT, CORAL, BLUE, TEAL, VIOLET

# Parts that the player paints are drawn in these greys, because tinting multiplies.
PAINT, PAINT_SHADE, PAINT_EDGE, TRIM = '#EEEEEE', '#C2C2C2', '#6E6E6E', '#3A3A3A'

ICON_SIZE = 160


class Box(NamedTuple):
    x: float
    y: float
    width: float
    height: float


FRAME_BOX = Box(20, 90, 740, 420)


def layer(name, box, body):
    """The part of the sheet inside `box`, as a picture of its own."""
    return Picture(f'design/{name}', box.width, box.height, place(-box.x, -box.y, body))


def icon(name, centre, span, body, rotate=0):
    """A square thumbnail of the `span` units around `centre`."""
    centred = place(-centre[0], -centre[1], body)
    return Picture(f'design/{name}', ICON_SIZE, ICON_SIZE,
                   place(ICON_SIZE / 2, ICON_SIZE / 2, centred, ICON_SIZE / span, rotate))


def around(count, body, start=0):
    """Repeats a drawing evenly about the origin."""
    return join(place(0, 0, body, rotate=start + index * 360 / count) for index in range(count))


def rod(data, ramp, width):
    """A round bar along a path, outlined and lit from above."""
    return join(stroke(data, ramp.lip, width + 3), stroke(data, ramp.base, width),
                place(width * .08, -width * .2, stroke(data, ramp.light, width * .28, .9)))


def neon(data, ramp, width):
    """A strip of light along a path."""
    return join(stroke(data, ramp.base, width * 3.2, .22), stroke(data, ramp.base, width * 1.6),
                stroke(data, ramp.light, width * .7))


def screw(point, radius=5):
    return circle(*point, radius, CHROME) + circle(*point, radius * .42, MID)


def coil(start, end, radius, turns, ramp, width=5):
    """A spring between two points."""
    length = math.dist(start, end)
    pitch = length / turns
    backs = [line((pitch * (turn + .5), radius), (pitch * (turn + 1), -radius), ramp.lip, width)
             for turn in range(turns)]
    fronts = [rod(through((pitch * turn, -radius), (pitch * (turn + .5), radius)), ramp, width - 1)
              for turn in range(turns)]
    return place(*start, join(backs, line(ORIGIN, (length, 0), STEEL, radius * .7), fronts), rotate=heading(start, end))


def heading(start, end):
    return math.degrees(math.atan2(end[1] - start[1], end[0] - start[0]))


def curve_point(points, amount):
    """The point `amount` of the way along the Bezier curve of any degree with these control points."""
    while len(points) > 1:
        points = [between(first, second, amount) for first, second in zip(points, points[1:])]
    return points[0]


class Member(NamedTuple):
    """A piece of a frame. All outlines are drawn before any body, so that the pieces look welded together."""
    outline: str
    body: str


def tube(points, start_width, end_width):
    """A tapered tube along a line or a Bezier curve, given from left to right."""
    def edge(side, first=0., last=1.):
        result = []
        for step in range(25):
            amount = first + (last - first) * step / 24
            angle = heading(curve_point(points, amount - .01), curve_point(points, amount + .01))
            half = (start_width + (end_width - start_width) * amount) / 2
            result.append(polar(curve_point(points, amount), half * side, angle + 90))
        return result

    def silhouette(colour, margin):
        return join(blob(through(*edge(-1), *reversed(edge(1))) + 'Z', colour, margin * 2 + .1),
                    circle(*points[0], start_width / 2 + margin, colour),
                    circle(*points[-1], end_width / 2 + margin, colour))

    shade = polygon(edge(.35, .02, .98) + edge(1)[::-1], PAINT_SHADE)
    shine = stroke(through(*edge(-.5, .14, .86)), WHITE, min(start_width, end_width) * .2)
    return Member(silhouette(PAINT_EDGE, 2), silhouette(PAINT, 0) + shade + shine)


def shell(data, top, bottom):
    """A moulded panel, shaded from `top` down to `bottom`."""
    paint = vertical(top, bottom, (0, '#FAFAFA'), (.5, PAINT), (1, PAINT_SHADE))
    return Member(blob(data, PAINT_EDGE, 4), path(data, paint))


def weld(*members):
    return join((member.outline for member in members), (member.body for member in members))
