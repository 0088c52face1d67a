"""Each hairstyle gives what hangs behind the head and what lies over the face, in the face's coordinates."""
from draw import *
from secretary.faces import both


def sheen(hair):
    return vertical(-140, 170, blend(hair.base, hair.light, .4), hair.base, hair.lip)


def swept_fringe(hair):
    return join(
        path('M36 -84C16 -50 -40 -46 -70 -22C-80 -12 -84 6 -85 22C-112 -20 -106 -84 -62 -112C-24 -136 40 -134 72 -104'
             'C106 -76 108 -20 86 22C84 -18 56 -38 36 -84Z', sheen(hair)),
        path('M22 -108C-12 -114 -66 -96 -84 -48C-58 -82 -18 -86 22 -108Z', hair.light),
        path('M24 -92C2 -70 -34 -66 -62 -44C-34 -58 6 -60 24 -92Z', hair.light, .7),
        path('M48 -102C74 -92 90 -66 90 -36C78 -62 64 -78 48 -102Z', hair.light, .8))


def centre_parting(hair):
    half = path('M-1 -126C60 -130 116 -80 88 14C84 -30 40 -48 -1 -84Z', sheen(hair))
    strands = stroke('M14 -110Q70 -100 88 -44M14 -96Q50 -78 72 -50', hair.light, 5, .8)
    return both(half + strands) + stroke('M0 -124V-86', hair.lip, 3, .6)


def bob(hair):
    back = join(
        path('M0 -134C-70 -136 -108 -92 -112 -30C-114 10 -112 40 -124 78C-138 118 -112 162 -70 166H70'
             'C112 162 138 118 124 78C112 40 114 10 111 -30C108 -92 70 -136 0 -134Z', sheen(hair)),
        path('M-80 40H80C76 90 96 130 66 166H-66C-96 130 -76 90 -80 40Z', blend(hair.lip, NIGHT, .25)),
        both(path('M104 20C102 58 126 84 114 122C110 134 102 142 92 146C116 104 96 76 104 20Z', hair.light, .65)))
    return back, swept_fringe(hair)


def quiff(hair):
    front = join(
        path('M-86 14C-104 -30 -102 -70 -80 -92C-76 -130 -20 -150 30 -146C60 -146 84 -152 98 -142C104 -124 98 -104 90 -92'
             'C104 -60 100 -22 86 14L78 -6C78 -30 72 -48 62 -62C20 -50 -30 -58 -54 -72C-70 -56 -78 -34 -78 -6Z', sheen(hair)),
        path('M-56 -92C-40 -130 30 -132 84 -134C40 -116 -14 -120 -56 -92Z', hair.light),
        path('M-36 -80C0 -104 44 -96 82 -112C50 -80 4 -90 -36 -80Z', hair.light, .7),
        stroke('M-54 -72Q-66 -84 -78 -90', hair.lip, 4))
    return '', front


def high_top(hair):
    curls = join(circle(x, -128 + x * x / 330, 22, hair.base) for x in range(-66, 67, 22))
    front = join(path('M-87 12C-98 -40 -94 -90 -80 -118H80C94 -90 98 -40 87 12H78L74 -46Q66 -66 52 -68H-52Q-66 -66 -74 -46'
                      'L-78 12Z', hair.base), curls,
                 (arc((x, y), 8, 200, 340, hair.light, 3.5) for x, y in
                  ((-54, -112), (-22, -126), (12, -128), (46, -118), (-36, -92), (-2, -100), (32, -94), (64, -88))))
    return '', front


def tousled(hair):
    front = join(
        blob('M-86 12L-102 -34L-116 -52L-98 -64L-108 -100L-78 -102L-70 -138L-40 -126L-12 -156L8 -132L48 -148L54 -120L94 -120'
             'L88 -90L114 -68L98 -52L100 -26L86 12L76 -36L58 -54L52 -40L26 -64L12 -44L-8 -66L-30 -44L-40 -64L-66 -40L-76 -38Z',
             sheen(hair), 7, hair.base),
        path('M-60 -116L-36 -106L-14 -134L2 -112L36 -128L20 -98L-4 -94L-18 -108L-40 -86Z', hair.light, .8),
        path('M56 -102L78 -106L70 -80Z', hair.light, .8))
    return '', front


def receding(hair):
    sides = both(path('M86 14C102 -16 102 -56 76 -84C70 -60 80 -40 77 -4Z', sheen(hair)))
    forelock = join(path('M16 -100C0 -134 -62 -126 -78 -82C-84 -66 -82 -50 -76 -40C-66 -70 -34 -72 16 -100Z', sheen(hair)),
                    stroke('M2 -104Q-48 -116 -70 -68', hair.light, 5))
    return '', sides + glow(34, -72, 34, 14, WHITE, .55) + forelock


def bun(hair):
    needles = join(line(start, end, '#C98445', 6) + circle(*end, 8, CORAL.base)
                   for start, end in (((-56, -126), (68, -166)), ((56, -122), (-66, -162))))
    knot = circle(0, -136, 42, sheen(hair)) + arc((0, -134), 30, 190, 330, hair.light, 5) + arc((2, -130), 16, 190, 340, hair.lip, 3)
    return needles + knot + both(circle(84, -18, 30, hair.base) + circle(88, 44, 22, hair.lip)), centre_parting(hair)


def curls(hair):
    centre = (0, -26)
    cloud = join(circle(*polar(centre, 104, turn), 38, hair.base) for turn in range(135, 410, 27))
    shine = join(arc(polar(centre, 114, turn), 13, turn - 70, turn + 50, hair.light, 4) for turn in range(162, 380, 27))
    band = join(path('M-90 -22C-84 -122 84 -122 90 -22L82 -12C66 -92 -66 -92 -82 -12Z', vertical(-100, -10, VOLT.light, VOLT.base)),
                place(56, -92, both(blob('M0 0L30 -20L34 12Z', VOLT.base, 8)) + circle(0, 0, 10, VOLT.lip), rotate=28))
    return circle(*centre, 112, hair.base) + cloud + shine, band


def ponytail(hair):
    tail = join(path('M40 -120C80 -176 158 -136 150 -50C146 0 128 40 150 96C160 126 146 160 116 178C126 140 92 110 92 60Z', sheen(hair)),
                path('M84 -136C136 -132 140 -70 130 -20C122 20 118 60 134 108C104 60 116 10 118 -40C120 -80 112 -116 84 -136Z', hair.light),
                place(66, -120, rect(-22, -10, 44, 20, CORAL.base, 10), rotate=42))
    return tail, place(0, 0, swept_fringe(hair), scale_x=-1)


def twin_buns(hair):
    buns = both(circle(78, -116, 40, sheen(hair)) + arc((78, -116), 27, 220, 350, hair.light, 6)
                + place(62, -94, rect(-28, -7, 56, 14, TEAL.light, 7), rotate=38))
    front = join(
        path('M0 -128C70 -128 106 -84 102 -10C102 30 100 60 84 88C80 50 82 0 72 -34L44 -38L38 -58L30 -39H-24L-32 -60L-40 -38'
             'L-72 -34C-82 0 -80 50 -84 88C-100 60 -102 30 -102 -10C-106 -84 -70 -128 0 -128Z', sheen(hair)),
        path('M-72 -78Q0 -122 72 -78L56 -74L46 -86L34 -80L0 -92L-30 -80L-44 -88L-56 -74Z', hair.light, .85))
    return buns, front
