"""The giga factory: a glass vault under the stars, with line after line receding to a glowing power core."""
from draw import *
from scenery import outdoors
from scenery.machines import *
from scenery.props import *

HORIZON, DECK = 372, 586
VIEW = (0, 0, WIDTH, 380)
VANISHING = (800, 340)
HULL = Ramp('#8F9AD0', '#4A4FA0', '#23265E')
PORCELAIN = Ramp(WHITE, '#DDE2F6', '#8F9AD0')
PINK = '#FF7FC0'


def outside():
    _, _, width, height = VIEW
    moon = join(glow(1130, 170, 90, 90, '#D9CCFF', .5), circle(1130, 170, 30, '#F4EEFF'), circle(1120, 162, 7, '#D9CCFF'), circle(1141, 181, 5, '#D9CCFF'))
    return join(outdoors.sky(width, height, outdoors.DUSK), outdoors.stars(width, 280, 150), moon,
                outdoors.skyline(0, width, height, 120, ('#7A4AA6',), None),
                outdoors.skyline(6, width, height + 6, 84, ('#43308C', '#352878'), VOLT.light))


def vault():
    """Ribs that shrink towards the far end, tied by purlins."""
    shapes = [line(polar(VANISHING, 190, angle), polar(VANISHING, 1100, angle), HULL.base, 3, .8) for angle in range(192, 350, 13)]
    for reach, rise, width in ((250, 200, 6), (370, 270, 9), (540, 370, 14), (770, 500, 22)):
        rib = f'M{800 - reach} {HORIZON + reach * .1}A{reach} {rise} 0 0 1 {800 + reach} {HORIZON + reach * .1}'
        shapes += [stroke(rib, HULL.lip, width * 1.5), stroke(rib, HULL.base, width), stroke(rib, TEAL.light, width * .16, .9)]
    return join(shapes)


def hall_floor():
    rays = (line((800 + step * 34, HORIZON), (800 + step * 190, DECK), TEAL.light, 1.5, .25) for step in range(-22, 23))
    return join(rect(0, HORIZON, WIDTH, DECK - HORIZON, vertical(HORIZON, DECK, '#5A48B0', '#1B1F58')), rays,
                glow(800, 410, 520, 70, TEAL.light, .55))


def storage_wall():
    """The left wall: tiers of finished bikes, running away into the distance."""
    shapes = [polygon([(0, 150), (470, 286), (470, 400), (0, 520)], horizontal(0, 470, '#1B1F58', '#3D3A94'))]
    for tier in range(4):
        near, far = (0, 240 + tier * 92), (470, 314 + tier * 28.5)
        for index, along in enumerate((.08, .27, .44, .585, .71, .82, .92)):
            x, y = between(near, far, along)
            size = .34 - along * .23
            shapes += [glow(x, y - 70 * size, 170 * size, 110 * size, BLUE.light, .55), bike(x, y - 3, size, PAINTS[(tier + index) % 5])]
        shapes.append(polygon([near, far, (far[0], far[1] + 3), (0, near[1] + 10)], HULL.light))
    shapes += [neon('M0 150L470 286V400', PINK, 3)]
    return join(shapes)


def power_core():
    cells = (rect(764, y, 72, 20, vertical(y, y + 20, '#D6FFF6', TEAL.light), 5) for y in range(216, 350, 26))
    halos = (ellipse(800, y, reach, reach * .13, 'none', .85, stroke=colour, stroke_width=4) for y, reach, colour in ((236, 92, PINK), (326, 112, TEAL.light)))
    return join(light_shaft((770, 830, 190), (720, 880, 0), TEAL.light, .55), glow(800, 280, 220, 200, TEAL.light, .6), halos,
                rect(752, 200, 96, 160, TEAL.lip, 14, .9), cells, rect(758, 206, 9, 146, WHITE, 4, .4),
                bolt(800, 282, 96, TEAL.lip), bolt(800, 278, 92, VOLT.light),
                rect(780, 176, 40, 16, PORCELAIN.base, 5), rect(742, 188, 116, 22, vertical(188, 210, WHITE, PORCELAIN.lip), 9),
                blob('M742 356H858L892 392H708Z', vertical(356, 392, WHITE, PORCELAIN.lip), 6, PORCELAIN.lip), rect(750, 370, 100, 6, TEAL.base, 3))


def hologram(x, screen):
    return join(light_shaft((x - 8, x + 8, 600), (x - 70, x + 70, 480), TEAL.light, .6), rect(x - 62, 452, 124, 78, TEAL.light, 8, .45),
                place(x - 56, 457, screen, 1.1), floor_shadow(x, 650, 70), path(f'M{x - 20} 600h40l14 50h-68Z', vertical(600, 650, WHITE, PORCELAIN.lip)),
                ellipse(x, 600, 42, 9, PORCELAIN.base), ellipse(x, 598, 30, 5, TEAL.light))


def deck():
    """The bright platform in front, where the staff stand."""
    return join(tiled_floor(DECK, '#6F74C4', '#C9CCF4', WHITE, .25), glow(800, 650, 520, 60, WHITE, .5),
                ellipse(800, 656, 330, 44, 'none', .8, stroke=TEAL.light, stroke_width=4), ellipse(800, 656, 520, 58, 'none', .6, stroke=PINK, stroke_width=3),
                rect(0, DECK - 6, WIDTH, 10, PORCELAIN.base), neon(f'M0 {DECK + 5}H{WIDTH}', TEAL.light, 3),
                hologram(110, drawing_screen()), hologram(1490, curve_screen()), plant(236, 664, .55, PORCELAIN), plant(1364, 664, .55, PORCELAIN))


def room():
    wall = storage_wall()
    return join(vault(), hall_floor(), wall, place(WIDTH, 0, wall, scale_x=-1), power_core(),
                conveyor(418, 432, HULL, .36, PINK), (robot_stand(x, 436, 470, PORCELAIN, .4) for x in (560, 1040)),
                conveyor(466, 488, HULL, .55, VOLT.light), (robot_stand(x, 490, 560, PORCELAIN, .62) for x in (330, 730, 1270)),
                conveyor(546, 584, HULL, .8, TEAL.light), deck())


def pictures():
    yield Picture('scenery/giga-factory-outside', *VIEW[2:], outside())
    yield Picture('scenery/giga-factory', WIDTH, HEIGHT, room())
