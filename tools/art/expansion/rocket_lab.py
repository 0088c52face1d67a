"""The assembly hangar, the rocket card, and the marks of the launch clients."""
from draw import *
from expansion.steelwork import *

FLOOR = 470
STAND = 624  # Left of the middle, where the lab shows the rocket.


def robot_arm(x, facing):
    limbs = 'M0 0L-26 -96L58 -168'
    body = join(glow(0, 22, 70, 12, NIGHT, .7), stroke(limbs, VOLT.lip, 26), stroke(limbs, VOLT.base, 18),
                stroke('M58 -168L98 -150M98 -150L116 -160M98 -150L106 -130', STEEL.light, 8),
                (circle(jx, jy, 17, STEEL.lip) + circle(jx, jy, 7, STEEL.light) for jx, jy in ((-26, -96), (58, -168))),
                path('M-42 22L-28 -14H28L42 22Z', upright(-42, 42, STEEL)))
    return place(x, FLOOR + 30, body, scale_x=facing)


def hangar():
    wall = rect(0, 0, 1600, FLOOR, radial(STAND, 330, 900, '#5FA8F0', '#2C4BAE', '#18225E'))
    grid = join((line((x, 0), (x, FLOOR), WHITE, 1, .07) for x in range(0, 1600, 40)),
                (line((0, y), (1600, y), WHITE, 1, .07) for y in range(30, FLOOR, 40)))
    orbits = join((ring(STAND, 320, radius, WHITE, 2, .12) for radius in (110, 190, 280)),
                  (circle(*polar((STAND, 320), radius, angle), 7, WHITE, .25) for radius, angle in ((190, 215), (280, 330), (110, 300))))
    columns = (lattice(x, 60, 46, FLOOR - 60, STEEL, 58) for x in (60, 250, 1304, 1494))
    walkways = (rect(left, 300, 300, 9, STEEL.lip) + railing(left, left + 300, 300, VOLT.base) for left in (0, 1300))
    beams = (polygon([(x - 20, 150), (x + 20, 150), (x + 170, FLOOR + 50), (x - 170, FLOOR + 50)], vertical(150, FLOOR + 50, (0, WHITE, .22), (1, WHITE, 0)))
             + path(f'M{x - 30} 152A30 22 0 0 1 {x + 30} 152Z', INK) + glow(x, 154, 44, 14, WHITE, 1) for x in (STAND - 280, STAND, STAND + 280))
    floor = join(rect(0, FLOOR, 1600, 250, vertical(FLOOR, 720, '#33469C', '#111845')), hazard(0, FLOOR - 8, 1600, 8),
                 (line((800 + k * 80, FLOOR), (800 + k * 190, 720), BLUE.light, 1.5, .14) for k in range(-10, 11)),
                 glow(STAND, 524, 520, 56, BLUE.light, .55), ellipse(STAND, 524, 440, 32, 'none', .8, stroke=TEAL.light, stroke_width=3))
    crew = (engineer(*spot) for spot in ((170, 300, .8, TEAL), (1420, 300, .8, CORAL), (330, 506, .95, CORAL), (930, 502, .95, TEAL)))
    return join(wall, grid, orbits, columns, walkways, girder(0, 100, 1600, 34, STEEL, 6), floor, beams,
                robot_arm(STAND - 400, 1), robot_arm(STAND + 400, -1), crew)


def rocket_card():
    craft = join(path('M-13 30Q0 74 13 30Z', VOLT.light), path('M-18 4L-36 38L-14 28H14L36 38L18 4Z', CORAL.base),
                 path('M0 -56C26 -32 24 8 15 32H-15C-24 8 -26 -32 0 -56Z', upright(-22, 22, ENAMEL)),
                 circle(0, -14, 11, NAVY), circle(0, -14, 7, TEAL.light))
    stars = (polygon(star_points((x, y), size, size * .3, 4), WHITE) for x, y, size in ((34, 38, 9), (108, 140, 8), (110, 96, 4)))
    return join(rect(2, 8, 136, 170, VOLT.lip, 18), rect(2, 2, 136, 170, vertical(2, 172, VOLT.light, VOLT.base), 18),
                rect(12, 12, 116, 150, radial(70, 80, 100, VIOLET.light, VIOLET.lip), 11), stars, place(72, 84, craft, rotate=28))


