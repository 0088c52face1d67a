"""The ten big dreams, pictures 0 to 9."""
from draw import *
from management.scenery import *


def travel():
    """An airliner circling the globe, with luggage ready."""
    pin = path('M0 0C-24 -26 -12 -40 0 -40C12 -40 24 -26 0 0Z', CORAL.base) + circle(0, -27, 5.5, WHITE)
    case = join(rect(-18, -52, 36, 24, 'none', 7, stroke=WOOD.lip, stroke_width=6),
                rect(-54, -36, 108, 74, vertical(-36, 38, VOLT.light, VOLT.base), 12), rect(-38, -36, 9, 74, WOOD.base),
                rect(29, -36, 9, 74, WOOD.base), circle(-8, -8, 13, TEAL.base), rect(-4, 8, 26, 18, CORAL.base, 4))
    trail = path('M110 210Q30 280 190 250Q330 214 372 126', 'none', stroke=WHITE, stroke_width=5,
                 stroke_dasharray='12 10', stroke_linecap='round')
    return join(band(0, 360, '#4FB2F7', '#BFEFFF', '#FFE9C0'), rays(236, 184, 172, WHITE, .9), cloud(400, 250, 1.2),
                cloud(150, 50, .8), globe(236, 184, 128), place(176, 130, pin), place(296, 132, pin, .8),
                place(286, 230, pin, .9), trail, aeroplane(386, 88, .98, -32), balloon(66, 98, .9, CORAL, VOLT),
                cloud(150, 316, 1.7), cloud(290, 326, 1.3), place(392, 300, case, .92, 8))


def yacht():
    """Three white decks at full speed."""
    ship = join(stroke('M-30 -118L-40 -150M-54 -138H-22', WHITE, 5), circle(-4, -124, 10, WHITE),
                blob('M-76 -86L-62 -116H10L50 -86Z', WHITE, 4), path('M-48 -108H8L30 -92H-54Z', NAVY),
                blob('M-124 -48L-108 -84H56L108 -48Z', '#EEF2FF', 4), path('M-90 -75H52L80 -56H-98Z', NAVY),
                rect(-136, -90, 190, 6, WHITE, 3), blob('M-160 -8L-146 -48H100L150 -24Z', WHITE, 4),
                path('M-128 -39H92L120 -26L-134 -18Z', horizontal(-130, 120, NAVY, BLUE.base, NAVY)),
                stroke('M110 -42L200 -52M140 -45V-30M170 -48V-34M199 -52V-38', MIST, 2),
                path('M-196 -6L212 -40Q184 10 140 42H-180Z', vertical(-30, 42, WHITE, '#C4D0F2')),
                path('M-186 24L172 14Q158 30 140 42H-180Z', NAVY), stroke('M-188 4L192 -24', VOLT.base, 3),
                (circle(x, 8 - x * .05, 5, BLUE.lip) for x in range(-60, 130, 30)), flag(-186, -8, 40, CORAL.base))
    wake = 'M20 286Q60 268 100 282Q150 270 200 284Q270 272 330 282Q380 276 412 250Q420 292 370 298Q200 310 20 296Z'
    return join(band(0, 210, '#2F8FF0', '#C8F1FF'), sun(404, 70, 28), cloud(90, 64, 1.1), cloud(290, 44, .6),
                path('M0 204V160Q40 130 84 172Q120 170 150 204Z', '#6FC0B8'), band(200, 360, '#20B8D8', BLUE.lip),
                ripples(210, 340, 26), ellipse(230, 306, 190, 18, INK, .25), place(236, 244, ship), path(wake, WHITE),
                circle(420, 244, 4, WHITE), circle(430, 260, 3, WHITE), birds((330, 104), (356, 120)))


