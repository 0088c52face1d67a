"""Skies, plants, people and the photograph frame that the dreams share. A scene is 480x360."""
import random

from draw import *

WIDTH, HEIGHT = 480, 360
LEAF = Ramp('#7BDD8A', '#2FB673', '#14805F')
WOOD = Ramp('#F2BE7E', '#B8703C', '#7C4630')
SUNLIGHT = '#FFF6C8'
SKINS = ('#F7BE96', '#C98A5E', '#8A5638', '#FCD0AC')
BRIGHTS = (CORAL, VOLT, TEAL, BLUE, VIOLET)


def photograph(number, scene):
    """A dream's picture: the scene under a white, round-cornered border."""
    inside = place(10, 10, scene, (HEIGHT - 20) / HEIGHT, scale_x=(WIDTH - 20) / WIDTH)
    border = rect(7, 7, WIDTH - 14, HEIGHT - 14, 'none', 19, stroke=WHITE, stroke_width=14)
    return Picture(f'management/dream-{number}', WIDTH, HEIGHT, inside + border)


def band(top, bottom, *colours):
    """A full-width gradient: sky, sea or ground."""
    return rect(0, top, WIDTH, bottom - top, vertical(top, bottom, *colours))


def land(outline, fill):
    """Ground under a skyline that runs from the left edge to the right one."""
    return path(f'{outline}V{HEIGHT}H0Z', fill)


def sun(x, y, radius, colour=SUNLIGHT):
    return glow(x, y, radius * 3, radius * 3, colour, .85) + circle(x, y, radius, colour)


def cloud(x, y, scale, colour=WHITE, opacity=.92):
    shape = 'M-44 12A12 12 0 0 1 -38 -11A22 22 0 0 1 2 -20A17 17 0 0 1 30 -8A10 10 0 0 1 36 12Z'
    return place(x, y, path(shape, colour, opacity), scale)


def stars(count, bottom, seed=1):
    dice = random.Random(seed)
    return join(circle(dice.uniform(14, 466), dice.uniform(14, bottom), dice.uniform(.7, 2), WHITE, dice.uniform(.4, 1))
                for _ in range(count))


def sparkle(x, y, size, colour=WHITE):
    return polygon(star_points((x, y), size, size * .28, 4), colour)


def confetti(count, bottom, seed=2):
    dice = random.Random(seed)
    scraps = (rect(-4, -2, 8, 4, BRIGHTS[index % 5].light, 1) for index in range(count))
    return join(place(dice.uniform(20, 460), dice.uniform(20, bottom), scrap, rotate=dice.uniform(0, 180))
                for scrap in scraps)


def rays(x, y, length, colour, opacity, count=14):
    step = 360 / count
    fade = radial(x, y, length, (0, colour, opacity), (1, colour, 0))
    return join(polygon([(x, y), polar((x, y), length, ray * step), polar((x, y), length, (ray + .5) * step)], fade)
                for ray in range(count))


def firework(x, y, radius, colour):
    sparks = (line(polar((x, y), radius * .45, turn), polar((x, y), radius, turn), colour, 2.5)
              for turn in range(0, 360, 30))
    return join(glow(x, y, radius * 1.4, radius * 1.4, colour, .45), sparks, circle(x, y, 3, WHITE))


def ripples(top, bottom, count, seed=3):
    dice = random.Random(seed)
    return join(rect(dice.uniform(12, 410), dice.uniform(top, bottom), dice.uniform(18, 54), 3, WHITE, 1.5, .35)
                for _ in range(count))


def birds(*spots):
    return join(place(x, y, stroke('M-10 0Q-5 -7 0 0Q5 -7 10 0', NAVY, 2.2, .75)) for x, y in spots)


def heart(x, y, size, ramp=CORAL):
    shape = 'M0 44C-70 0 -52 -46 -22 -44C-10 -44 -3 -36 0 -28C3 -36 10 -44 22 -44C52 -46 70 0 0 44Z'
    body = path(shape, vertical(-44, 44, ramp.light, ramp.base)) + stroke('M-36 -18Q-34 -32 -22 -33', WHITE, 6, .6)
    return place(x, y, body, size / 100)


def palm(x, y, scale, lean=1, leaf=LEAF, bark=WOOD.base):
    frond = path('M0 0Q34 -34 78 4Q40 -8 0 0Z', leaf.base) + path('M0 0Q34 -34 78 4Q38 -20 0 0Z', leaf.light)
    crown = join(place(0, 0, frond, rotate=turn, scale_x=side)
                 for side, turn in ((1, 30), (-1, -30), (1, -8), (-1, 8), (1, -48), (-1, 52)))
    trunk = path('M-8 0Q-4 -80 22 -140L30 -138Q10 -80 9 0Z', bark)
    nuts = circle(20, -132, 7, WOOD.lip) + circle(32, -131, 7, WOOD.lip)
    return place(x, y, trunk + nuts + place(26, -140, crown), scale, scale_x=scale * lean)


def pine(x, y, scale, leaf=LEAF):
    tiers = join(polygon([(0, top), (half, top + 42), (-half, top + 42)], leaf.lip)
                 + polygon([(0, top), (0, top + 42), (-half, top + 42)], leaf.base)
                 for top, half in ((-54, 30), (-76, 24), (-98, 17)))
    return place(x, y, rect(-4, -14, 8, 14, WOOD.lip) + tiers, scale)


