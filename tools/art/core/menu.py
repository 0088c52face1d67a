"""The main menu: the moor at sunrise, what moves over it, and the game's logo."""
import math
import random

from draw import *

HORIZON = 430
SUN = (880, 372)
# The land and the roadside are stored from these heights down: a picture takes longer to rasterise the taller it is,
# and above them they are empty.
LAND_TOP, ROAD_TOP = 260, 556


def sky():
    dice = random.Random(7)
    paint = vertical(0, HORIZON + 30, (0, '#2A3F9E'), (.3, '#3F7FE4'), (.6, '#8CCBF5'), (.82, '#FFD9B0'), (1, '#FFB877'))
    shades = {}
    for y in (dice.uniform(4, 120) for _ in range(70)):
        x, radius = dice.uniform(0, 1600), dice.uniform(.8, 1.8)
        shades.setdefault(round(8 - y / 17) / 10, []).append((x, y, radius, radius, 0))  # fainter towards the sun
    stars = [dots(spots, WHITE, opacity) for opacity, spots in shades.items()]
    rays = [polygon([SUN, polar(SUN, 900, angle), polar(SUN, 900, angle + 6)],
                    radial(*SUN, 620, (0, '#FFF6CF', .3), (1, '#FFF6CF', 0))) for angle in range(186, 354, 15)]
    sun = glow(*SUN, 420, 260, '#FFF0B8', .9) + circle(*SUN, 92, '#FFF6CF', .45) + circle(*SUN, 70, '#FFFBE6')
    return join(rect(0, 0, 1600, 720, paint), stars, rays, sun)


def tower(x, top, width, colour):
    """A block of the far city, its sunward edge lit."""
    windows = [rect(left, y, 4, 6, '#FFF3C4', 1, .9 if (left * 7 + y * 3) % 5 < 2 else .3)
               for left in range(x + 6, x + width - 6, 9) for y in range(top + 9, HORIZON + 20, 13)]
    lit_edge = x + width - 5 if x < SUN[0] else x
    return join(rect(x, top, width, HORIZON + 50 - top, colour), rect(x + 6, top - 5, width - 12, 5, colour),
                rect(lit_edge, top, 5, HORIZON + 50 - top, '#FFD9B0', opacity=.45), windows)


def city():
    haze = [rect(x, top, width, 140, '#B9B4E4') for x, top, width in
            ((566, 372, 30), (622, 340, 26), (690, 350, 34), (748, 376, 28), (968, 384, 30), (1016, 362, 26))]
    towers = [tower(*block) for block in
              ((540, 398, 40, '#8B93DA'), (586, 360, 42, '#7A86D6'), (640, 304, 42, '#6C7BD0'), (690, 376, 44, '#8B93DA'),
               (738, 404, 42, '#7A86D6'), (984, 402, 42, '#8B93DA'), (1034, 384, 34, '#7A86D6'))]
    return join(haze, line((661, 300), (661, 268), '#6C7BD0', 3), circle(661, 266, 3, CORAL.base), towers)


def hill(outline, top, bottom, light, dark):
    """A ridge with the sun on its crest."""
    return path(outline + 'V720H0Z', vertical(top, bottom, light, dark)) + stroke(outline, '#FFF0B8', 2.5, .5)


def tree(x, y, size):
    crown = (circle(-15, -40, 19, '#14805F') + circle(15, -38, 18, '#1D9C69') + circle(0, -58, 22, '#1D9C69') +
             circle(7, -63, 14, '#3CC27A') + circle(20, -43, 10, '#3CC27A') + circle(11, -68, 6, '#9BE58F'))
    return place(x, y, glow(-6, 0, 34, 7, INK, .4) + rect(-3, -30, 6, 30, '#6B4030', 2) + crown, size)