def president():
    """The inaugural speech before the domed palace."""
    palace = join(flag(240, 52, 28, TEAL.base), path('M190 112Q192 56 240 50Q288 56 290 112Z', horizontal(190, 290, VOLT.light, VOLT.lip)),
                  rect(182, 108, 116, 26, WHITE, 3), rect(40, 160, 400, 100, '#E4E8FA'), rect(32, 152, 416, 13, WHITE, 3),
                  (rect(x, y, 15, 26, BLUE.base, 6) for x in (56, 86, 116, 349, 379, 409) for y in (178, 218)),
                  rect(150, 160, 180, 100, MIST), (rect(x, 160, 14, 100, WHITE) for x in range(152, 330, 27)),
                  blob('M142 162L240 120L338 162Z', WHITE, 5), circle(240, 146, 9, VOLT.base))
    banner = join(line((0, 0), (0, -190), VOLT.lip, 5), circle(0, -192, 6, VOLT.light),
                  path('M2 -184Q36 -196 74 -178V-126Q36 -144 2 -132Z', TEAL.base), bolt(38, -160, 32, WHITE))
    lectern = join(path('M200 266H280L270 340H210Z', vertical(266, 340, WOOD.base, WOOD.lip)),
                   rect(192, 258, 96, 13, WOOD.light, 4), circle(240, 298, 19, VOLT.base),
                   polygon(star_points((240, 298), 13, 6), WHITE))
    crowd = (circle(x, 330 + x % 3 * 4, 14, NAVY) + rect(x - 20, 342, 40, 18, NAVY, 8) for x in range(26, 470, 39))
    return join(band(0, 270, '#3FA0F5', '#D8F4FF'), rays(240, 150, 148, WHITE, .8), palace,
                band(256, 360, LEAF.light, LEAF.base), polygon([(190, 256), (290, 256), (350, 360), (130, 360)], CORAL.base),
                place(26, 320, banner), place(454, 320, banner, scale_x=-1), person(240, 306, 1.6, Ramp(SLATE, NAVY, INK)),
                line((226, 222), (254, 256), CORAL.base, 8), lectern, crowd, confetti(46, 240))


def theme_park():
    """A big wheel, a roller coaster and a circus tent under fireworks."""
    hub = (150, 160)
    seats = [polar(hub, 104, turn) for turn in range(0, 360, 36)]
    wheel = join(glow(*hub, 130, 130, '#FF9AD5', .5), (line(hub, seat, CREAM, 2.5) for seat in seats),
                 ring(*hub, 104, WHITE, 6), ring(*hub, 66, VOLT.light, 3), stroke('M100 306L150 160L200 306', MIST, 9),
                 circle(*hub, 15, VOLT.base), bolt(*hub, 18, WHITE),
                 (rect(x - 14, y, 28, 25, BRIGHTS[index % 5].base, 9) + rect(x - 9, y + 5, 18, 8, SUNLIGHT, 3)
                  for index, (x, y) in enumerate(seats)))
    track = 'M230 290Q290 280 316 180Q344 100 384 170Q420 260 480 210'
    coaster = join((line((x, top), (x, 306), VIOLET.light, 3) for x, top in
                    ((296, 236), (318, 178), (346, 140), (376, 160), (404, 208), (440, 230))),
                   stroke(track, TEAL.light, 7),
                   (place(x, y, circle(0, -12, 6, SKINS[0]) + rect(-12, -9, 24, 14, VOLT.base, 5), rotate=turn)
                    for x, y, turn in ((318, 156, -56), (340, 133, -14), (368, 138, 42))))
    tent = join(rect(-70, -46, 140, 46, CREAM), (rect(x, -46, 16, 46, CORAL.base) for x in (-70, -39, 23, 54)),
                path('M-16 0Q-8 -36 0 -42Q8 -36 16 0Z', VOLT.light), path('M-82 -44Q-24 -66 0 -104Q24 -66 82 -44Z', CORAL.base),
                path('M-46 -44Q-14 -66 0 -104Q14 -66 46 -44Z', CREAM), path('M-15 -44L0 -104L15 -44Z', CORAL.base),
                flag(0, -102, 20, VOLT.base))
    return join(band(0, 310, '#1B1B5A', '#7B3CB0', '#FF9A8A'), stars(36, 140), firework(326, 62, 36, VOLT.light),
                firework(420, 96, 30, TEAL.light), firework(48, 52, 22, CORAL.light), coaster, wheel,
                band(300, 360, '#4E36B0', INK), glow(340, 330, 130, 26, VOLT.light, .7), place(340, 334, tent),
                person(196, 344, .55, TEAL), person(228, 346, .42, VOLT, 2), tree(40, 340, .7), tree(448, 344, .6))


