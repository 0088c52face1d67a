"""The four buildings from outside, as they are offered."""
from draw import *
from office.things import *
from scenery import outdoors
from scenery.machines import van
from scenery.props import STEEL, bricks, emblem, neon


def lawn():
    return ground_shadow(200, 280, 200) + rect(10, 258, 380, 20, outdoors.LEAF.lip, 10) + rect(10, 254, 380, 16, outdoors.LEAF.base, 8)


def loft():
    arches = (path(f'M{x} 124V88A19 19 0 0 1 {x + 38} 88V124Z', vertical(68, 124, VOLT.light, '#F79BB0'), stroke=NAVY, stroke_width=4) + line((x + 19, 70), (x + 19, 124), NAVY, 2)
              for x in (133, 181, 229))
    return join(lawn(), rect(62, 140, 64, 118, '#7A5CC0', 4), windows(72, 154, 2, 3), rect(276, 116, 66, 142, '#9468C4', 4), windows(288, 130, 2, 3),
                bricks(118, 138, 164, 120, '#B95F4B', ('#D4765A', '#E08A68'), (26, 12)), windows(134, 152, 5, 2, (20, 22), (28, 32)), rect(180, 220, 40, 38, NAVY, 4),
                rect(118, 54, 164, 84, CREAM), arches, rect(108, 44, 184, 14, NAVY, 5), rect(110, 132, 180, 10, WHITE, 4), emblem(200, 34, 24),
                outdoors.tree(46, 260, .46), outdoors.tree(356, 260, .4))


def mini_factory():
    teeth = (polygon([(x, 150), (x, 96), (x + 80, 150)], TEAL.lip) + polygon([(x + 7, 144), (x + 7, 110), (x + 56, 144)], GLASS[0]) for x in (56, 136, 216))
    shutter = (rect(78, y, 66, 7, STEEL.base, 2) for y in range(190, 226, 9))
    return join(outdoors.turbine(350, 96, 1.1), rect(347, 180, 7, 78, WHITE), lawn(), outdoors.cloud(296, 38, .62), rect(262, 58, 28, 90, CORAL.base), rect(262, 76, 28, 12, WHITE), rect(258, 52, 36, 10, CORAL.lip, 3), teeth,
                rect(56, 148, 250, 110, vertical(148, 258, CREAM, SAND)), bricks(56, 222, 250, 36, '#B95F4B', ('#D4765A', '#E08A68'), (26, 12)), rect(48, 144, 266, 12, TEAL.base, 4),
                rect(74, 184, 74, 74, INK, 4), shutter, windows(166, 176, 3, 1, (34, 32), (44, 0)), emblem(111, 160, 21, VOLT), van(256, 268, .52))


def mega_factory():
    tanks = (rect(x, top, 30, 258 - top, horizontal(x, x + 30, paint.light, paint.base, paint.lip), 14) + rect(x, top + 30, 30, 5, WHITE, opacity=.7)
             for x, top, paint in ((322, 120, CORAL), (354, 150, VOLT)))
    solar = (polygon([(x, 104), (x + 10, 84), (x + 46, 84), (x + 36, 104)], BLUE.lip) + line((x + 18, 104), (x + 28, 84), GLASS[0], 2) for x in (34, 76, 232, 272))
    docks = (rect(x, 208, 46, 50, INK, 3) + rect(x, 208, 46, 22, STEEL.base, 3) + rect(x - 3, 202, 52, 6, VOLT.base, 2) for x in (42, 100, 240))
    return join(lawn(), tanks, solar, rect(26, 106, 300, 152, vertical(106, 258, '#4C74D8', '#27408B')), windows(36, 124, 9, 1, (28, 54), (31.5, 0), WHITE), rect(18, 100, 316, 14, NAVY, 5),
                rect(26, 184, 300, 9, WHITE), docks, rect(132, 56, 92, 202, vertical(56, 258, WHITE, '#C9D4F2'), 8), rect(124, 48, 108, 14, VOLT.base, 5), emblem(178, 100, 28),
                windows(146, 146, 3, 2, (18, 20), (23, 28)), rect(156, 214, 44, 44, NAVY, 4), line((208, 48), (208, 16), MIST, 4), circle(208, 14, 6, CORAL.base), van(316, 272, .46))


def giga_factory():
    dome = 'M36 236A164 170 0 0 1 364 236Z'
    ribs = (stroke(f'M{200 - reach} 236A{reach} 170 0 0 1 {200 + reach} 236', WHITE, 3, .7) for reach in (62, 120))
    return join(lawn(), glow(200, 130, 200, 130, TEAL.light, .6), path(dome, radial(200, 210, 190, TEAL.light, VIOLET.base, NAVY)), ribs, stroke('M52 166H348M102 102H298', WHITE, 2, .5),
                stroke(dome, WHITE, 7), rect(176, 112, 48, 112, '#D6FFF6', 12), bolt(200, 170, 70, VOLT.lip), bolt(200, 166, 68, VOLT.light),
                rect(196, 22, 8, 46, WHITE, 3), ellipse(200, 44, 44, 8, 'none', stroke='#FF7FC0', stroke_width=4), circle(200, 20, 9, TEAL.light),
                rect(18, 220, 364, 40, vertical(220, 260, WHITE, MIST), 18), neon('M40 240H160M240 240H360', '#FF7FC0', 3), rect(176, 230, 48, 30, NAVY, 8), sparkles((50, 70, 16), (350, 60, 20), (316, 24, 9)))


def pictures():
    for name, draw in (('office', loft), ('mini', mini_factory), ('mega', mega_factory), ('giga', giga_factory)):
        yield Picture(f'office/building-{name}', WIDTH, HEIGHT, draw())
