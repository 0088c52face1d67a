"""The secretaries' faces. The origin is between the eyes; a face is 172 wide and its chin is at y = 114."""
from draw import *

LASH = '#2B1420'
OVAL = ('M-86 -20C-86 -120 86 -120 86 -20C88 30 80 62 54 88C36 106 18 114 0 114C-18 114 -36 106 -54 88'
        'C-80 62 -88 30 -86 -20Z')
SQUARE = ('M-86 -20C-86 -126 86 -126 86 -20C88 30 86 62 72 86C56 110 30 120 0 120C-30 120 -56 110 -72 86'
          'C-86 62 -88 30 -86 -20Z')
ROUND = ('M-86 -20C-86 -120 86 -120 86 -20C94 30 96 66 66 94C46 110 22 114 0 114C-22 114 -46 110 -66 94'
         'C-96 66 -94 30 -86 -20Z')


def both(shape):
    """The right half of something, and its mirror image."""
    return shape + place(0, 0, shape, scale_x=-1)


def crease_of(skin):
    return blend(skin.lip, '#7A2E22', .3)


def eye(side, who):
    outline = 'M-21 4C-19 -19 14 -23 23 0C20 17 -14 20 -21 4Z'
    x = 1.5 - side
    socket = path('M-22 -2C-16 -27 17 -28 25 -5Z', who.skin.lip, .55) + path(outline, WHITE)
    iris = join(circle(x, -.5, 15, vertical(-14, 14, blend(who.eyes, NIGHT, .65), who.eyes)), circle(x, -1, 8, '#1C0F16'),
                circle(x + 5, -6, 4.3, WHITE), circle(x - 5, 6, 2, WHITE, .85))
    brows = blend(who.hair.base, who.hair.lip, .5)
    if who.lipstick:
        lid = path('M-23 5C-22 -22 11 -26 23 -8Q28 -8 32 -13Q31 -2 23 2C13 -18 -16 -18 -23 5Z', LASH)
        brow = path('M-19 -37C-6 -44 15 -42 27 -29C13 -36 -4 -36 -17 -32Q-22 -33 -19 -37Z', brows)
    else:
        lid = path('M-22 5C-21 -22 15 -26 25 2C14 -19 -16 -18 -22 5Z', LASH)
        brow = blob('M-20 -38C-4 -44 16 -42 28 -30C12 -34 -4 -34 -19 -31Z', brows, 5)
    return place(0, 0, socket, scale_x=side) + iris + place(0, 0, lid + brow, scale_x=side)


def nose(who):
    width = 1 if who.lipstick else 1.45
    tip = path('M-9 47Q1 56 12 46Q10 56 1 56Q-7 56 -9 47Z', crease_of(who.skin)) + ellipse(3, 42, 4.5, 3, who.skin.light)
    return place(0, 0, tip, scale_x=width)


def smile(who):
    lips = who.lipstick or crease_of(who.skin)
    return join(path('M-26 66Q1 74 28 65C22 97 -19 98 -26 66Z', lips),
                path('M-24 67.5Q1 76 26 66.5C19 89 -16 90 -24 67.5Z', '#862438'),
                path('M-23.5 67.5Q1 75.5 25.5 66.5Q24 72 20 75Q1 83 -18 76Q-22 72 -23.5 67.5Z', WHITE),
                stroke('M-28 64Q-24 68 -20 68.5M30 63Q26 67 22 68', blend(lips, LASH, .2), 2.2),
                ellipse(2, 87.5, 7, 1.4, WHITE, .35))


def face(who):
    skin = who.skin
    ears = both(ellipse(88, 20, 14, 20, skin.lip) + stroke('M94 12Q86 16 89 28', crease_of(skin), 3))
    blush = both(glow(53, 48, 30, 22, '#F4676B', .42 if who.lipstick else .22))
    return join(ears, path(who.jaw, vertical(-60, 114, skin.light, skin.base)),
                path('M-86 -20C-88 30 -80 62 -54 88C-36 106 -18 114 0 114C-50 92 -78 56 -76 -20Z', skin.lip, .4),
                blush, who.under_features, place(-38, 13, eye(-1, who)), place(40, 13, eye(1, who)), nose(who), smile(who))


# What makes each face its own.

def hoops(radius=11):
    return both(ring(90, 39 + radius, radius, VOLT.base, 4.5))


def studs(colour):
    return both(circle(91, 38, 7, colour) + circle(89, 36, 2.2, WHITE, .8))


def freckles():
    return both(join(circle(x, y, 2.3, '#C9703F', .75) for x, y in ((36, 44), (48, 41), (60, 45), (43, 52), (55, 54))))


def wrinkles(skin):
    lines = 'M66 10L76 5M67 17L77 19M24 36Q40 42 56 34M26 50Q40 62 39 78'
    return both(stroke(lines, crease_of(skin), 2.4, .55)) + stroke('M-28 -48Q0 -54 28 -48', crease_of(skin), 2.4, .5)


def glasses(colour, radius):
    lens = rect(9, -15, 62, 54, WHITE, radius, .16) + rect(9, -15, 62, 54, 'none', radius, stroke=colour, stroke_width=5.5)
    return both(lens + stroke('M72 4L88 0', colour, 5)) + stroke('M-9 6Q0 0 9 6', colour, 5)


def beard(hair):
    return path('M-86 10C-88 80 -58 132 0 132C58 132 88 80 86 10L78 10C76 44 62 62 44 62C30 50 12 56 0 58'
                'C-12 56 -30 50 -44 62C-62 62 -76 44 -78 10Z', vertical(10, 130, hair.base, hair.lip))


def drooping_moustache(hair):
    half = path('M0 53C20 44 46 54 54 78C58 96 56 114 50 126C42 110 42 88 30 76C20 70 8 70 0 65Z',
                vertical(46, 126, hair.light, hair.base))
    return both(half + stroke('M10 57Q36 56 46 84', hair.lip, 2, .5))


def headset():
    return join(rect(-106, -4, 24, 50, NAVY, 11), circle(-96, 21, 5, TEAL.light), stroke('M-96 42Q-88 82 -48 84', NAVY, 5),
                rect(-54, 77, 20, 14, INK, 7))
