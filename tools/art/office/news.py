"""The photographs of the news feed."""
from draw import *
from office.things import *
from scenery import outdoors
from scenery.machines import cone, hazard_band, van
from scenery.people import customer, cyclist
from scenery.props import STEEL, bike, bike_sketch, carton, trophy

STORM = Ramp('#8F9AD0', SLATE, NAVY)


def plate(paint):
    return rect(0, 0, WIDTH, HEIGHT, radial(200, 130, 260, paint.light, paint.base, paint.lip), 22)


def footing(y, colour):
    """Ground that follows the plate's rounded corners."""
    return path(f'M0 {y}H400V278Q400 300 378 300H22Q0 300 0 278Z', colour)


def laboratory():
    flask = 'M128 70H168V130L216 224Q222 244 200 244H96Q74 244 80 224L128 130Z'
    atom = (place(300, 96, ellipse(0, 0, 62, 22, 'none', stroke=WHITE, stroke_width=4), rotate=turn) for turn in (0, 60, 120))
    tubes = (rect(x, 176, 20, 66, WHITE, 10, .5) + rect(x + 3, top, 14, 239 - top, paint.light, 7) for x, top, paint in ((252, 200, CORAL), (284, 190, VOLT), (316, 212, TEAL)))
    return join(plate(VIOLET), footing(244, NAVY), atom, circle(300, 96, 12, VOLT.light), path(flask, WHITE, .4), path('M108 176H188L212 226Q216 239 200 239H96Q80 239 85 226Z', vertical(176, 240, TEAL.light, TEAL.base)),
                stroke(flask, WHITE, 5), rect(118, 60, 60, 14, WHITE, 7), (circle(x, y, radius, '#D6FFF6') for x, y, radius in ((134, 212, 8), (166, 198, 5), (146, 150, 7), (156, 40, 9), (134, 24, 5))),
                tubes, rect(240, 214, 108, 9, VOLT.base, 4), stroke('M244 220V244M344 220V244', VOLT.lip, 5))


def battery():
    cells = (rect(94 + index * 50, 112, 42, 86, vertical(112, 198, '#D6FFF6', TEAL.light), 8) for index in range(4))
    return join(plate(TEAL), ground_shadow(200, 250, 160), rect(304, 130, 28, 50, STEEL.light, 9), rect(74, 92, 236, 126, INK, 24, stroke=WHITE, stroke_width=9), cells,
                bolt(192, 160, 190, VOLT.lip), bolt(192, 153, 186, VOLT.light), sparkles((60, 56, 18), (340, 66, 13), (344, 240, 16)))


def motor():
    coils = (place(*polar((170, 156), 50, turn), rect(-13, -11, 26, 22, '#E08A4A', 5) + stroke('M-5 -10V10M4 -10V10', '#9C5020', 2), rotate=turn) for turn in range(0, 360, 45))
    return join(plate(BLUE), cog((306, 92), 58, 10, 14, VOLT.base), circle(306, 92, 20, BLUE.lip), cog((310, 214), 42, 8, 11, CORAL.light), circle(310, 214, 13, BLUE.lip),
                cog((170, 162), 112, 16, 16, NAVY), cog((170, 156), 112, 16, 16, vertical(44, 268, WHITE, STEEL.base)), circle(170, 156, 76, INK), coils, circle(170, 156, 26, TEAL.base), bolt(170, 156, 32, WHITE))


def fingerprint():
    ridges = (stroke(f'M{200 - reach} {206 - reach * .3}V{140}A{reach} {reach * 1.08} 0 0 1 {200 + reach} 140V{166 + reach * 37 % 44}', TEAL.light, 8) for reach in (16, 35, 54, 73))
    corners = (place(200, 146, stroke('M-112 -72V-108H-76', WHITE, 8), down, scale_x=across) for across in (1, -1) for down in (1, -1))
    return join(plate(STORM), glow(200, 146, 150, 140, TEAL.light, .4), ridges, line((200, 142), (200, 222), TEAL.light, 8), corners, glow(200, 160, 140, 20, CORAL.light, .9), line((76, 160), (324, 160), WHITE, 4))


def magnetic_lock():
    fields = (place(200, 160, arc((0, 0), reach, -32, 32, WHITE, 7, 1.5 - reach / 140), scale_x=side) for side in (1, -1) for reach in (112, 138, 164))
    return join(plate(CORAL), fields, ground_shadow(200, 266, 110), padlock(200, 148, 1.5, VOLT), bolt(96, 58, 44, WHITE), bolt(306, 54, 36, WHITE))


