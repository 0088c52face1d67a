"""Cards, trophies and the prizes that no catalogue has a picture of."""
from draw import *
from management.scenery import heart, rays, sparkle
from rewards.backpacks import GOLD, LEATHER, gem, gift, lit
from scenery.props import bike, wheel

SILVER = Ramp('#E4EAFF', '#8497C4', '#51608F')
AMBER = Ramp('#FFD24D', '#FF8A1F', '#B8500A')
BRONZE = Ramp('#F7C291', '#CD7F42', '#8A4A22')
RUBBER = '#232842'


def cards(ramp, mark):
    """Two cards of a rarity, the front one with its mark."""
    def card(face):
        return join(rect(-44, -56, 88, 120, ramp.lip, 13), rect(-44, -60, 88, 118, WHITE, 13),
                    rect(-38, -54, 76, 106, lit(ramp, -70, 40), 9), path('M-38 10L26 -54H38V-44L-38 32Z', WHITE, .2),
                    face)
    return place(58, 76, card(''), .95, -12) + place(76, 78, card(mark), 1, 7)


def card_marks():
    yield 'casual', TEAL, blob(through(*(polar((0, 0), 27, 30 + 60 * corner) for corner in range(6))) + 'Z', WHITE,
                               6) + circle(0, 0, 12, TEAL.lip)
    yield 'rare', BLUE, cog((0, 0), 31, 10, 6, WHITE) + circle(0, 0, 19, BLUE.lip) + bolt(0, 0, 27, VOLT.light)
    yield 'epic', VIOLET, gem(0, 2, 54, Ramp(WHITE, '#FFC2F4', '#D05AD0'))
    yield 'legend', AMBER, blob('M-22 18L-27 -16L-11 -3L0 -23L11 -3L27 -16L22 18Z', WHITE,
                                5) + circle(0, 7, 6, CORAL.base)


def card_back():
    lattice = (sparkle(31 + 62 * column, 38 + 64 * row, 9, SLATE) for column in range(6) for row in range(7))
    return join(rect(0, 0, 372, 460, vertical(0, 460, NAVY, INK), 24), lattice, rays(186, 230, 184, WHITE, .5),
                rect(14, 14, 344, 432, 'none', 16, stroke=GOLD.base, stroke_width=4),
                circle(186, 230, 92, lit(GOLD, 138, 322)),
                circle(186, 230, 78, INK), bolt(186, 230, 112, lit(GOLD, -20, 20)))


def pedestal():
    return join(glow(320, 110, 320, 60, VIOLET.light, .6), ellipse(320, 104, 250, 44, INK), rect(70, 66, 500, 38, INK),
                path('M70 90A250 44 0 0 0 570 90', 'none', stroke=TEAL.light, stroke_width=5),
                ellipse(320, 66, 250, 44, GOLD.base),
                ellipse(320, 64, 236, 38, vertical(26, 102, VIOLET.base, VIOLET.light)))


def hearts(*spots):
    ruby = Ramp('#FF9A9A', '#F0405C', CORAL.lip)
    shade = Ramp(CORAL.lip, CORAL.lip, CORAL.lip)
    return join((heart(x, y + size * .07, size, shade) + heart(x, y, size, ruby) for x, y, size in spots),
                sparkle(222, 44, 16), sparkle(34, 66, 11))


def flat_tyre():
    spokes = (line((128, 130), polar((128, 130), 78, turn), SILVER.light, 2.5) for turn in range(0, 360, 20))
    tyre = 'M62 190A90 90 0 1 1 194 190Q232 216 196 216H60Q24 216 62 190Z'
    plaster = rect(-30, -11, 60, 22, '#F7C291', 9) + rect(-10, -11, 20, 22, CREAM)
    return join(glow(128, 228, 116, 14, NIGHT, .5), spokes, stroke(tyre, '#59628F', 28), stroke(tyre, RUBBER, 21),
                arc((128, 130), 76, 130, 410, SILVER.light, 7), circle(128, 130, 13, SILVER.base),
                place(66, 64, plaster, 1, -45), line((190, 66), (216, 36), SILVER.light, 6),
                line((207, 28), (225, 44), WHITE, 7),
                stroke('M222 84Q240 78 246 88M224 104Q238 104 244 114', WHITE, 5, .8))


def fleet():
    return join(glow(170, 226, 168, 18, NIGHT, .4), bike(130, 150, .86, BLUE), bike(206, 186, .92, CORAL),
                bike(150, 226, 1.04, VOLT))