def solar_panel(x, y, size):
    cells = [line((-16 + step * 13, -26), (-24 + step * 13, -7), '#9CD2FF', 1) for step in range(1, 4)]
    face = polygon([(-16, -26), (36, -26), (28, -7), (-24, -7)], linear(-24, -7, 36, -26, BLUE.lip, BLUE.light))
    return place(x, y, join(stroke('M-12 -8V0M22 -8V0', MIST, 3), face, cells), size)


def charging_post():
    """Its cable runs off to the left, to the bike."""
    body = (glow(0, 0, 40, 6, INK, .55) + stroke('M-18 -62C-40 -56 -34 -10 -62 -14S-84 -44 -92 -52', INK, 3) +
            rect(-20, -122, 40, 122, horizontal(-20, 20, WHITE, '#C9D3F2'), 12) + rect(-24, -8, 48, 9, SLATE, 3) +
            rect(-14, -112, 28, 44, INK, 7) + glow(0, -90, 34, 34, TEAL.light, .55) + bolt(0, -90, 30, TEAL.light) +
            rect(-20, -56, 40, 9, TEAL.base) + rect(-20, -44, 40, 3, VOLT.base))
    return place(100, 126, body)


def workshop_front():
    """The little brick workshop that every company starts in."""
    bricks = [rect(x + 18 * (row % 2), 196 + row * 20, 30, 13, '#E08A6A', 3, .55)
              for row in range(11) for x in range(84, 400, 36) if (x * 3 + row * 5) % 7 < 3]
    awning = [path(f'M{x} 236h32l{(x + 32 - 216) * .07:.1f} 38a17 15 0 0 1 -34 0Z', CREAM if stripe % 2 else CORAL.base)
              for stripe, x in enumerate(range(104, 320, 32))]
    frame = 'M176 374L196 338H238L208 374H176M208 374L192 328M254 374L234 326H246M185 327H200'
    window = join(rect(110, 250, 212, 160, INK, 8), rect(118, 258, 196, 144, vertical(258, 402, VOLT.base, '#FFF3C4'), 4),
                  ring(176, 374, 24, INK, 6), ring(254, 374, 24, INK, 6), stroke(frame, CORAL.base, 6),
                  polygon([(284, 258), (306, 258), (250, 402), (228, 402)], WHITE, .3), rect(102, 404, 228, 12, CREAM, 4))
    door = join(rect(340, 268, 76, 162, CREAM, 8), rect(347, 275, 62, 155, vertical(275, 430, BLUE.base, BLUE.lip), 5),
                rect(357, 286, 42, 54, '#BFE4FF', 5), circle(398, 362, 5, VOLT.light))
    roof = join(rect(366, 92, 36, 70, '#A9503F'), rect(360, 84, 48, 14, CREAM, 4),
                blob('M56 186L116 112H404L464 186Z', vertical(112, 186, SLATE, NAVY), 12),
                [solar_panel(x, 178, 1.7) for x in (146, 340)], rect(80, 190, 360, 12, NIGHT, opacity=.25))
    sign = join(circle(260, 176, 54, NIGHT, .25), circle(260, 170, 52, WHITE),
                circle(260, 170, 45, vertical(125, 215, VOLT.light, VOLT.base)), bolt(260, 170, 58, '#5C2E00'))
    return join(place(14, 26, cloud(), .6), place(400, 20, cloud(), .45), glow(260, 440, 260, 26, NIGHT, .5),
                rect(80, 186, 360, 244, vertical(186, 430, '#D2704F', '#B5543F')), bricks, roof, window, awning, door, sign,
                rect(30, 426, 460, 18, SAND, 9), tree(52, 428, 1.5), heather(462, 428, 1.3, VIOLET.base))


def road():
    top, bottom = 'M0 590Q800 560 1600 590', 'M0 672Q800 654 1600 672'
    dashes = [line((x, 631 - 12 * (1 - ((x - 800) / 800) ** 2)), (x + 54, 631 - 12 * (1 - ((x - 746) / 800) ** 2)),
                   VOLT.light, 4, .85) for x in range(10, 1600, 110)]
    return join(path(top + 'V672Q800 654 0 672Z', vertical(570, 672, '#5A62A0', '#333B78')),
                glow(SUN[0], 600, 380, 30, '#FFD9B0', .4), stroke(top, CREAM, 5), stroke(bottom, CREAM, 6), dashes)


