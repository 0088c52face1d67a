"""The prize wheel: a disc of ten slices inside a bicycle tyre."""
from draw import *
from rewards.backpacks import GOLD, lit

SLICES = (Ramp('#FFE067', '#FF8A1F', '#B8500A'), BLUE, CORAL, TEAL, VIOLET, Ramp('#C9D5EE', '#8497C4', '#51608F'),
          BLUE, CORAL, TEAL, VIOLET)
RADIUS = 280
CENTRE = (RADIUS, RADIUS)


def wedge(start, end):
    return f'{through(CENTRE, start)}A{RADIUS} {RADIUS} 0 0 1 {end[0]:.1f} {end[1]:.1f}Z'


def disc():
    step = 360 / len(SLICES)
    edges = [polar(CENTRE, RADIUS, -90 + (index - .5) * step) for index in range(len(SLICES) + 1)]
    slices = (path(wedge(edges[index], edges[index + 1]),
                   radial(*CENTRE, RADIUS, (.15, ramp.lip), (.55, ramp.base), (.85, ramp.light), (1, ramp.base)))
              for index, ramp in enumerate(SLICES))
    pegs = (circle(*between(CENTRE, edge, .955), 8, GOLD.light, stroke=GOLD.lip, stroke_width=3) for edge in edges)
    return join(slices, (line(CENTRE, between(CENTRE, edge, .99), CREAM, 4) for edge in edges), pegs,
                cog(CENTRE, 84, 18, 10, INK), cog(CENTRE, 78, 18, 9, '#DCE4FA'),
                (circle(*polar(CENTRE, 61, turn), 4, SLATE) for turn in range(0, 360, 60)))


def glass():
    """What does not turn: the shade of the rim, a gleam and the hub."""
    shade = radial(*CENTRE, RADIUS, (.92, NIGHT, 0), (1, NIGHT, .45))
    return join(circle(*CENTRE, RADIUS, shade), path('M22 220A265 265 0 0 1 440 70Q200 60 22 220Z', WHITE, .16),
                circle(280, 285, 52, GOLD.lip), circle(*CENTRE, 52, lit(GOLD, 228, 332)),
                circle(*CENTRE, 40, lit(VIOLET, 200, 320)),
                bolt(*CENTRE, 54, WHITE))


def frame():
    middle = (340, 340)
    sockets = (circle(*polar(middle, 301, (socket + .5) * 18), 10, GOLD.lip) for socket in range(20))
    return join(glow(340, 700, 260, 20, NIGHT, .7),
                blob('M270 600H410L470 684H210Z', vertical(620, 690, CORAL.lip, CORAL.base), 10),
                rect(170, 684, 340, 26, GOLD.lip, 13), rect(170, 678, 340, 24, lit(GOLD, 678, 702), 12),
                cog(middle, 340, 60, 8, '#3A4270'), circle(*middle, 331, '#232842'),
                arc(middle, 326, 200, 290, '#7C87BC', 4),
                circle(*middle, 320, GOLD.lip),
                circle(*middle, 316, linear(100, 40, 560, 640, GOLD.light, GOLD.base, '#E0920E', GOLD.base)),
                circle(*middle, 285, GOLD.lip), sockets)


def pointer():
    outline = 'M38 94L12 48A30 30 0 1 1 64 48Z'
    return join(place(0, 3, blob(outline, NIGHT, 6)), blob(outline, lit(CORAL, 4, 80), 6, WHITE),
                circle(38, 34, 12, lit(GOLD, 22, 46)))


def pictures():
    yield Picture('rewards/wheel-disc', 560, 560, disc())
    yield Picture('rewards/wheel-glass', 560, 560, glass())
    yield Picture('rewards/wheel-frame', 680, 720, frame())
    yield Picture('rewards/wheel-pointer', 76, 100, pointer())
    yield Picture('rewards/wheel-bulb', 52, 52, glow(26, 26, 26, 26, WHITE, 1) + circle(26, 26, 9, WHITE))