def navigation():
    folds = (polygon([(40 + index * 80, 130 + index % 2 * 18), (120 + index * 80, 148 - index % 2 * 18), (120 + index * 80, 274 - index % 2 * 18), (40 + index * 80, 256 + index % 2 * 18)],
                     SAND if index % 2 else CREAM) for index in range(4))
    return join(plate(BLUE), folds, stroke('M46 176Q140 160 170 256', GLASS[0], 14, cap='butt'), (outdoors.pine(x, y, .8) for x, y in ((320, 236), (340, 190), (188, 188))),
                stroke('M78 232L132 206L204 232L252 196', CORAL.base, 7), circle(78, 232, 11, TEAL.base), ground_shadow(252, 198, 44),
                place(252, 196, path('M0 0C-84 -92 -56 -160 0 -160S84 -92 0 0Z', vertical(-160, 0, CORAL.light, CORAL.base)) + circle(0, -104, 40, WHITE) + place(0, -104, bike_sketch(NAVY, 5), .66)),
                (arc((252, 92), reach, 190, 236, WHITE, 6, .8) for reach in (78, 98)))


def chart(paint, heights, arrow, head):
    """Bars under a zigzag arrow whose head is turned by `head` degrees."""
    bars = (rect(44 + index * 54, 262 - height, 42, height, WHITE, 7, .25 + height / 400) for index, height in enumerate(heights))

    def zigzag(colour):
        return stroke(through(*arrow), colour, 17) + place(*arrow[-1], blob('M-10 -26L32 0L-10 26Z', colour, 7), rotate=head)
    return join(plate(paint), (rect(28, y, 344, 2, WHITE, opacity=.2) for y in range(62, 270, 50)), bars, place(0, 7, zigzag(paint.lip)), zigzag(VOLT.light if head < 0 else WHITE))


def market_up():
    return join(chart(TEAL, (40, 70, 58, 104, 130, 168), ((48, 186), (128, 126), (184, 156), (322, 58)), -36), coin(70, 66, 28, -12), coin(138, 48, 17, 14), sparkles((226, 52, 15)))


def market_down():
    return join(chart(CORAL, (160, 124, 132, 80, 48, 22), ((48, 52), (134, 112), (188, 84), (322, 190)), 39), outdoors.cloud(318, 56, 1.2, NAVY), bolt(314, 96, 44, VOLT.light))


def green_city():
    return join(rect(0, 0, WIDTH, HEIGHT, vertical(0, 240, *outdoors.DAY), 22), outdoors.sun(70, 62, 19), outdoors.turbine(340, 84, 1.4), outdoors.skyline(14, 300, 226, 170, ('#6FA3E6', '#F2A48C', '#86B4EC')),
                outdoors.hedge(22, 384, 222), footing(222, outdoors.LEAF.base), rect(0, 240, WIDTH, 40, '#D98A6A'), outdoors.tree(356, 236, .56), cyclist(110, 262, .46, 1, CORAL), cyclist(250, 276, .56, 0, TEAL))


def prize():
    confetti = (place(30 + index * 97 % 340, 24 + index * 53 % 200, rect(-7, -3, 14, 7, (TEAL, CORAL, VOLT)[index % 3].light, 2), rotate=index * 47) for index in range(22))
    return join(plate(VIOLET), confetti, glow(200, 130, 140, 130, VOLT.light, .7), ground_shadow(200, 268, 110), trophy(200, 264, 5.4), bolt(200, 106, 64, WHITE))


def world():
    waves = (arc((200, 154), reach, start, start + 44, WHITE, 6, 1.6 - reach / 140) for reach in (138, 162) for start in (-22, 158))
    return join(plate(STORM), place(20, 10, outdoors.stars(350, 280, 40)), waves, globe(200, 154, 110), place(200, 36, bike_sketch(VOLT.light, 5), .62))


