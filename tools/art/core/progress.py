"""The prototyping and production screens, and the notices of the top bar."""
from draw import *

DIAL = (160, 160)
STEEL = Ramp('#E4EAFB', MIST, SLATE)


def bike_outline(colour, width):
    """A bicycle in lines, 200 wide around its origin."""
    frame = 'M-58 22L-26 -32H36L-6 22H-58M-6 22L-31 -46M58 22L31 -50H48M-42 -48H-18'
    return ring(-58, 22, 38, colour, width) + ring(58, 22, 38, colour, width) + stroke(frame, colour, width)


def dial(ramp, emblem):
    """The plate under a round bar: a dark groove around a coloured face."""
    grid = [line(polar(DIAL, 108, 90 - spread), polar(DIAL, 108, spread - 90), WHITE, 1, .16) +
            line(polar(DIAL, 108, spread), polar(DIAL, 108, 180 - spread), WHITE, 1, .16)
            for spread in (-56, -34, -16, 0, 16, 34, 56, 106, 124, 146)]
    return join(circle(160, 165, 154, NIGHT, .3), circle(*DIAL, 153, WHITE), circle(*DIAL, 147, NIGHT),
                circle(*DIAL, 114, SLATE), circle(*DIAL, 110, radial(160, 110, 170, ramp.base, ramp.lip)), grid, emblem)


def gears():
    return join(cog((140, 128), 46, 9, 11, WHITE), circle(140, 128, 17, TEAL.base),
                cog((200, 138), 29, 7, 8, VOLT.light), circle(200, 138, 10, TEAL.base))


def bulb():
    shine = [line(polar((64, 52), 44, angle), polar((64, 52), 54, angle), VOLT.light, 6) for angle in range(190, 360, 40)]
    glass = 'M64 18A33 33 0 0 1 84 77Q80 81 80 90H48Q48 81 44 77A33 33 0 0 1 64 18Z'
    return join(shine, path(glass, vertical(18, 90, '#FFF6B8', VOLT.base)), bolt(64, 56, 34, VOLT.lip),
                stroke('M44 48Q46 34 58 30', WHITE, 5, .9), rect(48, 90, 32, 18, STEEL.base, 5),
                rect(48, 96, 32, 4, STEEL.lip), rect(56, 108, 16, 7, STEEL.lip, 3))


def idea_bubble():
    skin = radial(96, 96, 90, (0, VIOLET.light, .75), (.75, VIOLET.base, .9), (1, VIOLET.lip, 1))
    return join(circle(96, 96, 88, skin), ring(96, 96, 88, WHITE, 6), glow(96, 88, 64, 64, '#FFF6B8', .7),
                place(32, 34, bulb()), arc((96, 96), 73, 200, 245, WHITE, 8, .8))


def bug():
    legs = 'M40 56L20 44M38 74H14M42 92L22 106M88 56L108 44M90 74H114M86 92L106 106M56 28L46 12M72 28L82 12'
    return join(stroke(legs, WHITE, 15), ellipse(64, 76, 36, 41, WHITE), circle(64, 40, 23, WHITE), stroke(legs, INK, 7),
                circle(64, 40, 19, INK), ellipse(64, 76, 32, 37, vertical(40, 112, CORAL.light, CORAL.base, CORAL.lip)),
                line((64, 42), (64, 111), INK, 4), [circle(x, y, 6, INK) for x in (49, 79) for y in (66, 90)],
                circle(56, 32, 4, WHITE), circle(72, 32, 4, WHITE))


def fast_forward():
    return join([blob(f'M{x} 30L{x + 44} 64L{x} 98Z', colour, 12) for x, colour in ((18, VOLT.light), (66, WHITE))])


def conveyor():
    legs = [rect(x, 52, 22, 52, horizontal(x, x + 22, SLATE, NAVY)) + rect(x - 10, 100, 42, 9, INK, 3)
            for x in range(70, 1000, 210)]
    rollers = [circle(x, 25, 13, STEEL.base) + circle(x, 25, 5, STEEL.lip) for x in range(28, 990, 45)]
    stripes = [polygon([(x, 50), (x + 20, 50), (x + 8, 68), (x - 12, 68)], INK) for x in range(50, 960, 42)]
    return join(glow(500, 108, 500, 12, NIGHT, .6), legs, rect(28, 48, 944, 20, VOLT.base), stripes,
                rect(0, 0, 1000, 52, INK, 26), rect(20, 1, 960, 5, SLATE, 2), rollers)


def machine(ramp, emblem):
    """The housing at one end of the belt, which hides bikes as they enter or leave."""
    vents = [rect(36, y, 128, 7, ramp.lip, 3) for y in range(196, 250, 16)]
    lamps = [circle(x, 164, 9, colour, stroke=INK, stroke_width=3)
             for x, colour in ((70, TEAL.light), (100, VOLT.light), (130, CORAL.light))]
    return join(glow(100, 326, 100, 14, NIGHT, .6), glow(100, 20, 34, 20, VOLT.light, .8), rect(84, 8, 32, 30, VOLT.base, 14),
                rect(6, 28, 188, 298, ramp.lip, 24), rect(6, 28, 188, 274, vertical(28, 302, ramp.light, ramp.base), 24),
                rect(18, 36, 164, 16, WHITE, 8, .3), rect(36, 62, 128, 80, NIGHT, 14), emblem, lamps, vents,
                [circle(x, 282, 5, ramp.lip) for x in (28, 172)])


