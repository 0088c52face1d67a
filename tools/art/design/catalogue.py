"""The pictures of the parts catalogue: five alloys, batteries and engines, and the four features."""
from design.geometry import (BLACK, CARBON, CHROME, COPPER, DARK, GOLD, ICE, LIME, MINT, ORANGE, ORIGIN, PLUM, RED, SILVER, SKY,
                             STEEL, around, icon, neon, rod, screw)
from draw import (GREY, WHITE, Ramp, arc, blob, bolt, circle, cog, ellipse, glow, horizontal, join, line, path, place, polar,
                  polygon, rect, ring, star_points, stroke, through, vertical)

IRON = Ramp('#AEB6CC', '#737C9A', '#454C68')


def sparkle(x, y, size):
    return polygon(star_points((x, y), size, size * .25, 4), WHITE)


def ingot(x, y, ramp):
    return place(x, y, join(polygon([(-36, 0), (-28, -22), (22, -22), (30, 0)], ramp.base),
                            polygon([(-28, -22), (-14, -34), (34, -34), (22, -22)], ramp.light),
                            polygon([(22, -22), (34, -34), (42, -13), (30, 0)], ramp.lip)))


def pipe(x, y, ramp):
    return place(x, y, join(rect(0, -17, 92, 34, vertical(-17, 17, ramp.light, ramp.base, ramp.lip), 10),
                            ellipse(4, 0, 13, 17, ramp.light), ellipse(4, 0, 8, 12, DARK)), rotate=-28)


def crystal(x, y, height, lean, ramp):
    return place(x, y, join(polygon([(0, 0), (-17, -12), (-17, -height + 20), (0, -height)], ramp.light),
                            polygon([(0, 0), (17, -12), (17, -height + 20), (0, -height)], ramp.lip),
                            polygon([(0, 0), (-7, -height + 26), (0, -height), (7, -height + 26)], ramp.base)), rotate=lean)


def gem(ramp):
    return join(polygon([(-52, -14), (-28, -44), (28, -44), (52, -14), (0, 52)], ramp.base),
                polygon([(-28, -44), (28, -44), (20, -14), (-20, -14)], ramp.light),
                polygon([(52, -14), (20, -14), (0, 52)], ramp.lip), polygon([(-52, -14), (-20, -14), (0, 52)], ramp.light, .6))


def alloys():
    def cell(x, y):
        corners = through(*(polar((x, y), 25, 30 + corner * 60) for corner in range(6))) + 'Z'
        return place(5, 7, stroke(corners, GOLD.lip, 10)) + rod(corners, GOLD, 7)
    beam = 'M-50 -20H10V-6H-12V34H10V48H-50V34H-28V-6H-50Z'
    girder = join((place(step * 2, -step * 1.3, path(beam, IRON.lip)) for step in range(24, 0, -1)),
                  polygon([(-50, -20), (-2, -51), (58, -51), (10, -20)], IRON.light), path(beam, IRON.base))
    return (
        girder,
        join(pipe(-26, 50, SILVER), pipe(-58, 42, SILVER), pipe(-44, 14, SILVER), sparkle(40, -40, 16)),
        join(cell(-22, -22), cell(22, -22), cell(-44, 16), cell(0, 16), cell(44, 16)),
        join(glow(0, 0, 80, 80, PLUM.light, .8), crystal(-16, 54, 76, -32, PLUM), crystal(16, 54, 84, 28, PLUM),
             crystal(0, 58, 120, 0, PLUM), sparkle(-44, -40, 14)),
        join(glow(0, 0, 80, 80, ICE.base, .9), ingot(-36, 48, ICE), ingot(32, 48, ICE), ingot(-2, 18, ICE),
             sparkle(4, -38, 26), sparkle(48, -14, 13), sparkle(-44, -10, 10)),
    )


def cylinder(x, ramp, height=96):
    paint = horizontal(-19, 19, (0, ramp.base), (.3, ramp.light), (1, ramp.lip))
    return place(x, 52, join(rect(-8, -height - 8, 16, 10, STEEL, 3), rect(-19, -height, 38, height, paint, 7),
                             rect(-19, -height, 38, 16, CHROME, 6), bolt(0, -height * .42, 34, WHITE)))


def batteries():
    lattice = join(stroke(through(*(polar((x, y), 15, corner * 60) for corner in range(7))), MINT.light, 3)
                   for x, y in ((-23, -8), (0, -21), (0, 5), (23, -8), (-23, 18), (23, 18), (0, 31)))
    breeze = stroke('M-70 -22H-24M-76 2H-30M-66 26H-24', ICE.light, 6)
    return (
        cylinder(-22, LIME, 84) + cylinder(22, LIME, 84),
        join(cylinder(-40, ORANGE), cylinder(40, ORANGE), cylinder(0, ORANGE, 104), rect(-62, 36, 124, 22, DARK, 7)),
        join(rect(-32, -66, 20, 14, COPPER.base, 3), rect(12, -66, 20, 14, CHROME, 3),
             rect(-48, -54, 96, 116, vertical(-54, 62, CARBON.base, BLACK), 14, stroke=MINT.base, stroke_width=4), lattice),
        join((rect(-34 + plate * 19, -44, 15, 96, vertical(-44, 52, SILVER.light, SILVER.lip), 5) for plate in range(5)),
             rect(-42, -54, 106, 20, SKY.base, 8), rect(-42, 42, 106, 18, SKY.lip, 8), breeze, bolt(12, 4, 56, GOLD.base)),
        join(glow(0, 0, 80, 80, LIME.base, .9), place(0, 4, gem(ICE), .8),
             around(3, ellipse(0, 0, 70, 24, 'none', stroke=LIME.light, stroke_width=3) + circle(70, 0, 6, LIME.light), 30)),
    )


