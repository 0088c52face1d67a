"""Portraits for the staff panel, and the figures that work in the office.

A figure is three pictures of one size (body, head and working arm), so that the head and the arm can turn.
"""
from draw import *
from management.people import EMPLOYEES, hair_of, head, torso

FIGURE_WIDTH, FIGURE_HEIGHT = 200, 300
BACKDROPS = (VOLT, TEAL, BLUE, VIOLET, CORAL)


def portrait(desk, employee):
    backdrop = BACKDROPS[desk % 5]
    if backdrop == employee.clothes:
        backdrop = BACKDROPS[(desk + 2) % 5]
    wall = rect(0, 0, 256, 256, radial(128, 110, 190, blend(backdrop.light, WHITE, .55), backdrop.light, backdrop.base), 26)
    bust = hair_of(employee)[0] + torso(employee, 270) + head(employee)
    return Picture(f'management/staff-{desk}', 256, 256, wall + circle(128, 116, 100, WHITE, .2) + place(128, 106, bust, .6))


def tools():
    """For each figure: what it holds to its chest and what its working hand holds, centred on each hand."""
    wrench = line((0, 8), (0, -26), MIST, 6) + arc((0, -33), 7.5, -45, 225, MIST, 6)
    pencil = line((-3, 6), (8, -20), VOLT.base, 4.5) + line((8, -20), (10, -25), INK, 3)
    mug = ring(11, -7, 5, WHITE, 3) + rect(-8, -17, 18, 21, WHITE, 4) + stroke('M0 -22q-4 -5 1 -10', WHITE, 2, .7)
    hammer = line((0, 8), (0, -26), '#B8703C', 5) + rect(-13, -36, 26, 13, SLATE, 3)
    flask = blob('M-3 -30H3V-18L12 0H-12L-3 -18Z', '#DDF0FF', 3) + path('M-7 -10H7L12 0H-12Z', TEAL.base)
    megaphone = place(0, -12, blob('M-8 -4L20 -15V15L-8 4Z', WHITE, 3) + rect(18, -17, 6, 34, CORAL.base, 3), rotate=-20)
    brush = line((0, 8), (0, -16), '#B8703C', 5) + rect(-7, -24, 14, 9, MIST) + rect(-7, -35, 14, 12, CORAL.base, 3)
    wheel = join((line((-12, 22), polar((-12, 22), 27, turn), MIST, 1.2) for turn in range(0, 360, 30)),
                 ring(-12, 22, 30, INK, 7), ring(-12, 22, 26, '#E3AA68', 2.5), circle(-12, 22, 4, SLATE))
    toolbox = rect(-20, 6, 46, 27, CORAL.base, 4) + rect(-20, 14, 46, 3, CORAL.lip) + rect(-1, 12, 8, 8, VOLT.light, 2)
    sketch = rect(-8, -30, 38, 46, WHITE, 3) + ring(3, -4, 6, BLUE.base, 2) + ring(20, -4, 6, BLUE.base, 2) + stroke('M3 -4L9 -15H17L20 -4', BLUE.base, 2)
    frame = stroke('M-16 -18L34 -24L2 22ZM-16 -18L-28 20L2 22', VOLT.base, 5)
    battery = rect(4, -35, 12, 7, MIST, 2) + rect(-4, -30, 28, 44, TEAL.base, 6) + bolt(10, -10, 22, WHITE)
    clipboard = join(rect(-6, -32, 36, 48, '#B8703C', 4), rect(-2, -27, 28, 39, WHITE), rect(5, -35, 14, 8, MIST, 2),
                     stroke('M3 -18H21M3 -10H21M3 -2H14', SLATE, 2))
    tablet = rect(-6, -30, 36, 46, INK, 5) + join(rect(-1 + bar * 9, 2 - bar * 10, 7, 9 + bar * 10, TEAL.light, 1) for bar in range(3))
    laptop = rect(-8, -34, 52, 34, '#D5DDF5', 4) + bolt(18, -17, 16, BLUE.base) + rect(-12, -2, 60, 5, SLATE, 2)
    paint = rect(-14, 8, 28, 28, MIST, 4) + rect(-14, 17, 28, 12, CORAL.base) + arc((0, 10), 13, 180, 360, SLATE, 2)
    parcel = rect(-8, -34, 50, 42, '#E3AA68', 3) + rect(11, -34, 11, 15, '#FBE3B8') + bolt(32, -4, 14, '#9C6030')
    return ((wheel, wrench), (toolbox, wrench), (sketch, pencil), (frame, hammer), (battery, flask), (clipboard, mug),
            (tablet, megaphone), (laptop, mug), (paint, brush), (parcel, pencil))


def figure(desk, employee, held, tool):
    """The neck is at (100, 86) and the working shoulder at (124, 106); the feet stand on y = 288."""
    sleeve = CREAM if employee.outfit == 'overalls' else blend(employee.clothes.base, employee.clothes.lip, .25)
    trousers = employee.clothes.base if employee.outfit == 'overalls' else (NAVY, SLATE, '#3B5BA8')[desk % 3]
    legs = join(glow(100, 286, 62, 13, '#3A1E3A', .6), stroke('M86 184L84 272', blend(trousers, INK, .2), 25),
                stroke('M114 184L117 272', trousers, 25), rect(71, 166, 58, 30, trousers, 9),
                (rect(x, 272, 34, 14, INK, 7) + rect(x, 283, 34, 5, WHITE, 2) for x in (63, 104)))
    holding = join(stroke('M76 108L62 146L76 162', sleeve, 17), place(80, 164, held), circle(79, 165, 8, employee.skin.base))
    body = join(place(100, 52, hair_of(employee)[0], .3), legs, place(100, 58, torso(employee, 500), .245), holding)
    arm = join(stroke('M124 108L140 142L158 128', sleeve, 17), place(164, 122, tool, rotate=12),
               circle(163, 123, 8, employee.skin.base))
    for part, drawing in (('body', body), ('head', place(100, 52, head(employee), .3)), ('arm', arm)):
        yield Picture(f'management/figure-{desk}-{part}', FIGURE_WIDTH, FIGURE_HEIGHT, drawing)


def stamp():
    """The frame of the hired stamp; the game writes the word into it."""
    return join(rect(3, 3, 214, 66, WHITE, 14, .94), rect(4, 4, 212, 64, 'none', 13, stroke=TEAL.lip, stroke_width=6),
                rect(12, 12, 196, 48, 'none', 7, stroke=TEAL.base, stroke_width=2))


def pictures():
    for desk, employee in enumerate(EMPLOYEES, start=1):
        yield portrait(desk, employee)
    for desk, (held, tool) in enumerate(tools(), start=1):
        yield from figure(desk, EMPLOYEES[desk - 1], held, tool)
    yield Picture('management/stamp', 220, 72, stamp())
