"""What a launch flies through, from the coast at sunrise to orbit, and its fire and smoke."""
import random

from draw import *
from expansion.steelwork import *

HORIZON = 110


def sky():
    paint = vertical(0, 720, (0, '#2458C8'), (.35, '#4FA5F2'), (.62, '#A9DDF7'), (.78, '#FFE2B8'), (1, '#FFB587'))
    rays = (polygon([(420, 520), polar((420, 520), 900, angle), polar((420, 520), 900, angle + 7)],
                    radial(420, 520, 700, (0, WHITE, .2), (1, WHITE, 0))) for angle in range(190, 350, 19))
    return join(rect(0, 0, 1600, 720, paint), rays, glow(420, 510, 420, 260, '#FFF3C4', .9), circle(420, 506, 46, '#FFFBE6'))


def turbine(x, y, scale, turn):
    blades = (place(0, 0, path('M-2 0Q-6 -12 0 -40Q3 -14 2 0Z', WHITE), rotate=turn + third * 120) for third in range(3))
    return place(x, y, join(polygon([(-1.5, 0), (1.5, 0), (3.5, 74), (-3.5, 74)], '#EEF3FF'), blades, circle(0, 0, 3.5, MIST)), scale)


def assembly_hall(x, ground):
    door = join(rect(x + 22, ground - 92, 44, 92, NAVY), (rect(x + 22, ground - y, 44, 2, SLATE) for y in range(12, 92, 12)))
    return join(rect(x + 130, ground - 44, 90, 44, ENAMEL.lip), rect(x, ground - 112, 140, 112, upright(x - 40, x + 170, ENAMEL)),
                rect(x - 3, ground - 117, 146, 7, SLATE), door, rect(x + 84, ground - 96, 40, 40, TEAL.base, 9),
                bolt(x + 104, ground - 76, 28, WHITE), (rect(x + k, ground - 30, 12, 9, VOLT.light) for k in range(148, 210, 19)))


def coast():
    """The ground from the horizon down: sea, moor and the concrete apron."""
    chance = random.Random(8)
    hills = (path('M700 112Q860 60 1010 78T1300 34T1600 60V130H700Z', '#9DB4E6'),
             path('M900 130Q1100 76 1260 98T1600 82V150H900Z', '#7F9BDB'))
    sea = rect(0, HORIZON, 1600, 70, vertical(HORIZON, 180, '#8FD4F0', '#2F9AD8'))
    glitter = (rect(420 - width / 2 + chance.uniform(-26, 26), y, width, 2.2, '#FFF6D2', 1, .85)
               for y, width in zip(range(HORIZON + 3, 166, 6), (110, 60, 130, 70, 150, 60, 120, 80, 140, 70)))
    offshore = (turbine(x, HORIZON - 74 * scale + 6, scale, x) for x, scale in ((90, .6), (170, .5), (240, .42), (600, .4), (660, .5)))
    moor = path('M0 176Q260 156 560 166T1000 132T1600 122V300H0Z', vertical(122, 230, '#8FD89A', '#2FA37C'))
    heather = (ellipse(x, chance.uniform(180, 200), chance.uniform(14, 34), chance.uniform(4, 8),
                       chance.choice(('#B58BE8', '#239470', '#6CCB8A'))) for x in range(0, 1600, 26))
    fence = join(line((0, 194), (1600, 194), ENAMEL.base, 1.2, .8), (line((x, 190), (x, 206), ENAMEL.base, 2) for x in range(0, 1600, 22)))
    apron = rect(0, 204, 1600, 96, vertical(204, 300, '#B9B7D2', '#6F729F')) + rect(0, 204, 1600, 3, CONCRETE.light)
    slabs = (line((800 + k * 70, 207), (800 + k * 130, 300), SLATE, 1.5, .3) for k in range(-12, 13))
    road = join(rect(0, 244, 1600, 34, NAVY, opacity=.6), (rect(x, 259, 40, 4, VOLT.light, 2) for x in range(10, 1600, 80)))
    return join(sea, hills, glitter, offshore, turbine(1440, 34, 1, 20), turbine(1530, 52, .8, 75), moor,
                assembly_hall(1170, 172), heather, fence, apron, slabs, road)


def space():
    chance = random.Random(3)
    dust = (glow(x, y, 420, 190, colour, .3) for x, y, colour in ((360, 200, VIOLET.base), (1240, 300, BLUE.base), (800, 110, CORAL.lip)))
    stars = (circle(chance.uniform(0, 1600), chance.uniform(0, 720), chance.uniform(.5, 1.6), WHITE, chance.uniform(.3, 1))
             for _ in range(360))
    bright = (glow(x, y, 14, 14, BLUE.light, .7) + polygon(star_points((x, y), 8, 1.6, 4), WHITE)
              for x, y in ((chance.uniform(0, 1600), chance.uniform(90, 560)) for _ in range(16)))
    craters = (circle(440 + x, 220 + y, size, '#A7AED2', .7) for x, y, size in ((-12, -10, 8), (12, 6, 10), (-8, 18, 5), (14, -18, 4)))
    moon = join(glow(440, 220, 100, 100, MIST, .4), circle(440, 220, 38, radial(426, 206, 60, WHITE, '#B9C0E2')), craters)
    return join(rect(0, 0, 1600, 720, vertical(0, 720, '#05071A', '#0E1542', '#1B2A72')), dust, stars, bright, moon)


