"""Furniture and clutter shared by the offices, factories and stores."""
import random

from draw import *

WIDTH, HEIGHT = 1600, 720
WOOD = Ramp('#FAD6A0', '#F2BE7E', '#B8703C')
STEEL = Ramp('#E6ECFA', '#9AA5C4', '#4B5373')
ORANGE = Ramp('#FFB15C', '#FF8A2B', '#C2530C')
CHINA = Ramp(WHITE, SAND, WOOD.lip)
SHADOW, RUBBER, LAMPLIGHT = '#3A1E3A', '#171A2B', '#FFF1B0'
PAINTS = (TEAL, VOLT, BLUE, CORAL, VIOLET)


def box_path(x, y, width, height):
    return f'M{x} {y}h{width}v{height}h{-width}Z'


def pierced(outline, holes, fill):
    """A wall with openings, so that whatever drifts by outside is hidden at their edges."""
    return path(outline + ''.join(holes), fill, fill_rule='evenodd')


def floor_shadow(x, y, reach, opacity=.5):
    return glow(x, y, reach, max(10, reach / 8), SHADOW, opacity)


def light_shaft(top, bottom, colour=LAMPLIGHT, opacity=.36):
    """Light falling from one level to another; each is (left, right, y)."""
    corners = [(top[0], top[2]), (top[1], top[2]), (bottom[1], bottom[2]), (bottom[0], bottom[2])]
    return polygon(corners, vertical(top[2], bottom[2], (0, colour, opacity), (1, colour, 0)))


