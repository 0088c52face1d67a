"""Sixteen handlebars, each with its stem, grip, brake lever and whatever rides on it."""
from design.geometry import (BLACK, CARBON, CHROME, COPPER, DARK, GOLD, GUM, HEAD_LEAN, HEAD_TOP, ICE, IVORY, LEATHER, LIME,
                             MID, MINT, ORANGE, PINK, PLUM, RED, SILVER, SKY, STEEL, Box, icon, layer, neon, rod, screw)
from draw import WHITE, blob, circle, ellipse, glow, join, line, path, place, rect, stroke

BOX = Box(530, -20, 290, 210)
CLAMP = (683, 76)


def stem(ramp=CARBON):
    steerer = rect(-12, -32, 24, 32, DARK, 4) + rect(-12, -14, 24, 2.5, MID) + rect(-10, -36, 20, 6, STEEL, 3)
    return place(*HEAD_TOP, steerer, rotate=HEAD_LEAN) + rod('M644 91L682 76', ramp, 16)


def clamp():
    return circle(*CLAMP, 12, BLACK) + screw(CLAMP)


def grip(x, y, ramp, rotate=-4):
    """A grip that starts at x, y and runs forward, with the brake lever under it."""
    lever = stroke('M56 2L52 19Q32 23 12 20', MID, 7) + stroke('M50 18Q32 21 13 18.5', CHROME, 2.5)
    ridges = (rect(11 + ridge * 8, -9, 2, 18, ramp.lip, opacity=.6) for ridge in range(4))
    return place(x, y, join(lever, rect(0, -9, 50, 18, ramp.lip, 8), rect(0, -9, 50, 12, ramp.base, 6), ridges,
                            rect(-3, -10, 7, 20, BLACK, 3), rect(49, -8, 14, 16, DARK, 4)), rotate=rotate)


def lamp(ramp=CARBON, scale=1):
    body = join(glow(34, 0, 30, 24, '#FFF1B0', .8), path('M0 0Q0 -13 24 -14V14Q0 13 0 0Z', ramp.base),
                rect(21, -15, 6, 30, STEEL, 3), path('M26 -12Q37 0 26 12Z', '#FFF1B0'))
    return line((688, 80), (704, 90), BLACK, 7) + place(698, 92, body, scale)


def display(x, y, ramp):
    screen = rect(-18, -6, 36, 12, BLACK, 4) + rect(-14, -7, 28, 5, ramp.light, 2)
    return line((x - 2, y + 16), (x, y), BLACK, 6) + place(x, y, screen, rotate=-24)


def bell(x, y, ramp):
    return place(x, y, join(path('M-13 0A13 13 0 0 1 13 0Z', ramp.base), rect(-15, -1, 30, 4, ramp.lip, 2),
                            circle(0, -14, 3, ramp.lip), circle(-4, -7, 3, ramp.light)))


def mirror(x, y, ramp):
    return place(x, y, join(stroke('M0 0L6 -22L-4 -34', ramp.lip, 4), ellipse(-8, -42, 11, 14, ramp.base),
                            ellipse(-10, -42, 7, 11, ICE.light)))


def basket():
    weave = (line((708 + row * 2, 96 + row * 16), (794 - row * 3, 96 + row * 16), GUM.lip, 3) for row in range(4))
    stakes = (line((718 + stake * 16, 84), (722 + stake * 13, 154), GUM.light, 3) for stake in range(5))
    flowers = (circle(x, y, 11, ramp.base) + circle(x, y, 4, GOLD.light)
               for x, y, ramp in ((728, 68, PINK), (752, 60, IVORY), (774, 70, RED)))
    return join(flowers, blob('M704 82H798L784 156H714Z', GUM.base, 4, GUM.lip), weave, stakes, rod('M690 80H800', GUM, 7))


def streamers(x, y):
    ribbons = ((PINK, 'M0 0Q-24 4 -22 44'), (GOLD, 'M0 0Q-14 16 -8 54'), (SKY, 'M0 0Q-2 20 6 44'))
    return place(x, y, join(stroke(data, ramp.base, 4) for ramp, data in ribbons))


def bulb_horn():
    return join(path('M664 30L706 26Q722 22 728 10V50Q722 38 706 36Z', GOLD.base), ellipse(728, 30, 5, 20, GOLD.lip),
                ellipse(654, 31, 16, 12, RED.base), ellipse(651, 27, 7, 3, RED.light), line((684, 36), (680, 56), BLACK, 5))


def hood(x, y):
    return place(x, y, stroke('M6 0Q20 22 8 50', CHROME, 5) + blob('M-14 2L6 -14L12 -10L8 10Z', BLACK, 6))


def wing():
    feathers = (blob(f'M690 {y}Q740 {y - 4} {x} {y - 40}Q{x - 4} {y + 10} 700 {y + 14}Z', IVORY.base, 2, GOLD.lip)
                for x, y in ((752, 84), (766, 68), (776, 50)))
    return join(feathers)