def heather(x, y, size, colour):
    """Five sprigs of buds, paler towards their tips. Each shade is one shape, as the menu's verge holds many."""
    stems, shades = [], [[] for _ in range(5)]
    for lean in (-34, -16, 2, 20, 38):
        scale, turn = size * (1 - abs(lean) / 160), math.radians(lean)

        def at(across, up):
            return (x + scale * (across * math.cos(turn) - up * math.sin(turn)),
                    y + scale * (across * math.sin(turn) + up * math.cos(turn)))
        stems.append(through(at(-1, 0), at(-1, -30), at(1, -30), at(1, 0)) + 'Z')
        for step, buds in enumerate(shades):
            buds += [(*at(side * 3, -22 - step * 6), scale * (4.2 - step * .5), scale * 3.8, lean) for side in (-1, 1)]
    return join(path(''.join(stems), '#0E6B58'),
                [dots(buds, blend(colour, WHITE, step * .1)) for step, buds in enumerate(shades)])


def verge():
    dice = random.Random(3)
    blades = [place(x, 724, path('M-7 0Q-8 -24 -16 -40Q-2 -26 0 -8Q2 -34 12 -48Q8 -22 8 0Z', '#0B5C55'),
                    dice.uniform(.6, 1.1)) for x in range(0, 1620, 26)]
    flowers = [heather(x + dice.uniform(-24, 24), dice.uniform(716, 734), dice.uniform(.8, 1.25),
                       dice.choice((VIOLET.base, '#C765D8', CORAL.base))) for x in range(20, 1600, 74)]
    return join(path('M0 675Q800 657 1600 675V720H0Z', vertical(660, 720, '#1D9C69', '#0E6B58')), blades, flowers)


def land():
    dice = random.Random(11)
    peaks = path('M0 400L110 330L190 372L320 296L450 384L560 420H1060L1190 350L1280 384L1420 306L1520 362L1600 334V520H0Z',
                 vertical(296, 470, '#8F9BE0', '#E6BCC4'))
    snow = (path('M320 296L282 318L306 320L322 334L338 320L364 326Z', CREAM, .75) +
            path('M1420 306L1382 327L1408 328L1422 340L1436 328L1460 328Z', CREAM, .75))
    moor = [ellipse(dice.uniform(0, 1600), dice.uniform(528, 570), dice.uniform(24, 60), dice.uniform(3, 6),
                    dice.choice(('#A070E0', '#C77AD8', '#8FE08A')), .5) for _ in range(46)]
    return join(
        peaks, snow, city(),
        hill('M0 440Q200 396 430 444Q700 478 900 450Q1200 412 1600 446', 410, 520, '#9ADBB4', '#58B8A8'),
        [tree(x, y, .34) for x, y in ((250, 438), (276, 442), (800, 474), (824, 472), (1090, 450), (1440, 446))],
        hill('M0 486Q260 452 520 492Q820 520 1060 484Q1330 456 1600 492', 460, 570, '#7FD98C', '#2FA783'),
        [solar_panel(x, y, .8) for y, start in ((512, 520), (532, 496)) for x in range(start, start + 150, 48)],
        hill('M0 520Q300 500 620 544Q900 540 1160 518Q1400 504 1600 526', 505, 600, '#5FCB78', '#1D9C69'), moor,
        [tree(*spot) for spot in ((60, 572, 1.3), (130, 578, .95), (1470, 574, 1), (1546, 580, 1.45))])


def roadside():
    return join(road(), verge())


def cloud():
    outline = 'M26 100A24 24 0 0 1 40 54A44 44 0 0 1 120 36A36 36 0 0 1 182 56A23 23 0 0 1 200 100Z'
    return path(outline, vertical(10, 100, WHITE, WHITE, '#FFD9C8'), .93)