def pandemic():
    def virus(x, y, radius, paint):
        spikes = (line((0, 0), polar((0, 0), 52, turn), paint.lip, 6) + circle(*polar((0, 0), 55, turn), 8, paint.light) for turn in range(0, 360, 40))
        return place(x, y, join(spikes, circle(0, 0, 40, radial(-12, -14, 60, paint.light, paint.base)), circle(-12, -8, 8, paint.lip, .6), circle(14, 12, 10, paint.lip, .6), circle(12, -18, 5, paint.lip, .6)), radius / 40)
    mask = join(stroke('M-62 4L-96 -24M62 4L96 -24M-56 56L-84 52M56 56L84 52', WHITE, 4), path('M-66 0Q0 -22 66 0V44Q50 84 0 88Q-50 84 -66 44Z', vertical(-10, 88, WHITE, '#C9E6F8')),
                stroke('M-44 18Q0 8 44 18M-44 38H44M-36 56Q0 68 36 56', GLASS[1], 3, .6), (ellipse(x, -40, 15, 18, WHITE) + circle(x, -37, 8, INK) for x in (-30, 30)), stroke('M-48 -62L-20 -72M48 -62L20 -72', INK, 5))
    return join(plate(VIOLET), globe(190, 156, 100), place(190, 160, mask), virus(338, 66, 30, NOTE), virus(52, 232, 22, CORAL), virus(338, 238, 18, NOTE), virus(54, 56, 15, NOTE))


def money_press():
    notes = (banknote(*place_and_turn) for place_and_turn in ((232, 168, 4), (290, 150, -24), (340, 98, -48), (318, 214, 26), (264, 70, 18), (250, 250, -8), (336, 262, 6)))
    return join(plate(STORM), footing(250, INK), outdoors.cloud(92, 44, .9, MIST), rect(64, 58, 26, 44, STEEL.lip), notes, rect(36, 96, 164, 158, vertical(96, 254, CORAL.light, CORAL.lip), 16), rect(180, 138, 30, 62, INK, 8),
                cog((92, 196), 40, 10, 9, STEEL.light), circle(92, 196, 13, INK), cog((148, 218), 25, 8, 7, VOLT.base), circle(148, 218, 8, INK),
                circle(146, 136, 25, WHITE), arc((146, 136), 18, -50, 30, LOSS, 7, cap='butt'), line((146, 136), (162, 130), INK, 4), (circle(60 + index * 22, 122, 7, VOLT.light) for index in range(3)))


def closed_border():
    stripes = (rect(x, 184, 30, 16, CORAL.base) for x in (150, 250))
    return join(rect(0, 0, WIDTH, HEIGHT, vertical(0, 240, NAVY, '#B0668C', '#F6B884'), 22), outdoors.cloud(100, 66, 1.5, SLATE), outdoors.cloud(270, 48, 1.1, SLATE), outdoors.hills(WIDTH, 196, 240, '#5E4A8E', 44),
                footing(226, '#3E4674'), van(86, 236, .66), rect(306, 132, 76, 126, CREAM, 5), rect(298, 120, 90, 18, CORAL.lip, 5), rect(320, 152, 48, 36, GLASS[1], 4), hazard_band(306, 240, 76, 12),
                rect(134, 184, 186, 16, WHITE, 8), stripes, rect(286, 176, 22, 92, SLATE, 6), circle(216, 192, 33, WHITE), circle(216, 192, 28, LOSS), rect(197, 186, 38, 12, WHITE, 3), cone(52, 280), cone(240, 286, .9))


def sell_out():
    percent = ring(-24, -22, 14, WHITE, 9) + ring(24, 22, 14, WHITE, 9) + line((26, -36), (-26, 36), WHITE, 10)
    return join(plate(VOLT), footing(250, VOLT.lip), carton(22, 196, 70, 56), carton(34, 152, 50, 44), bike(150, 264, .62, BLUE),
                polygon(star_points((176, 100), 92, 72, 14), CORAL.lip), polygon(star_points((176, 94), 90, 70, 14), vertical(4, 184, CORAL.light, CORAL.base)), place(176, 94, percent, 1.05),
                customer(352, 270, .6, 2, -1, 'cheers'), customer(296, 284, .66, 4, -1, 'points'))


def pictures():
    for name, draw in (('laboratory', laboratory), ('battery', battery), ('motor', motor), ('fingerprint', fingerprint), ('padlock', magnetic_lock),
                       ('navigation', navigation), ('market-up', market_up), ('market-down', market_down), ('green-city', green_city), ('prize', prize),
                       ('world', world), ('pandemic', pandemic), ('money-press', money_press), ('closed-border', closed_border), ('sell-out', sell_out)):
        yield Picture(f'news/{name}', WIDTH, HEIGHT, draw())
