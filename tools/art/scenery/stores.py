"""Where a batch is sold: a market stall, a high-street shop and the flagship store."""
from draw import *
from scenery import outdoors
from scenery.machines import van
from scenery.people import customer
from scenery.props import *

PAVEMENT, KERB, SKY_HEIGHT = 500, 596, 510
BLOSSOM = Ramp('#FFD3DE', '#FF9FBA', '#E0709A')


def street(paving, road):
    slabs = (line((800 + step * 90, PAVEMENT), (800 + step * 118, KERB), SHADOW, 2, .12) for step in range(-9, 10))
    return join(rect(0, PAVEMENT, WIDTH, KERB - PAVEMENT, paving), slabs, rect(0, 544, WIDTH, 2, SHADOW, opacity=.12), wall_foot(PAVEMENT),
                rect(0, KERB, WIDTH, HEIGHT - KERB, vertical(KERB, HEIGHT, road.base, road.lip)), rect(0, KERB - 4, WIDTH, 12, CREAM),
                rect(0, KERB + 8, WIDTH, 6, NIGHT, opacity=.25), (rect(x, 668, 80, 7, WHITE, 3, .7) for x in range(20, WIDTH, 150)))


def awning(x, y, width, height, paint, stripes):
    step, flare = width / stripes, 22
    shapes = [rect(x, y + height, width, 34, SHADOW, opacity=.2)]
    for index in range(stripes):
        light, base = (WHITE, SAND) if index % 2 else (paint.light, paint.base)
        wide = (width + flare * 2) / stripes
        top, bottom = x + index * step, x - flare + index * wide
        shapes += [polygon([(top, y), (top + step, y), (bottom + wide, y + height), (bottom, y + height)], light),
                   path(f'M{bottom} {y + height}v8a{wide / 2} 14 0 0 0 {wide} 0v-8Z', base)]
    return join(shapes)


def street_lamp(x, ground, lit=False):
    return place(x, ground, join(glow(0, -232, 80, 80, LAMPLIGHT, .7) if lit else '', floor_shadow(0, 0, 36), rect(-4, -214, 8, 214, NAVY),
                                 rect(-9, -36, 18, 36, NAVY, 4), blob('M-11 -214L-17 -246H17L11 -214Z', LAMPLIGHT, 4, NAVY), blob('M-20 -248L0 -262L20 -248Z', NAVY, 4)))


def balloons(x, y):
    return join(line((x, y + 130), (x + dx, y + dy), WHITE, 1.5) + ellipse(x + dx, y + dy, 18, 22, paint.base) + ellipse(x + dx - 6, y + dy - 8, 4, 7, WHITE, .5)
                for dx, dy, paint in ((-22, 6, CORAL), (22, 10, BLUE), (0, -18, VOLT)))


def shop_window(x, y, width, height, frame):
    return join(rect(x, y, width, height, vertical(y, y + height, '#FFE2A0', '#FFF8EA'), 4, stroke=frame, stroke_width=9),
                light_shaft((x + width * .45, x + width * .55, y + 4), (x + 10, x + width - 10, y + height), WHITE, .9))


def town_house(x, top, width, paint):
    windows = (join(rect(left - 4, y - 4, 48, 66, CREAM, 5), rect(left, y, 40, 58, vertical(y, y + 58, '#5F8EDC', '#A6E3FB'), 3),
                    stroke(f'M{left + 20} {y}v58M{left} {y + 24}h40', CREAM, 3), rect(left - 7, y + 58, 54, 9, paint.lip, 3))
               for left in range(x + 28, x + width - 50, 72) for y in range(top + 34, 340, 96))
    return join(rect(x, top, width, PAVEMENT - top, vertical(top, PAVEMENT, paint.light, paint.base)),
                polygon([(x - 6, top), (x + 26, top - 44), (x + width - 26, top - 44), (x + width + 6, top)], paint.lip), rect(x - 8, top - 4, width + 16, 12, CREAM, 3),
                windows, shop_window(x + 24, 400, width - 116, 80, paint.lip), plant(x + 70, 476, .26, paint), rect(x + width - 72, 396, 50, 104, paint.lip, 6),
                circle(x + width - 62, 452, 3.5, VOLT.light), awning(x + 24, 372, width - 116, 26, paint, 7))


