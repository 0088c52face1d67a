"""The currencies and the other small pictures in full colour, each on 128 by 128."""
from draw import *


def coin():
    return join(circle(64, 68, 56, VOLT.lip), circle(64, 60, 56, vertical(4, 116, '#FFEE94', VOLT.base)),
                circle(64, 60, 42, '#E0920E'), circle(64, 62.5, 39.5, vertical(22, 102, VOLT.base, '#FFD445')),
                bolt(64, 65, 54, VOLT.lip), bolt(64, 61, 54, '#FFFBE0'), arc((64, 60), 49, 195, 250, WHITE, 5, .85))


def heart():
    outline = 'M64 28C76 2 122 6 122 46C122 76 88 98 69 112Q64 115 59 112C40 98 6 76 6 46C6 6 52 2 64 28Z'
    return join(place(0, 8, path(outline, CORAL.lip)), path(outline, radial(44, 32, 90, '#FF9A9A', '#FA5468', '#E4385A')),
                stroke('M19 46Q19 26 38 24', WHITE, 8, .8), circle(23, 61, 4, WHITE, .6))


def fan():
    def friend(side, shirt, hair):
        return place(64 + side * 38, 44, join(
            rect(-24, 22, 48, 44, shirt.lip, 18), rect(-24, 22, 48, 38, vertical(22, 60, shirt.light, shirt.base), 17),
            circle(0, -2, 21, hair), circle(0, 6, 17, '#F0B088'),
            path('M-19 2Q-4 0 4 -8Q10 0 19 2Q16 -18 0 -18Q-16 -18 -19 2Z', hair),
            circle(side * 8, 8, 2.4, INK), circle(-side * 4, 8, 2.4, INK),
            stroke(f'M{side * 2 - 4} 14q4 4 8 0', CORAL.lip, 2)))

    shirt = join(path('M26 114V106Q26 76 64 76Q102 76 102 106V114Q102 124 92 124H36Q26 124 26 114Z', BLUE.lip),
                 path('M26 108V104Q26 76 64 76Q102 76 102 104V108Q102 117 92 117H36Q26 117 26 108Z',
                      vertical(76, 117, BLUE.light, BLUE.base)), bolt(64, 101, 22, WHITE))
    head = join(circle(64, 39, 33, '#70352F'), circle(64, 56, 29, '#E59D76'), circle(64, 52, 29, '#FCCBA6'),
                path('M33 48Q58 44 74 27Q82 42 95 48C98 2 30 2 33 48Z', '#70352F'),
                stroke('M44 24Q52 14 66 14', '#B0604A', 4), circle(53, 54, 3.8, INK), circle(75, 54, 3.8, INK),
                path('M54 63H74C72 76 56 76 54 63Z', CORAL.lip))
    return join(friend(-1, TEAL, '#F0A030'), friend(1, VIOLET, '#93493C'), shirt, head)


def lock():
    return place(64, 62, join(stroke('M-10 -4V-12A10 10 0 0 1 10 -12V-4', WHITE, 6), rect(-18, -6, 36, 31, VOLT.lip, 7),
                              rect(-18, -6, 36, 27, vertical(-6, 21, VOLT.light, VOLT.base), 7), circle(0, 5, 4, INK),
                              rect(-2, 5, 4, 10, INK, 2)), 2.4)


def gold_star():
    outline = through(*star_points((64, 65), 55, 27)) + 'Z'
    return join(place(0, 7, blob(outline, VOLT.lip, 12)), blob(outline, vertical(4, 116, '#FFEE94', VOLT.base), 12),
                stroke('M62 24L52 46L30 49', WHITE, 5, .75))


def hand():
    glove = ('M30 16C27 4 44 0 48 12L58 44C62 36 73 37 76 46C81 39 91 41 93 50C99 45 107 49 109 58L114 80'
             'C116 92 112 98 110 102L68 114C58 108 40 96 24 82C15 73 26 62 36 69L48 77Z')
    return join(blob(glove, WHITE, 7, INK), path(glove, linear(40, 20, 100, 110, WHITE, WHITE, '#CBD5F5')),
                stroke('M58 44L63 60M76 46L79 58M93 50L95 59', MIST, 3),
                blob('M66 112L111 99L114 111L70 123Z', BLUE.base, 5, INK))


def arrow():
    outline = 'M46 12H82V58H110L64 110L18 58H46Z'
    return join(place(0, 4, blob(outline, WHITE, 22)), blob(outline, WHITE, 22), place(0, 5, blob(outline, VOLT.lip, 9)),
                blob(outline, vertical(8, 110, '#FFEE94', VOLT.base), 9), stroke('M51 17V52', WHITE, 6, .7))


def pile(x, ground, count):
    def lying_coin(y):
        return join(rect(x - 22, y, 44, 7, VOLT.lip), ellipse(x, y + 7, 22, 8, VOLT.lip), ellipse(x, y, 22, 8, VOLT.light),
                    ellipse(x, y, 15, 5, VOLT.base))
    return join(lying_coin(ground - 15 - 10 * level) for level in range(count))


def coins_small():
    return join(pile(46, 108, 5), place(58, 54, coin(), .5))


def coins_medium():
    return join(pile(64, 104, 8), pile(28, 114, 5), pile(100, 112, 6), place(38, 70, coin(), .44))


def coins_large():
    sack = 'M50 34C14 56 8 112 44 114H84C120 112 114 56 78 34Z'
    return join(blob('M52 34L42 10Q54 16 64 9Q74 16 86 10L76 34Z', TEAL.base, 5),
                path(sack, radial(50, 58, 70, TEAL.light, TEAL.base, TEAL.lip)), rect(46, 29, 36, 9, VOLT.base, 4.5),
                place(42, 52, coin(), .35), pile(23, 126, 3), pile(105, 126, 4))


def app():
    return join(rect(4, 10, 120, 114, TEAL.lip, 30), rect(4, 4, 120, 110, vertical(4, 114, TEAL.light, TEAL.base), 30),
                bolt(64, 63, 80, TEAL.lip), bolt(64, 57, 80, WHITE))


def app_maskable():
    """The game's icon as a phone's home screen wants it, to the edges: the phone cuts its own shape out of it and
    keeps at least the circle four fifths as wide in the middle, which holds the bolt."""
    return join(rect(0, 0, 128, 128, vertical(0, 128, TEAL.light, TEAL.base)), bolt(64, 66, 64, TEAL.lip),
                bolt(64, 61, 64, WHITE))


def gleam():
    return arc((64, 64), 55, 205, 255, WHITE, 6, .6)


def bubble_tail():
    return path('M128 8V120Q70 110 4 96Q90 70 128 8Z', CREAM)


def pictures():
    for token in (coin, heart, fan, lock, gold_star, hand, arrow, coins_small, coins_medium, coins_large, app,
                  app_maskable, gleam, bubble_tail):
        yield Picture('icons/' + token.__name__.replace('_', '-'), 128, 128, token())
