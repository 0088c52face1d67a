"""The pictures of the finance panel and the bank. Each stands on the glowing ground that the game puts behind it."""
from draw import *
from office.things import *
from scenery import outdoors
from scenery.machines import van
from scenery.props import STEEL, WOOD, bike, emblem
from scenery.stores import awning, balloons, shop_window


def bank():
    columns = (rect(x, 134, 26, 104, horizontal(x, x + 26, WHITE, WHITE, '#C9CFEE')) + rect(x - 5, 128, 36, 11, CREAM, 3) + rect(x - 5, 230, 36, 10, CREAM, 3)
               for x in (98, 146, 228, 276))
    return join(ground_shadow(200, 272, 190), rect(92, 120, 216, 120, vertical(120, 240, NAVY, SLATE)),
                path('M180 240V182A20 20 0 0 1 220 182V240Z', vertical(160, 240, VOLT.light, VOLT.base)), line((200, 164), (200, 240), VOLT.lip, 2), columns,
                blob('M78 106L200 34L322 106Z', vertical(34, 106, WHITE, '#DDE2F6'), 10, WHITE), polygon([(124, 100), (200, 54), (276, 100)], '#C9CFEE'),
                rect(78, 108, 244, 20, SAND, 4), coin(200, 84, 21), rect(78, 238, 244, 16, WHITE, 4), rect(60, 252, 280, 18, '#C9CFEE', 5),
                coin_stack(340, 266, 5, 28), coin_stack(304, 278, 2, 28), sparkles((60, 70, 16), (344, 110, 13), (318, 46, 8)))


def vault():
    centre = (200, 190)
    spokes = (line(centre, polar(centre, 68, turn), STEEL.light, 11) + circle(*polar(centre, 70, turn), 11, VOLT.base) for turn in range(15, 375, 60))
    return join(ground_shadow(200, 412, 200), rect(36, 30, 328, 366, NAVY, 34), rect(36, 22, 328, 360, vertical(22, 382, '#8F9AD0', SLATE), 34),
                (circle(x, y, 7, STEEL.light) for x in (64, 336) for y in (50, 354)), circle(200, 194, 142, INK),
                circle(*centre, 134, vertical(56, 324, WHITE, STEEL.base)), ring(*centre, 104, STEEL.lip, 4, .5),
                (circle(*polar(centre, 119, turn), 6, STEEL.lip) for turn in range(0, 360, 30)), (rect(22, y, 62, 36, vertical(y, y + 36, VOLT.light, VOLT.lip), 9) for y in (118, 226)),
                circle(200, 196, 84, STEEL.lip, .25), spokes, ring(*centre, 48, VOLT.lip, 13), ring(200, 188, 48, VOLT.light, 9), coin(200, 188, 28),
                coin_stack(70, 410, 5, 42), coin_stack(330, 404, 7, 42), coin_stack(268, 420, 3, 42), coin(140, 396, 34, -14), sparkles((356, 34, 22), (300, 96, 12), (24, 310, 13)))


def refused():
    lines = (rect(-62, y, width, 8, SAND, 4) for y, width in ((-52, 124), (-32, 100), (-12, 124), (8, 84), (28, 116)))
    sheet = join(rect(-80, -106, 168, 224, NIGHT, 12, .2), rect(-84, -112, 168, 224, WHITE, 12), rect(-62, -88, 80, 16, SLATE, 6), lines,
                 stroke('M-58 84Q-44 52 -38 80Q-30 92 -20 72Q-10 88 10 78', BLUE.base, 4))
    return join(place(140, 146, sheet, rotate=-7), circle(204, 206, 62, WHITE), ring(204, 206, 52, CORAL.base, 14), stroke('M184 186L224 226M224 186L184 226', CORAL.base, 15))


def store():
    return join(ground_shadow(200, 268, 190), rect(66, 78, 268, 186, vertical(78, 264, TEAL.base, TEAL.lip), 6), rect(54, 66, 292, 46, NAVY, 10),
                shop_window(88, 158, 150, 88, CREAM), bike(163, 240, .48, CORAL), shop_window(260, 158, 54, 104, CREAM), line((272, 204), (272, 222), WOOD.lip, 4),
                awning(72, 112, 256, 34, VOLT, 9), emblem(200, 68, 38), rect(48, 260, 304, 12, CREAM, 5), balloons(358, 136), sparkles((38, 60, 14), (290, 32, 10)))


