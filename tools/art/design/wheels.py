"""Twenty wheels, each a tyre, a rim and a pattern of spokes about the origin."""
from design.geometry import (BLACK, CARBON, CHROME, COPPER, DARK, GOLD, GUM, ICE, IVORY, LIME, MID, MINT, ORANGE, ORIGIN,
                             PINK, PLUM, RED, SILVER, SKY, STEEL, Box, around, icon, layer, neon, rod)
from draw import WHITE, arc, blob, circle, cog, join, line, path, polar, polygon, radial, ring, star_points, stroke, through

BOX = Box(-182, -182, 364, 364)


def wires(count, twist=65, colours=(CHROME, STEEL), width=1.8):
    def spoke(index):
        angle = index * 360 / count
        return line(polar(ORIGIN, 15, angle + (twist if index % 2 else -twist)), polar(ORIGIN, 150, angle),
                    colours[index % 2], width, cap='butt')
    return join(spoke(index) for index in range(count))


def blades(count, outline, ramp, stripe=None):
    """Moulded spokes; `outline` points to the right."""
    blade = blob(outline, ramp.base, 3, ramp.lip)
    if stripe:
        blade += line((44, 0), (112, 0), stripe.base, 7)
    return around(count, blade, -90)


def rods(count, data, ramp, width):
    return around(count, rod(data, ramp, width), -90)


def disc(ramp, pattern):
    return circle(0, 0, 146, radial(-40, -50, 210, ramp.light, ramp.base, ramp.lip)) + pattern


def honeycomb(ramp):
    def cell(centre):
        return stroke(through(*(polar(centre, 30, 30 + corner * 60) for corner in range(6))) + 'Z', ramp.base, 6)
    return around(6, join(cell((52, 0)), cell((104, 0)), cell(polar(ORIGIN, 90, 30)),
                          line(polar(ORIGIN, 110, 16), polar(ORIGIN, 146, 12), ramp.base, 6),
                          line(polar(ORIGIN, 110, -16), polar(ORIGIN, 146, -12), ramp.base, 6)))


def web(ramp):
    def thread(radius):
        (x, y), (bend_x, bend_y) = polar(ORIGIN, radius, 36), polar(ORIGIN, radius * .82, 18)
        return stroke(f'M{radius} 0Q{bend_x:.1f} {bend_y:.1f} {x:.1f} {y:.1f}', ramp.light, 3)
    return around(10, join(line(ORIGIN, (148, 0), ramp.base, 5), map(thread, (60, 92, 124))))


def clockwork():
    planet = join(cog((92, 0), 44, 14, 8, COPPER.lip), cog((92, 0), 41, 14, 8, COPPER.base), circle(92, 0, 24, COPPER.lip),
                  circle(92, 0, 9, GOLD.light))
    return join(around(5, planet, -90), cog(ORIGIN, 56, 18, 8, GOLD.base), rods(5, 'M0 0H92', CARBON, 8))


def sunburst():
    return join(polygon(star_points(ORIGIN, 152, 58, 12), GOLD.lip), around(12, polygon([ORIGIN, (0, -152), (15, -56)], GOLD.light)),
                ring(0, 0, 84, GOLD.base, 6), around(12, circle(0, -84, 6, RED.base), 15))


def halo(ramp):
    return join(circle(0, 0, 140, radial(0, 0, 140, (0, ramp.base, 0), (.6, ramp.base, .1), (1, ramp.base, .6))),
                around(3, neon('M104 -40A112 112 0 0 1 104 40', ramp, 6)),
                around(3, neon('M62 -30A68 68 0 0 1 62 30', ramp, 4), 60))


def slick(wall, width=22):
    middle = 178 - width / 2
    return join(ring(0, 0, middle, BLACK, width), ring(0, 0, middle + 2, DARK, width * .4),
                ring(0, 0, 178 - width * .78, wall.base, width * .42), arc(ORIGIN, 172, 200, 262, '#6A749C', 3, .8),
                arc(ORIGIN, 178 - width * .76, 205, 285, wall.light, 3))


