"""Steelwork and machines for the three factories."""
from draw import *
from scenery.props import *


def hazard_band(x, y, width, height):
    stripes = (polygon([(left + height, y), (left + height * 2, y), (left + height, y + height), (left, y + height)], INK)
               for left in range(x, x + width - height * 2 + 1, height * 2))
    return rect(x, y, width, height, VOLT.base) + join(stripes)


def truss(y, height, colour, left=0, right=WIDTH):
    zigzag = [(x, y + height * (index % 2)) for index, x in enumerate(range(left, right + 1, height))]
    return join(stroke(through(*zigzag), colour, height / 9), rect(left, y - 4, right - left, 8, colour),
                rect(left, y + height - 4, right - left, 8, colour))


def girder(x, top, bottom, paint, width=30):
    rivets = (circle(x + side, y, 1.8, paint.light) for side in (-width * .36, width * .36) for y in range(top + 14, bottom, 34))
    left = x - width / 2
    return join(rect(left + width, top, 9, bottom - top, NIGHT, opacity=.14), rect(left, top, width, bottom - top, paint.base),
                rect(x - width * .22, top, width * .44, bottom - top, paint.lip), rivets,
                hazard_band(int(left), bottom - 44, width, 7), rect(left - 5, bottom - 10, width + 10, 10, paint.lip, 2))


def pipe(data, paint, width):
    return join(stroke(data, paint.lip, width, cap='butt'), place(-1, -1.5, stroke(data, paint.base, width * .68, cap='butt')),
                place(-width * .16, -width * .2, stroke(data, paint.light, width * .18, cap='butt')))


def conveyor(top, ground, paint, scale=1, lights=None):
    """A belt across the whole picture. The game slides bikes along `top`."""
    thickness = 26 * scale
    legs = (rect(x, top, 12 * scale, ground - top, paint.lip) + rect(x - 6 * scale, ground - 5 * scale, 24 * scale, 5 * scale, INK)
            for x in range(40, WIDTH, int(130 * scale)))
    rollers = (circle(x, top + thickness * .58, 6 * scale, lights or STEEL.light) + circle(x, top + thickness * .58, 2.4 * scale, STEEL.lip)
               for x in range(10, WIDTH, int(32 * scale)))
    return join(rect(0, ground - 10 * scale, WIDTH, 18 * scale, NIGHT, opacity=.16), legs,
                rect(0, top, WIDTH, thickness, vertical(top, top + thickness, paint.light, paint.base)),
                rect(0, top + thickness - 3 * scale, WIDTH, 3 * scale, paint.lip),
                rect(0, top - 2 * scale, WIDTH, 7 * scale, RUBBER), rollers)


def robot_stand(x, shoulder, ground, paint, scale=1):
    """The plinth under a robot's shoulder. The game adds the moving arm."""
    depth = (ground - shoulder) / scale
    return place(x, shoulder, join(
        floor_shadow(0, depth, 70),
        rect(-30, 34, 60, depth - 34, horizontal(-30, 30, SLATE, NAVY), 5),
        path('M-20 0H20L32 36H-32Z', horizontal(-32, 32, paint.base, paint.lip)),
        rect(-38, 32, 76, 10, RUBBER, 4),
        circle(-14, 56, 4, TEAL.light)), scale)


def robot_joint(x, radius):
    return circle(x, 0, radius, RUBBER) + circle(x, 0, radius * .68, STEEL.base) + circle(x, 0, radius * .3, STEEL.lip)


def robot_upper_arm(paint):
    """From the shoulder on the origin to the elbow 120 to the right."""
    return join(stroke('M6 -16Q60 -50 112 -14', RUBBER, 4),
                path('M0 -22L120 -15V15L0 22Z', vertical(-22, 22, paint.light, paint.base, paint.lip)),
                line((32, -11), (92, -8), WHITE, 3.5, .6), rect(44, -2, 34, 8, RUBBER, 4, .55),
                circle(0, 0, 26, paint.base), robot_joint(0, 18))


def robot_forearm(paint):
    """From the elbow on the origin to the torch's tip 130 to the right."""
    return join(rect(-36, -13, 30, 26, STEEL.lip, 6), rect(84, -5, 26, 10, STEEL.base), path('M108 -7L130 0L108 7Z', '#E08A4A'),
                path('M0 -16L84 -10V10L0 16Z', vertical(-16, 16, paint.light, paint.base, paint.lip)),
                line((26, -7), (68, -5), WHITE, 3, .6), circle(0, 0, 20, paint.base), robot_joint(0, 13), robot_joint(86, 12))


