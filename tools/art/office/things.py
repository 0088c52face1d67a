"""Coins, hearts and other small things that the finance and news pictures share."""
from draw import *

WIDTH, HEIGHT = 400, 300
GLASS = ('#A6E3FB', '#5F8EDC')
NOTE = Ramp('#B6F2C0', '#62CF93', '#1D9C69')


def ground_shadow(x, y, reach):
    return glow(x, y, reach, reach / 7, NIGHT, .45)


def coin(x, y, radius, turn=0):
    return place(x, y, join(circle(0, 4, 40, VOLT.lip), circle(0, 0, 40, vertical(-40, 40, VOLT.light, VOLT.base)),
                            circle(0, 0, 29, '#F5A814'), ring(0, 0, 29, VOLT.lip, 2.5), arc((0, 0), 35, 195, 255, WHITE, 3.5, .8),
                            bolt(0, 2, 38, VOLT.lip), bolt(0, 0, 38, '#FFF6C8')), radius / 40, turn)


def coin_stack(x, ground, count, radius=36):
    shapes = []
    for level in range(count):
        left, y = x + (level * 7 % 5 - 2), ground - level * radius * .36
        shapes += [ellipse(left, y, radius, radius * .34, VOLT.lip), rect(left - radius, y - radius * .28, radius * 2, radius * .28, VOLT.lip),
                   ellipse(left, y - radius * .28, radius, radius * .34, horizontal(left - radius, left + radius, VOLT.light, VOLT.base))]
    return join(shapes, ellipse(left, y - radius * .28, radius * .66, radius * .2, '#F5A814'))


def banknote(x, y, turn, scale=1):
    return place(x, y, join(rect(-40, -21, 80, 42, NOTE.base, 4), rect(-34, -15, 68, 30, 'none', 3, stroke=NOTE.light, stroke_width=2.5),
                            circle(0, 0, 12, NOTE.light), bolt(0, 0, 15, NOTE.lip)), scale, turn)


def sparkles(*places, colour=WHITE):
    """Each place is x, y and size."""
    return join(polygon(star_points((x, y), size, size * .26, 4), colour) for x, y, size in places)


def gem(x, y, size, paint):
    return place(x, y, join(blob('M-20 -6L-11 -17H11L20 -6L0 18Z', paint.base, 2), polygon([(-20, -6), (-11, -17), (11, -17), (20, -6)], paint.light),
                            polygon([(7, -6), (20, -6), (0, 18)], paint.lip), polygon([(-7, -6), (0, -17), (7, -6)], WHITE, .7)), size / 20)


def padlock(x, y, scale, paint):
    return place(x, y, join(stroke('M-30 -10V-40A30 30 0 0 1 30 -40V-10', MIST, 16), stroke('M-33 -30V-40A33 33 0 0 1 -8 -72', WHITE, 4, .8),
                            rect(-52, -14, 104, 84, paint.lip, 16), rect(-52, -18, 104, 80, vertical(-18, 62, paint.light, paint.base), 16),
                            circle(0, 14, 12, INK), rect(-5, 18, 10, 24, INK, 4)), scale)


def globe(x, y, radius):
    lands = ('M-62 -52Q-36 -82 -8 -70Q2 -52 -18 -42Q-22 -22 -40 -18Q-36 -4 -20 2Q2 10 -4 34Q-14 48 -20 72Q-40 56 -42 26Q-58 12 -56 -8Q-80 -24 -62 -52Z',
             'M22 -72Q60 -68 82 -34Q84 -16 66 -18Q56 -4 66 14Q60 48 42 56Q30 40 32 16Q8 10 14 -14Q34 -24 26 -40Q10 -54 22 -72Z')
    return place(x, y, join(circle(0, 0, 108, BLUE.light, .25), circle(0, 0, 100, radial(-34, -40, 150, BLUE.light, BLUE.base, BLUE.lip)),
                            (place(0, 3, blob(land, NOTE.lip, 4)) + blob(land, vertical(-80, 70, '#9BEA9A', '#3CC27A'), 4) for land in lands),
                            arc((0, 0), 88, 195, 245, WHITE, 6, .55)), radius / 100)


def rocket(x, y, scale, turn):
    return place(x, y, join(path('M-16 60Q-20 96 0 136Q20 96 16 60Z', vertical(60, 136, VOLT.light, WARN)), path('M-8 60Q-9 82 0 102Q9 82 8 60Z', WHITE),
                            blob('M-26 8L-50 50V70L-22 52ZM26 8L50 50V70L22 52Z', CORAL.base, 4), rect(-17, 50, 34, 14, SLATE, 4),
                            path('M0 -96Q44 -48 26 54H-26Q-44 -48 0 -96Z', horizontal(-34, 34, WHITE, WHITE, '#BFC8EE')),
                            path('M0 -96Q17 -78 24 -54H-24Q-17 -78 0 -96Z', CORAL.base), circle(0, -20, 17, SLATE), circle(0, -20, 12, vertical(-32, -8, *GLASS)),
                            rect(-3, 22, 6, 44, CORAL.lip, 3)), scale, turn)


def windows(x, y, columns, rows, size=(18, 22), pitch=(28, 34), lit=VOLT.light):
    return join(rect(x + column * pitch[0], y + row * pitch[1], *size, lit if (column * 2 + row * 3) % 5 == 0 else GLASS[0], 3)
                for column in range(columns) for row in range(rows))
