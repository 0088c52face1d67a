"""The drawing table on which a new bike gets its name."""
from draw import *
from scenery.props import LAMPLIGHT, SHADOW, STEEL, WOOD


def pencil(x, y, turn, paint):
    body = join(rect(-4, 0, 190, 16, SHADOW, 6, .25), rect(0, -8, 170, 16, paint.base), rect(0, -8, 170, 5, paint.light), rect(0, 3, 170, 5, paint.lip),
                polygon([(170, -8), (204, 0), (170, 8)], WOOD.light), polygon([(193, -2.6), (204, 0), (193, 2.6)], INK),
                rect(-26, -8, 20, 16, CORAL.light, 5), rect(-11, -8, 12, 16, STEEL.base))
    return place(x, y, body, rotate=turn)


def coffee(x, y):
    return place(x, y, join(circle(5, 9, 62, SHADOW, .25), circle(0, 0, 62, SAND), circle(0, 0, 56, WHITE), rect(30, -9, 44, 18, TEAL.lip, 9),
                            circle(0, 0, 42, TEAL.base), circle(0, 0, 34, '#6B3A22'), bolt(0, 0, 36, '#F3D6AE')), rotate=-30)


def table():
    planks = join(rect(0, y, 1600, 120, blend('#C98445', '#B8703C', y // 120 % 3 / 2)) + rect(0, y, 1600, 3, '#8A5030') for y in range(0, 720, 120))
    grain = join(stroke(f'M{index * 331 % 1500} {18 + index * 47 % 700}q90 -7 180 0t160 2', '#8A5030', 1.6, .3) for index in range(44))
    ruler = place(900, 112, join(rect(3, 5, 420, 44, SHADOW, 4, .25), rect(0, 0, 420, 44, VOLT.light, 4),
                                 (line((x, 1), (x, 22 if x % 50 == 10 else 12), VOLT.lip, 2) for x in range(10, 420, 10))), rotate=5)
    sprocket = cog((1424, 648), 70, 22, 10, blend(SHADOW, WOOD.lip, .7)) + cog((1420, 640), 70, 22, 10, STEEL.light) + join(
        circle(*polar((1420, 640), 36, turn), 14, '#A5653A') for turn in range(0, 360, 72)) + circle(1420, 640, 10, STEEL.lip)
    return join(planks, grain, glow(760, 360, 800, 420, LAMPLIGHT, .4), ruler, coffee(1410, 160), sprocket, pencil(900, 668, -9, TEAL), pencil(1090, 690, -20, CORAL),
                pencil(70, 470, -74, VOLT), rect(0, 0, 1600, 720, radial(800, 380, 980, (.5, SHADOW, 0), (1, SHADOW, .6))))


def blueprint():
    rear, front, crank, seat, head_top, head_low = (225, 430), (680, 430), (410, 452), (356, 272), (578, 205), (596, 256)
    grid = join((line((x, 30), (x, 640), WHITE, 1.2, .16) for x in range(50, 870, 40)), (line((30, y), (870, y), WHITE, 1.2, .16) for y in range(50, 640, 40)))
    wheels = join(ring(*hub, 138, WHITE, 7) + ring(*hub, 120, WHITE, 2.5) + circle(*hub, 10, WHITE)
                  + join(line(hub, polar(hub, 120, turn), WHITE, 1.2, .5) for turn in range(0, 360, 20)) for hub in (rear, front))
    frame = stroke(through(rear, seat, crank, rear) + through(seat, head_top, head_low, crank) + through(head_low, front), WHITE, 8)
    fittings = join(stroke('M356 272L338 208M578 205L566 164L610 150H560', WHITE, 7), blob('M296 198Q340 186 384 200L322 212Z', WHITE, 6),
                    ring(*crank, 34, WHITE, 4), stroke('M410 452L466 478M450 480H488', WHITE, 6),
                    place(508, 348, rect(-72, -19, 144, 38, BLUE.lip, 10, stroke=VOLT.light, stroke_width=4) + bolt(0, 0, 28, VOLT.light), rotate=-46.5))
    measures = stroke('M225 604H680M225 592V616M680 592V616M52 200V568M40 200H64M40 568H64', VOLT.light, 2.5)
    plate = rect(60, 62, 290, 84, 'none', 10, stroke=WHITE, stroke_width=3) + stroke('M84 92H250M84 118H320', WHITE, 6, .55)
    note = place(770, 126, join(rect(-70, -64, 150, 146, NIGHT, 6, .25), rect(-76, -72, 150, 146, vertical(-72, 74, VOLT.light, '#FFD23F'), 6),
                                stroke('M-26 -22C-26 -58 28 -56 26 -22C24 -2 0 -4 0 20', VOLT.lip, 13), circle(0, 46, 8.5, VOLT.lip)), rotate=8)
    pins = join(circle(x + 3, y + 5, 13, NIGHT, .3) + circle(x, y, 13, CORAL.base) + circle(x - 4, y - 4, 4, WHITE, .7) for x, y in ((40, 38), (40, 632), (860, 632)))
    return join(rect(16, 22, 880, 654, SHADOW, 14, .35), rect(10, 10, 880, 650, WHITE, 12), rect(22, 22, 856, 626, linear(0, 0, 900, 680, BLUE.base, BLUE.lip), 6),
                grid, wheels, frame, fittings, measures, plate, note, pins)


def pictures():
    yield Picture('hub/drafting-table', 1600, 720, table())
    yield Picture('hub/blueprint', 900, 680, blueprint())