def treaded(wall, knobs=72, knob_width=9, width=28):
    middle = 174 - width / 2
    return join(around(knobs, line((168, 0), (178, 0), BLACK, knob_width, cap='butt')), ring(0, 0, middle, BLACK, width),
                ring(0, 0, middle + 3, DARK, width * .45), ring(0, 0, 180 - width, wall.base, 11),
                arc(ORIGIN, 168, 200, 262, '#6A749C', 3.5, .8), arc(ORIGIN, 181 - width, 205, 285, wall.light, 4))


def rim(ramp, depth, decal=None):
    middle = 158 - depth / 2
    body = join(ring(0, 0, middle, ramp.lip, depth), ring(0, 0, middle + 1, ramp.base, depth - 6),
                arc(ORIGIN, 161 - depth, 20, 110, ramp.light, 2.5))
    if decal:
        width = max(depth * .3, 5)
        body += around(2, arc(ORIGIN, middle - 4, -62, -32, decal.base, width, cap='butt')
                       + arc(ORIGIN, middle - 4, -29, -24, WHITE, width, cap='butt'))
    return body


def wheels():
    """Spokes, rim and tyre of every wheel, from the cheapest to the dearest."""
    return (
        (wires(32), rim(CARBON, 24, SILVER), treaded(GUM)),
        (wires(20, 0), rim(SILVER, 14), slick(CARBON)),
        (wires(72, 20), rim(SILVER, 24), slick(IVORY, 34)),
        (wires(36, 80, (RED.light, STEEL), 2.6), rim(RED, 34), treaded(CARBON, 36, 17, 38)),
        (around(9, stroke('M12 -6L150 -9M12 6L150 9', CHROME, 2.4)), rim(SKY, 34, SILVER), slick(CARBON, 18)),
        (rods(12, 'M0 0H148', GUM, 8), rim(GUM, 26), slick(COPPER)),
        (wires(24, 50, (LIME.light, CHROME), 2.4), rim(CARBON, 52, LIME), treaded(LIME, 24, 26, 40)),
        (blades(3, 'M0 -24Q70 -8 146 -24V24Q70 8 0 24Z', CARBON, MINT), rim(CARBON, 30), slick(MINT)),
        (blades(5, 'M0 -20L146 -7V7L0 20Z', RED), rim(CARBON, 22, RED), slick(RED)),
        (rods(6, 'M0 0H70L144 -34M70 0L144 34', ORANGE, 8), rim(ORANGE, 20), treaded(CARBON, 48, 12)),
        (wires(16, 0, width=3), rim(CARBON, 68, SKY), slick(SKY, 18)),
        (blades(9, 'M0 -8Q80 -50 146 -8L142 22Q80 -26 0 10Z', SILVER), rim(SKY, 22), slick(CARBON)),
        (rods(7, 'M8 0Q90 -62 146 0Q90 62 8 0', PINK, 5), rim(IVORY, 20), slick(PINK, 26)),
        (web(PLUM), rim(PLUM, 22), treaded(CARBON, 60, 8)),
        (honeycomb(GOLD), rim(CARBON, 26, GOLD), treaded(GOLD, 30, 22)),
        (disc(CARBON, around(4, path('M20 0Q80 -70 140 -16Q84 -40 20 0Z', MINT.light))), rim(MINT, 16), slick(CARBON, 18)),
        (blades(5, 'M0 -14L84 -26L74 -4L148 -12L62 28L70 6L0 14Z', LIME), rim(CARBON, 24, LIME), treaded(PLUM, 40, 12)),
        (clockwork(), rim(COPPER, 28) + around(30, circle(140, 0, 3, GOLD.light)), slick(IVORY)),
        (sunburst(), rim(GOLD, 24), slick(IVORY, 26)),
        (halo(ICE), rim(SILVER, 30) + around(12, neon('M138 -14V14', ICE, 4)), slick(PLUM)),
    )


def wheel(parts):
    return join(parts, circle(0, 0, 19, MID), circle(0, 0, 13, DARK))


def pictures():
    for index, parts in enumerate(wheels()):
        yield layer(f'wheels-{index}', BOX, wheel(parts))
        yield icon(f'wheels-{index}-icon', ORIGIN, 372, wheel(parts))