def tree(x, y, scale, leaf=LEAF):
    crown = circle(-18, -50, 22, leaf.lip) + circle(18, -50, 22, leaf.lip) + circle(0, -66, 29, leaf.base)
    return place(x, y, rect(-4, -40, 8, 40, WOOD.lip) + crown + circle(-9, -76, 13, leaf.light, .7), scale)


def mountain(x, foot, half, height, rock, shade):
    top = foot - height
    snow = [(x, top), (x + half * .3, top + height * .3), (x + half * .1, top + height * .24),
            (x - half * .02, top + height * .36), (x - half * .14, top + height * .25),
            (x - half * .3, top + height * .3)]
    return join(polygon([(x - half, foot), (x, top), (x + half, foot)], rock), polygon(snow, WHITE),
                polygon([(x, top), (x + half, foot), (x + half * .2, foot)], shade, .45))


def skyline(foot, colour, seed=4, tallest=110):
    """Towers with lit windows."""
    dice = random.Random(seed)
    towers = ''
    for x in range(0, WIDTH, 40):
        top = foot - dice.randint(tallest // 3, tallest)
        towers += rect(x, top, 37, foot - top, colour)
        towers += join(rect(x + across, down, 5, 7, VOLT.light, opacity=.85)
                       for across in (6, 16, 26) for down in range(top + 8, foot - 8, 14) if dice.random() < .45)
    return towers


def person(x, y, scale, shirt, skin=0, hair='#5A2A2E', cheering=True):
    """A small smiling figure, placed by the feet."""
    tone = SKINS[skin % len(SKINS)]
    hands = -76 if cheering else -28
    arms = join(line((side * 10, -50), (side * 22, hands), shirt.base, 7) + circle(side * 22, hands, 4.5, tone)
                for side in (-1, 1))
    legs = line((-6, -26), (-7, -3), NAVY, 9) + line((6, -26), (7, -3), NAVY, 9)
    head = join(circle(0, -69, 13, tone), path('M-14 -67C-17 -90 17 -90 14 -67Q2 -72 -4 -78Q-8 -70 -14 -67Z', hair),
                circle(-4.5, -68, 1.5, INK), circle(4.5, -68, 1.5, INK), path('M-4 -63Q0 -57 4 -63Z', CORAL.lip))
    torso = rect(-13, -57, 26, 36, vertical(-57, -21, shirt.light, shirt.base), 9)
    return place(x, y, arms + legs + torso + head, scale)


def flag(x, y, height, colour):
    top = y - height
    return line((x, y), (x, top), NAVY, 2) + path(f'M{x} {top}q12 -4 24 5q-12 0 -24 9Z', colour)


def balloon(x, y, scale, first, second):
    """A striped hot-air balloon."""
    def gore(half, colour):
        return path(f'M-9 46C{-half * 1.3} 10 {-half * 1.2} -46 0 -46C{half * 1.2} -46 {half * 1.3} 10 9 46Z', colour)
    basket = stroke('M-9 46L-6 60M9 46L6 60', WOOD.lip, 1.5) + rect(-8, 58, 16, 12, WOOD.base, 3)
    return place(x, y, basket + gore(46, first.base) + gore(28, second.light) + gore(9, first.base), scale)


def globe(x, y, radius):
    continents = ('M-78 -48Q-50 -78 -22 -70Q-6 -56 -24 -40Q-30 -22 -46 -18Q-38 -6 -22 2Q0 12 -10 36Q-20 52 -28 76'
                  'Q-44 56 -44 30Q-58 12 -56 -8Q-84 -20 -78 -48Z'
                  'M16 -72Q50 -82 76 -52Q92 -28 88 -10Q70 -20 58 -12Q74 8 58 34Q48 60 36 56Q28 34 26 14Q4 8 10 -14'
                  'Q20 -26 36 -30Q10 -44 16 -72Z')
    body = join(circle(0, 0, 100, radial(-35, -40, 150, BLUE.light, BLUE.base, BLUE.lip)),
                path(continents, vertical(-80, 80, LEAF.light, LEAF.base)),
                path('M71 -71A100 100 0 0 1 -71 71A125 125 0 0 0 71 -71Z', INK, .22),
                arc((0, 0), 90, 200, 245, WHITE, 5, .5))
    return place(x, y, body, radius / 100)


def aeroplane(x, y, scale, turn):
    body = join(blob('M-4 -4L-26 -34H-14L22 -4Z', MIST, 3), blob('M-58 -4L-70 -32H-58L-36 -6Z', CORAL.base, 3),
                path('M-64 -8H40Q70 -6 72 4Q70 12 40 12H-40Q-60 8 -64 -8Z', vertical(-8, 12, WHITE, '#D5DDF5')),
                (circle(seat, 0, 2.4, BLUE.base) for seat in range(-32, 42, 10)),
                path('M50 -5Q62 -4 66 1H50Z', NAVY), blob('M-6 6L-32 42H-18L24 6Z', CORAL.base, 3))
    return place(x, y, body, scale, turn)
