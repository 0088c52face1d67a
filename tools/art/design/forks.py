"""Twenty forks. Each is drawn hanging straight down from the head tube, then leant to the head angle."""
from design.geometry import (BLACK, CARBON, COPPER, DARK, GOLD, GUM, HEAD_LEAN, HEAD_LOW, ICE, IVORY, LIME, MID, MINT, ORANGE,
                             PINK, PLUM, RED, SILVER, SKY, Box, coil, icon, layer, neon, rod, screw)
from draw import arc, blob, circle, horizontal, join, line, path, place, polygon, rect, stroke

BOX = Box(620, 80, 330, 350)
AXLE = (22.6, 245.4)


def round_paint(ramp, half):
    return horizontal(-half, half, (0, ramp.lip), (.45, ramp.base), (.72, ramp.light), (1, ramp.base))


def barrel(top, bottom, half, ramp):
    return rect(-half, top, half * 2, bottom - top, round_paint(ramp, half), 4)


def crown(ramp=CARBON):
    return blob('M-18 4H18L15 24Q14 28 9 28H-9Q-14 28 -15 24Z', ramp.base, 2, ramp.lip) + line((9, 10), (8, 21), ramp.light, 3)


def blade(outline, ramp):
    return path(outline, round_paint(ramp, 30), stroke=ramp.lip, stroke_width=2.5, stroke_linejoin='round')


def lowers(ramp, top=80, half=14):
    outline = f'M{-half} {top}H{half}L12 222L31 236Q38 247 30 255Q22 261 12 255L-6 240Q-11 235 -11 226Z'
    return blade(outline, ramp) + rect(-half - 2, top - 6, half * 2 + 4, 12, BLACK, 4)


def flash(ramp):
    return polygon([(-7, 124), (4, 118), (4, 168), (-7, 174)], SILVER.light) + polygon(
        [(-7, 180), (4, 174), (4, 186), (-7, 192)], ramp.base)


def dropout(ramp):
    return blob('M-10 222H12L32 238Q36 252 22 257L-10 242Z', ramp.base, 3, ramp.lip)


def mudguard(ramp, start, end, width=9):
    return arc(AXLE, 187, start, end, ramp.lip, width + 3) + arc(AXLE, 188, start, end, ramp.base, width - 2)


def top_clamp(ramp):
    return rect(-16, -84, 54, 14, ramp.base, 5) + rect(-18, 4, 56, 16, ramp.base, 5)


def telescopic(stanchion, body, accent):
    return join(barrel(0, 100, 10, stanchion), crown(), lowers(body), flash(accent))


def swept():
    return rod('M0 10V170Q0 226 22 245', SILVER, 13) + crown(SILVER)


def straight():
    return blade('M-15 4H15L30 246Q22 258 15 246Z', SKY) + crown()


def town():
    return join(mudguard(IVORY, -150, -32), stroke('M22 245L172 136M22 245L-132 146', SILVER.base, 3),
                rod('M0 10V150Q0 220 22 245', IVORY, 16), crown(COPPER))


def gaitered():
    folds = (rect(-16, 28 + fold * 11, 32, 10, DARK, 5) + rect(2, 30 + fold * 11, 9, 3, CARBON.light, 2) for fold in range(7))
    return join(barrel(0, 110, 10, CARBON), lowers(RED, 110), folds, crown())


def porter():
    rack = rod('M22 245L74 52M8 22L104 60L114 34', CARBON, 5)
    parcel = place(38, -12, rect(0, 0, 66, 44, GUM.base, 5) + rect(27, 0, 11, 44, GUM.lip), rotate=21)
    return join(rack, parcel, rod('M0 10L6 190L22 245', MINT, 15), crown())


def bamboo():
    knots = (rect(-12 + y * .085, y, 24, 6, GUM.lip, 3) for y in (60, 105, 150, 195))
    return join(rod('M0 10L21 240', GUM, 18), knots, crown(LIME))


def aero():
    return blade('M-18 4H18Q44 110 31 248Q22 258 14 248Q-2 120 -18 4Z', CARBON) + path(
        'M4 40Q30 110 24 200Q12 120 4 40Z', MINT.light)


def upside_down(tube, slider):
    return join(barrel(120, 236, 9, slider), barrel(6, 150, 15, tube), rect(-17, 142, 34, 10, BLACK, 3), dropout(CARBON),
                blob('M12 168H20V228H12Z', tube.base, 3), crown())


