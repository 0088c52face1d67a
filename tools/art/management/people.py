"""The twenty employees and the parts they are drawn from. A head is centred on the origin and 172 wide."""
from typing import NamedTuple

from draw import *

FAIR = Ramp('#FCD6B6', '#F7BE96', '#D98F6C')
OLIVE = Ramp('#EDBC8C', '#DDA36F', '#B57A4C')
TAN = Ramp('#D59A6A', '#C0804F', '#965A34')
DARK = Ramp('#A06C48', '#865333', '#5F3620')
BLACK, BROWN, GINGER, BLOND, SILVER, PINK = '#2B1F30', '#5A2A2E', '#C9582A', '#EDB84A', '#D0D5E6', '#E8609F'
LAB = Ramp(WHITE, '#E6EAF8', MIST)
SUIT = Ramp(SLATE, NAVY, INK)
ORANGE = Ramp('#FFA557', WARN, '#B84A00')


class Employee(NamedTuple):
    skin: Ramp
    hair: str
    cut: str
    clothes: Ramp
    outfit: str
    extras: tuple = ()


# In desk order, from desk 1.
EMPLOYEES = (
    Employee(FAIR, BROWN, 'quiff', BLUE, 'overalls', ('stubble',)),
    Employee(TAN, BLACK, 'ponytail', CORAL, 'overalls', ('lashes', 'bandana')),
    Employee(FAIR, GINGER, 'bob', VOLT, 'jumper', ('lashes', 'beret', 'freckles')),
    Employee(OLIVE, BLACK, 'short', ORANGE, 'apron', ('beard', 'goggles')),
    Employee(DARK, BLACK, 'afro', LAB, 'coat', ('lashes', 'earrings')),
    Employee(FAIR, SILVER, 'bald', TEAL, 'tie', ('moustache', 'glasses')),
    Employee(OLIVE, BLOND, 'long', VIOLET, 'jacket', ('lashes', 'earrings')),
    Employee(TAN, BLACK, 'spiky', SUIT, 'hoodie', ('glasses', 'headphones')),
    Employee(FAIR, PINK, 'buns', TEAL, 'apron', ('lashes', 'freckles')),
    Employee(DARK, BLACK, 'short', BLUE, 'vest', ('hard_hat', 'moustache')),
    Employee(FAIR, GINGER, 'short', TEAL, 'vest', ('beard', 'beanie')),
    Employee(OLIVE, BROWN, 'braids', CORAL, 'hoodie', ('lashes', 'helmet')),
    Employee(FAIR, SILVER, 'bun', VIOLET, 'jumper', ('lashes', 'glasses')),
    Employee(TAN, BROWN, 'curls', VOLT, 'hoodie', ('stubble',)),
    Employee(OLIVE, SILVER, 'wild', LAB, 'coat', ('glasses',)),
    Employee(DARK, BLACK, 'short', SUIT, 'tie', ('beard',)),
    Employee(OLIVE, BLACK, 'bob', BLUE, 'coat', ('lashes', 'goggles')),
    Employee(DARK, BROWN, 'bun', VOLT, 'jacket', ('lashes', 'headset')),
    Employee(FAIR, BLOND, 'short', ORANGE, 'jumper', ('cap', 'freckles')),
    Employee(TAN, TEAL.base, 'scarf', SUIT, 'jacket', ('lashes',)),
)

_PARTED = ('M36 -84C16 -50 -40 -46 -70 -22C-80 -12 -84 6 -85 22C-112 -20 -106 -84 -62 -112C-24 -136 40 -134 72 -104'
           'C106 -76 108 -20 86 22C84 -18 56 -38 36 -84Z')
_CROPPED = 'M-87 6C-106 -70 -70 -124 0 -124C70 -124 106 -70 87 6L74 -22L68 -56Q0 -78 -68 -56L-74 -22Z'
_FRINGE = 'M-90 24C-112 -80 -66 -128 0 -128C66 -128 112 -80 90 24L74 -40H-74Z'


def mirrored(body):
    return body + place(0, 0, body, scale_x=-1)


