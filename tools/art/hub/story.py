"""The four pictures of the opening story, and the investors' visit."""
from draw import *
from hub.drafting import blueprint
from hub.home_menu import sparkle
from management.people import EMPLOYEES, hair_of, head, torso
from scenery.outdoors import DUSK, LEAF, SUNSET, cloud, hedge, hills, sky, skyline, stars, sun, tree, turbine
from scenery.people import cyclist
from scenery.props import LAMPLIGHT, PAINTS, RUBBER, STEEL, WOOD, bike, box_path, emblem, lamp, mug, pierced, plant
from secretary.cast import CAST, at_ease

WIDTH, HEIGHT = 1280, 500


def framed(name, scene, width=WIDTH, height=HEIGHT):
    """Rounds the corners with the cream of the window that the picture hangs in."""
    opening = f'M28 0H{width - 28}Q{width} 0 {width} 28V{height - 28}Q{width} {height} {width - 28} {height}H28Q0 {height} 0 {height - 28}V28Q0 0 28 0Z'
    return Picture(name, width, height, scene + pierced(box_path(-2, -2, width + 4, height + 4), [opening], CREAM))


def car(x, ground, paint):
    wheels = join(circle(hub, -20, 24, RUBBER) + circle(hub, -20, 11, STEEL.light) for hub in (-62, 62))
    return place(x, ground, join(
        (circle(-124 - puff * 13, -30 - puff * 15, 9 + puff * 4, GREY.lip, .6 - puff * .15) for puff in range(3)),
        blob('M-100 -24V-58L-74 -64L-52 -104H26L58 -66L100 -56V-24Z', vertical(-104, -20, paint.light, paint.base, paint.lip), 14, paint.base),
        blob('M-58 -68L-44 -95H-14V-68Z', '#D6F1FF', 4), blob('M-4 -68V-95H20L42 -68Z', '#D6F1FF', 4), circle(10, -78, 10, NAVY, .6),
        rect(94, -54, 13, 12, LAMPLIGHT, 4), glow(-104, -48, 22, 22, LOSS, .7), rect(-108, -54, 9, 14, LOSS, 3), wheels))


def traffic():
    lane = join(rect(0, 400, WIDTH, 100, vertical(400, 500, TEAL.base, TEAL.lip)), rect(0, 396, WIDTH, 8, WHITE),
                (stroke(f'M{x} 436l22 18l-22 18', WHITE, 8, .45) for x in (120, 160, 1060, 1100)))
    speed = stroke('M330 330H470M280 372H450M360 412H470', WHITE, 7, .85)
    return join(sky(WIDTH, 340), sun(1120, 90, 40), cloud(220, 80, 1.7), cloud(860, 60, 1.2), skyline(-6, WIDTH, 320, 250, ('#A9CDF2', '#BBD9F7'), None),
                skyline(10, WIDTH, 320, 200, ('#6FA0E8', '#F5A98F', '#5B7FD6', '#F8CF8E')), hedge(0, WIDTH, 312), rect(0, 316, WIDTH, 84, SLATE),
                (car(x, 386, paint) for x, paint in zip(range(90, 1400, 250), (CORAL, GREY, BLUE, VIOLET, VOLT, CORAL))), lane, speed,
                glow(660, 484, 210, 14, NIGHT, .5), cyclist(660, 484, 1.42, 4, VOLT))


def coin_stack(x, ground, count):
    return join(ellipse(x, ground - step * 15, 46, 15, VOLT.lip) + ellipse(x, ground - step * 15 - 7, 46, 15, VOLT.base)
                + ellipse(x, ground - step * 15 - 8, 33, 9, VOLT.light) for step in range(count))


def night_work():
    window = join(rect(70, 50, 270, 270, INK, 14), place(84, 64, join(sky(242, 242, DUSK), stars(242, 130, 22), circle(180, 56, 26, '#FFF9D6'),
                  skyline(0, 190, 242, 120, (NAVY, '#2C2F7E'), VOLT.light))), rect(200, 60, 8, 250, INK))
    banknotes = join(rect(-112 + column * 76, -118 + row * 44, 70, 38, LEAF.base, 4) + rect(-86 + column * 76, -118 + row * 44, 18, 38, CREAM)
                     for column in range(3) for row in range(2))
    case = place(1040, 404, join(glow(0, -90, 230, 170, VOLT.light, .6), rect(-34, -168, 68, 40, 'none', 12, stroke='#5C2E00', stroke_width=10),
                                 rect(-134, -144, 268, 130, '#8A5030', 16), rect(-122, -132, 244, 110, '#4A2616', 8), banknotes,
                                 rect(-142, -40, 284, 44, '#A8622F', 12), (rect(x, -40, 24, 22, VOLT.base, 4) for x in (-96, 72))))
    return join(rect(0, 0, WIDTH, HEIGHT, vertical(0, HEIGHT, '#232A6B', '#3D3590')), window, glow(620, 250, 420, 300, LAMPLIGHT, .4),
                place(410, 62, blueprint(), .48, -2), rect(0, 396, WIDTH, 104, WOOD.lip), rect(0, 390, WIDTH, 56, vertical(390, 446, WOOD.light, WOOD.base)),
                lamp(900, 40, TEAL, 1.3), plant(90, 420, .8, CORAL), place(260, 418, mug(0, 0, CORAL), 2),
                (cog((x, y), 22, 7, 6, WHITE) + stroke(f'M{x - 9} {y - 6}l10 8l8 -10', GREY.base, 2) for x, y in ((360, 412), (410, 424), (720, 420))),
                case, coin_stack(850, 424, 4), coin_stack(1200, 428, 6), coin_stack(1130, 436, 2), sparkle(1190, 220, 22), sparkle(900, 262, 14, VOLT.light))