def umbrella():
    rain = (line((x, y), (x - 6, y + 20), WHITE, 5, .65) for x, y in ((36, 70), (22, 150), (50, 214), (84, 28), (372, 84), (384, 160), (356, 222), (316, 30)))
    canopy = 'M60 122Q74 30 200 24Q326 30 340 122Q305 98 270 122Q235 98 200 122Q165 98 130 122Q95 98 60 122Z'
    return join(rain, glow(200, 210, 150, 90, VOLT.light, .6), ground_shadow(200, 280, 130), line((200, 14), (200, 176), NAVY, 7), bike(200, 278, .82, VOLT),
                path(canopy, vertical(24, 122, CORAL.light, CORAL.base)), path('M130 122Q140 44 200 24V122Q165 98 130 122ZM270 122Q260 44 200 24Q326 30 340 122Q305 98 270 122Z', vertical(24, 122, WHITE, SAND)),
                stroke('M88 84Q108 50 146 40', WHITE, 5, .6))


def golden_shield():
    outline = 'M0 -118Q46 -88 100 -88V0Q100 84 0 126Q-100 84 -100 0V-88Q-46 -88 0 -118Z'
    laurel = join(place(*polar((0, 0), 142, turn), ellipse(0, 0, 11, 23, VOLT.light if turn % 40 else VOLT.base), rotate=turn + 22) for turn in range(120, 221, 20))
    return join(glow(200, 150, 190, 150, VOLT.light, .6), place(200, 146, laurel), place(200, 146, laurel, scale_x=-1), place(200, 154, blob(outline, VOLT.lip, 8)),
                place(200, 146, blob(outline, vertical(-118, 126, '#FFF3B0', VOLT.base), 6, VOLT.light)), place(200, 146, path(outline, vertical(-118, 126, VIOLET.base, NAVY)), .8),
                place(200, 146, path('M0 -118Q-46 -88 -100 -88V0Q-100 84 0 126Z', WHITE, .12), .8),
                stroke('M200 142C178 108 146 118 146 142S178 176 200 142S254 118 254 142S222 176 200 142', VOLT.light, 13), sparkles((284, 62, 22), (62, 40, 12), (336, 266, 12)))


def companies():
    panels = join(rect(x, -13, 34, 26, BLUE.base, 3, stroke=GLASS[0], stroke_width=2) for x in (-52, 18))
    pins = (place(x, y, path('M0 0C-26 -30 -18 -50 0 -50S26 -30 0 0Z', paint.base, stroke=WHITE, stroke_width=3) + circle(0, -33, 7, WHITE), .9)
            for x, y, paint in ((156, 132, CORAL), (244, 168, VOLT)))
    return join(place(20, 10, outdoors.stars(350, 280, 30)), place(196, 160, ellipse(0, 0, 172, 62, 'none', .5, stroke=WHITE, stroke_width=3), rotate=-18), globe(196, 160, 104), pins,
                place(62, 84, line((-20, 0), (20, 0), MIST, 4) + panels + rect(-13, -17, 26, 34, VOLT.base, 6), .9, -30), rocket(336, 150, .66, 22))


def free_coins():
    return join(ground_shadow(200, 276, 160), stroke('M200 70L164 26M200 70L240 20', NAVY, 6), circle(164, 26, 8, CORAL.base), circle(240, 20, 8, TEAL.base),
                stroke('M124 240L112 270M276 240L288 270', NAVY, 12), rect(78, 74, 244, 176, VIOLET.lip, 30), rect(78, 66, 244, 174, vertical(66, 240, VIOLET.light, VIOLET.base), 30),
                rect(96, 84, 208, 138, radial(200, 150, 130, SLATE, INK), 20), polygon([(150, 84), (196, 84), (116, 222), (100, 214), (96, 176)], WHITE, .1),
                blob('M178 122L234 153L178 184Z', WHITE, 14), coin_stack(330, 270, 4, 34), coin(290, 252, 28, 12), coin(352, 150, 22, 20), coin(50, 120, 25, -20), sparkles((40, 60, 14), (340, 70, 16)))


def small_pile():
    return join(ground_shadow(120, 256, 120), coin_stack(86, 236, 6, 50), coin(152, 210, 48, 10), sparkles((170, 110, 18), (40, 96, 11)))


