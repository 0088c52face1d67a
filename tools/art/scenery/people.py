"""Passers-by, customers and the mechanic. Figures face right and stand about 250 high on the origin."""
from typing import NamedTuple

from draw import *
from scenery.props import RUBBER, STEEL, bike, floor_shadow


class Look(NamedTuple):
    skin: str
    hair: str
    top: Ramp
    trousers: str
    long_hair: bool = False


LOOKS = (Look('#F8C9A4', '#6B3A2A', CORAL, NAVY, True), Look('#B9784E', '#22182A', VOLT, '#2C4A9A'),
         Look('#FBD7B8', '#E3A23C', VIOLET, '#39406B', True), Look('#8A5536', '#1B1420', TEAL, INK),
         Look('#EDB78C', '#B8502C', BLUE, '#5A4636'), Look('#D89B6C', '#2A1E2E', Ramp(WHITE, CREAM, SAND), TEAL.lip, True))
MECHANIC = Look('#EDB78C', '#5A3322', Ramp(WHITE, '#F3E9D8', '#D8C19C'), BLUE.lip)
WELDER = Look('#B9784E', '#22182A', TEAL, NAVY, True)


def head(x, y, look, hat=None):
    shade = blend(look.skin, '#B0503C', .3)
    return place(x, y, join(
        path('M-25 -8C-40 10 -36 40 -24 46L-2 38Z', look.hair) if look.long_hair else '',
        rect(-9, 14, 15, 20, shade, 5),
        ellipse(0, 0, 24, 26, look.skin),
        circle(23, 5, 4.5, look.skin),
        path('M-24 10C-36 -28 6 -42 25 -15Q6 -10 -4 -17Q-5 -4 -13 -1L-16 14Z', look.hair),
        circle(-11, 5, 5.5, shade),
        ellipse(13, -1, 2.6, 3.6, INK),
        circle(6, 9, 5, CORAL.base, .25),
        stroke('M10 14Q15 18 20 13', '#8A3A30', 2.2),
        path('M-27 -8C-28 -42 26 -42 26 -14L40 -9Q38 -6 24 -8Z', vertical(-36, -6, hat.light, hat.base)) if hat else ''))


def arm(points, look):
    """An arm through shoulder, elbow and hand."""
    return join(stroke(through(*points[1:]), look.skin, 13), circle(*points[-1], 9, look.skin),
                stroke(through(*points[:2]), look.top.lip, 19), stroke(through(*points[:2]), look.top.base, 15))


def leg(points, colour):
    """A leg through hip, knee and ankle."""
    x, y = points[-1]
    return join(stroke(through(*points), colour, 21), rect(x - 12, y, 36, 14, WHITE, 7), rect(x - 12, y + 10, 36, 4, STEEL.base, 2))


def standing_body(look):
    return join(floor_shadow(0, 0, 56, .45),
                leg([(6, -108), (13, -60), (12, -15)], blend(look.trousers, NIGHT, .3)),
                leg([(-7, -108), (-9, -60), (-15, -14)], look.trousers),
                head(3, -218, look),
                path('M-23 -170Q-22 -190 0 -190Q22 -190 23 -168L24 -104Q0 -96 -24 -104Z',
                     vertical(-190, -100, look.top.light, look.top.base)))


def customer(x, ground, scale, index, facing=1, pose='bag'):
    """A shopper who carries a `bag`, `points` at something or `cheers`."""
    look = LOOKS[index % len(LOOKS)]
    reach = {'bag': [(-4, -172), (-8, -138), (-2, -106)], 'points': [(0, -172), (28, -156), (60, -178)],
             'cheers': [(-8, -174), (-38, -196), (-44, -236)]}[pose]
    bag = join(stroke('M-12 -86Q-2 -122 8 -86', INK, 2.5), rect(-22, -88, 40, 42, TEAL.base, 4), bolt(-2, -67, 24, WHITE))
    body = join(standing_body(look), bag if pose == 'bag' else '', arm(reach, look))
    return place(x, ground, body, scale, scale_x=scale * facing)


def cyclist(x, ground, scale, index, paint):
    look = LOOKS[index % len(LOOKS)]
    rider = join(leg([(0, 0), (48, 22), (34, 84)], look.trousers),
                 head(50, -102, look, hat=paint),
                 line((2, -10), (32, -58), look.top.base, 44),
                 line((-8, -24), (18, -66), look.top.light, 10),
                 arm([(34, -58), (52, -26), (84, -8)], look))
    far_leg = place(-40, -140, leg([(0, 0), (26, 50), (-6, 96)], blend(look.trousers, NIGHT, .3)), .85)
    return place(x, ground, join(floor_shadow(0, 0, 140, .4), far_leg, bike(0, 0, 1, paint), place(-42, -140, rider, .85)), scale)


def mechanic():
    """The mechanic without his hammer arm, whose shoulder is at 0, -172."""
    return join(standing_body(MECHANIC),
                path('M-24 -136H2V-166H23L24 -104Q0 -96 -24 -104Z', BLUE.base),
                stroke('M6 -164L-4 -188', BLUE.base, 7),
                circle(7, -160, 3, VOLT.light),
                rect(-25, -118, 50, 9, '#8A5638', 3),
                head(3, -218, MECHANIC, hat=CORAL),
                path('M16 -209Q24 -213 29 -206Q20 -203 12 -205Z', MECHANIC.hair))


def hammer_arm():
    """The mechanic's arm at the moment of the blow, with the shoulder on the origin."""
    return join(line((44, 44), (98, 52), '#C98A52', 7),
                place(98, 52, rect(-10, -17, 20, 36, STEEL.lip, 4) + rect(-10, -17, 7, 36, STEEL.base, 3) + rect(-11, 13, 22, 6, RUBBER, 2),
                      rotate=6),
                arm([(0, 0), (18, 34), (52, 45)], MECHANIC))


def welder():
    """A welder behind her mask. The torch's tip is at 104, -150."""
    look = WELDER
    mask = join(path('M-4 -250Q34 -252 34 -220V-200Q32 -184 14 -186Q-2 -190 -4 -214Z', vertical(-250, -186, SLATE, INK)),
                rect(14, -228, 21, 12, BLUE.light, 3), line((-20, -232), (0, -230), INK, 6), circle(2, -228, 4, STEEL.base))
    return join(stroke('M58 -142Q40 -40 -10 -6Q-24 0 -34 -20', RUBBER, 4),
                rect(-52, -70, 26, 70, horizontal(-52, -26, CORAL.light, CORAL.base, CORAL.lip), 11), rect(-44, -79, 10, 11, STEEL.base, 2),
                standing_body(look), path('M0 -170H23L26 -76H-6Z', '#8A5638'), rect(-25, -126, 50, 6, '#5A3322', 3), mask,
                stroke('M56 -142L90 -156L102 -151', STEEL.base, 5), arm([(0, -172), (24, -142), (58, -144)], look), circle(58, -144, 11, VOLT.base))
