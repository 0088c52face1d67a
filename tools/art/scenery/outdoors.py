"""What is seen through windows and behind shops: sky, hills, towers and trees."""
from draw import *

DAY = ('#4FB2F7', '#A6E3FB', '#FFF1CF')
SUNSET = ('#6C6FE0', '#F79BB0', '#FFD98A')
DUSK = ('#10143C', '#3B2C8C', '#D9679F')
LEAF = Ramp('#7BDD8A', '#3CC27A', '#1D9C69')


def sky(width, height, colours=DAY):
    return rect(0, 0, width, height, vertical(0, height, *colours))


def sun(x, y, radius):
    return glow(x, y, radius * 3.2, radius * 3.2, '#FFFBE0', .95) + circle(x, y, radius, '#FFF9D6')


def stars(width, height, count):
    """A night sky's stars, scattered the same way at every build."""
    return join(circle(index * 397 % width, index * index * 53 % height, 1 + index % 3 * .5, WHITE, .4 + index % 4 * .18)
                for index in range(count))


def cloud(x, y, scale, colour=WHITE):
    outline = 'M-44 12A12 12 0 0 1 -38 -11A22 22 0 0 1 2 -20A17 17 0 0 1 30 -8A10 10 0 0 1 36 12Z'
    return place(x, y, path(outline, colour, .94) + rect(-42, 6, 80, 6, BLUE.light, 3, .16), scale)


def blades():
    """A turbine's three blades around the origin."""
    blade = path('M-2 0Q-6 -12 0 -40Q3 -14 2 0Z', WHITE)
    return join(place(0, 0, blade, rotate=turn) for turn in (0, 120, 240)) + circle(0, 0, 4, '#CFE6F5')


def mast(x, y, scale):
    """A turbine's mast with its hub at x, y. The game turns the blades."""
    return place(x, y, polygon([(-1.5, 0), (1.5, 0), (3.5, 80), (-3.5, 80)], WHITE), scale)


def turbine(x, y, scale, turn=15):
    return mast(x, y, scale) + place(x, y, blades(), scale, turn)


def hills(width, top, bottom, colour, swell=30, count=3):
    step = width / count
    waves = ''.join(f'q{step / 2:.0f} {-swell * (1.6 if index % 2 else 1):.0f} {step:.0f} 0' for index in range(count))
    return path(f'M0 {top}{waves}V{bottom}H0Z', colour)


def tower(x, top, width, ground, colour, lights=WHITE):
    """An office block with some of its windows lit."""
    windows = (rect(left, row, 6, 8, lights, 1, .85 if (left * 3 + row) % 5 < 2 else .3)
               for left in range(x + 13, x + width - 8, 11) for row in range(top + 9, ground - 14, 16))
    return join(rect(x, top, width, ground - top, colour), rect(x, top, 9, ground - top, NAVY, opacity=.14),
                rect(x + 8, top - 7, width - 16, 7, colour), windows)


def skyline(left, right, ground, tallest, colours, lights=WHITE):
    """A row of towers. Without `lights` they are hazy, far-off shapes."""
    shapes = []
    x = left
    while x < right:
        index = len(shapes)
        width = 40 + index * 13 % 26
        top = ground - int(tallest * (.42 + (index * 37 + left) % 59 / 100))
        colour = colours[index % len(colours)]
        shapes.append(tower(x, top, width, ground, colour, lights) if lights else rect(x, top, width, ground - top, colour))
        x += width + 4 + index * 7 % 16
    return join(shapes)


def hedge(left, right, y, radius=19, leaf=LEAF):
    return join(circle(x, y - x * 7 % 11, radius, leaf.base if x % 3 else leaf.light)
                for x in range(left, right, int(radius * 1.6) + 1))


def tree(x, ground, scale, leaf=LEAF):
    crown = ((-38, -128, 40, leaf.lip), (40, -124, 38, leaf.lip), (0, -150, 56, leaf.base), (-34, -150, 30, leaf.base),
             (36, -156, 30, leaf.base), (-12, -176, 30, leaf.light), (26, -170, 15, leaf.light))
    return place(x, ground, join(
        glow(0, 0, 70, 12, NIGHT, .35),
        path('M-9 0L-6 -110H6L9 0Z', '#8A5638'),
        stroke('M0 -66L-26 -104M0 -80L24 -108', '#8A5638', 7),
        (circle(*puff) for puff in crown)), scale)


def pine(x, ground, scale, leaf=LEAF):
    tiers = (blob(f'M{-half} {y}L0 {y - 26}L{half} {y}Z', colour, 3)
             for half, y, colour in ((17, -8, leaf.lip), (13, -22, leaf.base), (9, -35, leaf.light)))
    return place(x, ground, rect(-2.5, -10, 5, 10, '#8A5638') + join(tiers), scale)