def money_bag():
    sack = 'M96 108Q20 170 30 232Q36 268 120 268Q204 268 210 232Q220 170 144 108Z'
    return join(ground_shadow(120, 272, 124), path('M98 112L74 56Q98 68 108 52Q124 68 138 50Q148 66 168 58L142 112Z', WOOD.base),
                path(sack, radial(90, 160, 150, WOOD.light, WOOD.base, WOOD.lip)), rect(88, 100, 64, 16, CORAL.base, 8), stroke('M144 110Q176 112 178 142', CORAL.base, 6),
                coin(120, 196, 42), coin_stack(196, 276, 3, 32), coin(38, 260, 22, -20), sparkles((200, 70, 17), (34, 110, 12)))


def chest():
    heap = (coin(x, y, 24, x) for x, y in ((120, 118), (84, 136), (156, 134), (52, 160), (188, 160), (104, 158), (142, 162)))
    return join(ground_shadow(120, 270, 130), rect(26, 56, 188, 116, '#7C4630', 34, stroke=VOLT.base, stroke_width=10), glow(120, 130, 130, 110, VOLT.light, .9), heap,
                gem(72, 112, 20, TEAL), gem(178, 118, 18, CORAL), rect(18, 168, 204, 96, vertical(168, 264, '#C98A52', '#8A5638'), 12), stroke('M20 204H220M20 234H220', '#7C4630', 3),
                (rect(x, 166, 22, 100, VOLT.base, 5) for x in (16, 202)), rect(12, 162, 216, 20, vertical(162, 182, VOLT.light, VOLT.base), 8), rect(100, 172, 40, 48, VOLT.light, 10),
                circle(120, 192, 7, INK), rect(117, 194, 6, 16, INK, 3), sparkles((208, 44, 18), (28, 36, 12), (122, 80, 13)))


def hoard():
    def ingot(x, y):
        return place(x, y, blob('M-36 0L-27 -26H27L36 0Z', vertical(-26, 0, VOLT.light, '#F5A814'), 4, VOLT.lip) + line((-22, -20), (8, -20), WHITE, 3, .8))
    crown = join(blob('M-42 0L-52 -58L-24 -32L0 -68L24 -32L52 -58L42 0Z', vertical(-68, 0, '#FFF3B0', VOLT.base), 5, VOLT.light), rect(-46, -8, 92, 16, '#F5A814', 6),
                 (circle(x, y, 8, WHITE) for x, y in ((-52, -60), (0, -72), (52, -60))), gem(0, -24, 13, CORAL))
    return join(ground_shadow(120, 280, 130), glow(120, 120, 120, 130, VOLT.light, .7), coin_stack(44, 232, 8, 36), coin_stack(196, 232, 9, 36), coin_stack(120, 228, 8, 44), place(120, 98, crown),
                ingot(46, 280), ingot(120, 282), ingot(194, 280), ingot(83, 252), ingot(157, 252), gem(120, 208, 22, BLUE), sparkles((206, 50, 18), (30, 70, 13)))


def supply_contract():
    return join(outdoors.skyline(30, 370, 236, 190, ('#8CF0DC', '#6FE0CC'), None), rect(10, 232, 380, 46, TEAL.lip, 23, .6), van(156, 246, 1.25, BLUE),
                bike(300, 262, .6, CORAL), bike(216, 284, .6, VOLT), sparkles((350, 60, 15)))


def launch_contract():
    smoke = (circle(x, y, radius, WHITE if x % 3 else '#DDE2F6') for x, y, radius in ((90, 266, 24), (124, 256, 34), (276, 258, 32), (310, 268, 22), (236, 262, 30), (168, 262, 30), (202, 270, 24)))
    lattice = stroke(through(*((108 + step % 2 * 26, 250 - step * 22) for step in range(9))), CORAL.light, 3)
    return join(place(20, 10, outdoors.stars(350, 210, 40)), circle(326, 60, 28, '#F4EEFF'), circle(318, 54, 7, '#D9CCFF'), circle(336, 70, 5, '#D9CCFF'), lattice,
                stroke('M108 250V70H134V250M134 110H160', CORAL.base, 5), glow(204, 230, 110, 80, VOLT.light, .8), rocket(204, 118, 1.08, 0), smoke)


def pictures():
    for name, draw in (('bank', bank), ('store', store), ('umbrella', umbrella), ('golden-shield', golden_shield), ('companies', companies),
                       ('free-coins', free_coins), ('contract-supply', supply_contract), ('contract-launch', launch_contract)):
        yield Picture(f'office/{name}', WIDTH, HEIGHT, draw())
    yield Picture('office/vault', 400, 450, vault())
    yield Picture('office/refused', 290, 290, refused())
    for size, draw in enumerate((small_pile, money_bag, chest, hoard)):
        yield Picture(f'office/coins-{size}', 240, HEIGHT, draw())
