"""The hall in which a prototype is presented."""
from draw import *
from scenery.props import LAMPLIGHT, STEEL, podium

WIDTH, HEIGHT = 2400, 1080


def curtain():
    """The left one."""
    folds = join(path(f'M{x} 0H{x + 96}Q{x + 80} 480 {x * .62 + 56} 700Q{x * .7 + 70} 800 {x * .72 + 70} 880H{x * .72}Q{x * .7} 800 {x * .62} 700Q{x - 10} 480 {x} 0Z',
                      horizontal(x - 40, x + 96, '#6E1836', CORAL.lip, CORAL.base)) for x in range(450, -1, -90))
    return folds + stroke('M0 690Q180 740 338 690', VOLT.base, 16)


def hall():
    truss = join(stroke(through(*((x, 128 + x // 40 % 2 * 36) for x in range(0, WIDTH + 1, 40))), STEEL.lip, 5),
                 rect(0, 122, WIDTH, 8, STEEL.lip), rect(0, 162, WIDTH, 8, STEEL.lip))
    footlights = join(glow(x, 884, 70, 40, LAMPLIGHT, .7) + circle(x, 890, 10, '#FFFBE0') for x in range(120, WIDTH, 144))
    return join(rect(0, 0, WIDTH, HEIGHT, radial(1200, 560, 1100, '#5B3FD0', '#241A66', NIGHT)),
                (ring(1200, 580, radius, colour, 6, .5) for radius, colour in ((330, TEAL.light), (410, VIOLET.light))),
                rect(0, 760, WIDTH, 130, vertical(760, 890, '#2B2470', '#46389C')), rect(0, 888, WIDTH, 192, NIGHT), podium(1200, 836, 560),
                truss, curtain(), place(WIDTH, 0, curtain(), scale_x=-1), footlights)


def spectator(x, y, index, colour):
    arm = ''
    if index % 4 == 1:
        arm = stroke('M38 70L66 10L60 -44', colour, 22) + rect(32, -92, 60, 40, INK, 6) + rect(37, -88, 50, 32, BLUE.light, 3)
    elif index % 4 == 3:
        arm = stroke('M-38 70L-64 10L-56 -52', colour, 22) + circle(-55, -62, 16, colour)
    hair = circle(0, -40, 17, colour) if index % 3 == 0 else ''
    return place(x, y, join(arm, hair, arc((0, 0), 35, 200, 340, VIOLET.light, 5, .7), circle(0, 2, 35, colour), rect(-62, 42, 124, 160, colour, 46)))


def audience():
    return join((spectator(x, 118 + x * 7 % 23, x // 130, '#1B1650') for x in range(20, WIDTH, 130)),
                (spectator(x, 176 + x * 11 % 19, x // 156 * 2, NIGHT) for x in range(70, WIDTH, 156)))


def pictures():
    yield Picture('hub/stage', WIDTH, HEIGHT, hall())
    yield Picture('hub/audience', WIDTH, 270, audience())
    beam = join(polygon([(260 - top, 0), (260 + top, 0), (260 + foot, 1000), (260 - foot, 1000)], vertical(0, 1000, (0, LAMPLIGHT, .24), (1, LAMPLIGHT, 0)))
                for top, foot in ((26, 260), (14, 190)))
    yield Picture('hub/spotlight', 520, 1000, beam)