def turbine_mast():
    return polygon([(8, 4), (16, 4), (21, 240), (3, 240)], horizontal(3, 21, '#C9D3F2', WHITE))


def turbine_rotor():
    blade = path('M-4 0Q-16 -34 -1 -116Q8 -44 4 0Z', WHITE) + path('M-1 -116Q8 -44 4 0H0Z', '#D5DDF5')
    return join([place(120, 120, blade, rotate=turn) for turn in (0, 120, 240)], circle(120, 120, 10, '#D5DDF5'),
                circle(120, 120, 5, TEAL.base))


# The logo's letters are strokes on a line 110 high.
WATT = ('M0 0L26 110L62 26L98 110L124 0', 'M148 110L192 0L236 110M166 78H218', 'M252 0H328M290 0V110',
        'M368 0H444M406 0V110')
MOOR = ('M492 110V0L542 76L592 0V110', 'M924 110V0H958A31 31 0 0 1 958 62H924M956 62L994 110')
WHEELS = ((688, 57), (826, 57))
WHEEL_RADIUS = 50


def lettering(left_paint, right_paint, wheel_paint, width):
    return join([stroke(letter, left_paint, width) for letter in WATT],
                [stroke(letter, right_paint, width) for letter in MOOR],
                [ring(x, y, WHEEL_RADIUS, wheel_paint, width - 6) for x, y in WHEELS])


def logo_bike():
    """Turns the two O's into a bicycle."""
    spokes = [line(hub, polar(hub, 37, angle), MIST, 2) for hub in WHEELS for angle in range(0, 360, 30)]
    frame = 'M688 57L728 -26H806L752 57H688M752 57L722 -42M826 57L800 -52H820M708 -44H738'
    return join(spokes, stroke(frame, INK, 23), stroke(frame, vertical(-52, 57, CORAL.light, CORAL.base), 11),
                [circle(x, y, 9, VOLT.base, stroke=INK, stroke_width=4) for x, y in (*WHEELS, (752, 57))])


def logo():
    plate = join([circle(x, y, WHEEL_RADIUS, INK) for x, y in WHEELS], rect(30, 10, 920, 96, INK))
    rim = lettering(WHITE, WHITE, WHITE, 74) + place(0, 12, lettering(WHITE, WHITE, WHITE, 74))
    outline = lettering(INK, INK, INK, 60) + place(0, 12, lettering(INK, INK, INK, 60))
    lip = place(0, 10, lettering(VOLT.lip, '#7F8FD0', TEAL.lip, 31))
    face = lettering(vertical(-15, 125, '#FFF3A8', VOLT.light, VOLT.base), vertical(-15, 125, WHITE, WHITE, '#CFDBFF'),
                     vertical(0, 115, TEAL.light, TEAL.base), 31)
    shadow = place(0, 26, lettering(NIGHT, NIGHT, NIGHT, 74))
    body = join(f'<g opacity=".22">{shadow}</g>', rim, outline, plate, lip, face, logo_bike())
    return place(48, 72, body)


def pictures():
    yield Picture('core/menu-sky', 1600, 720, sky())
    yield Picture('core/menu-land', 1600, 720 - LAND_TOP, place(0, -LAND_TOP, land()))
    yield Picture('core/menu-road', 1600, 720 - ROAD_TOP, place(0, -ROAD_TOP, roadside()))
    yield Picture('core/cloud', 228, 104, cloud())
    yield Picture('core/turbine-mast', 24, 240, turbine_mast())
    yield Picture('core/turbine-rotor', 240, 240, turbine_rotor())
    yield Picture('core/bird', 44, 24, stroke('M3 5Q14 2 22 19Q30 2 41 5', NAVY, 3.5))
    yield Picture('core/charging-post', 200, 134, charging_post())
    yield Picture('core/workshop-front', 520, 470, workshop_front())
    yield Picture('core/logo', 1090, 252, logo())
