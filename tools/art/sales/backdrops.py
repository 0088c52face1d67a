"""The rooms that a bike passes through on its way to market. Each is 1600 by 720."""
from draw import *
from scenery.outdoors import cloud, hills, turbine
from scenery.props import (HEIGHT, LAMPLIGHT, ORANGE, PAINTS, STEEL, WIDTH, bike_sketch, carton, floorboards, lamp,
                           light_shaft, plant, tiled_floor, trophy)


def wall(*colours):
    return rect(0, 0, WIDTH, HEIGHT, vertical(0, HEIGHT, *colours))


def vignette(opacity):
    return rect(0, 0, WIDTH, HEIGHT, radial(800, 360, 920, (.45, NIGHT, 0), (1, NIGHT, opacity)))


def truss(y, colour):
    braces = through(*((x, y + (0 if x % 80 else 26)) for x in range(0, WIDTH + 1, 40)))
    return stroke(braces, colour, 4) + rect(0, y - 3, WIDTH, 6, colour) + rect(0, y + 23, WIDTH, 6, colour)


def spotlight(x, y, target, spread, colour, opacity=.3):
    """A stage lamp at x, y whose beam lands on `target`."""
    turn = math.degrees(math.atan2(x - target[0], target[1] - y))
    beam = polygon([(x - 12, y), (x + 12, y), (target[0] + spread, target[1]), (target[0] - spread, target[1])],
                   vertical(y, target[1], (0, colour, opacity), (1, colour, 0)))
    can = rect(-17, -22, 34, 40, INK, 8) + rect(-21, 12, 42, 9, SLATE, 3) + ellipse(0, 21, 16, 5, WHITE)
    return beam + glow(x, y + 18, 60, 46, colour, .7) + place(x, y, can, rotate=turn)


def softbox(x, ground, facing):
    stand = stroke('M0 -300V-50M0 -70L-50 0M0 -70L50 0M0 -70V-8', INK, 7) + rect(-8, -190, 16, 22, SLATE, 4)
    hood = join(glow(70, 0, 150, 170, WHITE, .55), blob('M-34 -16L40 -84V84L-34 16Z', NAVY, 8),
                polygon([(-34, -16), (40, -84), (40, -20)], SLATE, .6), rect(38, -88, 16, 176, WHITE, 7))
    return place(x, ground, glow(0, 0, 90, 14, NIGHT, .4) + stand + place(0, -330, hood, rotate=16), scale_x=facing)


def photo_studio():
    left, right = 250, 960
    paper = f'M{left} 100H{right}V470Q{right} 520 {right + 60} 640H{left - 60}Q{left} 520 {left} 470Z'
    return join(
        wall('#1B2660', '#2B3C8E', NAVY),
        (rect(x, 0, 3, 500, NIGHT, opacity=.18) for x in range(30, WIDTH, 90)),
        floorboards(500, '#39406B', '#242B58', NIGHT),
        path(paper, vertical(100, 640, (0, TEAL.lip), (.35, TEAL.base), (.7, TEAL.light), (1, '#B5F5E6'))),
        circle(605, 330, 196, VOLT.light, .9), circle(605, 330, 196, radial(560, 280, 260, '#FFF6C4', VOLT.light, VOLT.base)),
        ring(605, 330, 216, WHITE, 4, .5),
        (bolt(x, y, size, blend(TEAL.light, WHITE, .4)) for x, y, size in ((320, 190, 54), (890, 170, 40), (900, 400, 30))),
        rect(left, 100, right - left, 30, vertical(100, 130, (0, NIGHT, .4), (1, NIGHT, 0))),
        rect(left - 30, 88, right - left + 60, 22, vertical(88, 110, TEAL.light, TEAL.lip), 11),
        softbox(196, 590, 1), softbox(1040, 590, -1), plant(80, 560, 1.1, CORAL), plant(1520, 560, 1.2, VOLT),
        vignette(.5))


def curtain(left, right, top, bottom, cloth):
    return join(rect(x, top, 41, bottom - top, horizontal(x, x + 40, cloth.lip, cloth.base, cloth.light, cloth.base, cloth.lip))
                for x in range(left, right, 40))


def audience():
    """Heads against the stage, some behind a camera's flash."""
    def spectator(x, y, colour, index):
        phone = join(line((x + 26, y + 30), (x + 40, y - 26), colour, 13), rect(x + 28, y - 58, 24, 36, colour, 5),
                     rect(x + 31, y - 54, 18, 27, BLUE.light, 3), glow(x + 40, y - 40, 46, 46, WHITE, .45))
        return join(phone if index % 5 == 2 else '', circle(x, y, 23, colour), rect(x - 42, y + 18, 84, 90, colour, 32))
    rows = ((20, 672, '#1B1650'), (62, 704, NIGHT))
    return join(spectator(x, y - index * 7 % 15, colour, index + start)
                for start, y, colour in rows for index, x in enumerate(range(start, WIDTH + 40, 88)))


