"""Girders, tanks and lamps shared by the spaceport and the rocket lab."""
from draw import *

CONCRETE = Ramp('#E3E2EE', '#B4B5CF', '#7C7FA6')
STEEL = Ramp('#9AA7D8', '#56639F', '#2B3468')
ENAMEL = Ramp(WHITE, '#DDE2F5', '#939DC9')


def upright(left, right, ramp):
    """The paint of a standing cylinder, lit from the left."""
    return horizontal(left, right, (0, ramp.base), (.25, ramp.light), (.6, ramp.base), (1, ramp.lip))


def lattice(x, top, width, height, ramp, bay=None, weight=7):
    """A standing truss of crossed bays."""
    bays = max(1, round(height / (bay or width)))
    step = height / bays
    braces = []
    for index in range(bays):
        y = top + index * step
        braces.append(line((x + width, y), (x, y + step), ramp.lip, weight * .55))
        braces.append(line((x, y), (x + width, y + step), ramp.base, weight * .55))
        braces.append(line((x, y), (x + width, y), ramp.base, weight * .7))
    return join(braces, line((x, top), (x, top + height), ramp.light, weight),
                line((x + width, top), (x + width, top + height), ramp.lip, weight))


def girder(left, y, length, depth, ramp, weight=5):
    """A lying truss whose top edge is at y."""
    return place(left, y + depth, lattice(0, 0, depth, length, Ramp(ramp.lip, ramp.base, ramp.light), None, weight), rotate=-90)


def hazard(x, y, width, height):
    step = height * 2
    starts = (x + index * step for index in range(int(width // step)))
    stripes = (polygon([(left, y + height), (left + height, y), (left + step, y), (left + height, y + height)], INK)
               for left in starts)
    return join(rect(x, y, width, height, VOLT.base), stripes)


def railing(left, right, floor, colour):
    posts = (line((x, floor), (x, floor - 16), colour, 2) for x in range(int(left), int(right) + 1, 14))
    return join(posts, line((left, floor - 16), (right, floor - 16), colour, 2.5))


def lamp(x, y, colour, size=6):
    return glow(x, y, size * 4, size * 4, colour, .7) + circle(x, y, size, colour) + circle(x, y, size * .5, WHITE)


def sphere_tank(x, ground, radius, mark):
    y = ground - radius - 22
    legs = (line((x + side * radius * .7, y), (x + side * radius * .85, ground), STEEL.lip, 6) for side in (-1, -.35, .35, 1))
    ball = circle(x, y, radius, radial(x - radius * .35, y - radius * .4, radius * 1.5, *ENAMEL))
    return join(legs, ball, rect(x - radius - 3, y - 4, 2 * radius + 6, 8, mark.base, 4), bolt(x, y - radius * .48, radius * .5, mark.base))


def silo(x, ground, width, height, mark):
    top = ground - height
    return join(rect(x, top, width, height, upright(x, x + width, ENAMEL), width / 2),
                rect(x, ground - width, width, width, upright(x, x + width, ENAMEL)),
                rect(x, top + width * .7, width, 16, upright(x, x + width, mark)),
                rect(x - 4, ground - 12, width + 8, 12, STEEL.lip, 3))


def floodlight(x, ground, height):
    top = ground - height
    return join(line((x, ground), (x, top), STEEL.base, 5), rect(x - 24, top - 12, 48, 18, STEEL.lip, 5),
                (lamp(x + offset, top - 3, VOLT.light, 5) for offset in (-14, 0, 14)))


def engineer(x, ground, scale, coat):
    body = join(rect(-8, -22, 7, 22, INK, 2), rect(1, -22, 7, 22, INK, 2), rect(-11, -48, 22, 29, coat.base, 7),
                rect(-11, -35, 22, 4, WHITE), circle(0, -55, 8, '#F4B98C'), path('M-10 -56A10 10 0 0 1 10 -56Z', VOLT.base))
    return place(x, ground, glow(0, 0, 20, 5, NIGHT, .5) + body, scale)