def motor(ramp, length, fins):
    body = rect(-length / 2, -36, length, 72, vertical(-36, 36, ramp.light, ramp.base, ramp.lip), 14)
    ribs = (line((-length / 2 + 12, y), (length / 2 - 22, y), ramp.lip, 3) for y in range(-24, 25, 48 // fins))
    return join(rect(-length / 2 + 6, 32, length - 20, 18, DARK, 4), rod(f'M0 0H{length / 2 + 24}', SILVER, 11), body, ribs,
                rect(length / 2 - 16, -38, 16, 76, DARK, 6))


def engines():
    windings = around(9, rect(22, -9, 26, 18, COPPER.base, 5) + stroke('M29 -9V9M35 -9V9M41 -9V9', COPPER.lip, 2))
    return (
        place(-8, 0, motor(IRON, 84, 3)),
        place(-14, 4, join(rect(-30, -54, 40, 22, DARK, 5), motor(SKY, 96, 6), cog((66, 0), 24, 10, 6, GOLD.base), screw((66, 0)))),
        join(cog(ORIGIN, 68, 24, 7, RED.lip), circle(0, 0, 59, RED.base), circle(0, 0, 52, BLACK), windings, screw(ORIGIN, 15)),
        place(8, 0, join(glow(-40, 0, 50, 44, PLUM.light, .9), path('M-10 -24Q-60 -20 -84 0Q-60 20 -10 24Z', ICE.base),
                         path('M-10 -12Q-40 -10 -58 0Q-40 10 -10 12Z', WHITE),
                         blob('M-16 -36L14 -22H50Q72 0 50 22H14L-16 36Z', SILVER.base, 4, SILVER.lip),
                         neon('M18 -24V24M34 -24V24', PLUM, 4)), rotate=-30),
        join(glow(0, 0, 80, 80, GOLD.base, .8), circle(0, -8, 30, BLACK), arc((0, -8), 24, 200, 280, PLUM.light, 4),
             place(0, -8, ellipse(0, 0, 62, 18, 'none', stroke=GOLD.base, stroke_width=8), rotate=-22),
             place(0, -8, ellipse(0, 0, 52, 16, 'none', stroke=SILVER.light, stroke_width=5), rotate=50),
             neon('M-30 50H30M-16 64H16', ICE, 3)),
    )


def features(ramp):
    """USB hub, fingerprint lock, wheel lock and GPS, in `ramp`: lit when fitted, grey when not."""
    plug = join(rod('M0 30V48Q0 66 26 62', CARBON, 9), rect(-20, -64, 40, 40, CHROME, 4), rect(-12, -52, 8, 9, DARK),
                rect(4, -52, 8, 9, DARK), rect(-30, -28, 60, 64, vertical(-28, 36, ramp.light, ramp.base), 14), bolt(0, 4, 40, WHITE))
    whorls = (arc((0, 6), radius, start, end, ramp.light, 6)
              for radius, start, end in ((8, 120, 400), (21, 130, 330), (21, 355, 420), (34, 150, 390), (46, 215, 320)))
    lock = join(arc((0, -10), 42, 150, 390, CHROME, 15), rect(-52, 4, 104, 54, vertical(4, 58, ramp.light, ramp.base), 16),
                circle(0, 25, 9, DARK), rect(-4, 26, 8, 20, DARK, 3))
    pin = join(ellipse(0, 52, 46, 12, ramp.lip, .6),
               path('M0 54Q-42 4 -42 -22A42 42 0 0 1 42 -22Q42 4 0 54Z', vertical(-64, 54, ramp.light, ramp.base)), circle(0, -22, 17, WHITE))
    return place(0, 0, plug, rotate=20), join(rect(-58, -60, 116, 120, DARK, 28), whorls), lock, pin


def pictures():
    for kind, tiers in (('alloy', alloys()), ('battery', batteries()), ('engine', engines())):
        for tier, body in enumerate(tiers):
            yield icon(f'{kind}-{tier}', ORIGIN, 160, body)
    for index, ramp in enumerate((MINT, PLUM, GOLD, RED)):
        yield icon(f'feature-{index}', ORIGIN, 160, features(ramp)[index])
        yield icon(f'feature-{index}-off', ORIGIN, 160, features(GREY)[index])
