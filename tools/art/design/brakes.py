"""Sixteen brakes: a rotor about the origin and a caliper on its left. The game draws one at each axle."""
from design.geometry import (CARBON, CHROME, COPPER, DARK, GOLD, ICE, LIME, MID, MINT, ORANGE, ORIGIN, PINK, PLUM, RED, SILVER,
                             SKY, Box, around, icon, layer, neon, rod, screw)
from draw import arc, blob, circle, cog, join, line, path, place, polar, polygon, rect, ring, star_points, stroke, through

BOX = Box(-80, -80, 160, 160)


def track(radius, ramp=SILVER, width=10):
    return ring(0, 0, radius, ramp.lip, width + 3) + ring(0, 0, radius, ramp.base, width) + arc(
        ORIGIN, radius, 210, 280, ramp.light, width * .7)


def drilled(radius, count, size=2):
    return around(count, circle(radius, 0, size, DARK))


def slotted(radius, count):
    return around(count, line((radius - 3, -3), (radius + 3, 3), DARK, 2))


def spider(count, radius, ramp, sweep=30, width=5):
    return around(count, rod(through((10, 0), polar(ORIGIN, radius, sweep)), ramp, width))


def lobed(radius, lobes, size, ramp):
    """A rotor with a wavy edge."""
    return around(lobes, circle(radius, 0, size + 1.5, ramp.lip)) + around(lobes, circle(radius, 0, size, ramp.base)) + ring(
        0, 0, radius - 2, ramp.base, 9)


def outline(points, ramp, width=9):
    data = through(*points) + 'Z'
    return stroke(data, ramp.lip, width + 3) + stroke(data, ramp.base, width)


def caliper(radius, ramp, pistons=2, angle=198):
    half = 8 + pistons * 6
    caps = (screw((index * 12 - (pistons - 1) * 6, -2), 4) for index in range(pistons))
    body = join(rect(-half, -11, half * 2, 22, ramp.lip, 8), rect(-half, -11, half * 2, 17, ramp.base, 8), caps)
    return place(*polar(ORIGIN, radius + 3, angle), body, rotate=angle + 90)


def drum(ramp):
    return join(rod('M0 0L-56 -30', CARBON, 9), circle(0, 0, 36, ramp.lip), circle(0, -1, 33, ramp.base),
                ring(0, 0, 24, ramp.light, 3), screw((-56, -30)))


def brakes():
    return (
        (spider(6, 40, CARBON), track(42), drilled(42, 18), caliper(42, RED)),
        (drum(SILVER),),
        (spider(4, 32, SILVER, 0), track(34, width=12), slotted(34, 10), caliper(34, SKY, 1)),
        (cog(ORIGIN, 50, 26, 12, SILVER.lip), drum(CARBON), around(6, circle(17, 0, 3, ORANGE.base))),
        (spider(5, 42, LIME, -30), lobed(44, 10, 8, SILVER), drilled(44, 10, 3), caliper(44, LIME)),
        (spider(3, 46, ORANGE, 0, 12), track(48), slotted(48, 20), caliper(48, ORANGE, 3)),
        (spider(6, 46, SKY, 0), outline([polar(ORIGIN, 50, corner * 60) for corner in range(6)], SILVER, 11), drilled(49, 6, 3),
         caliper(46, CARBON)),
        (around(6, rod('M6 0Q30 -24 46 0Q30 24 6 0', PINK, 3)), lobed(47, 18, 5, SILVER), caliper(47, PINK)),
        (cog(ORIGIN, 58, 16, 10, SILVER.lip), cog(ORIGIN, 56, 16, 10, SILVER.base), circle(0, 0, 38, DARK),
         spider(8, 36, RED, 20, 4), caliper(50, RED, 3)),
        (around(12, path('M12 0L44 -12L44 8Z', MINT.base)), track(50, CARBON, 13), drilled(50, 24, 1.5), caliper(50, MINT, 3)),
        (polygon(star_points(ORIGIN, 54, 20), PLUM.base), track(54), drilled(54, 30), around(5, screw((0, -46), 4)),
         caliper(54, PLUM, 4)),
        (spider(7, 50, GOLD, 40, 4), track(54, CARBON, 16), slotted(54, 14), caliper(54, GOLD), caliper(54, GOLD, angle=18)),
        (around(9, blob('M14 0Q44 -30 66 -4Q44 -12 30 14Z', SILVER.base, 2, SILVER.lip)), track(40, SKY, 6), caliper(50, SKY, 4)),
        (around(10, path('M36 -14Q58 -22 72 4Q58 -4 56 8Q48 2 38 12Z', ORANGE.base)), track(42, RED, 12),
         spider(5, 38, GOLD, 25), ring(0, 0, 42, GOLD.light, 3), caliper(44, CARBON, 3)),
        (spider(8, 50, GOLD, 0, 4), outline(star_points(ORIGIN, 62, 48, 8), GOLD, 8), around(8, circle(0, -36, 5, ICE.base)),
         caliper(52, COPPER, 3)),
        (around(4, neon('M48 -26A55 55 0 0 1 48 26', ICE, 5)), track(32, PLUM, 6),
         around(4, rect(40, -9, 26, 18, CHROME, 5) + rect(56, -9, 10, 18, PLUM.base, 4), 45), spider(4, 42, CARBON, 45)),
    )


def brake(parts):
    return join(parts, circle(0, 0, 15, MID), screw(ORIGIN, 7))


def pictures():
    for index, parts in enumerate(brakes()):
        yield layer(f'brakes-{index}', BOX, brake(parts))
        yield icon(f'brakes-{index}-icon', ORIGIN, 150, brake(parts))