def robot_base():
    return join(rect(26, 30, 48, 160, horizontal(26, 74, STEEL.light, STEEL.base, STEEL.lip), 8),
                rect(26, 90, 48, 12, VOLT.base), rect(4, 176, 92, 24, NAVY, 8))


def robot_arm():
    """Turns about the picture's centre."""
    limb = 'M150 150L196 62L268 104'
    return join(stroke(limb, VOLT.lip, 34), stroke(limb, VOLT.base, 26), stroke('M148 132L186 58', VOLT.light, 6),
                line((268, 104), (282, 138), STEEL.lip, 15), line((282, 138), (288, 154), STEEL.light, 7),
                [circle(x, y, size, INK) + circle(x, y, size * .45, STEEL.base)
                 for x, y, size in ((150, 150, 30), (196, 62, 21), (268, 104, 16))])


def blueprint():
    """The board on which a prototype takes shape."""
    grid = [line((x, 22), (x, 428), WHITE, 1.5, .13) for x in range(50, 1040, 40)]
    grid += [line((22, y), (1038, y), WHITE, 1.5, .13) for y in range(45, 430, 40)]
    measures = stroke('M430 424H990M430 414V434M990 414V434M1014 70V400M1004 70H1024M1004 400H1024', WHITE, 2.5, .55)
    pins = [circle(x, 36, 12, NIGHT, .3) + circle(x, 32, 12, CORAL.base) + circle(x - 3, 28, 4, WHITE, .7) for x in (34, 1026)]
    return join(rect(0, 10, 1060, 450, NIGHT, 36, .3), rect(0, 0, 1060, 452, CREAM, 36),
                rect(12, 12, 1036, 428, radial(700, 210, 700, '#3E93F7', BLUE.lip, '#173C8C'), 26), grid, measures, pins)


def hall():
    """The window on the production line: a tiled wall under lamps."""
    tiles = [rect(x + 40 * (row % 2), 30 + row * 44, 72, 36, WHITE, 6, .07) for row in range(7) for x in range(420, 1200, 80)]
    lamps = [polygon([(x - 24, 44), (x + 24, 44), (x + 120, 380), (x - 120, 380)],
                     vertical(44, 380, (0, '#FFF6CF', .55), (1, '#FFF6CF', 0))) +
             rect(x - 3, 12, 6, 14, INK) + path(f'M{x - 30} 46a30 24 0 0 1 60 0Z', VOLT.base) for x in (710, 990)]
    floor = path('M12 372H1308V414a26 26 0 0 1 -26 26H38a26 26 0 0 1 -26 -26Z', vertical(372, 440, NAVY, INK))
    return join(rect(0, 10, 1320, 450, NIGHT, 36, .3), rect(0, 0, 1320, 452, CREAM, 36),
                rect(12, 12, 1296, 428, radial(850, 240, 820, '#A5E6E4', '#3FA3B4', '#1B4A80'), 26), tiles, floor, lamps)


def offline():
    waves = [arc((96, 140), radius, 225, 315, BLUE.base, 18) for radius in (42, 74, 106)]
    cross = 'M136 116L164 144M164 116L136 144'
    return join(waves, circle(96, 138, 14, BLUE.base), circle(150, 130, 38, CREAM), circle(150, 130, 32, CORAL.base),
                stroke(cross, WHITE, 9))


def warning():
    sign = 'M64 16L116 106H12Z'
    return join(place(0, 6, blob(sign, VOLT.lip, 16)), blob(sign, vertical(10, 110, VOLT.light, VOLT.base), 16),
                line((64, 46), (64, 74), '#5C2E00', 13), circle(64, 95, 7.5, '#5C2E00'))


def pictures():
    yield Picture('core/dial-prototype', 320, 320, dial(BLUE, place(160, 126, bike_outline(WHITE, 6), .74)))
    yield Picture('core/dial-production', 320, 320, dial(TEAL, gears()))
    yield Picture('core/dial-done', 320, 320, dial(TEAL, ring(*DIAL, 130, VOLT.base, 24) +
                                                   stroke('M108 162L146 200L214 124', WHITE, 28)))
    yield Picture('core/hall', 1320, 460, hall())
    yield Picture('core/dial-fill', 320, 320, ring(*DIAL, 130, vertical(20, 300, VOLT.light, VOLT.base), 24))
    yield Picture('core/bulb', 128, 128, bulb())
    yield Picture('core/idea-bubble', 192, 192, idea_bubble())
    yield Picture('core/bug', 128, 128, bug())
    yield Picture('core/fast-forward', 128, 128, fast_forward())
    yield Picture('core/conveyor', 1000, 120, conveyor())
    yield Picture('core/machine-in', 200, 340, machine(BLUE, bolt(100, 102, 58, VOLT.light)))
    yield Picture('core/machine-out', 200, 340, machine(TEAL, stroke('M72 102L92 122L128 82', TEAL.light, 13)))
    yield Picture('core/robot-base', 100, 200, robot_base())
    yield Picture('core/robot-arm', 300, 300, robot_arm())
    yield Picture('core/blueprint', 1060, 460, blueprint())
    yield Picture('core/offline', 192, 176, offline())
    yield Picture('core/warning', 128, 128, warning())