def island():
    """A green peak, a lagoon and a bungalow on stilts."""
    hut = join(stroke('M-24 0V22M24 0V22M-60 0V16', WOOD.lip, 5), rect(-96, -4, 134, 7, WOOD.base, 3),
               rect(-26, -36, 52, 33, WOOD.light), rect(-8, -27, 16, 24, WOOD.lip, 3),
               blob('M-38 -34L0 -66L38 -34Z', '#D9A441', 5))
    return join(band(0, 180, '#3FA9F5', '#D8F8FF'), sun(84, 66, 25), cloud(396, 62, 1.1), cloud(170, 110, .55),
                band(170, 360, '#1C8AD8', '#12B5C5'), ripples(178, 344, 22), ellipse(240, 262, 222, 68, TEAL.light, .6),
                ellipse(232, 252, 184, 45, WHITE, .8), ellipse(232, 248, 174, 39, vertical(210, 290, '#FFF3C8', '#F5C97E')),
                path('M140 236Q190 190 216 110Q240 62 264 112Q280 160 304 150Q326 160 350 236Q240 256 140 236Z',
                     linear(190, 90, 320, 240, LEAF.light, LEAF.base, LEAF.lip)),
                path('M240 140H252Q254 200 264 240H230Q240 200 240 140Z', vertical(140, 240, WHITE, BLUE.light)),
                ellipse(247, 243, 32, 8, '#BFF2FF'), tree(186, 246, .5), tree(304, 248, .55), tree(332, 242, .42),
                palm(118, 256, .8, -1), palm(146, 264, .58), palm(366, 250, .68), place(396, 296, hut),
                stroke('M214 280V260', WOOD.lip, 2), path('M196 262Q214 240 232 262Z', CORAL.base),
                birds((300, 70), (324, 88)))


def space():
    """A space walk above the Earth."""
    suit = vertical(-60, 110, WHITE, '#C4D0F2')
    astronaut = join(rect(-52, -34, 104, 84, SLATE, 16), stroke('M-34 -12L-72 -22L-84 -62M34 -12L68 14L92 6', suit, 26),
                     stroke('M-18 50L-34 84L-26 114M18 50L40 76L68 92', suit, 29), circle(-85, -70, 15, CORAL.base),
                     circle(99, 4, 15, CORAL.base), rect(-46, 110, 38, 22, SLATE, 10), circle(76, 97, 17, SLATE),
                     rect(-40, -30, 80, 92, suit, 26), rect(-22, 2, 44, 28, NAVY, 6), circle(-10, 16, 5, TEAL.light),
                     bolt(9, 16, 17, VOLT.light), rect(-38, 42, 76, 8, CORAL.base, 3), circle(0, -64, 47, WHITE),
                     rect(-35, -90, 70, 54, linear(-30, -90, 30, -36, VOLT.light, WARN, VIOLET.lip), 26),
                     stroke('M-23 -66Q-22 -79 -8 -81', WHITE, 5, .85))
    planet = join(circle(0, 0, 28, vertical(-28, 28, CORAL.light, VIOLET.base)),
                  stroke('M-27 -8C-84 12 -20 22 20 12C60 2 56 -14 27 -10', VOLT.light, 5))
    return join(band(0, 360, NIGHT, '#2A1F70'), glow(340, 130, 136, 110, VIOLET.base, .7), stars(90, 280),
                place(404, 70, planet, rotate=-14), circle(66, 70, 24, '#DDE2F6'), circle(58, 64, 6, MIST),
                circle(75, 80, 4, MIST), land('M0 292Q240 200 480 292', '#3D6FD8'),
                land('M0 300Q240 212 480 300', vertical(254, 360, '#BFF2FF', BLUE.base, BLUE.lip)),
                path('M40 320Q90 282 160 290Q170 316 130 324Q110 350 60 346ZM320 286Q400 290 440 322Q400 350 350 330Z', LEAF.base),
                cloud(250, 334, .9), sun(440, 272, 9, WHITE), stroke('M210 200Q120 260 90 200Q60 150 0 190', CREAM, 4),
                place(244, 164, astronaut, .98, 14), sparkle(136, 46, 10), sparkle(400, 176, 12))


