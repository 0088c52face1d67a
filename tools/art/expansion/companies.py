"""A poster for each of the four further companies, 520 by 600."""
from draw import *

WIDTH, HEIGHT = 520, 600


def sky(*stops):
    return rect(0, 0, WIDTH, HEIGHT, vertical(0, 470, *stops), 22)


def ground(top, *stops):
    return path(f'M0 {top}H520V578Q520 600 498 600H22Q0 600 0 578Z', vertical(top, HEIGHT, *stops))


def stars(bottom):
    return join(circle(20 + index * 197 % 480, 20 + index * 131 % bottom, 1.2 + index % 3 * .7, WHITE, .35 + index % 4 * .2)
                for index in range(46))


def cloud(x, y, size):
    return place(x, y, join(rect(-50, 0, 110, 24, WHITE, 12), circle(-14, 2, 20, WHITE), circle(16, -2, 26, WHITE)), size)


def skyline(base, wall, lit):
    def tower(index, height):
        x = 4 + index * 65
        windows = (rect(x + 10 + column * 16, base - height + 14 + row * 24, 9, 13, lit, 2, .75)
                   for column in range(3) for row in range(height // 24 - 1) if (row * 3 + column + index) % 4)
        return join(rect(x, base - height, 58, height, wall, 4), windows)
    return join(tower(index, height) for index, height in enumerate((150, 230, 180, 270, 140, 210, 250, 160)))


def city_bike(x, y, size, ramp):
    def wheel(hub):
        spokes = (line(polar((hub, 0), 33, angle), polar((hub, 0), 33, angle + 180), MIST, 1.5) for angle in range(0, 180, 30))
        return join(spokes, ring(hub, 0, 36, INK, 8), ring(hub, 0, 31, WHITE, 2.5), circle(hub, 0, 6, SLATE))
    return place(x, y, join(ellipse(0, 42, 105, 8, NIGHT, .2), wheel(-62), wheel(62), stroke('M62 0L40 -84L24 -88', SLATE, 6),
                            stroke('M-62 0H-10L-28 -66M-62 0L-22 -44', ramp.lip, 7), stroke('M-10 0Q26 -8 45 -62', ramp.base, 15),
                            stroke('M6 -10Q24 -20 33 -42', ramp.light, 4), stroke('M-42 -72H-18', INK, 10),
                            blob('M48 -76H82L77 -52H54Z', VOLT.base, 4), circle(-10, 0, 11, INK), circle(-10, 0, 4, MIST)), size)


def sharing():
    route = join(rect(-58, -104, 116, 208, INK, 20), rect(-50, -96, 100, 192, '#EAF3FF', 14),
                 stroke('M-50 -30H50M-50 34H50M-14 -96V96M26 -96V96', WHITE, 9), stroke('M-32 34H-14V-30H26', BLUE.base, 6),
                 circle(-32, 34, 8, TEAL.base), path('M26 -30C4 -54 14 -70 26 -70C38 -70 48 -54 26 -30Z', CORAL.base),
                 circle(26, -57, 5, WHITE), rect(-38, 60, 76, 24, VOLT.base, 12), bolt(0, 72, 17, WHITE))
    docks = (rect(x, 452, 16, 62, SLATE, 5) + circle(x + 8, 463, 4, GAIN) for x in (24, 250, 480))
    return join(sky('#62B9FF', '#D5EEFF'), circle(90, 170, 44, '#FFF3B8'), cloud(130, 196, .9), cloud(250, 90, .7),
                skyline(450, '#8FB5EE', WHITE), ground(446, '#DCE3F6', '#B4C0E8'), rect(0, 520, 520, 50, TEAL.base, opacity=.45),
                docks, city_bike(140, 462, .95, TEAL), city_bike(378, 462, .95, CORAL), city_bike(256, 524, 1.25, BLUE),
                place(400, 220, glow(0, 0, 118, 170, WHITE, .7) + route, rotate=10))


def charging():
    def post(x):
        return place(x, 500, join(glow(0, -90, 70, 110, TEAL.light, .4), stroke('M24 -90C66 -90 30 -10 76 -22', INK, 6),
                                  rect(-28, -150, 56, 150, horizontal(-28, 28, WHITE, '#C9D3F2'), 14),
                                  rect(-19, -138, 38, 56, INK, 8), bolt(0, -110, 36, VOLT.light),
                                  (rect(-17, -66 + bar * 13, 34, 8, TEAL.base, 3) for bar in range(3)), rect(-36, -8, 72, 12, SLATE, 5)))
    cells = (line((70 + index * 47.5, 222), (24 + index * 59, 272), BLUE.light, 2, .7) for index in range(1, 8))
    return join(sky('#4E36B0', '#F4748A', '#FFD58A'), stars(150), circle(420, 400, 70, '#FFF0B8', .8),
                skyline(470, '#6A4DB8', VOLT.light), ground(466, '#4A5896', NAVY),
                rect(44, 280, 14, 220, MIST), rect(462, 280, 14, 220, MIST), path('M58 296H462L500 540H20Z', '#FFF3B8', .12),
                path('M70 222H450L496 272H24Z', vertical(222, 272, BLUE.lip, BLUE.base)), cells, line((47, 247), (473, 247), BLUE.light, 2, .7),
                rect(18, 270, 484, 28, WHITE, 10), rect(18, 288, 484, 10, VOLT.base, 5),
                circle(260, 190, 46, WHITE), circle(260, 190, 39, vertical(150, 230, VOLT.light, VOLT.base)), bolt(260, 190, 50, WHITE),
                post(120), post(260), post(400), city_bike(300, 536, 1.05, TEAL))


def satellites():
    def satellite(x, y, size, turn):
        def wing(left):
            return join(rect(left, -24, 96, 48, vertical(-24, 24, BLUE.light, BLUE.lip), 4),
                        stroke(f'M{left} 0h96M{left + 24} -24v48M{left + 48} -24v48M{left + 72} -24v48', WHITE, 1.5, .6))
        return place(x, y, join(path('M-10 62L-90 250H90L10 62Z', vertical(62, 250, (0, TEAL.light, .5), (1, TEAL.light, 0))),
                                stroke('M-50 0H50M0 30V46M0 -40V-62', MIST, 6), wing(-138), wing(42),
                                rect(-28, -42, 56, 78, horizontal(-28, 28, VOLT.light, VOLT.base, VOLT.lip), 10),
                                rect(-28, -14, 56, 20, WHITE), path('M-34 68A34 28 0 0 1 34 68Z', WHITE), circle(0, -64, 6, CORAL.base)),
                     size, turn)
    horizon = 'M0 452Q260 330 520 452V578Q520 600 498 600H22Q0 600 0 578Z'
    return join(sky(NIGHT, NAVY, '#2E4CA8'), stars(380), glow(260, 430, 258, 120, BLUE.light, .7), circle(440, 84, 26, '#E4EAFF'),
                circle(432, 78, 6, MIST), circle(448, 94, 4, MIST), path(horizon, vertical(390, 600, BLUE.light, BLUE.base, BLUE.lip)),
                blob('M70 462Q140 420 210 424Q240 452 196 474Q226 510 170 566Q130 530 124 496Q70 494 70 462Z', '#62C48A', 8),
                blob('M300 420Q400 420 470 468Q420 470 424 510Q384 560 352 500Q300 490 322 456Z', '#9BDD8B', 8),
                stroke('M2 452Q260 331 518 452', WHITE, 4, .7), stroke('M20 350Q260 210 500 350', WHITE, 2, .25),
                satellite(82, 318, .4, -22), satellite(440, 318, .4, 22), satellite(260, 208, 1.1, -10))


def rockets():
    lattice = ''.join(f'M120 {y}L164 {y + 30}L120 {y + 60}' for y in range(200, 480, 60))
    rocket = join(path('M-26 150Q0 330 26 150Z', vertical(150, 250, WHITE, VOLT.light, WARN)),
                  blob('M-36 70L-74 150L-34 132H34L74 150L36 70Z', CORAL.base, 6), rect(-26, 132, 52, 22, SLATE, 4),
                  path('M0 -190C44 -140 42 -80 42 -40V136H-42V-40C-42 -80 -44 -140 0 -190Z', horizontal(-42, 42, WHITE, WHITE, '#B9C4EA')),
                  path('M0 -190C20 -167 31 -142 36 -118H-36C-31 -142 -20 -167 0 -190Z', horizontal(-36, 36, CORAL.light, CORAL.base, CORAL.lip)),
                  circle(0, -66, 21, SLATE), circle(0, -66, 15, BLUE.light), rect(-42, 84, 84, 14, NAVY), bolt(0, 24, 56, TEAL.base))
    smoke = (circle(x, y, size, vertical(y - size, y + size, WHITE, '#D9C9EE'))
             for x, y, size in ((60, 540, 40), (460, 538, 42), (130, 524, 54), (398, 520, 56), (204, 540, 48), (336, 542, 48), (270, 556, 38)))
    return join(sky(NAVY, VIOLET.base, '#FFB199'), stars(220), ground(500, SLATE, NAVY), glow(290, 460, 220, 130, VOLT.light, .7),
                stroke('M120 190V510M164 190V510M112 190H206M164 300H214' + lattice, CORAL.lip, 6), circle(142, 176, 7, VOLT.light),
                place(290, 262, rocket), smoke)


def pictures():
    for poster in (sharing, charging, satellites, rockets):
        yield Picture(f'expansion/company-{poster.__name__}', WIDTH, HEIGHT, poster())
