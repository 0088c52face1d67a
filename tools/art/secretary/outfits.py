"""What the secretaries wear and hold. The figure's middle is x = 0; the neck is at y = 310 and the hips at 700."""
from draw import *
from secretary.faces import both, crease_of

TRUNK = 'M40 314C62 330 94 332 108 346C124 374 104 450 98 500C94 560 98 610 108 692Q0 712 -108 692C-98 610 -94 560 -98 500' \
        'C-104 450 -124 374 -108 346C-94 332 -62 330 -40 314Q0 372 40 314Z'
JACKET_HALF = 'M40 314C62 330 92 334 104 345C122 372 102 450 94 500C84 560 92 610 112 690Q76 706 40 696C18 650 2 590 1 520' \
              'C28 460 44 390 40 314Z'
WOOD, TAN = '#C98445', '#D2B88A'


def cloth(colour):
    return linear(-120, 340, 130, 720, blend(colour.base, colour.light, .35), blend(colour.base, colour.lip, .4))


def shirt(colour=WHITE):
    return path('M-38 318Q-22 366 0 378Q24 364 38 318L70 340L58 650H-58L-68 340Z', vertical(330, 660, colour, blend(colour, MIST, .35)))


def collar():
    return both(path('M31 304L44 316L42 366L14 360Q30 338 31 304Z', '#CBD2EE') + path('M31 302L43 313L40 358L13 356Q30 336 31 302Z', WHITE))


def buttoned_collar():
    return path('M-36 318L0 340L36 318V390H-36Z', WHITE) + both(path('M31 302L45 316L32 366L0 338Z', '#CBD2EE') + path('M31 300L44 313L31 360L0 335Z', WHITE))


def jacket(colour):
    lapel = 'M39 310L66 332L76 374L56 384L70 402L0 524C26 460 44 390 39 310Z'
    belt = rect(-56, 628, 112, 20, INK) + rect(-14, 625, 28, 26, VOLT.base, 6) + rect(-7, 632, 14, 12, INK, 2)
    return join(belt, both(path(JACKET_HALF, cloth(colour))),
                path('M104 420C98 470 86 510 86 550C88 600 98 640 112 690L90 697C70 620 62 540 104 420Z', colour.lip, .45),
                both(place(0, 7, path(lapel, colour.lip, .55)) + path(lapel, colour.light)), stroke('M44 626L80 620', colour.lip, 5))


def pin():
    return circle(80, 418, 14, VOLT.lip) + circle(80, 416, 14, VOLT.light) + bolt(80, 416, 17, VIOLET.lip)


def blazer(colour):
    return shirt() + circle(0, 410, 3.5, MIST) + circle(0, 450, 3.5, MIST) + jacket(colour) + collar() + pin()


def suit(colour):
    tie = join(blob('M-7 356H7L16 470L0 500L-16 470Z', CORAL.base, 4), (line((-10, y + 8), (10, y - 4), WHITE, 4, .6) for y in (396, 424, 452)),
               blob('M-10 338H10L6 357H-6Z', CORAL.lip, 5))
    return shirt() + buttoned_collar() + tie + jacket(colour) + blob('M64 432L72 414L80 426L88 416L92 432Z', WHITE, 3)


def waistcoat(colour):
    half = path('M46 320L84 336C74 400 92 440 98 480C94 560 98 610 104 670L36 704L-1 660V480C26 440 44 390 46 320Z', cloth(colour))
    bow = place(0, 346, both(blob('M0 0L30 -14V16Z', VOLT.base, 7)) + rect(-8, -9, 16, 19, VOLT.lip, 5))
    return join(path(TRUNK, cloth(Ramp(WHITE, WHITE, MIST))), buttoned_collar(), both(half), line((0, 482), (0, 660), colour.lip, 3),
                (circle(8, y, 6, VOLT.light) for y in (506, 550, 594, 638)), stroke('M10 552Q44 606 74 566', VOLT.base, 4),
                line((52, 564), (88, 560), colour.lip, 6), bow)


