"""The design studio: its backdrop, the podium, the paint pots, its marks and the success toast's rosette."""
from design import frames
from design.geometry import SILVER, icon
from draw import (BLUE, CORAL, INK, NAVY, TEAL, VIOLET, VOLT, WHITE, Picture, blob, circle, cog, ellipse, glow, horizontal, join, line, path, place,
                  polar, polygon, radial, rect, ring, star_points, stroke, tint, vertical)

HORIZON = 468


def sketches():
    """Chalk drawings on the blueprint wall."""
    wheel = join(ring(0, 0, 70, WHITE, 2), ring(0, 0, 60, WHITE, 1.5),
                 (line((0, 0), polar((0, 0), 60, spoke * 30), WHITE, 1) for spoke in range(12)),
                 stroke('M-70 88H70M-70 80V96M70 80V96', WHITE, 1.5))
    frame = stroke('M0 80L50 10L150 0L80 86ZM50 10L80 86M150 0L176 80M44 -8L50 10M146 -18L150 0', WHITE, 2.5)
    body = join(place(130, 270, wheel), place(1390, 220, frame), cog((1500, 390), 44, 14, 8, WHITE), cog((70, 410), 30, 10, 7, WHITE))
    return f'<g opacity=".13">{body}</g>'


def backdrop():
    grid = join((rect(x, 0, 1.5, HORIZON, WHITE, opacity=.05) for x in range(0, 1600, 40)),
                (rect(0, y, 1600, 1.5, WHITE, opacity=.05) for y in range(28, HORIZON, 40)))
    floor_lines = (line((800 + step * 90, HORIZON), (800 + step * 210, 720), BLUE.light, 1.2, .08) for step in range(-9, 10))
    beams = (polygon([(x - 24, 0), (x + 24, 0), (aim + 190, 520), (aim - 190, 520)], vertical(0, 520, (0, WHITE, .24), (1, WHITE, 0)))
             for x, aim in ((490, 670), (1110, 930)))
    return join(rect(0, 0, 1600, 720, radial(800, 350, 800, '#4F8FEA', '#2C48A8', INK)), grid, sketches(),
                rect(0, HORIZON, 1600, 720 - HORIZON, vertical(HORIZON, 620, '#26388C', INK)), floor_lines,
                rect(0, HORIZON - 1, 1600, 2, BLUE.light, opacity=.35), glow(800, 350, 420, 260, '#BFF2FF', .8), beams)


def podium():
    """Tyres rest on y=40."""
    return join(glow(480, 58, 480, 52, TEAL.light, .7), ellipse(480, 53, 376, 25, TEAL.light), ellipse(480, 49, 376, 25, NAVY),
                rect(104, 36, 752, 14, NAVY), ellipse(480, 36, 376, 25, WHITE),
                ellipse(480, 36, 366, 21, vertical(14, 58, '#B4C6F2', '#F4F8FF')), glow(480, 41, 320, 14, INK, .3),
                glow(300, 41, 90, 9, INK, .7), glow(660, 41, 90, 9, INK, .7))


def rosette():
    confetti = (place(*polar((120, 110), radius, angle), rect(-7, -4, 14, 8, ramp.light, 2), rotate=angle * 2)
                for radius, angle, ramp in ((100, 200, CORAL), (98, 245, TEAL), (100, 300, VIOLET), (104, 340, BLUE), (102, 20, CORAL),
                                            (104, 160, VIOLET)))
    tails = join(blob('M86 150L64 226L94 214L112 234L124 160Z', CORAL.lip, 4), blob('M154 150L176 226L146 214L128 234L116 160Z', CORAL.base, 4))
    return join(confetti, tails, polygon(star_points((120, 114), 82, 70, 16), VOLT.lip),
                polygon(star_points((120, 108), 82, 70, 16), vertical(30, 190, VOLT.light, VOLT.base)), circle(120, 108, 58, WHITE),
                circle(120, 108, 52, vertical(56, 160, TEAL.light, TEAL.base)), stroke('M94 110L113 129L148 90', WHITE, 14))


def pot():
    """A paint tin on a sheet of 140x170. What is coloured is in `pot_paint`."""
    metal = horizontal(16, 124, (0, SILVER.lip), (.25, WHITE), (.6, SILVER.base), (1, SILVER.lip))
    return join(glow(70, 156, 68, 13, '#000000', .7), stroke('M17 58C8 -6 132 -6 123 58', SILVER.lip, 4),
                path('M16 48V142A54 16 0 0 0 124 142V48Z', metal), ellipse(70, 48, 57, 18, WHITE), ellipse(70, 49, 50, 14, SILVER.lip))


def pot_paint():
    label = horizontal(16, 124, (0, '#B8B8B8'), (.25, WHITE), (.6, '#E4E4E4'), (1, '#989898'))
    drip = 'M36 56V76a6 6 0 0 0 12 0V72a4 4 0 0 1 8 0V84a7 7 0 0 0 14 0V72Q72 66 84 64V56Z'
    return join(path('M16 90A54 16 0 0 0 124 90V130A54 16 0 0 1 16 130Z', label), ellipse(70, 50, 48, 12.5, '#F0F0F0'),
                path(drip, '#F0F0F0'), stroke('M44 47Q62 41 84 44', WHITE, 3))


def badge(ramp, glyph):
    """A round mark on a sheet of 64."""
    return join(circle(32, 32, 32, WHITE), circle(32, 32, 28, vertical(4, 60, ramp.light, ramp.base)), glyph)


def marks():
    flask = join(blob('M28 16H36V28L46 46H18L28 28Z', WHITE, 4), stroke('M25 15H39', WHITE, 4), blob('M26 37H38L42 44H22Z', VIOLET.base, 1))
    open_lock = join(stroke('M26 30V22a7 7 0 0 1 14 -1', WHITE, 4.5), rect(19, 30, 26, 19, WHITE, 5), circle(32, 39, 3.5, BLUE.base))
    return {'fitted': badge(TEAL, stroke('M20 33L29 42L45 23', WHITE, 7)), 'unlocked': badge(BLUE, open_lock),
            'research': badge(VIOLET, flask), 'chevron': stroke('M22 8L46 32L22 56', '#5C2E00', 14)}


def tab_icons():
    sticker = join(path('M-60 0A60 60 0 1 1 60 0L0 60A60 60 0 0 1 -60 0Z', CORAL.base, stroke=WHITE, stroke_width=9),
                   polygon(star_points((-4, -6), 38, 17), VOLT.light), blob('M60 0Q4 2 0 60Z', SILVER.base, 5, WHITE))
    logo = join(rect(-74, -50, 148, 100, vertical(-50, 50, VIOLET.light, VIOLET.base), 24),
                stroke('M-54 26L-32 -28L-10 26M-46 10H-18M48 -8V26', WHITE, 12), ring(30, 9, 17, WHITE, 11))
    yield icon('tab-sticker', (0, 0), 150, sticker)
    yield icon('tab-logo', (0, 0), 160, logo)
    yield icon('tab-frame', (445, 280), 500, tint(frames.frame(0), CORAL.base))


def pictures():
    yield from tab_icons()
    for name, body in marks().items():
        yield Picture(f'design/{name}', 64, 64, body)
    yield Picture('design/pot', 140, 170, pot())
    yield Picture('design/pot-paint', 140, 170, pot_paint())
    yield Picture('design/backdrop', 1600, 720, backdrop())
    yield Picture('design/podium', 960, 112, podium())
    yield Picture('design/rosette', 240, 240, rosette())
