"""The upgraded office: a loft high over the city at sunset, with a lounge and a workshop."""
from draw import *
from scenery import machines, outdoors
from scenery.props import *

FLOOR = 510
VIEW = (510, 120, 580, 320)
ARCHES = (520, 715, 910)


def arch(x):
    return f'M{x} 430V215A85 85 0 0 1 {x + 170} 215V430Z'


def outside():
    _, _, width, height = VIEW
    bridge = join(stroke('M380 250Q430 246 450 186Q490 262 540 186Q556 240 590 248', '#8C4C96', 2.5),
                  stroke('M450 182V280M540 182V280', '#8C4C96', 6), rect(370, 252, 220, 6, '#8C4C96'))
    return join(outdoors.sky(width, height - 50, outdoors.SUNSET), outdoors.sun(300, 196, 34),
                outdoors.skyline(0, 380, 272, 110, ('#D98BB5',), None),
                rect(0, 268, width, 52, vertical(268, 320, '#FFC98F', '#B07AD0')), bridge,
                (rect(290 - spread, 274 + row * 9, spread * 2, 3, '#FFF9D6', 1.5, .8) for row, spread in enumerate((34, 24, 14))),
                outdoors.skyline(4, 220, 320, 190, ('#7A5CC0', '#5E4AAE', '#9468C4'), VOLT.light))


def walls():
    slats = (rect(x, 0, 13, FLOOR, vertical(0, FLOOR, '#B8703C', '#E8AE70')) for x in range(4, 470, 20))
    tiles = (rect(x, y, 46, 22, '#2E3C80', 3) for x in range(1132, WIDTH, 50) for y in range(352, FLOOR - 20, 26))
    return join(pierced(box_path(0, 0, WIDTH, FLOOR), map(arch, ARCHES), vertical(60, FLOOR, '#EBCFD0', '#FFF0E0')),
                rect(0, 0, 476, FLOOR, '#6B3F32'), slats,
                rect(1124, 0, 476, FLOOR, vertical(0, FLOOR, INK, '#34438F')), tiles,
                machines.girder(480, 0, FLOOR + 44, Ramp(MIST, NAVY, INK), 28), machines.girder(1120, 0, FLOOR + 44, Ramp(MIST, NAVY, INK), 28),
                rect(0, 0, WIDTH, 84, INK), rect(0, 84, WIDTH, 12, SHADOW, opacity=.2), rect(0, FLOOR - 14, WIDTH, 14, NAVY))


def window_frame(x):
    bars = f'M{x + 85} 130V430M{x} 215H{x + 170}M{x} 322H{x + 170}M{x + 25} 155L{x + 85} 215L{x + 145} 155'
    return join(polygon([(x + 60, 215), (x + 96, 215), (x, 390), (x, 324)], WHITE, .12),
                stroke(arch(x), '#E0A890', 22), stroke(arch(x), NAVY, 10), stroke(bars, NAVY, 4), rect(x - 12, 430, 194, 12, WHITE, 4),
                light_shaft((x, x + 170, 540), (x * 1.7 - 560, x * 1.7 - 270, 760), '#FFC98F', .5))


def idea_board():
    notes = (place(28 + column * 44 + row % 2 * 5, 42 + row * 30, rect(-13, -11, 26, 22, PAINTS[(column + row * 2) % 5].light, 2),
                   rotate=(column * 5 + row * 7) % 13 - 6)
             for column in range(4) for row in range(3 - column % 2))
    return place(268, 160, join(rect(6, 8, 188, 128, NIGHT, 8, .3), rect(0, 0, 188, 128, MIST, 8), rect(5, 5, 178, 118, WHITE, 5),
                                stroke('M16 18H40M60 18H84M104 18H128M148 18H172', SLATE, 4), notes))


