"""The nine small dreams, pictures 10 to 18."""
from draw import *
from management.scenery import *


def table_for_two():
    """Dinner by candlelight on a roof above the city."""
    lights = join(glow(x, y, 15, 15, VOLT.light, .8) + circle(x, y, 4.5, SUNLIGHT)
                  for x, y in ((40, 44), (95, 57), (150, 58), (205, 44), (275, 44), (330, 58), (385, 57), (440, 44)))
    chair = stroke('M-26 -120Q-20 -70 -22 0M-22 -52H28V0', WOOD.base, 8) + rect(-26, -64, 60, 15, CORAL.base, 7)
    glass = join(path('M-11 -46H11Q13 -22 0 -20Q-13 -22 -11 -46Z', WHITE, .55),
                 path('M-11 -36H11Q10 -23 0 -22Q-10 -23 -11 -36Z', CORAL.lip), stroke('M0 -20V0M-8 0H8', WHITE, 2.5))
    return join(band(0, 270, '#1B1B5A', '#6B3FA8', '#F58A8A'), stars(40, 130), sun(392, 112, 22),
                skyline(270, '#2F2A6E'), band(262, 360, '#7C4630', '#3A1E3A'), rect(0, 226, 480, 7, INK),
                (rect(x, 230, 5, 34, INK) for x in range(14, 480, 28)),
                stroke('M0 24Q120 82 240 26Q360 82 480 24', INK, 2), lights, glow(240, 220, 190, 130, VOLT.light, .55),
                ellipse(240, 334, 150, 13, NIGHT, .35), place(104, 332, chair), place(376, 332, chair, scale_x=-1),
                rect(233, 280, 14, 48, INK), rect(204, 324, 72, 9, INK, 4),
                path('M146 238H334L342 300Q316 314 290 302Q266 316 240 304Q214 316 190 302Q164 314 138 300Z',
                     vertical(238, 310, WHITE, '#D9C8E6')),
                ellipse(240, 238, 94, 15, CREAM), rect(216, 240, 48, 58, CORAL.base, 3),
                ellipse(178, 238, 22, 6, MIST), ellipse(302, 238, 22, 6, MIST), place(206, 236, glass),
                place(274, 236, glass), rect(234, 186, 12, 48, SAND, 3), ellipse(240, 235, 15, 5, VOLT.base),
                glow(240, 172, 36, 36, SUNLIGHT, .9), path('M240 158Q254 180 240 184Q226 180 240 158Z', VOLT.base),
                heart(240, 116, 52), heart(196, 136, 22), heart(286, 130, 26))


def holiday():
    """A deckchair under a parasol by a turquoise sea."""
    parasol = join(line((0, -70), (0, 96), WOOD.lip, 5), path('M-104 0Q-84 -72 0 -72Q84 -72 104 0Z', CORAL.base),
                   path('M-62 0Q-48 -70 0 -72Q48 -70 62 0Z', CREAM),
                   path('M-21 0Q-16 -60 0 -72Q16 -60 21 0Z', CORAL.base), rect(-106, -3, 212, 7, CORAL.lip, 3))
    lounger = join(stroke('M-58 -58L-14 -4H70M-26 -18L-44 22M48 -4L60 22', WOOD.base, 7),
                   stroke('M-54 -64L-12 -13H70', BLUE.base, 13), stroke('M-42 -49L-32 -37M6 -13H20M42 -13H54', WHITE, 13,
                                                                        cap='butt'))
    drink = join(line((4, -30), (14, -52), CORAL.base, 3), path('M-13 -36H13L9 0H-9Z', vertical(-36, 0, VOLT.light, WARN)),
                 circle(-13, -36, 8, LEAF.light))
    boat = join(path('M-22 0H22L14 9H-16Z', CORAL.lip), path('M2 -44L22 -4H2Z', WHITE), path('M-2 -34V-4H-18Z', CREAM))
    return join(band(0, 170, '#3FA9F5', '#C8F1FF'), sun(236, 66, 27), cloud(86, 62, 1), cloud(330, 126, .6),
                band(165, 290, '#12A5C8', '#6FF0DA'), ripples(174, 225, 14), place(286, 176, boat),
                land('M0 250Q120 226 250 252Q370 274 480 240', WHITE),
                land('M0 260Q120 238 250 262Q370 284 480 252', vertical(240, 360, '#FFEDB8', '#F5C97E')),
                palm(438, 318, 1.55, -1), ellipse(170, 324, 112, 14, WOOD.base, .3),
                place(142, 204, parasol, 1.05, 12), place(190, 300, lounger, 1.1), place(306, 326, drink, 1.1),
                polygon(star_points((366, 330), 15, 7), CORAL.base), birds((150, 82), (176, 68)))