def park_sky():
    return join(outdoors.sky(WIDTH, SKY_HEIGHT), outdoors.sun(1160, 190, 34), outdoors.skyline(0, 760, 440, 190, ('#A9D0F4', '#9CC6F0'), None),
                outdoors.mast(1090, 310, 1.3), outdoors.mast(1230, 340, 1), outdoors.hills(WIDTH, 430, SKY_HEIGHT, '#93D6C8', 56))


def market_stall():
    helmets = (path(f'M{x - 17} 440a17 19 0 0 1 34 0l7 3h-41Z', paint.base) for x, paint in ((640, CORAL), (686, VOLT), (732, BLUE)))
    stall = join(floor_shadow(800, 548, 290), rect(590, 290, 420, 220, vertical(290, 510, '#0C6C78', '#1AA6A0')),
                 (wheel(x, 376, 32, paint.base) for x, paint in ((646, VOLT), (720, CORAL))), place(850, 342, pegboard(0, 0), .6),
                 customer(800, 530, .72, 3, pose='cheers'), (rect(x, 270, 12, 276, WOOD.lip, 3) for x in (580, 1008)),
                 rect(596, 452, 408, 92, WOOD.base), (rect(x, 452, 2, 92, WOOD.lip, opacity=.4) for x in range(630, 1000, 34)),
                 rect(584, 442, 432, 14, WOOD.light, 5), helmets, carton(920, 402, 62, 40), place(800, 500, rect(-64, -30, 128, 62, NAVY, 10) + bike_sketch(WHITE, 3.5), .95),
                 awning(584, 232, 432, 62, CORAL, 11), emblem(800, 216, 40))
    return join(outdoors.hills(WIDTH, 470, SKY_HEIGHT, '#62CF93', 24, 4), outdoors.hedge(0, WIDTH, 492, 26), street('#F3DDB6', Ramp('', '#D98A6A', '#B0604C')),
                outdoors.tree(90, 520, 1.7), outdoors.tree(330, 512, 1.35, BLOSSOM), outdoors.tree(1400, 516, 1.6), outdoors.tree(1570, 520, 1.3, BLOSSOM),
                garland((330, 300), (584, 250), 26, 8, pennant), garland((1016, 250), (1390, 290), 34, 11, pennant), van(200, 560, 1.15), stall, balloons(1040, 350),
                bike(1150, 548, .66, BLUE), bike(1290, 562, .7, VOLT), customer(520, 574, .7, 0, pose='points'), customer(430, 566, .72, 4),
                customer(1060, 582, .7, 2, -1))


def town_sky():
    return join(outdoors.sky(WIDTH, SKY_HEIGHT), outdoors.sun(420, 130, 28), outdoors.skyline(0, WIDTH, 420, 270, ('#A9D0F4', '#9CC6F0'), None))


def high_street_shop():
    upstairs = (join(rect(x - 5, 175, 74, 78, CREAM, 6), rect(x, 180, 64, 68, vertical(180, 248, '#5F8EDC', '#A6E3FB'), 3), stroke(f'M{x + 32} 180v68', CREAM, 4),
                     (circle(x + step * 16, 246, 8, BLOSSOM.base if step % 2 else outdoors.LEAF.base) for step in range(5)), rect(x - 8, 248, 80, 13, WOOD.lip, 3))
                for x in (566, 700, 836, 970))
    shop = join(bricks(520, 150, 560, 140, '#B95F4B', ('#D4765A', '#D97F60', '#E08A68'), (40, 20)), rect(508, 136, 584, 18, CREAM, 4), upstairs,
                rect(520, 280, 560, 220, vertical(280, 500, TEAL.base, TEAL.lip)), rect(510, 272, 580, 56, NAVY, 8),
                (place(x, 301, bike_sketch(VOLT.light, 4), .72) for x in (640, 960)), shop_window(546, 366, 190, 116, CREAM), shop_window(864, 366, 190, 116, CREAM),
                bike(641, 476, .6, CORAL), bike(959, 476, .6, VIOLET), shop_window(762, 356, 76, 142, CREAM), stroke('M800 356V498M792 424V446M808 424V446', WOOD.lip, 4),
                awning(546, 332, 190, 32, VOLT, 7), awning(864, 332, 190, 32, VOLT, 7), emblem(800, 296, 44), rect(746, 498, 108, 10, STEEL.light, 3))
    return join(town_house(-10, 170, 250, BLUE), town_house(250, 214, 260, Ramp('#FFE7A6', '#F6C768', '#C98A3A')), town_house(1090, 200, 260, Ramp('#D8C8FF', '#AE94FF', '#6E52C8')),
                town_house(1360, 160, 250, Ramp('#FFC2B4', '#FF8F87', '#C2505A')), street('#DDD8E6', Ramp('', '#66709E', '#3E4674')), shop,
                street_lamp(470, 560), street_lamp(1130, 560), outdoors.tree(130, 570, 1.15), outdoors.tree(1480, 570, 1.15), balloons(740, 400),
                bike(1240, 566, .62, TEAL), bike(350, 566, .62, BLUE), customer(570, 574, .62, 1, pose='points'), customer(900, 570, .6, 5, -1, 'cheers'),
                customer(976, 578, .62, 4, -1), customer(1046, 572, .58, 0, -1))