def rocket():
    return join(path('M-20 70Q0 190 20 70Z', VOLT.base), path('M-11 70Q0 140 11 70Z', WHITE), blob('M-26 20L-52 76L-22 62H22L52 76L26 20Z', CORAL.base, 6),
                path('M0 -104C40 -60 36 20 24 70H-24C-36 20 -40 -60 0 -104Z', horizontal(-30, 34, WHITE, WHITE, MIST)),
                path('M0 -104Q18 -84 25 -58H-25Q-18 -84 0 -104Z', CORAL.base), circle(0, -22, 16, NAVY), circle(0, -22, 11, BLUE.light), bolt(0, 28, 34, TEAL.base))


def future():
    shop = place(170, 430, join(rect(-90, -130, 180, 130, '#C8654E'), rect(-100, -142, 200, 16, CREAM, 5), rect(-72, -84, 92, 66, LAMPLIGHT, 4),
                                bike(-26, -22, .3, TEAL), rect(34, -84, 40, 84, TEAL.lip, 4),
                                (rect(-84 + stripe * 24, -108, 24, 30, WHITE if stripe % 2 else CORAL.base, 6) for stripe in range(7))))
    factory = place(640, 420, join((rect(x, -260, 30, 140, STEEL.light) + rect(x, -240, 30, 18, CORAL.base) for x in (110, 160)),
                                   path('M-210 0V-130L-120 -180V-130L-30 -180V-130L60 -180V-130H210V0Z', vertical(-180, 0, WHITE, '#C9D2F0')),
                                   (line((x, -134), (x + 84, -181), BLUE.base, 9) for x in (-208, -118, -28)),
                                   (rect(x, -96, 46, 40, VOLT.light, 4) for x in range(-186, 50, 60)), rect(96, -64, 90, 64, NAVY, 4), emblem(140, -100, 24)))
    trail = path('M960 430Q1010 330 1078 232L1096 244Q1060 340 1060 430Z', vertical(230, 430, (0, WHITE, .9), (1, WHITE, .3)))
    return join(sky(WIDTH, 440, ('#2B2380',) + SUNSET), stars(WIDTH, 170, 60), sun(400, 350, 44), circle(1210, 170, 26, '#FFF9D6'), cloud(260, 170, 1.6, '#FFE3EA'),
                cloud(800, 120, 1.2, '#FFE3EA'), hills(WIDTH, 390, HEIGHT, '#7A6FC8'), turbine(340, 270, 1.6), turbine(900, 290, 1.3, 50), trail,
                place(1126, 150, rocket(), 1.05, 26), cloud(970, 416, 1.7), cloud(1070, 420, 1.5), rect(0, 418, WIDTH, 82, vertical(418, 500, LEAF.base, LEAF.lip)),
                factory, shop, tree(40, 440, .7), tree(1220, 440, .8), rect(0, 452, WIDTH, 48, SLATE), (rect(x, 474, 50, 5, WHITE, 2, .6) for x in range(20, WIDTH, 110)),
                (cyclist(x, 490, .42, index, PAINTS[index]) for index, x in enumerate((330, 520, 760, 930, 1110))))


def candidates():
    def applicant(x, y, scale, index):
        return place(x, y, at_ease(CAST[index]), scale)
    rays = join(polygon([(640, 560), polar((640, 560), 1000, turn), polar((640, 560), 1000, turn + 7)], WHITE, .1) for turn in range(184, 356, 15))
    return join(rect(0, 0, WIDTH, HEIGHT, radial(640, 420, 760, '#D9CCFF', VIOLET.light, VIOLET.base)), rays,
                (applicant(x, 44, .64, index) for x, index in ((240, 3), (505, 2), (775, 7), (1040, 8))),
                (applicant(x, 190, .7, index) for x, index in ((110, 4), (372, 6), (640, 0), (908, 1), (1170, 5))))


def investors():
    def investor(x, y, scale, number, paint, *extras):
        person = EMPLOYEES[number]._replace(clothes=paint, extras=extras)
        frown = rect(-31, 65, 62, 31, vertical(-60, 114, person.skin.light, person.skin.base), 5) + stroke('M-20 82Q0 66 20 82', '#8A3A30', 6)
        drop = path('M74 -52Q92 -22 74 -16Q56 -22 74 -52Z', BLUE.light)
        return place(x, y, hair_of(person)[0] + torso(person, 340) + head(person) + frown + drop, scale)
    chart = join(rect(130, 22, 340, 170, WHITE, 14), (line((150, y), (450, y), SAND, 3) for y in (56, 96, 136)),
                 stroke('M156 62L214 46L262 92L316 74L420 148', LOSS, 10), blob('M440 162L406 158L426 130Z', LOSS, 6))
    return join(rect(0, 0, 600, 440, radial(300, 200, 420, SLATE, INK)), chart, investor(110, 220, .62, 5, GREY, 'glasses'), investor(490, 220, .62, 6, BLUE, 'lashes'),
                investor(300, 246, .66, 15, ramp_of(NAVY)), rect(0, 392, 600, 48, WOOD.lip), rect(0, 384, 600, 20, WOOD.base))


def pictures():
    for number, scene in enumerate((traffic, night_work, future, candidates), 1):
        yield framed(f'hub/intro-{number}', scene())
    yield framed('hub/investors', investors(), 600, 440)