def skydive():
    """A rainbow canopy high over the fields."""
    cells = ''
    for index in range(7):
        start, ramp = 218 + index * 104 / 7, BRIGHTS[index % 5]
        corners = [polar((240, 236), radius, turn) for radius, turn in
                   ((150, start), (200, start), (204, start + 7.4), (200, start + 15), (150, start + 15))]
        cells += line(corners[0], (222, 236), WHITE, 1.3) + line(corners[4], (258, 236), WHITE, 1.3)
        cells += blob(through(*corners) + 'Z', ramp.base, 4) + line(corners[0], corners[4], ramp.lip, 8)
    diver = join(cells, rect(222, 250, 36, 40, NAVY, 10), person(240, 322, 1.12, CORAL),
                 rect(227, 240, 26, 9, TEAL.light, 4, .8), stroke('M231 260V292M249 260V292', INK, 3))
    fields = join(polygon([(x, 320), (x + 50, 320), (x + 30, 360), (x - 30, 360)], colour, .6)
                  for x, colour in ((50, VOLT.light), (170, LEAF.lip), (290, VOLT.light), (400, LEAF.lip)))
    return join(band(0, 360, '#1F6FE0', '#7FD0FF', '#E6FAFF'), sun(424, 58, 20),
                mountain(70, 326, 70, 62, '#8FB4E8', SLATE), mountain(400, 326, 80, 74, '#8FB4E8', SLATE),
                land('M0 324Q240 300 480 324', LEAF.light), fields, aeroplane(70, 52, .55, -8), cloud(84, 226, 1.5),
                cloud(396, 204, 1.2), cloud(330, 286, .9), cloud(140, 292, .7),
                place(66, -22, diver, .84, 9))


def film():
    """Opening night: a clapperboard and a golden prize on the red carpet."""
    stripes = join(polygon([(x, 0), (x + 18, 0), (x + 6, 26), (x - 12, 26)], WHITE) for x in range(22, 170, 38))
    stick = rect(0, 0, 176, 26, INK, 4) + stripes
    board = join(rect(0, 0, 176, 126, vertical(0, 126, NAVY, INK), 8), stick, place(-6, -26, stick, rotate=-17),
                 stroke('M16 54H160M16 104H160M64 54V104M112 54V104', MIST, 3),
                 (polygon(star_points((x, 80), 15, 7), VOLT.light) for x in (40, 88, 136)))
    prize = join(glow(0, -100, 80, 80, VOLT.light, .8), rect(-32, -26, 64, 26, INK, 5), rect(-18, -18, 36, 9, VOLT.base),
                 path('M-20 -26Q-4 -44 -6 -80H6Q4 -44 20 -26Z', VOLT.lip),
                 blob(through(*star_points((0, -112), 46, 21)) + 'Z', VOLT.base, 7),
                 polygon(star_points((0, -114), 32, 14), VOLT.light))
    curtain = join(path('M0 0H104Q96 130 34 210Q60 270 52 330H0Z', horizontal(0, 100, CORAL.lip, CORAL.base)),
                   stroke('M34 10Q36 120 16 200M68 10Q64 120 26 204', CORAL.lip, 5), rect(0, 202, 42, 12, VOLT.base, 6))
    beams = (polygon([(x, 290), (top - 50, 0), (top + 50, 0)], vertical(0, 290, (0, SUNLIGHT, .08), (1, SUNLIGHT, .5)))
             for x, top in ((110, 300), (370, 180)))
    return join(band(0, 360, '#2A1560', '#7B3CB0'), stars(30, 200), beams, band(280, 360, NAVY, NIGHT),
                polygon([(150, 280), (330, 280), (440, 360), (40, 360)], vertical(280, 360, CORAL.lip, CORAL.base)),
                curtain, place(480, 0, curtain, scale_x=-1), ellipse(240, 318, 150, 12, NIGHT, .35),
                place(96, 190, board, rotate=-6), place(346, 318, prize, 1.1), sparkle(400, 150, 14),
                sparkle(292, 120, 10), sparkle(190, 64, 12, VOLT.light))