def earth():
    """The planet's limb; its centre lies far below the picture."""
    centre, radius = (800, 1960), 1900
    air = radial(*centre, radius + 60, (.96, '#9BE6FF', 1), (.975, BLUE.light, .5), (1, BLUE.base, 0))
    ocean = radial(*centre, radius, (.86, '#123E9C'), (.97, BLUE.base), (1, '#A5E6FF'))
    lands = ('M330 170Q420 120 560 112T690 140Q640 170 690 200T560 250Q470 220 420 260T300 230Q360 200 330 170Z',
             'M880 100Q1010 92 1140 126T1330 200Q1240 200 1230 250T1060 230Q1080 180 980 170T880 100Z',
             'M740 240Q830 210 900 250T860 300H730Q770 270 740 240Z', 'M60 260Q140 200 220 196Q200 250 240 300H40Z')
    chance = random.Random(5)
    clouds = (place(*polar(centre, radius - chance.uniform(24, 210), angle - 90),
                    glow(0, 0, chance.uniform(50, 120), chance.uniform(7, 14), WHITE, .9), rotate=angle)
              for angle in (chance.uniform(-24, 24) for _ in range(60)))
    return join(circle(*centre, radius + 60, air), circle(*centre, radius, ocean),
                (path(land, vertical(90, 300, '#8FE0B0', '#23956F')) for land in lands), clouds)


def cloud(lumps):
    paint = vertical(20, 150, (0, WHITE), (.6, WHITE), (1, '#CFDDF8'))
    return join((circle(x, 140 - size, size, paint) for x, size in lumps),
                rect(lumps[0][0], 110, lumps[-1][0] - lumps[0][0], 30, paint))


def puff():
    """One billow of smoke, white so that it can be tinted into steam, soot or fire."""
    lumps = ((64, 70, 44), (36, 74, 28), (92, 76, 28), (48, 44, 28), (82, 44, 26), (64, 96, 26))
    paint = radial(48, 36, 96, (0, WHITE), (.55, '#F3F3F7'), (1, '#BFC1D4'))
    return join(circle(x, y, size, paint) for x, y, size in lumps)


def flame(outer, middle, core):
    """An exhaust plume that leaves its nozzle at the right edge."""
    def tongue(length, girth, colour, fade):
        tip = 600 - length
        data = f'M600 {90 - girth * .6}C540 {90 - girth * 1.3} {tip + length * .5} {90 - girth} {tip} 90' \
               f'C{tip + length * .5} {90 + girth} 540 {90 + girth * 1.3} 600 {90 + girth * .6}Z'
        return path(data, horizontal(tip, 600, (0, colour, 0), (fade, colour, .95), (1, colour, 1)))
    diamonds = (polygon([(x - 30, 90), (x, 90 - half), (x + 22, 90), (x, 90 + half)], WHITE, .85)
                for x, half in ((400, 14), (340, 11), (284, 8)))
    return join(glow(400, 90, 200, 90, outer, .6), tongue(600, 72, outer, .55), tongue(460, 54, middle, .4), tongue(250, 38, core, .3), diamonds)


def fireball():
    chance = random.Random(2)
    def crown(reach, size, paint):
        return join(circle(200, 200, reach, paint), (circle(*polar((200, 200), reach, angle + chance.uniform(-9, 9)),
                                                            size * chance.uniform(.75, 1.1), paint) for angle in range(0, 360, 36)))
    return join(crown(134, 56, radial(200, 200, 196, '#FF7A1F', '#FF7A1F', '#C4283C')),
                crown(92, 46, radial(200, 200, 140, VOLT.light, VOLT.base, '#FF8A24')),
                crown(46, 34, radial(200, 200, 84, WHITE, WHITE, VOLT.light)))


def satellite():
    def panel(x):
        return join(rect(x, 52, 116, 56, vertical(52, 108, BLUE.light, BLUE.lip), 3, stroke=ENAMEL.base, stroke_width=3),
                    (line((x + k, 52), (x + k, 108), WHITE, 1.5, .6) for k in (29, 58, 87)), line((x, 80), (x + 116, 80), WHITE, 1.5, .6))
    return join(line((110, 80), (230, 80), ENAMEL.lip, 6), panel(4), panel(220), rect(138, 44, 64, 78, upright(138, 202, VOLT), 8),
                bolt(170, 83, 40, WHITE), path('M136 16A34 28 0 0 0 204 16Z', upright(136, 204, ENAMEL)), lamp(170, 12, CORAL.light, 3),
                polygon([(158, 122), (182, 122), (190, 142), (150, 142)], STEEL.base))


def pictures():
    yield Picture('expansion/sky', 1600, 720, sky())
    yield Picture('expansion/coast', 1600, 300, coast())
    yield Picture('expansion/space', 1600, 720, space())
    yield Picture('expansion/earth', 1600, 300, earth())
    yield Picture('expansion/cloud-0', 400, 150, cloud(((40, 30), (104, 52), (190, 66), (276, 46), (350, 28))))
    yield Picture('expansion/cloud-1', 400, 150, cloud(((60, 22), (124, 38), (200, 30), (262, 50), (330, 26))))
    yield Picture('expansion/puff', 128, 128, puff())
    yield Picture('expansion/flame', 600, 180, flame('#FF5A2B', VOLT.base, '#FFF8DC'))
    yield Picture('expansion/flame-vacuum', 600, 180, flame(VIOLET.base, BLUE.light, '#EFFBFF'))
    yield Picture('expansion/fireball', 400, 400, fireball())
    yield Picture('expansion/shockwave', 400, 400, circle(200, 200, 200, radial(200, 200, 200, (.7, WHITE, 0), (.95, WHITE, .8), (1, WHITE, 0))))
    yield Picture('expansion/shard', 48, 48, polygon([(4, 14), (30, 2), (44, 22), (34, 26), (38, 44), (12, 36)], upright(4, 44, ENAMEL)))
    yield Picture('expansion/satellite', 340, 146, satellite())
