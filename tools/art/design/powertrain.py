"""The battery and the engine as each frame shape carries them, in paintable greys."""
from design.geometry import BRACKET, FRAME_BOX, ORIGIN, around, layer
from draw import WHITE, arc, blob, bolt, circle, cog, join, line, linear, path, place, polygon, rect, ring, stroke, vertical

EDGE, INSET = '#666666', '#333333'


def casing(data, top, bottom):
    return path(data, vertical(top, bottom, (0, WHITE), (.65, '#E2E2E2'), (1, '#A8A8A8')), stroke=EDGE, stroke_width=2.5,
                stroke_linejoin='round')


def gauge(x, y):
    """Three of four charge lights, lit."""
    lights = (rect(x + 6 + index * 13, y + 4, 10, 10, WHITE if index < 3 else '#777777', 2.5) for index in range(4))
    return join(rect(x, y, 62, 18, INSET, 7), lights)


def ribs(x, y, count, length=18):
    return join(line((x + index * 10, y), (x + 6 + index * 10, y - length), '#9C9C9C', 3.5) for index in range(count))


def wedge_pack():
    body = casing('M0 4L14 -32Q17 -39 26 -39H160Q170 -39 176 -31L196 4Q198 11 190 11H6Q-2 11 0 4Z', -39, 11)
    return place(478, 360, join(body, gauge(104, -25), bolt(78, -16, 25, INSET), ribs(26, -7, 3)), .92, -50.7)


def carrier_pack():
    body = casing('M0 0V-26Q0 -38 14 -38H186Q204 -38 218 -16L224 0Z', -38, 0)
    return place(98, 190, join(body, gauge(116, -28), bolt(90, -19, 25, INSET), ribs(22, -10, 4)))


def bottle_pack():
    body = casing('M0 -20Q0 -36 16 -36H122L146 -26V-10L122 0H16Q0 0 0 -20Z', -36, 0)
    return place(506, 344, join(body, rect(144, -26, 12, 16, INSET, 4), gauge(52, -27), bolt(28, -18, 24, INSET)),
                 .92, -52)


def keel_pack():
    body = casing('M0 0L18 -44H130L166 -14L158 0Z', -44, 0)
    return place(520, 398, join(body, gauge(72, -30), bolt(48, -21, 28, INSET)), .95, -64)


def tank_pack():
    body = casing('M436 290Q520 268 590 232Q566 290 548 340Q530 384 462 378Z', 240, 384)
    return join(body, place(470, 304, gauge(0, 0), rotate=-17), bolt(504, 340, 36, INSET))


def box_pack():
    body = casing('M440 262L572 244L540 376L470 384Z', 244, 384)
    return join(body, place(468, 272, gauge(0, 0), rotate=-8), bolt(506, 324, 46, INSET))


def cell_pack():
    cell = join(casing('M0 -8Q0 -16 8 -16H112Q120 -16 120 -8V8Q120 16 112 16H8Q0 16 0 8Z', -16, 16),
                rect(14, -16, 9, 32, INSET), rect(97, -16, 9, 32, INSET), bolt(60, 0, 22, INSET))
    return join(place(x, y, cell, scale, -20) for x, y, scale in ((446, 306, 1.2), (456, 342, 1.05), (468, 372, .9)))


def core_pack():
    core = join(circle(0, 0, 50, INSET), around(8, path('M24 -7L44 -13A46 46 0 0 1 44 13L24 7Z', '#F4F4F4')),
                circle(0, 0, 21, WHITE), bolt(0, 0, 28, INSET), ring(0, 0, 51, '#BBBBBB', 4))
    return place(464, 314, core)


def mid_drive():
    body = 'M-38 0Q-38 -34 -8 -44L26 -68Q38 -75 48 -66L70 -46Q79 -37 74 -24L58 18Q48 42 18 42H0Q-38 40 -38 0Z'
    fins = (line((28 + fin * 5, -51 + fin * 9), (41 + fin * 7, -55 + fin * 9), '#5E5E5E', 4) for fin in range(4))
    return join(path(body, linear(0, -70, 40, 42, WHITE, '#BDBDBD'), stroke=EDGE, stroke_width=2.5),
                path('M73 -24L57 18Q47 41 18 41H0V32H16Q42 32 50 12L68 -36Z', '#969696'),
                stroke('M6 -47L30 -63Q37 -66 42 -61', WHITE, 4), fins)


def pod_drive():
    return join(casing('M-46 0A46 46 0 0 1 0 -50H62A34 34 0 0 1 80 14L24 48A50 50 0 0 1 -46 0Z', -50, 52),
                circle(64, -18, 21, '#8A8A8A'), circle(64, -18, 16, WHITE), bolt(64, -18, 20, INSET))


def block_drive():
    fins = (rect(46, -44 + fin * 11, 36, 5, '#5E5E5E', 2) for fin in range(4))
    return join(casing('M-50 -20L-24 -54H76L90 -40V6L52 54H-28L-50 28Z', -54, 54), fins,
                blob('M-26 48H50L86 4', 'none', 6, '#7A7A7A'))


def finned_ring():
    return join(cog(ORIGIN, 70, 22, 9, EDGE), cog(ORIGIN, 67, 22, 9, '#E8E8E8'), ring(0, 0, 53, INSET, 4))


def turbine_ring():
    return join(circle(0, 0, 66, vertical(-66, 66, WHITE, '#B0B0B0'), stroke=EDGE, stroke_width=2.5),
                around(14, polygon([(46, 0), (60, 6), (58, 16)], INSET)), arc(ORIGIN, 63, 200, 290, WHITE, 3))


BATTERIES = (wedge_pack, carrier_pack, bottle_pack, keel_pack, tank_pack, box_pack, cell_pack, core_pack)
ENGINES = (mid_drive, pod_drive, mid_drive, block_drive, pod_drive, block_drive, finned_ring, turbine_ring)


def battery(shape):
    return BATTERIES[shape]()


def engine(shape):
    return place(*BRACKET, ENGINES[shape]())


def pictures():
    for shape in range(len(BATTERIES)):
        yield layer(f'shape-{shape}-battery', FRAME_BOX, battery(shape))
        yield layer(f'shape-{shape}-engine', FRAME_BOX, engine(shape))