def book():
    """A bestseller with a bike on its cover, on a writer's desk."""
    shelves = ''
    for row, foot in enumerate((84, 172, 260)):
        for index, x in enumerate(range(10, 460, 22)):
            height = 46 + (index * 7 + row * 5) % 20
            shelves += rect(x, foot - height, 19, height, blend(BRIGHTS[(index + row * 2) % 5].base, '#3A1E3A', .55), 2)
        shelves += rect(0, foot, 480, 9, WOOD.lip)
    bike = join(ring(-28, 10, 17, VOLT.light, 4), ring(28, 10, 17, VOLT.light, 4),
                stroke('M-28 10L-12 -12H19L-4 12ZM-4 12L-15 -21M-21 -22H-8M28 10L16 -24L8 -26', VOLT.light, 4))
    cover = join(rect(-70, -98, 156, 204, TEAL.lip, 10), rect(-66, -94, 146, 194, CREAM, 6),
                 rect(-80, -104, 150, 204, vertical(-104, 100, TEAL.base, TEAL.lip), 9), rect(-80, -104, 16, 204, INK, 6, .3),
                 rect(-54, -92, 114, 180, 'none', 5, stroke=VOLT.light, stroke_width=2.5), place(3, 6, bike, 1.05),
                 rect(-38, -70, 82, 11, CREAM, 5), rect(-24, -52, 54, 9, CREAM, 4),
                 (polygon(star_points((x, 62), 9, 4), VOLT.light) for x in range(-35, 42, 19)),
                 cog((66, -92), 28, 12, 5, VOLT.base), polygon(star_points((66, -92), 16, 7), WHITE))
    pile = join(rect(32 + shift, y, 108, 22, ramp.base, 5) + rect(44 + shift, y + 5, 96, 12, CREAM)
                for y, shift, ramp in ((292, 0, VIOLET), (270, 8, CORAL), (248, 2, BLUE)))
    quill = join(path('M396 276Q384 200 446 160Q446 230 396 276Z', vertical(160, 276, WHITE, MIST)),
                 stroke('M392 290Q412 210 440 172', SLATE, 2), rect(382, 274, 26, 12, VOLT.base, 3),
                 rect(368, 284, 54, 34, INK, 12))
    return join(band(0, 300, '#3A1E3A', '#5A2E40'), shelves, glow(244, 180, 220, 180, VOLT.light, .75),
                band(290, 360, WOOD.light, WOOD.base), ellipse(250, 318, 110, 11, WOOD.lip, .5), pile, quill,
                place(250, 200, cover, 1.08, 3), sparkle(130, 110, 14), sparkle(384, 84, 11))


