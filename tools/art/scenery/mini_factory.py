"""The mini factory: a brick shed in the hills with one belt and its first two robots."""
from draw import *
from scenery import outdoors
from scenery.machines import *
from scenery.props import *

FLOOR, BELT = 480, 478
VIEW = (300, 140, 1000, 170)
WINDOWS = [(x, 150, 280, 150) for x in (320, 660, 1000)]


def outside():
    _, _, width, height = VIEW
    return join(outdoors.sky(width, height), outdoors.sun(140, 60, 20),
                outdoors.mast(440, 70, .7), outdoors.mast(560, 84, .55), outdoors.mast(860, 66, .75),
                outdoors.hills(width, 130, height, '#93D6C8', 40, 4), outdoors.hills(width, 156, height, '#62CF93', 26, 5),
                (outdoors.pine(x, 164, .6 + x % 7 / 16) for x in (40, 74, 230, 262, 400, 610, 740, 770, 950)))


def window_frame(x, y, width, height):
    bars = ''.join(f'M{x + width * step / 4} {y}v{height}' for step in (1, 2, 3)) + f'M{x} {y + height / 2}h{width}'
    return join(polygon([(x + 50, y), (x + 100, y), (x + 30, y + height), (x, y + height), (x, y + 106)], WHITE, .14),
                stroke(bars, TEAL.lip, 4), rect(x, y, width, height, 'none', 4, stroke=TEAL.lip, stroke_width=11),
                rect(x - 12, y + height + 4, width + 24, 10, CREAM, 3))


def walls():
    ribs = (rect(x, 84, 5, 236, '#B49A78', opacity=.3) for x in range(6, WIDTH, 22)
            if not any(left - 6 < x < left + width for left, _, width, _ in WINDOWS))
    return join(pierced(box_path(0, 0, WIDTH, FLOOR), (box_path(*window) for window in WINDOWS), vertical(80, 320, '#D9BF98', '#FBEBCB')),
                ribs, bricks(0, 324, WIDTH, 160, '#A85544', ('#D4765A', '#C96C52', '#D97F60', '#BF634E'), (48, 20)),
                rect(0, 324, WIDTH, 156, vertical(324, FLOOR, (0, SHADOW, .05), (1, SHADOW, .35))), rect(0, 316, WIDTH, 10, TEAL.lip),
                (window_frame(*window) for window in WINDOWS),
                rect(0, 0, WIDTH, 96, '#0B4A55'), truss(88, 40, TEAL.lip))


def loading_door():
    slats = (rect(20, y, 230, 12, STEEL.base, 2) for y in range(204, 300, 14))
    return join(rect(8, 190, 254, 290, NAVY, 6), place(20, 300, outdoors.sky(230, 180)), outdoors.hedge(40, 240, 430),
                rect(20, 432, 230, 48, '#B9BFD6'), van(140, 462, .9), rect(20, 202, 230, 100, STEEL.lip), slats, hazard_band(20, 300, 230, 11))


def services():
    """Pipes, a clock, the fan's housing and the stock along the walls."""
    clock = join(circle(800, 366, 27, NAVY), circle(800, 366, 22, WHITE), stroke('M800 351V366L811 372', INK, 3.5))
    return join(pipe('M270 340H560Q580 340 580 360V480', BLUE, 14), pipe('M1020 480V362Q1020 342 1040 342H1330', CORAL, 14),
                ring(580, 390, 13, VOLT.base, 4), stroke('M567 390H593M580 377V403', VOLT.base, 3), clock,
                fan_housing(1420, 196, 46), rack(1340, FLOOR + 6, 3, 3, .92))


def floor():
    return join(tiled_floor(FLOOR, '#7C87A8', '#B4BBD0', NAVY),
                rect(0, 556, WIDTH, 6, VOLT.base, opacity=.9),
                (polygon([(x, 676), (x + 70, 676), (x + 70 + (x - 765) * .02, 686), (x + (x - 800) * .02, 686)], CREAM, .7) for x in range(10, WIDTH, 130)),
                (light_shaft((x + 20, x + 260, 566), (x * 1.4 - 280, x * 1.4 + 80, 740), opacity=.3) for x, *_ in WINDOWS))


def room():
    return join(walls(), floor(), loading_door(), services(), (girder(x, 128, FLOOR + 8, TEAL) for x in (288, 630, 970, 1312)),
                lamp(630, 150, CORAL, .7), lamp(970, 150, CORAL, .7),
                robot_stand(500, 410, 500, ORANGE, .8), robot_stand(1100, 410, 500, ORANGE, .8), conveyor(BELT, 540, TEAL),
                pallet(150, 640, 1.05), drum(1480, 630, BLUE), drum(1540, 644, CORAL), cone(280, 660), anvil(1350, 606, .66))


def pictures():
    yield Picture('scenery/mini-factory-outside', *VIEW[2:], outside())
    yield Picture('scenery/mini-factory', WIDTH, HEIGHT, room())