def press_stage():
    velvet = Ramp('#6E55D8', '#4E36B0', '#2A1C72')
    bulbs = (polar((800, 436), 250, turn) for turn in range(174, 367, 12))
    return join(
        wall(INK, velvet.lip), curtain(0, WIDTH, 0, 480, velvet),
        rect(0, 0, WIDTH, 480, vertical(0, 480, (0, NIGHT, .75), (.5, NIGHT, .2), (1, NIGHT, .3))),
        circle(800, 436, 268, VOLT.lip), circle(800, 436, 262, NAVY),
        circle(800, 436, 234, radial(800, 350, 280, '#BFE6FF', BLUE.light, BLUE.base)),
        (glow(x, y, 24, 24, LAMPLIGHT, .8) + circle(x, y, 7, '#FFFBE0') for x, y in bulbs),
        tiled_floor(450, '#1B1650', '#3B2C8C', VIOLET.light), rect(0, 446, WIDTH, 6, VOLT.base),
        glow(800, 490, 420, 60, VIOLET.light, .6),
        (spotlight(x, 64, (800 + (x - 800) * .15, 480), 130, colour, .2)
         for x, colour in ((240, TEAL.light), (520, LAMPLIGHT), (1080, LAMPLIGHT), (1360, CORAL.light))),
        audience(), vignette(.45))


def rack(x, width, ground):
    def shelf(level):
        y = ground - 14 - level * 112
        boxes = (carton(left, y - height, 62, height) for left in range(x + 16, x + width - 66, 70)
                 for height in [52 + (left * 7 + level * 23) % 34] if (left // 70 + level) % 5)
        return join(boxes, rect(x, y, width, 11, ORANGE.base), rect(x, y + 8, width, 3, ORANGE.lip))
    posts = (rect(left, ground - 350, 11, 350, BLUE.lip) for left in (x, x + width - 11))
    return join(rect(x, ground - 350, width, 350, NIGHT, opacity=.25), (shelf(level) for level in range(3)), posts)


def warehouse():
    left, right, top, ground = 610, 990, 150, 480
    stripes = (polygon([(x, ground + 6), (x + 22, ground + 6), (x + 10, ground + 20), (x - 12, ground + 20)], INK)
               for x in range(0, WIDTH + 30, 44))
    view = join(rect(0, 0, 380, 330, vertical(0, 330, '#4FB2F7', '#A6E3FB', '#FFF1CF')), cloud(90, 130, 1), cloud(290, 110, .7),
                hills(380, 250, 330, '#8FDDB0', 22, 2), turbine(70, 180, .9), turbine(310, 190, .7, 60), rect(0, 290, 380, 40, MIST))
    return join(
        wall('#22508C', '#3C7BB8', '#2C5C9C'),
        (rect(x, 0, 9, ground, NIGHT, opacity=.1) for x in range(0, WIDTH, 26)),
        rect(left - 18, top - 22, right - left + 36, ground - top + 22, NAVY, 10), place(left, top, view),
        (rect(left, top + slat * 15, right - left, 14, vertical(top + slat * 15, top + slat * 15 + 14, STEEL.light, STEEL.base))
         for slat in range(4)),
        rack(10, 280, ground), rack(300, 280, ground), rack(1020, 280, ground), rack(1310, 280, ground),
        tiled_floor(ground, '#5B679C', '#8C98C8', NAVY), rect(0, ground + 6, WIDTH, 14, VOLT.base), stripes,
        light_shaft((left, right, ground), (left - 140, right + 140, HEIGHT)),
        truss(80, NAVY), lamp(560, 118), lamp(1040, 118), vignette(.55))


def framed_drawing(x, y, paint):
    return place(x, y, join(rect(-66, -44, 140, 100, NIGHT, 8, .3), rect(-70, -50, 140, 100, VOLT.lip, 8),
                            rect(-66, -47, 132, 92, VOLT.light, 6), rect(-60, -41, 120, 80, paint.lip, 3),
                            bike_sketch(WHITE, 3)))


def showroom():
    centre, ground = 545, 490
    def niche(radius, fill):
        return path(f'M{centre - radius} {ground}V400A{radius} {radius - 40} 0 0 1 {centre + radius} 400V{ground}Z', fill)
    return join(
        wall('#0B4A5A', '#0E7A7C', '#0B4A5A'),
        (rect(x, 60, 104, 320, 'none', 10, .14, stroke=TEAL.light, stroke_width=3) for x in range(18, WIDTH, 130)),
        rect(0, 400, WIDTH, 90, '#0A3C50'), rect(0, 396, WIDTH, 7, VOLT.lip),
        niche(276, VOLT.lip), niche(270, VOLT.light), niche(262, '#0A3C50'),
        niche(250, radial(centre, 400, 320, '#FFF6DC', '#FFDFA0', '#F0A968')),
        floorboards(ground, '#7C4630', '#B8703C', '#4A2820'), glow(centre, 540, 420, 70, LAMPLIGHT, .45),
        (framed_drawing(x, 230, PAINTS[index]) for index, x in ((2, 130), (3, 960), (4, 1220), (2, 1480))),
        rect(56, 360, 150, 10, VOLT.lip, 3), trophy(96, 360, 1.3), trophy(164, 360, 1),
        plant(210, 540, 1, CORAL), plant(890, 540, 1, BLUE), plant(1520, 540, 1.1, CORAL), vignette(.55))


def pictures():
    for name, room in (('photo-studio', photo_studio), ('press-stage', press_stage), ('warehouse', warehouse),
                       ('showroom', showroom)):
        yield Picture(f'sales/{name}', WIDTH, HEIGHT, room())