def sports_car():
    """A red coupé on the coast road at sunset."""
    def wheel(x):
        spokes = (line((x, 0), polar((x, 0), 20, turn), WHITE, 4) for turn in range(18, 378, 72))
        return join(circle(x, -2, 41, '#5A1530'), circle(x, 0, 35, NIGHT), circle(x, 0, 24, SLATE),
                    ring(x, 0, 23, MIST, 3), spokes, circle(x, 0, 6, VOLT.base))
    shell = 'M-190 -58Q-150 -68 -112 -70Q-56 -112 4 -104Q44 -98 84 -66Q166 -58 196 -24Q202 4 186 10H-176Q-198 -10 -190 -58Z'
    car = join(ellipse(0, 34, 210, 12, NIGHT, .55), stroke('M-172 -62L-178 -80M-200 -84L-156 -80', INK, 7),
               path(shell, vertical(-104, 10, '#FF8F87', '#EE2F45', '#A81838')),
               path('M-86 -68Q-48 -100 0 -95Q32 -91 62 -64Z', linear(-60, -100, 40, -60, '#BFE8FF', NAVY, INK)),
               line((-30, -96), (-36, -66), '#EE2F45', 6), stroke('M-176 -52Q0 -60 160 -44', WHITE, 3, .55),
               path('M-62 -40L-16 -30L-58 -8Z', INK), rect(-80, 2, 160, 10, INK, 4),
               path('M154 -42Q180 -36 190 -24Q164 -24 154 -42Z', SUNLIGHT), glow(188, -28, 36, 20, WHITE, .8),
               rect(-193, -48, 20, 8, VOLT.base, 4), bolt(24, -28, 30, WHITE), wheel(-118), wheel(120))
    dusk = Ramp('#5A3A8A', '#452A78', '#2A1B58')
    return join(band(0, 200, '#5B3FB5', '#FF8A7A', '#FFD98A'), sun(330, 150, 44), cloud(96, 60, 1, '#FFC7B8', .7),
                band(180, 260, '#F79A86', '#5B4FB5'), ripples(186, 230, 12), palm(56, 250, 1.05, 1, dusk, dusk.lip),
                palm(446, 250, .85, -1, dusk, dusk.lip), rect(0, 228, 480, 9, MIST), band(244, 360, '#4A4A80', INK),
                (rect(x, 336, 56, 6, CREAM, 3) for x in range(20, 440, 96)), place(242, 280, car, 1.02))


def charity():
    """Children cheering before their new school."""
    windows = (rect(x, y, 28, 30, BLUE.light, 4, stroke=WHITE, stroke_width=4)
               for x in (112, 156, 296, 340) for y in (154, 200))
    school = join(rect(96, 138, 288, 116, '#F2A07C'), blob('M88 138L110 106H370L392 138Z', CORAL.lip, 5),
                  rect(198, 104, 84, 150, '#FFD9A8'), blob('M190 106L240 62L290 106Z', CORAL.base, 6), windows,
                  heart(240, 138, 44), path('M218 254V206A22 22 0 0 1 262 206V254Z', TEAL.lip), flag(240, 62, 34, VOLT.base))
    rainbow = (arc((240, 250), 222 - index * 11, 180, 360, ramp.light, 11, .55, 'butt')
               for index, ramp in enumerate(BRIGHTS))
    hair = ('#2B1420', '#C9642F', '#2B1420', '#F2C14E', '#5A2A2E')
    children = (person(x, 338 - index % 2 * 10, 1.02, BRIGHTS[index], index + 1, hair[index])
                for index, x in enumerate(range(84, 400, 78)))
    return join(band(0, 260, '#62B9FF', '#E6FAFF'), rainbow, cloud(62, 70, .9), cloud(420, 56, .8),
                land('M0 246Q240 226 480 246', vertical(230, 360, LEAF.light, LEAF.base)), tree(52, 256, 1.15),
                tree(430, 256, 1.15), school, polygon([(218, 254), (262, 254), (310, 360), (170, 360)], SAND), children,
                heart(122, 250, 22), heart(358, 248, 22, VOLT))