def hoodie(colour):
    hood = path('M-34 300C-90 296 -96 350 -50 372Q-20 386 0 388Q20 386 50 372C96 350 90 296 34 300Q34 346 0 358Q-34 346 -34 300Z', colour.light)
    headphones = stroke('M-46 306Q-64 330 -44 352M46 306Q64 330 44 352', INK, 9) + both(ellipse(38, 358, 21, 25, NAVY) + ellipse(41, 360, 12, 15, TEAL.light))
    return join(path(TRUNK, cloth(colour)), rect(-108, 676, 216, 28, colour.lip, 12), blob('M-52 590H52L76 660H-76Z', blend(colour.base, colour.lip, .55), 10),
                place(0, 8, hood.replace(colour.light, colour.lip)), hood, both(stroke('M16 386Q22 420 17 452', WHITE, 5)), headphones, bolt(56, 470, 54, WHITE))


def stitches(points, size=11):
    return join(polygon([polar(point, size, turn) for turn in (0, 90, 180, 270)], INK if index % 2 else LOSS) + circle(*point, size / 3.6, CREAM)
                for index, point in enumerate(points))


def embroidered_shirt(colour):
    panel = stitches([(24, y) for y in range(376, 530, 23)]) + stroke('M40 352V536H0', LOSS, 4) + stitches([(66, 346), (84, 352), (102, 360)], 8)
    return join(path(TRUNK, cloth(colour)), both(panel), stroke('M-36 314Q0 372 36 314', LOSS, 13), line((0, 346), (0, 470), TAN, 3),
                both(stroke('M2 348Q12 380 8 404', INK, 3) + ellipse(8, 410, 5, 9, LOSS)), rect(-101, 618, 202, 36, LOSS, 8),
                line((-96, 636), (96, 636), VOLT.base, 4))


def cardigan(colour):
    knit = both(join(stroke(f'M{x - 7} {y}l7 8l7 -8', colour.light, 3, .7) for x in (56, 78) for y in range(392, 680, 24)))
    pearls = join(circle(*polar((0, 322), 50, turn), 7.5, WHITE, stroke=MIST, stroke_width=1.5) for turn in range(18, 170, 18))
    return join(shirt('#FFF1C9'), path(TRUNK.replace('Q0 372 40 314', 'L0 490L40 314'), cloth(colour)), knit,
                stroke('M-42 318L0 490V698M42 318L0 490', colour.light, 14), (circle(0, y, 6, colour.lip) for y in range(510, 690, 42)), pearls)


def open_jacket(colour):
    stripes = join(rect(-50, y, 100, 11, TEAL.base) for y in range(392, 620, 28))
    return shirt() + stripes + jacket(colour) + stroke('M-28 330Q0 392 28 330', VOLT.base, 3) + circle(0, 366, 8, VOLT.light)


def blazer_and_scarf(colour):
    scarf = join(stroke('M-30 318Q0 346 30 318', CORAL.base, 20), blob('M22 334L74 344L56 366Z', CORAL.light, 7),
                 blob('M20 336L44 394L14 384Z', CORAL.base, 7), circle(22, 334, 11, CORAL.lip))
    return shirt() + jacket(colour) + both(circle(30, 560, 7, VOLT.light) + circle(34, 596, 7, VOLT.light)) + scarf + pin()


def biker_jacket(colour):
    rivets = both(join(circle(x, y, 4, WHITE) for x, y in ((60, 346), (66, 368), (56, 404))))
    return join(shirt(TEAL.light), bolt(0, 424, 54, INK), jacket(colour), rivets, stroke('M58 500L86 476', MIST, 4),
                stroke('M-30 308Q0 322 30 308', INK, 10), ring(0, 326, 7, MIST, 3))


# Held against the chest, about the origin.

def slab(colour, face):
    return join(rect(-58, -80, 124, 171, NIGHT, 14, .2), rect(-64, -86, 126, 170, colour.lip, 14),
                rect(-64, -86, 120, 166, vertical(-86, 80, colour.light, colour.base), 14), face)


