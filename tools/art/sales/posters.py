"""The pictures on the campaign cards, the staff notice and the company rating."""
from draw import *
from scenery.outdoors import DAY, DUSK, SUNSET, cloud, hedge, skyline, stars, sun, tower
from scenery.people import customer
from scenery.props import STEEL, bike, carton, emblem, mug, pegboard, trophy

WIDTH, HEIGHT, CORNER = 470, 260, 20


def sky(width, height, colours):
    return rect(0, 0, width, height, vertical(0, height, *colours), CORNER)


def ground(width, top, bottom, colour):
    return rect(0, top, width, bottom - top, colour, CORNER) + rect(0, top, width, (bottom - top) / 2, colour)


def print_lines(x, y, width, count, colour=MIST):
    return join(rect(x, y + row * 11, width * (1, .9, 1, .7)[row % 4], 5, colour, 2.5) for row in range(count))


def heart(x, y, size, colour):
    return place(x, y, path('M0 9C-16 -2 -9 -14 0 -6C9 -14 16 -2 0 9Z', colour), size / 20)


def papers():
    newspaper = join(
        rect(-104, -88, 216, 190, NIGHT, 6, .2), rect(-102, -92, 212, 188, GREY.light, 5), rect(-108, -96, 212, 188, WHITE, 5),
        rect(-94, -84, 184, 20, INK, 3), bolt(-82, -74, 15, VOLT.light), rect(-68, -77, 120, 6, WHITE, 3),
        rect(-94, -54, 126, 88, '#CFEBFF', 4), bike(-31, 27, .43, CORAL), print_lines(42, -54, 48, 8),
        print_lines(-94, 44, 86, 4), print_lines(4, 44, 86, 4))
    magazine = join(
        rect(-62, -82, 136, 180, NIGHT, 6, .2), rect(-68, -90, 136, 180, vertical(-90, 90, CORAL.light, CORAL.base), 6),
        circle(0, 8, 52, VOLT.light), bike(0, 46, .46, TEAL), rect(-54, -78, 108, 17, WHITE, 4),
        print_lines(-54, 62, 70, 2, WHITE), polygon(star_points((46, -42), 20, 14, 9), WHITE), rect(-68, -90, 7, 180, CORAL.lip, 3, .5))
    return join(sky(WIDTH, HEIGHT, ('#FAD6A0', '#E3AA68')), (rect(0, y, WIDTH, 2, '#B8703C', opacity=.3) for y in range(52, 230, 52)),
                place(158, 130, newspaper, rotate=-7), place(340, 126, magazine, rotate=10), place(24, 240, mug(0, 0, BLUE), 1.7))


def billboards():
    board = join(
        rect(-70, 60, 12, 80, NAVY), rect(58, 60, 12, 80, NAVY), rect(-132, -70, 264, 140, INK, 8),
        rect(-124, -62, 248, 124, horizontal(-124, 124, VOLT.light, VOLT.base), 4), circle(-30, 0, 54, WHITE, .55),
        bike(-30, 52, .66, BLUE), emblem(88, -22, 25), print_lines(66, 20, 46, 3, VOLT.lip), rect(-140, 70, 280, 6, SLATE, 3),
        (glow(x, -58, 40, 26, WHITE, .8) + rect(x - 12, -78, 24, 9, STEEL.light, 4) for x in (-84, 0, 84)))
    def banner(x, paint):
        return rect(x - 2, 96, 4, 140, INK) + path(f'M{x} 102h34v82l-17 -12l-17 12Z', paint.base) + bolt(x + 17, 136, 30, WHITE)
    return join(sky(WIDTH, HEIGHT, SUNSET), sun(410, 90, 22), cloud(60, 50, .8), skyline(4, 420, 232, 130, ('#7B6BD0', '#6558BC'), VOLT.light),
                hedge(18, 460, 230, 16), place(235, 102, board), banner(36, TEAL), banner(408, CORAL),
                ground(WIDTH, 232, HEIGHT, SLATE), customer(92, 254, .3, 0, pose='points'), customer(372, 254, .3, 1, -1, 'cheers'))


def internet():
    nodes = ((50, 60), (110, 150), (40, 210), (420, 50), (366, 130), (430, 205), (150, 36), (330, 226))
    links = (line(node, (235, 130), VIOLET.light, 2, .5) for node in nodes)
    def bubble(index, x, y):
        paint = (CORAL, TEAL, VOLT, BLUE)[index % 4]
        signs = (heart(x, y + 1, 26, WHITE), blob(f'M{x - 6} {y - 9}l15 9l-15 9Z', WHITE, 3), polygon(star_points((x, y), 14, 6), WHITE),
                 join(circle(x + step, y, 3, WHITE) for step in (-9, 0, 9)))
        return glow(x, y, 40, 40, paint.light, .5) + circle(x, y, 21, vertical(y - 21, y + 21, paint.light, paint.base)) + signs[index % 4]
    phone = join(rect(-66, -114, 132, 228, NIGHT, 20), rect(-59, -107, 118, 214, WHITE, 15), rect(-18, -103, 36, 7, NIGHT, 4),
                 emblem(-42, -78, 10), print_lines(-26, -86, 60, 2), rect(-59, -60, 118, 100, vertical(-60, 40, BLUE.light, '#CFEBFF')),
                 bike(0, 30, .42, VIOLET), heart(-42, 56, 22, CORAL.base), rect(-26, 52, 44, 7, CORAL.light, 3),
                 rect(-48, 74, 96, 22, VOLT.base, 11))
    return join(sky(WIDTH, HEIGHT, DUSK), stars(WIDTH, 200, 40), glow(235, 130, 190, 126, BLUE.light, .7), links,
                (bubble(index, *node) for index, node in enumerate(nodes)), place(235, 130, phone, rotate=6))


def help_wanted():
    pile = ((250, 270), (330, 270), (270, 210), (344, 210), (300, 150))
    return join(sky(440, 390, (TEAL.base, TEAL.light)), place(30, 40, pegboard(0, 0), .9), ground(440, 322, 390, '#B8703C'),
                (carton(x, y + 8, 78, 60) for x, y in pile), bike(340, 158, .5, CORAL),
                customer(90, 366, .92, 1, pose='cheers'), customer(180, 372, .92, 2, pose='points'))


def worth_skyline():
    return join(sky(700, 600, DAY), sun(590, 110, 36), cloud(130, 70, 1.3), cloud(400, 50, .9),
                skyline(6, 640, 550, 230, ('#9CCBF2', '#B4D9F7'), None),
                place(510, 550, tower(0, -220, 84, 0, BLUE.base, VOLT.light), 1.6), emblem(580, 250, 34), trophy(577, 188, 2),
                hedge(20, 690, 548, 18), ground(700, 540, 600, SLATE), rect(0, 540, 700, 7, MIST))


def pictures():
    for name, poster in (('papers', papers), ('billboards', billboards), ('internet', internet)):
        yield Picture(f'sales/campaign-{name}', WIDTH, HEIGHT, poster())
    yield Picture('sales/help-wanted', 440, 390, help_wanted())
    yield Picture('sales/worth-skyline', 700, 600, worth_skyline())