def store(width, storeys, ramp):
    left, top = 160 - width / 2, 226 - 120 - 62 * (storeys - 1)
    stripes = int(width // 30)
    step = (width + 16) / stripes
    awning = (path(f'M{left - 8 + step * stripe} 122h{step}v22a{step / 2} 12 0 0 1 {-step} 0Z',
                   WHITE if stripe % 2 else ramp.base)
              for stripe in range(stripes))
    upstairs = (rect(left + 14 + column * (width - 18) / 4, top + 18, (width - 18) / 4 - 10, 42,
                     lit(BLUE, top, top + 90), 5)
                for column in range(4 * (storeys - 1)))
    return join(glow(160, 228, 156, 14, NIGHT, .4),
                rect(left, top, width, 226 - top, vertical(top, 226, CREAM, '#E9C9A0'), 5),
                rect(left - 8, top - 8, width + 16, 14, ramp.lip, 6), upstairs,
                rect(left + 12, 144, width - 74, 70, vertical(144, 214, '#7FD0FA', '#E2F7FF'), 5),
                bike(left + width / 2 - 25, 212, .36, CORAL), rect(left + width - 52, 150, 40, 76, ramp.lip, 5),
                rect(left + width - 46, 158, 28, 36, '#BFEBFF', 3), awning,
                circle(160, top - 14, 25, lit(VOLT, top - 40, top + 10), stroke=WHITE, stroke_width=5),
                bolt(160, top - 14, 30, INK))


def medal(ramp, ribbon):
    return join(polygon([(34, 6), (62, 6), (92, 70), (66, 80)], ribbon.lip),
                polygon([(126, 6), (98, 6), (68, 70), (94, 80)], ribbon.base),
                circle(80, 108, 46, ramp.lip), circle(80, 103, 46, lit(ramp, 57, 149)),
                ring(80, 103, 35, ramp.lip, 3, .6),
                bolt(80, 103, 46, WHITE))


def rosette():
    return join(polygon([(56, 90), (36, 152), (58, 142), (70, 158), (82, 96)], BLUE.lip),
                polygon([(104, 90), (124, 152), (102, 142), (90, 158), (78, 96)], BLUE.base),
                polygon(star_points((80, 64), 60, 50, 16), lit(SILVER, 4, 150)), circle(80, 64, 39, BLUE.lip),
                bolt(80, 64, 50, WHITE))


def plinth(top):
    return join(rect(73, 88, 14, 40, GOLD.lip), rect(56, 120, 48, 14, GOLD.base, 5),
                rect(42, 131, 76, 25, lit(LEATHER, 110, 156), 5),
                rect(62, 138, 36, 11, GOLD.light, 3), top)


def trophies():
    yield medal(BRONZE, CORAL)
    yield rosette()
    yield plinth(place(0, 5, polygon(star_points((80, 60), 58, 27), GOLD.lip))
                 + polygon(star_points((80, 58), 58, 27), lit(GOLD, 0, 100)))
    yield plinth(join(stroke('M44 26H20Q18 66 56 72M116 26H140Q142 66 104 72', GOLD.base, 9),
                      path('M38 12H122Q124 96 80 100Q36 96 38 12Z',
                           horizontal(38, 122, GOLD.light, GOLD.base, '#E0920E')),
                      rect(32, 6, 96, 12, GOLD.light, 6), bolt(80, 54, 44, WHITE)))
    yield plinth(tint(wheel(80, 56, 50, WHITE), GOLD.base) + ring(80, 56, 46, lit(GOLD, 0, 110), 13)
                 + circle(80, 56, 10, GOLD.light))
    yield plinth(glow(80, 58, 76, 58, WHITE, .6) + gem(80, 62, 96, Ramp('#E6FDFF', '#6FDDFB', BLUE.base))
                 + sparkle(132, 20, 16))


def album():
    """Three snapshots of bikes to come."""
    def snapshot(x, y, turn, sky, paint):
        return place(x, y, join(rect(-130, -112, 260, 250, NIGHT, 12, .2), rect(-130, -122, 260, 250, WHITE, 12),
                                rect(-114, -106, 228, 176, lit(sky, -106, 110), 6), rect(-114, 44, 228, 26, sky.lip),
                                bike(0, 54, .78, paint), line((-70, 100), (40, 100), MIST, 8),
                                rect(-36, -136, 72, 28, VOLT.light, 3, .85)), 1, turn)
    return snapshot(160, 186, -13, TEAL, VIOLET) + snapshot(600, 186, 12, CORAL, BLUE) + snapshot(380, 160, -2, VIOLET,
                                                                                                  VOLT)


def pictures():
    for name, ramp, mark in card_marks():
        yield Picture(f'rewards/cards-{name}', 132, 152, cards(ramp, mark))
    for index, trophy in enumerate(trophies()):
        yield Picture(f'rewards/trophy-{index}', 160, 160, trophy)
    yield Picture('rewards/card-back', 372, 460, card_back())
    yield Picture('rewards/pedestal', 640, 170, pedestal())
    yield Picture('rewards/hearts-few', 256, 220, hearts((66, 132, 104), (192, 138, 96), (128, 116, 160)))
    yield Picture('rewards/hearts-many', 256, 220,
                  hearts((90, 56, 84), (166, 60, 90), (50, 122, 92), (206, 126, 90), (72, 174, 72), (188, 176, 70),
                         (128, 134, 140)))
    yield Picture('rewards/flat-tyre', 256, 244, flat_tyre())
    yield Picture('rewards/fleet', 340, 244, fleet())
    yield Picture('rewards/store-small', 320, 244, store(200, 1, TEAL))
    yield Picture('rewards/store-big', 320, 244, store(290, 2, CORAL))
    yield Picture('rewards/album', 760, 350, album())
    yield Picture('rewards/icon_2', 128, 128, rect(0, 0, 128, 128, lit(TEAL, 0, 128), 30) + place(6, 4, gift(), .29))