def villa():
    """A glass house and its pool at dusk."""
    def glazing(x, y, width, height, panes):
        bars = (rect(x + width * pane / panes - 1.5, y, 3, height, NAVY) for pane in range(1, panes))
        return join(rect(x, y, width, height, vertical(y, y + height, SUNLIGHT, VOLT.base), stroke=NAVY, stroke_width=4),
                    bars)
    house = join(rect(92, 168, 300, 86, '#E9E4F5'), glazing(108, 182, 172, 70, 4), rect(296, 182, 82, 72, WOOD.base),
                 (rect(296, y, 82, 2, WOOD.lip) for y in range(192, 254, 12)), rect(160, 92, 200, 72, WHITE),
                 glazing(222, 104, 124, 56, 3), rect(170, 104, 42, 56, WOOD.light), rect(140, 80, 244, 14, NAVY, 3),
                 rect(74, 160, 336, 14, WHITE, 3), rect(92, 174, 300, 6, INK, opacity=.2),
                 rect(84, 136, 76, 24, BLUE.light, 2, .5), line((84, 136), (160, 136), WHITE, 3))
    pool = join(polygon([(76, 268), (404, 268), (462, 346), (18, 346)], CREAM),
                polygon([(88, 275), (392, 275), (440, 338), (40, 338)], vertical(275, 338, '#12A5C8', TEAL.light)),
                glow(200, 290, 100, 16, VOLT.light, .7), stroke('M110 312h50M210 324h70M250 296h40', WHITE, 3, .55),
                ellipse(348, 310, 24, 9, 'none', stroke=CORAL.light, stroke_width=11))
    return join(band(0, 260, '#35359A', '#C56BC0', '#FFC48A'), stars(22, 70), sun(428, 190, 24),
                land('M0 206Q80 160 180 204Q340 190 480 222', '#6B4FA8'), band(244, 360, LEAF.base, LEAF.lip),
                glow(240, 200, 200, 110, VOLT.light, .4), house, pool, palm(36, 284, 1.2), palm(446, 280, .92, -1))


def wild_nature():
    """A stag by the river in a protected valley."""
    antler = stroke('M0 0Q-4 -22 -22 -36M-5 -16L-22 -16M-12 -27L-8 -44', CREAM, 4)
    hide = vertical(-90, -30, '#E09A58', WOOD.base)
    stag = join(ellipse(0, 0, 54, 7, LEAF.lip, .6), stroke('M-24 -46L-18 -24L-22 0M22 -46L28 0', WOOD.lip, 7),
                stroke('M-34 -50L-40 -24L-36 0M14 -46L12 0', WOOD.base, 8), ellipse(-46, -72, 7, 10, WHITE),
                rect(-46, -80, 80, 42, hide, 20), path('M8 -76L22 -116L44 -108L34 -54Z', hide),
                path('M36 -100L42 -102L34 -56L26 -66Z', CREAM), place(27, -122, antler),
                place(36, -122, antler, scale_x=-1), path('M22 -116L4 -126Q8 -108 22 -108Z', WOOD.base),
                path('M18 -116Q30 -132 44 -120L62 -106Q60 -96 40 -98Q20 -100 18 -116Z', '#E09A58'),
                circle(61, -104, 3.5, INK), circle(39, -114, 2.5, INK),
                (circle(x, y, 2.5, CREAM) for x, y in ((-28, -70), (-14, -66), (-2, -72))))
    flowers = (circle(x, 322 + x * 7 % 22, 4, (WHITE, VOLT.light, CORAL.light)[x % 3]) for x in range(26, 210, 19))
    return join(band(0, 230, '#4FB2F7', '#FFF1CF'), sun(96, 70, 24), cloud(396, 54, .9),
                mountain(130, 226, 128, 130, '#8C9BE0', NAVY), mountain(390, 226, 88, 112, '#8C9BE0', NAVY),
                mountain(268, 226, 140, 184, '#7482D0', NAVY), land('M0 206Q120 190 250 222Q380 196 480 208', LEAF.base),
                (pine(x, 226 + x % 7, .42) for x in (30, 58, 84, 196, 330, 356, 384)),
                land('M0 254Q200 228 480 250', vertical(236, 360, LEAF.light, LEAF.base)),
                path('M256 220Q300 240 262 262Q220 300 268 360H420Q300 310 312 270Q326 240 270 220Z',
                     vertical(220, 360, '#BFF2FF', BLUE.base)),
                stroke('M276 290h22M292 324h36', WHITE, 3, .6), pine(440, 330, 1.3), pine(392, 290, .85),
                place(124, 322, stag, 1.05), flowers, birds((180, 66), (206, 50)))


def pictures():
    scenes = (table_for_two, holiday, skydive, film, book, sports_car, charity, villa, wild_nature)
    for number, scene in enumerate(scenes, start=10):
        yield photograph(number, scene())