def handlebars():
    """Each is the stem's colour, then what is drawn over the stem."""
    riser = 'M683 76C684 56 668 52 650 53L604 56'
    return (
        (CARBON, rod(riser, CARBON, 10), grip(588, 57, LEATHER), display(671, 36, MINT), lamp()),
        (SILVER, rod('M683 76L650 68', SILVER, 10), grip(606, 62, SKY, 8), bell(676, 58, SILVER)),
        (SILVER, rod('M683 76C700 40 650 30 590 52', SILVER, 9), grip(566, 62, IVORY, -18), basket()),
        (RED, rod('M683 76L676 22L640 18M680 46L660 20', RED, 9), grip(596, 18, CARBON, 0),
         place(702, 44, rect(-7, -28, 14, 56, WHITE, 5) + rect(-7, -8, 14, 16, RED.base), rotate=-8)),
        (IVORY, rod('M683 76C690 20 640 26 600 38', PINK, 9), grip(570, 46, IVORY, -14), streamers(568, 48), bell(660, 28, GOLD)),
        (CARBON, rod('M683 76H722C762 78 760 140 716 142H680', MINT, 12), hood(744, 82)),
        (SILVER, rod('M683 76L740 82Q768 82 776 52', ORANGE, 12), stroke('M778 58Q790 86 760 98', CHROME, 5)),
        (CARBON, rod('M683 76C740 70 750 30 710 28L640 40', CARBON, 12), grip(604, 46, LIME, -9), mirror(668, 36, LIME),
         rect(704, 84, 62, 52, LIME.lip, 12) + rect(704, 84, 62, 26, LIME.base, 12) + rect(729, 100, 12, 18, BLACK, 3)),
        (COPPER, rod('M683 76C716 70 716 48 680 54Q640 66 610 84', COPPER, 9), grip(580, 98, LEATHER, -24), bulb_horn()),
        (SILVER, rod('M683 76L668 6Q664 -6 648 -4L626 2', SILVER, 10), grip(584, 14, RED, -14), lamp(SILVER, 1.5)),
        (CARBON, rod('M683 76L730 90', CARBON, 12), rod('M660 52H760L792 22', SKY, 9), line((683, 76), (683, 52), BLACK, 10),
         rect(640, 36, 52, 13, DARK, 6), display(742, 36, ICE)),
        (ORANGE, rod(riser, ORANGE, 11), grip(588, 57, CARBON),
         blob('M636 40Q690 24 700 56Q680 70 644 68Z', WHITE, 3, STEEL),
         blob('M704 70L732 80L742 150L706 140Z', ORANGE.base, 5, ORANGE.lip), rect(728, 96, 12, 30, '#FFF1B0', 5)),
        (CARBON, path('M706 70Q690 20 650 -8Q730 4 752 76Z', ICE.base, .6), rod('M683 76L640 70', SILVER, 10),
         grip(592, 66, PLUM, 4), blob('M700 68Q760 66 778 112Q750 138 706 132Z', PLUM.base, 3, PLUM.lip),
         path('M752 92Q768 98 774 112Q760 116 748 108Z', '#FFF1B0')),
        (COPPER, rod('M683 76C690 40 640 34 612 44', GUM, 11), grip(574, 52, LEATHER, -10), rod('M690 80H730V62', COPPER, 5),
         glow(732, 36, 44, 44, GOLD.light, .8), blob('M718 58L712 20H752L746 58Z', '#FFF1B0', 4, COPPER.lip),
         path('M706 20L732 0L758 20Z', COPPER.base), ellipse(732, 42, 6, 11, ORANGE.base)),
        (GOLD, wing(), rod('M683 76C690 30 650 26 620 36', GOLD, 11), grip(578, 46, RED, -13), circle(664, 26, 8, MINT.light)),
        (SILVER, path('M690 66L716 -10L790 6Z', ICE.base, .35), neon('M716 -10L790 6L778 36L704 20Z', ICE, 2),
         stroke('M718 14L734 4L748 18L772 12', WHITE, 3), blob('M610 60L700 56L740 84L690 92L640 76Z', SILVER.base, 4, SILVER.lip),
         grip(580, 58, PLUM, 4), neon('M696 68L726 82', PLUM, 4)),
    )


def handlebar(entry):
    return join(stem(entry[0]), entry[1:], clamp())


def cables():
    return stroke('M676 84C716 96 712 138 672 150', BLACK, 3) + stroke('M680 84C728 90 724 160 700 220L742 368', BLACK, 3)


CABLES_BOX = Box(660, 70, 100, 310)
# The bars differ much in reach, so each thumbnail has its own centre and span.
THUMBNAILS = (((664, 68), 180), ((652, 76), 125), ((682, 84), 250), ((656, 60), 150), ((626, 66), 190), ((702, 104), 150),
              ((714, 80), 170), ((684, 70), 200), ((676, 70), 220), ((678, 56), 220), ((716, 62), 185), ((668, 88), 185),
              ((684, 66), 210), ((668, 54), 210), ((684, 58), 230), ((684, 50), 230))


def pictures():
    yield layer('cables', CABLES_BOX, cables())
    for index, entry in enumerate(handlebars()):
        yield layer(f'handlebar-{index}', BOX, handlebar(entry))
        yield icon(f'handlebar-{index}-icon', *THUMBNAILS[index], handlebar(entry))