def evening_sky():
    return join(outdoors.sky(WIDTH, SKY_HEIGHT, outdoors.DUSK), outdoors.stars(WIDTH, 300, 110), outdoors.skyline(0, WIDTH, 500, 330, ('#6A44A4',), None),
                outdoors.skyline(8, WIDTH, 506, 240, ('#3A2C86', '#2C2470'), VOLT.light))


def showroom(left, top, bays):
    """One lit storey of the flagship, with a bike in every bay."""
    shapes = []
    for bay in range(bays):
        x = left + bay * 150
        shapes += [shop_window(x, top, 150, 118, NAVY), ellipse(x + 75, top + 106, 62, 7, PAINTS[(bay + 2) % 5].light), bike(x + 75, top + 106, .46, PAINTS[(bay + bays) % 5]),
                   polygon([(x + 96, top), (x + 122, top), (x + 56, top + 118), (x + 30, top + 118)], WHITE, .16)]
    return join(shapes)


def flagship():
    beams = (light_shaft((x - 8, x + 8, 480), (x + lean - 90, x + lean + 90, 0), '#D9CCFF', .5) for x, lean in ((230, -130), (1370, 130)))
    roof = 'M380 232Q800 130 1220 232'
    building = join(path(roof + 'Z', vertical(170, 232, VIOLET.base, NAVY)), showroom(425, 236, 5), showroom(275, 380, 7), stroke(roof, WHITE, 18), place(0, 12, neon(roof, '#FF7FC0', 3)),
                    rect(246, 352, 1108, 26, vertical(352, 378, WHITE, MIST), 13), neon('M266 380H1334', TEAL.light, 3),
                    (plant(x, 352, .36, VIOLET) for x in (300, 370, 1230, 1300)),
                    path('M716 500V420A84 84 0 0 1 884 420V500Z', vertical(336, 500, LAMPLIGHT, WHITE), stroke=VOLT.base, stroke_width=12),
                    stroke('M800 340V500M722 410H878M790 444V470M810 444V470', VOLT.lip, 4), glow(800, 186, 120, 100, TEAL.light, .7), emblem(800, 186, 54))
    carpet = polygon([(730, 500), (870, 500), (910, KERB - 4), (690, KERB - 4)], vertical(500, KERB, CORAL.base, CORAL.lip))
    queue = ((470, 2, 1, 'bag'), (540, 3, 1, 'cheers'), (606, 0, 1, 'bag'), (668, 4, 1, 'points'), (950, 5, -1, 'points'), (1020, 1, -1, 'bag'), (1090, 2, -1, 'cheers'))
    return join(beams, street('#A9A4DA', Ramp('', '#3A3C82', '#1F2258')), glow(800, 530, 640, 60, LAMPLIGHT, .6), building, carpet,
                outdoors.tree(100, 540, 1.3, BLOSSOM), outdoors.tree(1500, 540, 1.3, BLOSSOM), street_lamp(216, 566, True), street_lamp(1384, 566, True),
                podium(1240, 556, 90, TEAL), bike(1240, 557, .56, VOLT), podium(350, 556, 80, CORAL), bike(350, 557, .5, BLUE),
                (customer(x, 570 + x % 9, .52, look, facing, pose) for x, look, facing, pose in queue))


def pictures():
    for name, sky, scene in (('stall', park_sky, market_stall), ('shop', town_sky, high_street_shop), ('flagship', evening_sky, flagship)):
        yield Picture(f'scenery/{name}-outside', WIDTH, SKY_HEIGHT, sky())
        yield Picture(f'scenery/{name}', WIDTH, HEIGHT, scene())