def castle():
    """White towers over a moat, in the mountains."""
    def tower(x, top, foot, half):
        return join(rect(x - half, top, 2 * half, foot - top, horizontal(x - half, x + half, WHITE, '#CDBFE6')),
                    rect(x - half - 4, top, 2 * half + 8, 11, SAND, 2), flag(x, top - half * 2.3, 20, CORAL.base),
                    polygon([(x - half - 8, top), (x, top - half * 2.5), (x + half + 8, top)],
                            horizontal(x - half, x + half, BLUE.light, BLUE.lip)),
                    rect(x - 6, top + 22, 12, 24, VOLT.base, 6))
    walls = join(rect(120, 206, 240, 76, vertical(206, 282, CREAM, '#DCCBE0')),
                 (rect(x, 194, 15, 14, CREAM) for x in range(146, 340, 25)),
                 path('M212 282V246A28 28 0 0 1 268 246V282Z', MIST), path('M220 282V248A20 20 0 0 1 260 248V282Z', WOOD.lip),
                 (path(f'M{x} 220h20v34l-10 -8l-10 8Z', CORAL.base) for x in (166, 294)))
    return join(band(0, 290, '#6A7BE8', '#F7B6D2', '#FFE9C0'), sun(400, 96, 26), cloud(84, 70, 1),
                mountain(76, 270, 76, 130, '#9C8FD8', NAVY), mountain(404, 270, 76, 112, '#9C8FD8', NAVY),
                land('M0 268Q240 240 480 268', LEAF.base), rect(176, 156, 128, 60, '#E9DFF2'), tower(184, 134, 210, 18),
                tower(296, 134, 210, 18), tower(240, 106, 210, 27), walls, tower(120, 176, 286, 24), tower(360, 176, 286, 24),
                land('M0 300Q240 278 480 300', vertical(288, 360, '#9FD8F8', BLUE.base)), ripples(306, 344, 12),
                polygon([(220, 282), (260, 282), (290, 360), (190, 360)], WOOD.light),
                stroke('M218 282L190 352M262 282L290 352', WOOD.lip, 5), pine(42, 300, .85), pine(440, 300, .85))


