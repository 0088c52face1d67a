"""The first office: one room, two desks and a bike on a stand."""
from draw import *
from scenery import outdoors
from scenery.props import *

FLOOR = 520
WINDOW = (570, 138, 420, 270)


def outside():
    _, _, width, height = WINDOW
    far = ((0, 132, 34), (44, 108, 30), (104, 124, 40), (170, 96, 28), (226, 138, 38))
    near = ((14, 160, 50, '#6FA3E6'), (74, 126, 44, '#5F8EDC'), (134, 98, 48, '#6FA3E6'), (190, 152, 52, '#F2A48C'),
            (250, 180, 46, '#5F8EDC'), (304, 208, 56, '#F6CF94'))
    return join(outdoors.sky(width, height), outdoors.sun(330, 76, 23),
                outdoors.mast(322, 132, .8), outdoors.mast(378, 150, .6),
                path('M0 190Q90 160 200 192Q310 166 420 192V270H0Z', '#93D6C8'),
                (rect(x, top, breadth, height - top, '#9CC6F0') for x, top, breadth in far),
                (outdoors.tower(x, top, breadth, height, colour) for x, top, breadth, colour in near),
                line((158, 92), (158, 70), '#6FA3E6', 3), outdoors.hedge(18, 410, 256))


def walls():
    pillars = (rect(x + 28, 0, 10, FLOOR, SHADOW, opacity=.12) + rect(x, 0, 28, FLOOR, CREAM) + rect(x + 20, 0, 8, FLOOR, SAND)
               for x in (506, 1026))
    return join(
        pierced(box_path(0, 0, WIDTH, FLOOR), [box_path(*WINDOW)], vertical(60, FLOOR, '#F3D7AE', '#FFEFD2')),
        bricks(0, 0, 520, FLOOR, '#B95F4B', ('#D4765A', '#D97F60', '#CD6E55', '#E08A68')),
        rect(0, 0, 520, FLOOR, vertical(0, FLOOR, (0, SHADOW, .35), (.5, SHADOW, .03), (1, SHADOW, .14))),
        rect(1040, 0, 560, FLOOR, vertical(0, FLOOR, '#0C6C78', '#1AA6A0')),
        pillars,
        rect(0, 0, WIDTH, 84, NAVY), rect(0, 84, WIDTH, 12, SHADOW, opacity=.18), rect(0, 40, WIDTH, 16, SLATE),
        rect(0, FLOOR - 20, WIDTH, 20, CREAM), rect(0, FLOOR - 5, WIDTH, 5, '#D8C19C'))


def window_frame():
    x, y, width, height = WINDOW
    return place(x, y, join(
        polygon([(30, 0), (100, 0), (0, 170), (0, 50)], WHITE, .12),
        polygon([(270, 0), (296, 0), (150, height), (124, height)], WHITE, .1),
        rect(width, 0, 20, height + 24, SHADOW, 8, .12),
        rect(0, 0, width, height, 'none', 6, stroke=NAVY, stroke_width=14),
        rect(136, 0, 7, height, NAVY), rect(277, 0, 7, height, NAVY), rect(0, 66, width, 5, NAVY),
        rect(-22, height + 2, width + 44, 14, WHITE, 5), rect(-18, height + 14, width + 36, 6, '#D8C19C', 3)))


def blueprint():
    note = rect(-17, -17, 34, 34, VOLT.light, 2) + stroke('M-9 -5H9M-9 4H3', VOLT.lip, 2.5)
    return place(284, 148, join(
        rect(6, 8, 200, 140, SHADOW, 8, .25), rect(0, 0, 200, 140, CREAM, 8),
        rect(8, 8, 184, 124, vertical(8, 132, BLUE.base, BLUE.lip), 4),
        (rect(x, 8, 1, 124, WHITE, opacity=.14) for x in range(23, 190, 15)),
        (rect(8, y, 184, 1, WHITE, opacity=.14) for y in range(23, 130, 15)),
        place(100, 76, bike_sketch(WHITE, 2), 1.7), place(182, 126, note, rotate=8)))


def bookcase():
    shapes = [floor_shadow(130, 548, 130), rect(30, 250, 190, 294, WOOD.lip, 8)]
    for row, y in enumerate((260, 330, 400, 470)):
        shapes += [rect(40, y, 170, 62, '#7C4630'), rect(40, y, 170, 9, SHADOW, opacity=.3)]
        for book in range(5):
            x, height = 46 + row % 2 * 72 + book * 17, 40 + (book + row) * 7 % 14
            shapes += [rect(x, y + 62 - height, 15, height, PAINTS[(book + row) % 5].base, 2),
                       rect(x + 3, y + 70 - height, 9, 4, WHITE, opacity=.7)]
        x = 146 - row % 2 * 98
        shapes += [rect(x, y + 26, 56, 36, CREAM, 4), rect(x + 18, y + 35, 20, 6, WOOD.lip, 3)]
    return place(-66, 0, join(shapes, plant(150, 250, .42, TEAL)))


def desk(x, screen, seat):
    drawers = (rect(146, y, 50, 34, SAND, 4) + rect(161, y + 9, 20, 5, WOOD.lip, 2.5) for y in (488, 527))
    return place(x, 0, join(
        floor_shadow(104, 572, 150, .55), stroke('M20 470L10 570M44 470L50 556', NAVY, 8),
        rect(140, 470, 62, 98, CREAM, 6), rect(140, 470, 62, 14, SHADOW, opacity=.16), drawers,
        polygon([(10, 444), (200, 444), (214, 462), (-4, 462)], WOOD.light), rect(-4, 460, 218, 13, '#D9944F', 4),
        monitor(99, 452, screen), mug(170, 454, seat),
        rect(12, 448, 36, 7, BLUE.base, 2), rect(15, 441, 31, 7, WHITE, 2), chair(84, 592, seat)))


def workshop_corner():
    shelf = join(rect(0, 0, 150, 10, WOOD.base, 4), rect(4, 10, 142, 6, NIGHT, opacity=.2), plant(36, 0, .36, CORAL),
                 carton(76, -52, 66, 52))
    return join(pegboard(1077, 200), lamp(1192, 138), lamp(1530, 138), place(1444, 330, shelf),
                floor_shadow(1560, 556, 110), carton(1510, 472, 116, 82), carton(1528, 416, 84, 56), plant(1484, 578, .85, VOLT),
                podium(1212, 552, 172), glow(1118, 553, 56, 7, INK, .5), glow(1306, 553, 56, 7, INK, .5),
                bike(1212, 553, 1.18, VOLT), stroke('M1097 558L1118 494L1139 558M1089 558H1147', SLATE, 4),
                anvil(1078, 632, .92))


def jig():
    """The frame that the welder works on."""
    return join(floor_shadow(440, 560, 70), stroke('M440 462V546L412 562M440 546L468 562', SLATE, 7), place(440, 504, bike_frame(CORAL), .62),
                rect(424, 466, 24, 14, VOLT.base, 4))


def room():
    return join(walls(), floorboards(FLOOR, '#B46C40', '#D6945A', '#86492C'),
                light_shaft((590, 970, 560), (560, 1090, 760), opacity=.4),
                window_frame(), blueprint(), bookcase(), plant(524, 548, .7, CHINA), jig(),
                desk(566, sales_screen(), CORAL), desk(796, drawing_screen(), BLUE), workshop_corner())


def pictures():
    yield Picture('scenery/office-outside', *WINDOW[2:], outside())
    yield Picture('scenery/office', WIDTH, HEIGHT, room())
