"""The company's lobby and the pictures on the home menu's three doors."""
from draw import *
from management.people import EMPLOYEES, hair_of, head, torso
from scenery.outdoors import DUSK, sky, skyline, stars, turbine
from scenery.props import WOOD, bulb, garland, plant, trophy


def lobby():
    """A wall of windows on the evening city, quiet enough to stand behind anything."""
    floor = 600
    city = join(sky(1600, floor, DUSK), stars(1600, 300, 90), glow(800, floor, 900, 260, '#FFB48A', .55),
                skyline(-10, 1600, floor, 330, ('#4B3A9A', '#5A429F'), None), turbine(130, 330, 1.7), turbine(1480, 310, 1.9, 60),
                skyline(5, 1600, floor, 240, (NAVY, '#2C2F7E', '#1D2560'), VOLT.light), rect(0, 0, 1600, floor, INK, opacity=.3))
    mullions = join(rect(x - 7, 0, 14, floor, INK) + rect(x + 3, 0, 4, floor, SLATE, opacity=.5) for x in range(80, 1600, 288))
    glints = join(polygon([(x, 0), (x + 70, 0), (x - 110, floor), (x - 180, floor)], WHITE, .035) for x in range(260, 1800, 288))
    tiles = join(line((800 + step * 110, floor), (800 + step * 190, 720), SLATE, 1.5, .35) for step in range(-8, 9))
    return join(city, glints, mullions, rect(0, floor, 1600, 120, vertical(floor, 720, '#2B3478', NIGHT)), tiles,
                glow(800, floor + 20, 760, 50, VIOLET.light, .35), rect(0, floor - 12, 1600, 16, INK), rect(0, floor + 2, 1600, 3, TEAL.light, opacity=.7),
                (garland((x, 84), (x + 576, 84), 26, 13, bulb) for x in (-64, 512, 1088)), plant(70, 680, 1.2, TEAL), plant(1530, 680, 1.2, CORAL))


def alcove(width, centre, edge):
    return rect(0, 0, width, 420, radial(width / 2, 190, width * .7, centre, edge), 32)


def sparkle(x, y, size, colour=WHITE):
    return polygon(star_points((x, y), size, size / 3.5, 4), colour)


def new_bike_door():
    """The game stands a bike on the turntable."""
    grid = join((line((x, 14), (x, 406), WHITE, 1.5, .14) for x in range(30, 620, 40)), (line((14, y), (606, y), WHITE, 1.5, .14) for y in range(30, 420, 40)))
    turntable = join(glow(310, 384, 300, 32, NIGHT, .6), ellipse(310, 378, 268, 26, INK), ellipse(310, 366, 268, 26, VOLT.base),
                     ellipse(310, 364, 256, 21, vertical(343, 385, '#DDE2F6', WHITE)))
    return join(alcove(620, '#9AD4FF', BLUE.base), grid, glow(310, 200, 290, 190, WHITE, .55), turntable,
                sparkle(74, 84, 28), sparkle(122, 48, 14, VOLT.light), sparkle(552, 66, 22, VOLT.light), sparkle(580, 118, 11))


def staff_door():
    def colleague(x, y, scale, number):
        employee = EMPLOYEES[number]
        return place(x, y, hair_of(employee)[0] + torso(employee, (372 - y) / scale) + head(employee), scale)
    desk = rect(0, 356, 460, 64, WOOD.lip, 32) + rect(0, 352, 460, 36, WOOD.lip) + rect(0, 346, 460, 22, vertical(346, 368, WOOD.light, WOOD.base))
    laptop = rect(176, 286, 108, 66, '#D5DDF5', 8) + bolt(230, 318, 32, BLUE.base) + rect(166, 348, 128, 7, SLATE, 3)
    return join(alcove(460, '#E2FFF8', TEAL.light), colleague(104, 150, .6, 2), colleague(356, 146, .6, 3), colleague(230, 170, .68, 0), desk, laptop,
                sparkle(230, 44, 20, VOLT.base), sparkle(40, 50, 12), sparkle(420, 44, 14))


def my_bikes_door():
    """The game stands a bike on each shelf."""
    def shelf(y):
        return glow(230, y + 20, 220, 16, INK, .4) + rect(20, y, 420, 18, WOOD.lip, 6) + rect(20, y - 3, 420, 12, WOOD.light, 5)
    rosette = join(blob('M-16 14L-26 66L-8 56L0 20Z', CORAL.lip, 3), blob('M16 14L26 66L8 56L0 20Z', CORAL.base, 3), cog((0, 0), 40, 12, 6, VOLT.base),
                   circle(0, 0, 27, VOLT.light), polygon(star_points((0, 0), 20, 9), VOLT.lip))
    return join(alcove(460, '#EAF6FF', '#9AD4FF'), shelf(186), shelf(376), trophy(366, 183, 1.7), place(88, 278, rosette), sparkle(420, 52, 16))


def pictures():
    yield Picture('hub/backdrop', 1600, 720, lobby())
    yield Picture('hub/door-new-bike', 620, 420, new_bike_door())
    yield Picture('hub/door-staff', 460, 420, staff_door())
    yield Picture('hub/door-my-bikes', 460, 420, my_bikes_door())