def rack(x, ground, bays, levels, scale=1):
    """Warehouse shelving, filled with cartons and wheels."""
    shapes = []
    for level in range(levels):
        y = -14 - level * 74
        for bay in range(bays):
            left = bay * 110
            if (bay + level) % 3 == 1:
                shapes += [wheel(left + 36 + step * 20, y - 28, 28, PAINTS[(level + step) % 5].base) for step in range(3)]
            else:
                shapes += [carton(left + 12, y - 52, 52, 52), carton(left + 66, y - 36, 38, 36)]
        shapes.append(rect(0, y, bays * 110 + 8, 9, ORANGE.base) + rect(0, y + 6, bays * 110 + 8, 3, ORANGE.lip))
    posts = (rect(bay * 110, -levels * 74 - 8, 8, levels * 74 + 8, BLUE.lip) for bay in range(bays + 1))
    return place(x, ground, join(shapes, posts), scale)


def pallet(x, ground, scale):
    blocks = (rect(left, -12, 16, 12, WOOD.lip) for left in (-66, -8, 50))
    return place(x, ground, join(floor_shadow(0, 0, 100), blocks, rect(-70, -19, 140, 8, WOOD.base, 2),
                                 carton(-66, -73, 68, 54), carton(4, -73, 62, 54), carton(-40, -123, 78, 50)), scale)


def drum(x, ground, paint, scale=1):
    return place(x, ground, join(floor_shadow(0, 0, 44),
                                 rect(-26, -72, 52, 72, horizontal(-26, 26, paint.light, paint.base, paint.lip), 6),
                                 stroke('M-26 -54H26M-26 -18H26', paint.lip, 3), ellipse(0, -71, 25, 4, paint.light),
                                 bolt(-2, -36, 20, WHITE)), scale)


def cone(x, ground, scale=1):
    return place(x, ground, join(floor_shadow(0, 0, 34), blob('M-15 -5L-3 -48H3L15 -5Z', ORANGE.base, 3),
                                 polygon([(-11, -22), (-8, -33), (8, -33), (11, -22)], WHITE), rect(-22, -6, 44, 6, ORANGE.lip, 2)), scale)


def railing(left, right, floor, colour, height=44):
    posts = (rect(x, floor - height, 4, height, colour) for x in range(left, right + 1, 50))
    return join(posts, rect(left, floor - height - 2, right - left + 4, 5, colour, 2), rect(left, floor - height / 2, right - left, 3, colour))


def console(x, ground, screen, paint, scale=1):
    buttons = (circle(-28 + index * 19, -62, 5, PAINTS[index].light) for index in range(4))
    return place(x, ground, join(floor_shadow(0, 0, 70), rect(-40, -56, 80, 56, vertical(-56, 0, paint.lip, paint.base), 4),
                                 stroke('M-24 -34H24M-24 -24H24M-24 -14H24', paint.lip, 3),
                                 blob('M-44 -74H44L52 -52H-52Z', paint.light, 4), buttons, monitor(0, -74, screen, .8)), scale)


def fan_housing(x, y, radius):
    return join(rect(x - radius - 8, y - radius - 8, radius * 2 + 16, radius * 2 + 16, STEEL.base, 8),
                circle(x, y, radius + 2, STEEL.lip), circle(x, y, radius - 2, INK))


def paint_booth(width, height, paint):
    """A tunnel that stands in front of the belt; its window shows the bikes passing through."""
    pane = (22, 52, width - 44, height - 112)
    nozzles = (light_shaft((x - 3, x + 3, 60), (x - 26, x + 26, height - 70), colour.light, .8) + rect(x - 5, 52, 10, 10, STEEL.light, 2)
               for x, colour in zip((width * .3, width * .5, width * .7), (CORAL, VOLT, TEAL)))
    return join(rect(*pane, BLUE.light, opacity=.25), nozzles,
                pierced(f'M0 {height}V34Q0 14 20 14H{width - 20}Q{width} 14 {width} 34V{height}Z', [box_path(*pane)],
                        vertical(0, height, paint.light, paint.base)),
                rect(*pane, 'none', 6, stroke=paint.lip, stroke_width=6),
                rect(width / 2 - 30, 0, 60, 16, paint.lip, 4),
                (circle(width / 2 + step * 22, 33, 6, colour.light) for step, colour in zip((-1, 0, 1), (CORAL, VOLT, TEAL))),
                bolt(width / 2, height - 35, 30, WHITE), hazard_band(0, height - 12, width, 12))


def van(x, ground, scale, paint=TEAL):
    tyres = (circle(axle, -18, 19, RUBBER) + circle(axle, -18, 9, STEEL.light) for axle in (-62, 66))
    return place(x, ground, join(
        floor_shadow(0, 0, 130, .4),
        path('M-106 -20V-104Q-106 -116 -94 -116H46Q60 -116 68 -104L88 -72Q108 -66 108 -48V-20Z', vertical(-116, -20, WHITE, '#D5DDF5')),
        rect(-106, -48, 214, 14, paint.base), rect(-110, -26, 222, 9, SLATE, 4),
        blob('M36 -102H54L74 -72H36Z', '#4F8FEA', 5), rect(98, -62, 10, 10, VOLT.light, 3),
        emblem(-38, -80, 24, paint), tyres), scale)
