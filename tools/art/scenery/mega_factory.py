"""The mega factory: a two-storey steel hall with a control room, an overhead rail and a robot line."""
from draw import *
from scenery import outdoors
from scenery.machines import *
from scenery.props import *

GALLERY, FLOOR, BELT = 318, 500, 512
VIEW = (0, 100, WIDTH, 200)


def outside():
    _, _, width, height = VIEW
    cranes = (stroke(f'M{x} 200V92H{x + 96}M{x - 30} 92H{x}L{x + 10} 70L{x + 70} 92M{x + 76} 92V124', CORAL.light, 4) for x in (250, 1250))
    return join(outdoors.sky(width, height), outdoors.sun(1080, 60, 22), outdoors.skyline(0, width, height, 130, ('#A9D0F4',), None),
                cranes, outdoors.skyline(10, width, height + 10, 100, ('#6FA3E6', '#86B4EC', '#5F8EDC')))


def glass_wall():
    glints = (polygon([(x + 40, 100), (x + 76, 100), (x + 6, 290), (x - 30, 290)], WHITE, .12) for x in range(60, WIDTH, 300))
    return join(glints, (rect(x - 3, 100, 6, 200, NAVY) for x in range(0, WIDTH + 1, 100)), rect(0, 196, WIDTH, 4, NAVY),
                rect(0, 0, WIDTH, 102, INK), truss(84, 30, NAVY), rect(0, 286, WIDTH, 34, '#3D5AAE'),
                rect(0, 122, WIDTH, 9, STEEL.lip), rect(0, 122, WIDTH, 3, STEEL.base))


def control_room():
    screens = (place(676 + index * 86, 232, screen, .76) for index, screen in enumerate((dial_screen(), curve_screen(), sales_screen())))
    return join(rect(650, 204, 300, 114, vertical(204, 318, WHITE, '#C9D4F2'), 12), rect(666, 222, 268, 68, NIGHT, 8),
                glow(800, 256, 150, 44, BLUE.light, .5), screens, rect(640, 196, 320, 16, VOLT.base, 6), rect(640, 208, 320, 4, VOLT.lip, 2),
                (circle(700 + index * 25, 303, 4, PAINTS[index % 5].base) for index in range(9)))


def gallery():
    lights = (glow(x, 346, 60, 14, WHITE, .7) + rect(x - 34, 340, 68, 6, WHITE, 3) + light_shaft((x - 34, x + 34, 346), (x - 110, x + 110, 540), '#DFF4FF', .3)
              for x in range(200, WIDTH, 240))
    return join(railing(0, WIDTH, GALLERY - 6, VOLT.base, 38), control_room(), console(350, GALLERY - 4, curve_screen(), BLUE, .55),
                console(1250, GALLERY - 4, dial_screen(), BLUE, .55), plant(250, GALLERY - 4, .3, CHINA), carton(1330, 276, 48, 38),
                rect(0, GALLERY - 8, WIDTH, 12, STEEL.light), rect(0, GALLERY + 4, WIDTH, 18, NAVY), hazard_band(0, GALLERY + 4, WIDTH, 8), lights)


def lower_hall():
    panels = (rect(x + 4, 346, 92, 150, '#3454A8', 5) for x in range(0, WIDTH, 100))
    tanks = (join(rect(x, 384, 46, 116, horizontal(x, x + 46, paint.light, paint.base, paint.lip), 20), rect(x, 420, 46, 5, WHITE, opacity=.6),
                  circle(x + 23, 446, 9, WHITE), line((x + 23, 446), (x + 28, 440), INK, 2))
             for x, paint in ((1370, CORAL), (1426, VOLT), (1482, TEAL), (1538, VIOLET)))
    return join(rect(0, GALLERY, WIDTH, FLOOR - GALLERY, '#27408B'), panels,
                rect(0, 340, WIDTH, 90, vertical(340, 430, (0, NIGHT, .55), (1, NIGHT, 0))),
                pipe('M0 364H1600', STEEL, 14), (pipe(f'M{x} 370V390', STEEL, 9) for x in (1393, 1449, 1505, 1561)), tanks,
                rack(10, FLOOR, 3, 2, .76), (girder(x, 340, FLOOR + 6, BLUE, 28) for x in (290, 1310)))


def floor():
    arrows = (stroke(f'M{x} 676l26 10l-26 10', WHITE, 6, .45) for x in range(120, WIDTH, 170))
    return join(tiled_floor(FLOOR, '#8FA6DC', '#DCE6FA', BLUE.lip, .14),
                (glow(x, 600, 90, 26, WHITE, .5) for x in range(200, WIDTH, 240)),
                rect(0, 662, WIDTH, 48, TEAL.base, opacity=.75), rect(0, 659, WIDTH, 4, WHITE), rect(0, 708, WIDTH, 5, WHITE), arrows,
                hazard_band(0, 572, WIDTH, 8))


def room():
    return join(glass_wall(), lower_hall(), floor(), gallery(),
                (robot_stand(x, 458, 530, VOLT, .66) for x in (350, 540, 1060, 1250)), conveyor(BELT, 560, BLUE, .85),
                pallet(110, 640, .9), pallet(1500, 640, .9), cone(236, 636, .8), anvil(1330, 622, .58))


def pictures():
    yield Picture('scenery/mega-factory-outside', *VIEW[2:], outside())
    yield Picture('scenery/mega-factory', WIDTH, HEIGHT, room())