def lounge():
    cushions = (rect(x, 436, 92, 62, vertical(436, 498, VIOLET.light, VIOLET.base), 18) + rect(x, 490, 92, 28, VIOLET.light, 11)
                for x in (232, 326))
    sofa = join(floor_shadow(326, 548, 160), stroke('M232 530L226 548M420 530L426 548', WOOD.lip, 7),
                rect(218, 446, 216, 90, VIOLET.lip, 18), cushions,
                (rect(x, 470, 28, 64, VIOLET.base, 13) for x in (206, 418)), place(262, 472, rect(-20, -20, 40, 40, VOLT.base, 9), rotate=-14))
    awards = join(rect(268, 362, 188, 10, CREAM, 4), rect(272, 372, 180, 6, NIGHT, opacity=.25), trophy(298, 362, 1), trophy(346, 362, 1.3),
                  plant(420, 362, .26, TEAL))
    coffee = join(floor_shadow(70, 540, 110), rect(-10, 430, 150, 108, TEAL.base, 6), stroke('M64 446V528M50 480V496M78 480V496', TEAL.lip, 4),
                  rect(-10, 422, 158, 12, CREAM, 4), rect(24, 352, 70, 70, CORAL.base, 10), rect(36, 382, 46, 34, INK, 4),
                  mug(50, 416, CHINA), circle(42, 367, 5, WHITE), mug(108, 422, VOLT))
    return join(ellipse(360, 590, 220, 40, TEAL.lip, .75), ellipse(360, 589, 196, 32, 'none', stroke=TEAL.light, stroke_width=3),
                idea_board(), awards, coffee, plant(176, 548, .9, CHINA), sofa, lamp(110, 150, CORAL))


def shared_desk():
    screens = (drawing_screen(), curve_screen(), dial_screen(), sales_screen())
    return join(floor_shadow(790, 556, 330), stroke('M548 468L534 554H580L566 468M1010 468L996 554H1042L1028 468', NAVY, 7),
                polygon([(534, 448), (1044, 448), (1060, 464), (518, 464)], WHITE), rect(518, 462, 542, 11, '#D5DDF5', 4),
                (monitor(600 + index * 126, 456, screen, .78) for index, screen in enumerate(screens)),
                mug(652, 458, CORAL), mug(904, 458, TEAL), plant(790, 458, .18, VOLT),
                (chair(600 + index * 126, 570, seat, .78) for index, seat in enumerate((TEAL, CORAL, VOLT, BLUE))))


def workshop():
    sign = join(glow(1246, 222, 150, 110, TEAL.light, .3),
                place(1246, 226, neon('M-45 10a17 17 0 1 0 0 -.1M11 10a17 17 0 1 0 0 -.1', TEAL.light, 2.4)
                      + neon('M-28 10L-12 -12H19L-4 12ZM-4 12L-15 -21M-21 -22H-8M28 10L16 -24L8 -26', '#FF7FC0', 2.4), 1.9))
    drawers = (rect(1462, y, 116, 20, CORAL.light, 3) + rect(1496, y + 7, 48, 4, WHITE, 2) for y in range(450, 540, 25))
    chest = join(floor_shadow(1520, 560, 100), rect(1452, 440, 136, 112, CORAL.lip, 8), drawers,
                 circle(1472, 555, 8, RUBBER), circle(1568, 555, 8, RUBBER), carton(1480, 392, 72, 48))
    stand = join(floor_shadow(1270, 572, 130), stroke('M1236 420V556L1196 574M1236 556L1290 576', BLUE.base, 9), bike(1270, 520, .95, CORAL),
                 rect(1224, 410, 24, 14, BLUE.light, 4))
    return join(sign, pegboard(1390, 170), (wheel(1180 + index * 66, 324, 27, PAINTS[index].base) for index in range(3)), chest, stand,
                machines.robot_stand(1160, 452, 548, CHINA, .62), anvil(1160, 624, .8))


def room():
    return join(walls(), floorboards(FLOOR, '#B9805C', '#E9BE8C', '#8A5638'), map(window_frame, ARCHES),
                (garland((left, 104), (left + 320, 104), 22, 8, bulb) for left in (160, 480, 800, 1120)),
                lounge(), shared_desk(), workshop())


def pictures():
    yield Picture('scenery/studio-outside', *VIEW[2:], outside())
    yield Picture('scenery/studio', WIDTH, HEIGHT, room())