def coil_over():
    return join(lowers(SILVER, 136), coil((0, 28), (0, 132), 17, 7, ORANGE, 6), crown())


def dual_crown():
    leg = join(barrel(-88, 110, 10, CARBON), barrel(96, 250, 15, LIME), rect(-17, 90, 34, 12, BLACK, 4), flash(CARBON))
    return join(place(23, 0, leg), top_clamp(CARBON), mudguard(CARBON, -100, -52, 7))


def springer():
    return join(rod('M0 10Q-14 140 -14 232', SILVER, 11), rod('M40 -50Q48 120 34 240', SILVER, 8),
                coil((40, -46), (43, 30), 13, 6, SILVER), rod('M6 -56L40 -50M0 22L43 34', CARBON, 7),
                rod('M-14 232L36 248', RED, 12), screw((-14, 232)), crown(SILVER))


def truss():
    return join(rod('M0 14L46 70L2 108L40 150L10 184M0 14L50 -4L46 70L40 150L22 245', PINK, 6),
                rod('M0 10L4 150L22 245', IVORY, 12), crown(PINK))


def leading_link():
    return join(rod('M0 10V90Q-4 130 -62 214', PLUM, 15), rod('M-62 214L22 245', CARBON, 13),
                coil((8, 104), (18, 228), 13, 8, GOLD), screw((-62, 214), 7), screw((6, 100), 6), crown())


def leaf():
    leaves = (line((-14, y), (26, y + 8), GOLD.light, 4) for y in (176, 188, 222, 234))
    return join(leaves, blade('M-16 4H16Q20 120 -4 160L-10 244L-26 238Q-30 120 -16 4Z', MINT),
                blade('M22 176L36 182L32 252L16 252Z', CARBON))


def girder():
    holes = (circle(38, y, radius, DARK) for y, radius in ((30, 7), (60, 10), (92, 10), (122, 8), (150, 6), (174, 4)))
    return join(rod('M0 16L34 8M4 -58L32 -52', SILVER, 9), blade('M26 -60H38L60 70L30 250H15L16 70Z', RED), holes,
                screw((32, -52)), crown())


def reservoir():
    return join(rod('M0 60H34', CARBON, 9), place(36, 0, barrel(30, 104, 11, ICE) + rect(-8, 22, 16, 10, RED.base, 3)),
                upside_down(GOLD, CARBON), mudguard(SKY, -112, -40, 12))


def piston():
    dial = join(circle(30, 44, 19, GOLD.lip), circle(30, 44, 15, IVORY.base), line((30, 44), (38, 35), RED.base, 3))
    bands = (rect(-20, y, 40, 8, GOLD.base, 3) for y in (74, 116, 158))
    return join(rod('M10 90H32V190L10 206', GOLD, 5), barrel(10, 236, 8, SILVER), barrel(70, 170, 17, COPPER), bands,
                dropout(COPPER), dial, crown(COPPER))


def winged():
    feathers = (blade(f'M6 {y}Q-40 {y - 6} {-reach} {y - 50}Q{-reach + 12} {y + 14} 10 {y + 30}Z', IVORY)
                for y, reach in ((190, 44), (160, 58), (128, 72)))
    return join(feathers, blade('M-15 4H15Q10 130 32 246Q22 260 12 248Q-14 140 -15 4Z', GOLD), circle(3, 70, 7, RED.base),
                crown(GOLD))


def levitating():
    rings = (place(y * .09, y, neon('M-17 0H17', ICE, 4)) for y in (104, 128, 152))
    return join(neon('M7 80L16 180', PLUM, 7), rings, blade('M-18 4H18L30 88L6 72L-14 92Z', SILVER),
                blade('M-6 168L16 184L36 164L32 250Q22 260 13 250Z', SILVER))


def forks():
    return (telescopic(GOLD, CARBON, GOLD), swept(), straight(), town(), gaitered(), porter(), bamboo(), aero(),
            upside_down(SKY, SILVER), coil_over(), dual_crown(), springer(), truss(), leading_link(), leaf(), girder(),
            reservoir(), piston(), winged(), levitating())


def mounted(fork):
    return place(*HEAD_LOW, fork + circle(*AXLE, 10, MID) + screw(AXLE, 7), rotate=HEAD_LEAN)


def pictures():
    for index, fork in enumerate(forks()):
        yield layer(f'fork-{index}', BOX, mounted(fork))
        yield icon(f'fork-{index}-icon', (742, 262), 330, mounted(fork), -12)