def bricks(left, top, width, height, mortar, colours, size=(64, 26)):
    dice = random.Random(4)
    long, high = size
    shapes = [rect(left, top, width, height, mortar)]
    for row in range(height // high):
        for x in range(left - row % 2 * long // 2, left + width, long):
            start, end = max(x + 2, left), min(x + long - 2, left + width)
            shapes.append(rect(start, top + row * high + 2, max(end - start, 1), high - 4, dice.choice(colours), 3))
    return join(shapes)


def floorboards(top, near, far, seam):
    dice = random.Random(7)
    shapes = [rect(0, top, WIDTH, HEIGHT - top, vertical(top, HEIGHT, far, near))]
    for board in range(-16, 17):
        back, front = (800 + board * 56, top), (800 + board * 104, HEIGHT)
        next_back, next_front = (back[0] + 56, top), (front[0] + 104, HEIGHT)
        joint = dice.uniform(.15, .9)
        shapes += [polygon([back, next_back, next_front, front], WHITE, dice.choice((.01, .04, .08))),
                   line(back, front, seam, 2, .35, 'butt'),
                   line(between(back, front, joint), between(next_back, next_front, joint), seam, 2, .3, 'butt')]
    return join(shapes, wall_foot(top))


def tiled_floor(top, near, far, seam, opacity=.2):
    depth = HEIGHT - top
    return join(
        rect(0, top, WIDTH, depth, vertical(top, HEIGHT, far, near)),
        (line((800 + row * 110, top), (800 + row * 220, HEIGHT), seam, 2, opacity) for row in range(-8, 9)),
        (rect(0, top + depth * share, WIDTH, 2, seam, opacity=opacity) for share in (.14, .34, .62)),
        wall_foot(top))


def wall_foot(y):
    return rect(0, y, WIDTH, 36, vertical(y, y + 36, (0, SHADOW, .3), (1, SHADOW, 0)))


def plant(x, y, scale, pot):
    greens = ('#14805F', '#1D9C69', '#3CC27A', '#7BDD8A')
    leaves = []
    for angle, size, depth in ((-52, .8, 0), (48, .84, 0), (-27, 1.06, 1), (24, 1.1, 1), (-2, 1.26, 1), (-16, .74, 2),
                               (20, .66, 2)):
        leaf = join(line((0, 0), (0, -60), greens[depth], 4),
                    path('M0 -42C-34 -54 -30 -104 0 -134C30 -104 34 -54 0 -42Z', greens[depth]),
                    path('M0 -42C34 -54 30 -104 0 -134Z', greens[depth + 1]))
        leaves.append(place(0, -60, leaf, size, angle))
    return place(x, y, join(
        floor_shadow(4, 0, 70),
        leaves,
        path('M-34 -60H34L27 -8Q26 0 17 0H-17Q-26 0 -27 -8Z', horizontal(-34, 34, pot.light, pot.base)),
        polygon([(-34, -58), (34, -58), (32, -46), (-32, -46)], pot.lip, .5),
        rect(-39, -70, 78, 17, pot.light, 6)), scale)


def lamp(x, y, shade=VOLT, scale=1):
    """A pendant lamp and its cone of light."""
    return rect(x - 1.5, 0, 3, y, INK) + place(x, y, join(
        light_shaft((-30, 30, 24), (-120, 120, 280)),
        glow(0, 30, 54, 40, LAMPLIGHT, .8),
        circle(0, 26, 11, '#FFFBE0'),
        rect(-7, -12, 14, 12, INK, 3),
        path('M-36 26C-34 -14 34 -14 36 26Z', horizontal(-36, 36, shade.light, shade.base)),
        rect(-38, 23, 76, 5, shade.lip, 2.5)), scale)


def garland(start, end, sag, count, ornament):
    """A sagging string; `ornament(x, y, index)` draws what hangs from it."""
    middle = between(start, end, .5)
    pull = (middle[0], middle[1] + sag * 2)
    shapes = [stroke(f'M{start[0]} {start[1]}Q{pull[0]} {pull[1]} {end[0]} {end[1]}', INK, 2, .8)]
    for index in range(count):
        along = (index + .5) / count
        shapes.append(ornament(*between(between(start, pull, along), between(pull, end, along), along), index))
    return join(shapes)


def bulb(x, y, _index):
    return glow(x, y + 8, 18, 18, LAMPLIGHT, .8) + circle(x, y + 8, 5, '#FFFBE0') + rect(x - 2.5, y, 5, 5, INK)


def pennant(x, y, index):
    return polygon([(x - 11, y), (x + 11, y), (x, y + 26)], PAINTS[index % 5].base)


def carton(x, y, width, height):
    return join(rect(x, y, width, height, '#E3AA68', 4),
                rect(x + width * .84, y, width * .16, height, '#C4864A', 4),
                rect(x + width * .38, y, width * .16, height * .3, '#FBE3B8'),
                bolt(x + width * .22, y + height * .68, min(22, height * .4), '#9C6030'))


def bike_sketch(colour, width):
    """A line drawing of a bike, about 92 by 56, around the origin."""
    tubes = 'M-28 10L-12 -12H19L-4 12ZM-4 12L-15 -21M-21 -22H-8M28 10L16 -24L8 -26'
    return ring(-28, 10, 17, colour, width) + ring(28, 10, 17, colour, width) + stroke(tubes, colour, width)


def wheel(x, y, radius, wall='#E2AE70'):
    spokes = (line(polar((0, 0), 4, turn + 60), polar((0, 0), 40, turn), STEEL.light, 1, .8) for turn in range(0, 360, 20))
    body = join(spokes, ring(0, 0, 45, RUBBER, 11), ring(0, 0, 43.5, wall, 3),
                arc((0, 0), 48, 200, 262, '#6A749C', 1.5), circle(0, 0, 6, STEEL.lip))
    return place(x, y, body, radius / 50)


def bike_frame(paint):
    """A bare frame, placed as in `bike`."""
    stays = 'M-80 -50L-16 -42M-80 -50L-31 -96'
    tubes = 'M-16 -42L-34 -104M-31 -96L44 -122L50 -110L-16 -42'
    return join(stroke(stays, paint.lip, 7), stroke(tubes, paint.lip, 11), stroke(stays, paint.base, 4.5),
                stroke(tubes, paint.base, 8), stroke('M-22 -101L38 -122', paint.light, 2.5),
                line((42, -128), (50, -108), paint.base, 11))


def bike(x, ground, scale, paint):
    """An e-bike facing right, 260 long and 150 high, standing on x, ground."""
    return place(x, ground, join(
        wheel(-80, -50, 50),
        wheel(80, -50, 50),
        stroke('M-80 -58L-16 -54M-78 -40L-16 -30', STEEL.lip, 2.5),
        circle(-80, -50, 10, STEEL.base),
        stroke('M50 -110L58 -90', VOLT.base, 6),
        stroke('M58 -90L74 -54L80 -50', RUBBER, 8),
        stroke('M-34 -104L-40 -126M42 -128L39 -137L50 -141Q52 -148 42 -148H30', '#2A2F48', 5),
        line((22, -147), (34, -148), '#D4914F', 6),
        path('M-59 -133Q-58 -138 -48 -136L-22 -133Q-18 -129 -24 -128L-46 -124Q-58 -124 -59 -133Z', '#C47F42'),
        path('M52 -134L62 -139V-129Z', LAMPLIGHT),
        bike_frame(paint),
        place(11, -80, rect(-24, -7, 48, 14, WHITE, 5) + rect(2, -3, 16, 5, TEAL.base, 2) + bolt(-10, 0, 9, INK), rotate=-46),
        circle(-13, -45, 15, '#7F8BB8'),
        circle(-16, -42, 11, RUBBER),
        ring(-16, -42, 9, STEEL.light, 2),
        line((-16, -42), (7, -37), STEEL.light, 5),
        rect(0, -39, 15, 5, RUBBER, 2)), scale)


def podium(x, y, radius, rim=VOLT):
    depth = radius * .13
    return join(glow(x, y + 24, radius * 1.26, depth * 1.5, SHADOW, .55),
                ellipse(x, y + 14, radius, depth, INK),
                rect(x - radius, y, radius * 2, 14, INK),
                ellipse(x, y, radius, depth, rim.base),
                ellipse(x, y - 1, radius - 8, depth - 3.5, vertical(y - depth, y + depth, '#DDE2F6', WHITE)))


def sales_screen():
    """Screens are 102 by 62."""
    bars = (rect(10 + index * 17, 54 - height, 12, height, TEAL.light if index < 4 else VOLT.light, 2)
            for index, height in enumerate((12, 21, 17, 32, 44)))
    return rect(0, 0, 102, 62, NAVY, 4) + join(bars)


def drawing_screen():
    return rect(0, 0, 102, 62, '#DDF0FF', 4) + place(51, 32, bike_sketch(BLUE.base, 3), .85)


def dial_screen():
    return join(rect(0, 0, 102, 62, NAVY, 4), ring(28, 31, 16, SLATE, 8), arc((28, 31), 16, -90, 160, CORAL.light, 8),
                stroke('M58 18H92M58 31H82M58 44H88', MIST, 5))


def curve_screen():
    curve = 'M8 50L26 36L42 42L62 22L76 27L94 10'
    return rect(0, 0, 102, 62, INK, 4) + path(curve + 'V56H8Z', TEAL.light, .25) + stroke(curve, TEAL.light, 3)


def monitor(x, desk_top, screen, scale=1):
    return place(x, desk_top, join(rect(-7, -28, 14, 26, MIST), rect(-23, -5, 46, 6, '#D5DDF5', 3),
                                   rect(-57, -94, 114, 76, INK, 8), place(-51, -88, screen)), scale)


def mug(x, y, paint):
    return rect(x, y - 22, 18, 22, paint.base, 4) + ring(x + 20, y - 12, 5, paint.base, 3)


def chair(x, ground, seat, scale=1):
    """An office chair seen from behind."""
    return place(x, ground, join(
        floor_shadow(0, 0, 64),
        rect(-5, -62, 10, 46, SLATE),
        stroke('M-36 -9L0 -20L36 -9M0 -20V-4', INK, 7),
        (circle(castor, y, 6, NIGHT) for castor, y in ((-36, -4), (36, -4), (0, 1))),
        rect(-42, -72, 84, 19, seat.lip, 9),
        rect(-36, -140, 72, 62, seat.lip, 20),
        rect(-36, -142, 72, 57, vertical(-142, -85, seat.light, seat.base), 20),
        rect(-6, -108, 12, 52, INK, 6)), scale)


def pegboard(x, y):
    holes = (circle(left, top, 1.6, WOOD.lip, .6) for left in range(17, 220, 14) for top in range(18, 112, 14))
    spanners = (place(28 + index * 25, 30, line((0, 0), (0, 66 - index * 12), SLATE, 7) + arc((0, -5), 7.5, -45, 225, SLATE, 6))
                for index in range(3))
    return place(x, y, join(
        rect(6, 8, 230, 124, NIGHT, 10, .2), rect(0, 0, 230, 124, WOOD.lip, 10), rect(5, 5, 220, 112, WOOD.base, 7),
        holes, spanners,
        line((116, 30), (116, 96), CORAL.base, 9), rect(100, 19, 34, 16, NAVY, 4),
        cog((180, 46), 29, 14, 6, SLATE), circle(180, 46, 16, WOOD.base), ring(180, 46, 17, MIST, 3),
        line((152, 96), (176, 96), BLUE.base, 11), line((178, 96), (208, 96), SLATE, 4)))


def anvil(x, ground, scale):
    """What the mechanic hammers on: its face is 100 above the ground."""
    return place(x, ground, join(
        floor_shadow(0, 0, 56),
        path('M-28 -66H28L33 0H-33Z', horizontal(-33, 33, '#C98A52', '#8A5638')),
        rect(-31, -26, 62, 7, STEEL.lip),
        path('M-36 -100H52Q42 -84 16 -83Q12 -72 24 -66H-26Q-12 -72 -18 -84H-36Z', vertical(-100, -66, '#7480AA', '#2A2F48')),
        rect(-36, -101, 80, 4, STEEL.light, 2)), scale)


def trophy(x, y, scale):
    return place(x, y, join(stroke('M-12 -34C-26 -36 -24 -18 -9 -19M12 -34C26 -36 24 -18 9 -19', VOLT.lip, 3),
                            rect(-3, -16, 6, 12, VOLT.lip),
                            path('M-14 -40H14Q14 -14 0 -14Q-14 -14 -14 -40Z', horizontal(-14, 14, VOLT.light, VOLT.base)),
                            rect(-11, -7, 22, 7, NAVY, 2)), scale)


def emblem(x, y, radius, paint=TEAL):
    """The company's sign: the bolt on a disc."""
    return join(circle(x, y + radius * .08, radius, paint.lip),
                circle(x, y, radius, vertical(y - radius, y + radius, paint.light, paint.base)),
                ring(x, y, radius * .86, WHITE, radius * .06, .7),
                bolt(x, y, radius * 1.15, WHITE))


def neon(data, colour, width=5):
    return join(stroke(data, colour, width * 5, .1), stroke(data, colour, width * 2.6, .25), stroke(data, colour, width),
                stroke(data, WHITE, width * .35))