def tablet(colour):
    return slab(colour, circle(-46, -68, 6, colour.lip) + circle(-4, -20, 25, WHITE, .25) + bolt(-4, -20, 34, WHITE))


def clipboard():
    bars = join(rect(-38 + 24 * step, -8 - 16 * step, 17, 22 + 16 * step, paint.base, 3) for step, paint in enumerate((BLUE, TEAL, VOLT)))
    return slab(ramp_of(WOOD), rect(-53, -70, 98, 140, WHITE, 4) + rect(-28, -94, 48, 28, MIST, 8) + bars)


def ledger(colour):
    return slab(colour, rect(-64, -86, 20, 166, colour.lip, 8) + rect(-28, -58, 66, 38, CREAM, 6) + stroke('M-16 -46H26M-16 -33H12', colour.lip, 4)
                + path('M20 80V108L30 100L40 108V80Z', VOLT.base))


def spare_wheel():
    spokes = join(line((0, 0), polar((0, 0), 66, turn), MIST, 2.5) for turn in range(0, 360, 24))
    return place(-4, -14, spokes + ring(0, 0, 76, INK, 17) + ring(0, 0, 66, '#E3AA68', 6) + circle(0, 0, 11, SLATE))


def yarn():
    threads = stroke('M-52 -34Q0 -62 44 -26M-58 -8Q0 -40 54 0M-50 22Q0 -12 52 24M-20 -62Q-44 -10 -22 46', TEAL.light, 5)
    return circle(-2, -8, 58, radial(-20, -30, 90, TEAL.base, TEAL.lip)) + threads + stroke('M30 40Q60 90 30 120T44 170', TEAL.base, 5)


# The raised hand, with the wrist at the origin.

def palm(skin):
    return (path('M-20 10L-21 -22C-32 -34 -33 -54 -28 -68L26 -70C34 -52 32 -34 20 -20L20 10Z', skin.base)
            + path('M-20 10L-21 -18Q0 -8 20 -20V10Z', skin.lip, .6))


def finger(start, end, skin):
    return line(start, end, crease_of(skin), 17.5) + line(start, end, blend(skin.base, skin.light, .6), 14.5)


def folded(skin, knuckles):
    thumb = stroke('M-27 -46Q-18 -54 -2 -47', crease_of(skin), 17) + stroke('M-20 -30Q-32 -56 -2 -47.5', skin.base, 14.5)
    return join(finger((x, y), (x - 2, y + 20), skin) for x, y in knuckles) + thumb


def pointing(skin):
    return palm(skin) + line((-20, -58), (-20, -103), skin.base, 18) + folded(skin, ((27, -62), (13, -70), (-2, -74)))


def victory(skin):
    fingers = line((-20, -58), (-30, -106), skin.base, 17) + line((-2, -62), (6, -112), skin.base, 17)
    return palm(skin) + fingers + folded(skin, ((27, -62), (13, -68)))


def waving(skin):
    tips = (((-20, -62), (-28, -104)), ((-5, -64), (-6, -114)), ((9, -64), (15, -110)), ((21, -60), (34, -94)), ((-22, -32), (-48, -58)))
    return palm(skin) + join(line(*tip, skin.base, 15.5) for tip in tips) + stroke('M-12 -50Q0 -42 -4 -28', skin.lip, 3)


def thumb_up(skin):
    return palm(skin) + stroke('M-19 -56Q-22 -80 -16 -100', skin.base, 20) + join(finger((0, y), (28, y + 2), skin) for y in (-24, -38, -52, -66))


def with_cup(colour):
    def hand(skin):
        cup = join(blob('M-30 -104H30L23 -30H-23Z', WHITE, 6), polygon(((-31, -88), (31, -88), (28, -54), (-28, -54)), colour.base),
                   rect(-36, -114, 72, 14, colour.lip, 6), stroke('M-8 -124q-10 -12 0 -22t0 -20M12 -124q-8 -10 0 -20', WHITE, 5, .8))
        return palm(skin) + place(0, 0, cup, rotate=-12) + join(finger((2, y), (27, y - 2), skin) for y in (-32, -46, -60))
    return hand