def football_club():
    """The cup and the ball in a floodlit stadium."""
    fans = (circle(x + row % 2 * 7, 122 + row * 15 + 26 * (1 - ((x - 240) / 240) ** 2), 4.5,
                   (CORAL.light, WHITE, VOLT.light, CORAL.base)[(x // 14 + row * 3) % 4], .85)
            for row in range(6) for x in range(8, 470, 14))
    floodlight = join(glow(0, 0, 56, 50, WHITE, .9), rect(-3, 0, 6, 76, SLATE), rect(-27, -17, 54, 34, NAVY, 5),
                      (circle(x, y, 6, SUNLIGHT) for x in (-16, 0, 16) for y in (-7, 8)))
    gold = horizontal(-56, 56, VOLT.light, VOLT.base, VOLT.lip)
    cup = join(glow(0, -140, 130, 130, VOLT.light, .7), stroke('M-52 -182C-112 -190 -96 -116 -36 -112', VOLT.base, 11),
               stroke('M52 -182C112 -190 96 -116 36 -112', VOLT.lip, 11),
               path('M-58 -200H58Q60 -100 12 -82Q8 -50 34 -36H-34Q-8 -50 -12 -82Q-60 -100 -58 -200Z', gold),
               rect(-64, -208, 128, 14, VOLT.light, 7), polygon(star_points((0, -146), 27, 12), WHITE),
               rect(-48, -38, 96, 38, INK, 6), rect(-26, -27, 52, 15, VOLT.base, 3))
    patches = (polygon([polar(polar((0, 0), 38, turn), 12, turn + 180 + corner * 72) for corner in range(5)], INK)
               + line((0, 0), polar((0, 0), 30, turn), INK, 2) for turn in range(-90, 270, 72))
    ball = join(circle(0, 0, 48, radial(-14, -16, 70, WHITE, WHITE, MIST)), patches,
                polygon([polar((0, 0), 17, turn) for turn in range(-90, 270, 72)], INK))
    mown = (polygon([(x, 232), (x + 40, 232), (x * 1.25 - 10, 360), (x * 1.25 - 60, 360)], WHITE, .1)
            for x in range(60, 380, 80))
    return join(band(0, 200, NIGHT, BLUE.lip), stars(24, 90), place(66, 60, floodlight), place(414, 60, floodlight),
                land('M0 104Q240 160 480 104', NAVY), stroke('M0 104Q240 160 480 104', MIST, 6, cap='butt'), fans,
                rect(0, 216, 480, 17, CORAL.base), band(232, 360, LEAF.light, LEAF.lip), mown,
                ellipse(240, 300, 190, 40, 'none', .7, stroke=WHITE, stroke_width=3), ellipse(270, 324, 150, 12, INK, .3),
                place(216, 322, cup, 1.08), place(350, 280, ball, .95, 12), person(84, 326, .95, CORAL, 1), confetti(36, 210))


def health():
    """A free clinic with a beating heart over its roof."""
    def cross(x, y, size, colour):
        return (rect(x - size, y - size / 3, size * 2, size / 1.5, colour, 2)
                + rect(x - size / 3, y - size, size / 1.5, size * 2, colour, 2))
    clinic = join(rect(66, 208, 348, 92, '#E4EEFA', 6), rect(60, 200, 360, 12, TEAL.base, 5),
                  (rect(x, y, 26, 22, BLUE.light, 4) for x in (80, 114, 148, 306, 340, 374) for y in (224, 260)),
                  rect(184, 168, 112, 132, WHITE, 8), circle(240, 206, 26, TEAL.base), cross(240, 206, 17, WHITE),
                  rect(212, 256, 56, 44, BLUE.base), rect(239, 256, 2, 44, WHITE), rect(200, 246, 80, 11, TEAL.base, 5))
    ambulance = join(rect(-4, -62, 16, 9, BLUE.base, 3), blob('M-56 -52H26L44 -30L56 -26V-6H-56Z', WHITE, 6),
                     path('M14 -46H25L38 -30H14Z', NAVY), rect(-59, -20, 118, 6, CORAL.base), cross(-24, -37, 11, TEAL.base),
                     (circle(x, -2, 12, INK) + circle(x, -2, 5, MIST) for x in (-32, 32)))
    pulse = 'M20 96H170L186 96L204 66L228 128L250 56L268 110L280 96H460'
    return join(band(0, 300, '#22C3B8', '#E0FFF6'), rays(240, 150, 148, WHITE, .9), cloud(70, 150, .9), cloud(416, 52, .8),
                heart(240, 96, 150), stroke(pulse, WHITE, 6), band(292, 360, LEAF.light, LEAF.base), tree(40, 302, .9),
                tree(442, 302, .9), clinic, rect(0, 322, 480, 26, SLATE), place(372, 328, ambulance),
                person(96, 340, .86, Ramp(WHITE, '#DDE2F6', MIST), 2), person(142, 342, .62, VOLT),
                person(184, 340, .82, VIOLET, 3, WHITE))


def give_it_all():
    """Open hands from which a fortune rises as a heart around the world."""
    hand = join(path('M-8 62Q-6 20 -48 -2Q-72 -18 -84 -40Q-96 -50 -102 -38Q-100 -22 -88 -6Q-112 -26 -122 -76'
                     'Q-134 -92 -143 -74Q-148 -10 -112 30Q-88 54 -84 80H-12Z', vertical(-80, 80, '#FCD0AC', '#E59D76')),
                stroke('M-88 -6Q-74 12 -56 20', '#C97A58', 3), rect(-94, 66, 90, 14, WHITE, 5), rect(-92, 78, 86, 14, NAVY))
    coins = (circle(x, y + 2, size, VOLT.lip) + circle(x, y, size, VOLT.light) + bolt(x, y, size * 1.1, VOLT.lip)
             for x, y, size in ((70, 120, 17), (108, 62, 13), (402, 132, 18), (370, 56, 14), (48, 214, 12), (436, 222, 13),
                                (196, 252, 14), (284, 250, 14), (240, 276, 17)))
    return join(rect(0, 0, 480, 360, radial(240, 150, 300, SUNLIGHT, '#FFB56B', VIOLET.base)), rays(240, 160, 158, WHITE, 1),
                heart(240, 140, 222), glow(240, 134, 76, 76, WHITE, .8), globe(240, 134, 52), place(236, 268, hand),
                place(244, 268, hand, scale_x=-1), coins, heart(46, 62, 26), heart(436, 74, 28), heart(66, 296, 32),
                heart(418, 300, 30), sparkle(150, 34, 11), sparkle(322, 30, 9))


def pictures():
    scenes = (travel, yacht, president, theme_park, island, space, castle, football_club, health, give_it_all)
    for number, scene in enumerate(scenes):
        yield photograph(number, scene())