def hair_of(employee):
    """The hair behind the head and the hair over it."""
    ramp = ramp_of(employee.hair)
    paint = vertical(-140, 120, blend(ramp.light, ramp.base, .5), ramp.base, ramp.lip)
    shine = stroke('M-62 -84Q-36 -110 4 -110', ramp.light, 8, .7)
    parted, cropped = path(_PARTED, paint) + shine, path(_CROPPED, paint) + shine

    def puffs(radius, size, first, last, step):
        return join(circle(*polar((0, -20), radius, turn), size, paint) for turn in range(first, last, step))

    def spikes(outer, count):
        return blob(through(*star_points((0, -40), outer, 88, count)) + 'Z', ramp.base, 10)

    cuts = {
        'short': ('', cropped),
        'quiff': ('', cropped + path('M-70 -60C-84 -140 20 -168 84 -128C70 -120 84 -70 10 -62Z', paint) + shine),
        'spiky': (place(0, -34, spikes(112, 11), .92), cropped),
        'wild': (spikes(134, 9), mirrored(path('M87 6Q104 -70 50 -100Q74 -50 87 6Z', paint))),
        'bald': ('', mirrored(path('M86 14Q108 -30 78 -64Q70 -20 86 14Z', paint)) + ellipse(-24, -78, 26, 9, WHITE, .35)),
        'curls': (puffs(92, 28, 175, 370, 27), puffs(76, 27, 205, 340, 26)),
        'afro': (puffs(100, 44, 140, 410, 26) + circle(0, -20, 110, paint), path(_CROPPED, paint)),
        'bob': (rect(-112, -90, 224, 196, ramp.lip, 60), path(_FRINGE, paint) + shine),
        'long': (path('M-104 -50C-110 40 -140 110 -110 180H110C140 110 110 40 104 -50Z', paint), parted),
        'ponytail': (path('M60 -100C170 -130 130 20 150 90C90 80 96 -10 60 -100Z', paint), parted),
        'bun': (circle(0, -134, 40, paint), parted),
        'buns': (mirrored(circle(84, -104, 40, paint)), path(_FRINGE, paint) + shine),
        'braids': (mirrored(join(circle(88 + link * 3, 56 + link * 30, 22 - link, paint) for link in range(4))), parted),
        'scarf': (path('M0 -130C-140 -130 -126 70 -92 130Q0 200 92 130C126 70 140 -130 0 -130Z', paint),
                  path('M-104 50C-124 -90 -60 -130 0 -130C60 -130 124 -90 104 50L82 56Q86 -50 0 -70Q-86 -50 -82 56Z', paint)
                  + shine),
    }
    return cuts[employee.cut]


def eye(employee):
    """The right eye and its brow."""
    lid = 'M19 12Q38 -16 60 10' + ('L68 2' if 'lashes' in employee.extras else '')
    brow = BLACK if employee.cut == 'scarf' else blend(employee.hair, INK, .3)
    return join(ellipse(39, 13, 20, 17, WHITE), circle(38, 12, 13.5, vertical(-2, 26, '#3A1E1A', '#A9642F')),
                circle(38, 12, 7.5, '#1C0F16'), stroke(lid, '#2B1420', 6 if 'lashes' in employee.extras else 4),
                stroke('M21 -20Q40 -31 60 -18', brow, 6 if 'lashes' in employee.extras else 9))


def worn_on_head(name, employee):
    """Glasses, hats and the like, drawn over the hair."""
    def dome(ramp):
        return path('M-98 -46C-100 -156 100 -156 98 -46Z', vertical(-130, -46, ramp.light, ramp.base))
    headband = stroke('M-98 0C-120 -170 120 -170 98 0', INK, 11)
    things = {
        'glasses': mirrored(rect(11, -10, 60, 48, BLUE.light, 19, .2) + rect(11, -10, 60, 48, 'none', 19, stroke=INK, stroke_width=6))
        + stroke('M-11 6Q0 0 11 6', INK, 6),
        'goggles': rect(-94, -82, 188, 20, INK, 8) + mirrored(circle(36, -74, 30, SLATE) + circle(36, -74, 21, TEAL.light)),
        'earrings': mirrored(ring(90, 52, 13, VOLT.base, 5)),
        'freckles': mirrored(join(circle(x, y, 2.6, employee.skin.lip) for x, y in ((42, 46), (54, 42), (56, 53)))),
        'bandana': stroke('M-88 -44Q0 -104 88 -44', VOLT.base, 22) + blob('M-70 -76L-104 -112L-62 -104L-48 -124Z', VOLT.base, 10),
        'beret': place(-12, -104, ellipse(0, 0, 106, 42, CORAL.base) + rect(-5, -58, 10, 22, CORAL.lip, 5), rotate=-12),
        'hard_hat': dome(VOLT) + rect(-16, -136, 32, 86, VOLT.light, 10) + rect(-112, -58, 224, 19, VOLT.lip, 9),
        'beanie': circle(0, -136, 20, CREAM) + dome(BLUE) + rect(-100, -72, 200, 34, BLUE.lip, 14),
        'cap': dome(TEAL) + bolt(0, -96, 44, WHITE) + path('M-100 -50Q0 -84 136 -48Q120 -26 0 -44Z', TEAL.lip),
        'helmet': place(0, 4, dome(BLUE), 1.1) + stroke('M-52 -106L-58 -74M0 -118V-80M52 -106L58 -74', INK, 15)
        + rect(-108, -54, 216, 13, WHITE, 6),
        'headphones': headband + mirrored(rect(82, -18, 32, 68, CORAL.base, 15)),
        'headset': headband + rect(82, -12, 28, 56, INK, 13) + stroke('M96 40Q88 86 48 86', INK, 6) + circle(46, 86, 9, CORAL.base),
        'moustache': mirrored(path('M0 56Q26 48 46 74Q18 78 0 68Z', employee.hair)),
    }
    return things.get(name, '')