def badge(ramp, mark):
    return join(circle(100, 104, 94, ramp.lip), circle(100, 97, 94, vertical(3, 191, ramp.light, ramp.base)),
                ring(100, 97, 84, WHITE, 3, .45), mark)


def network_mark():
    orbit = ellipse(0, 0, 70, 24, 'none', stroke=WHITE, stroke_width=5) + circle(70, 0, 9, VOLT.light)
    return join(circle(100, 97, 34, INK), bolt(100, 97, 42, VOLT.light), (place(100, 97, orbit, rotate=turn) for turn in (-35, 215)))


def weather_mark():
    rays = (line(polar((124, 76), 33, angle), polar((124, 76), 44, angle), VOLT.light, 6) for angle in range(200, 400, 36))
    return join(rays, circle(124, 76, 25, VOLT.light), (circle(x, y, size, WHITE) for x, y, size in ((62, 110, 20), (92, 96, 30), (126, 112, 18))),
                rect(62, 110, 64, 20, WHITE), (line((x, 142), (x - 6, 156), WHITE, 6) for x in (78, 100, 122)))


def telescope_mark():
    barrel = join(rect(-52, -10, 34, 20, MIST, 3), rect(-24, -16, 58, 32, WHITE, 4), rect(30, -21, 16, 42, VOLT.light, 4))
    return join(stroke('M76 156L98 104L122 156', INK, 8), place(98, 92, barrel, rotate=-28), polygon(star_points((62, 58), 15, 6), WHITE))


def moon_mark():
    return join(path('M112 36A62 62 0 1 0 160 112A50 50 0 0 1 112 36Z', WHITE), circle(64, 104, 9, CORAL.light), circle(92, 136, 7, CORAL.light),
                polygon([(134, 58), (154, 74), (134, 102), (114, 74)], VOLT.light), polygon([(134, 58), (154, 74), (134, 102)], VOLT.base))


def stamp():
    return join(ring(120, 120, 110, TEAL.lip, 10), ring(120, 120, 72, TEAL.lip, 4), stroke('M84 122L110 148L158 94', TEAL.lip, 20),
                (polygon(star_points(polar((120, 120), 90, angle), 10, 4), TEAL.lip) for angle in range(0, 360, 30)))


def fuel():
    drop = 'M64 6C84 38 106 58 106 82A42 42 0 0 1 22 82C22 58 44 38 64 6Z'
    return join(path(drop, vertical(6, 124, TEAL.light, TEAL.base, TEAL.lip)), arc((64, 82), 31, 150, 205, WHITE, 6, .6), bolt(64, 80, 50, WHITE))


def client_sky():
    stars = (polygon(star_points((x, y), size, size * .3, 4), WHITE, .85)
             for x, y, size in ((40, 44, 11), (92, 26, 5), (30, 150, 6), (300, 130, 10), (318, 196, 5), (64, 206, 8), (236, 28, 5)))
    planet = path('M0 258Q175 196 350 258V272Q350 290 332 290H18Q0 290 0 272Z', vertical(226, 290, BLUE.light, BLUE.lip))
    return join(rect(0, 0, 350, 290, radial(175, 150, 230, '#3550C0', INK), 18), stars, planet)


def pictures():
    yield Picture('expansion/client-sky', 350, 290, client_sky())
    yield Picture('expansion/fuel', 128, 128, fuel())
    yield Picture('expansion/hangar', 1600, 720, hangar())
    yield Picture('expansion/rocket-card', 140, 180, rocket_card())
    yield Picture('expansion/stamp', 240, 240, stamp())
    clients = ((BLUE, network_mark), (TEAL, weather_mark), (VIOLET, telescope_mark), (CORAL, moon_mark))
    for index, (ramp, mark) in enumerate(clients):
        yield Picture(f'expansion/client-{index}', 200, 200, badge(ramp, mark()))