def head(employee):
    """The head without the hair behind it."""
    skin = employee.skin
    outline = 'M-86 -20C-86 -130 86 -130 86 -20C88 30 82 62 58 88C38 106 18 114 0 114C-18 114 -38 106 -58 88C-82 62 -88 30 -86 -20Z'
    jaw = 'M-86 14Q-70 62 -36 58Q0 48 36 58Q70 62 86 14C90 90 46 {0} 0 {0}C-46 {0} -90 90 -86 14Z'
    whiskers = path(jaw.format(136), employee.hair) if 'beard' in employee.extras else ''
    if 'stubble' in employee.extras:
        whiskers = path(jaw.format(114), employee.hair, .2)
    smile = join(path('M-28 68Q0 76 28 68C22 100 -22 100 -28 68Z', '#862438'), ellipse(0, 88, 11, 4, CORAL.light),
                 path('M-26 69Q0 77 26 69L21 78Q0 85 -21 78Z', WHITE))
    return join(mirrored(ellipse(88, 20, 14, 20, skin.base)), path(outline, vertical(-60, 114, skin.light, skin.base)),
                path('M-86 -20C-88 30 -82 62 -58 88C-38 106 -18 114 0 114C-52 92 -78 56 -76 -20Z', skin.lip, .25),
                mirrored(glow(54, 48, 30, 22, '#F4676B', .36) + eye(employee)), circle(43, 7, 4, WHITE), circle(-33, 7, 4, WHITE),
                whiskers, stroke('M-9 46Q1 56 11 46', skin.lip, 5), smile, hair_of(employee)[1],
                (worn_on_head(name, employee) for name in employee.extras))


def torso(employee, length):
    """Neck, shoulders and outfit below the head, down to y = `length`. It is 250 wide."""
    cloth, tall = employee.clothes, length - 130
    shape = f'M-125 {length}V214Q-122 150 -40 134H40Q122 150 125 214V{length}Z'
    shirt = path('M-44 132L0 250L44 132Z', WHITE)
    lapels = mirrored(path('M42 128L76 150L66 186L50 190L58 206L0 268Q34 200 42 128Z', cloth.light, stroke=cloth.lip, stroke_width=3))
    neckline = path('M-36 130Q0 186 36 130Z', employee.skin.base)
    outfits = {
        'overalls': path(shape, CREAM) + neckline + mirrored(rect(46, 140, 24, 80, cloth.lip))
        + rect(-78, 200, 156, length - 200, cloth.base) + mirrored(circle(58, 214, 9, VOLT.light)) + bolt(0, 244, 46, WHITE),
        'apron': neckline + stroke('M-44 138L-60 200M44 138L60 200', '#7C4630', 11)
        + path(f'M-66 192H66L92 {length}H-92Z', '#B8703C') + rect(-34, 226, 68, 40, '#7C4630', 8),
        'jumper': rect(-125, 218, 250, 24, WHITE, opacity=.6) + rect(-46, 116, 92, 44, cloth.lip, 18),
        'hoodie': neckline + stroke('M-66 134Q-40 186 0 180Q40 186 66 134', cloth.lip, 26) + mirrored(line((24, 190), (28, 244), WHITE, 7)),
        'coat': path('M-44 132L0 250L44 132Z', TEAL.base) + neckline + lapels + rect(62, 218, 40, 26, VOLT.base, 5),
        'jacket': shirt + neckline + lapels + circle(84, 214, 11, VOLT.light),
        'tie': shirt + path('M-13 152H13L8 170L17 232L0 256L-17 232L-8 170Z', CORAL.base) + lapels,
        'vest': neckline + mirrored(rect(34, 142, 62, tall - 12, WARN) + rect(54, 144, 18, tall - 14, SAND) + rect(34, 232, 62, 16, SAND)),
    }
    neck = rect(-33, 90, 66, 60, employee.skin.base) + ellipse(0, 112, 33, 18, employee.skin.lip, .6)
    return path(shape, vertical(130, length, cloth.light, cloth.base)) + neck + outfits[employee.outfit]
