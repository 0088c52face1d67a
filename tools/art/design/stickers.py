"""Thirty-two paintable stickers, four to a frame shape. A design is a strip about 190 by 36 around the origin."""
from design.geometry import ORIGIN, Box, around, icon, layer
from draw import WHITE, blob, cog, join, line, place, polar, ring, star_points, stroke, through

EDGE = '#3C3C3C'
BOX = Box(-110, -30, 220, 60)


def cut(data):
    """A piece of vinyl. The dark edge keeps it visible on paint of its own colour."""
    return blob(data, EDGE, 4) + blob(data, WHITE, .5)


def cord(data, width=5):
    return stroke(data, EDGE, width + 4) + stroke(data, WHITE, width)


def dot(x, y, radius):
    return cut(f'M{x - radius} {y}a{radius} {radius} 0 1 0 {2 * radius} 0a{radius} {radius} 0 1 0 {-2 * radius} 0Z')


def closed(points):
    return cut(through(*points) + 'Z')


def row(mark, count, taper=0., tilt=0):
    """The mark repeated along the strip, shrinking towards the tail by `taper` and rocking by `tilt` degrees."""
    pitch = 190 / count
    return join(place(-95 + pitch * (index + .5), 0, mark, 1 - taper * (count - 1 - index) / count,
                      tilt if index % 2 else -tilt) for index in range(count))


def chequers():
    return join(closed([(x, y), (x + 15, y), (x + 15, y + 15), (x, y + 15)])
                for x, y in ((-90 + 15 * column, -15 * (column % 2)) for column in range(12)))


def designs():
    paw = join(cut('M-9 12Q-12 2 0 -3Q12 2 9 12Q0 8 -9 12Z'), (dot(x, y, 3.4) for x, y in ((-13, -4), (-5, -12), (5, -12), (13, -4))))
    daisy = join((dot(*polar(ORIGIN, 10, petal * 72 - 90), 6) for petal in range(5)), ring(0, 0, 3, EDGE, 5))
    snowflake = around(6, cord('M0 0V-15M-4 -12L0 -8L4 -12', 2))
    invader = cut('M-15 -4H-10V-9H-5V-15H-2V-9H2V-15H5V-9H10V-4H15V9H10V4H6V13H2V7H-2V13H-6V4H-10V9H-15Z')
    return (
        row(cut('M-2 -16H16L2 16H-16Z'), 6, .1),
        row(closed(star_points(ORIGIN, 17, 7.5)), 5, .55),
        row(cut('M5 -18L-12 3H-2L-5 18L12 -4H2Z'), 5, tilt=10),
        cut('M-95 -9L95 -14L88 -3H-95ZM-70 5H84L78 14L-70 9Z'),
        row(daisy, 4, .2),
        row(cut('M0 14Q-20 0 -14 -10Q-7 -18 0 -7Q7 -18 14 -10Q20 0 0 14Z'), 5, .4, 12),
        row(dot(0, -6, 7) + dot(16, 8, 5), 6),
        cord('M-92 0H92', 2) + row(cut('M-14 0Q-8 -18 14 -16Q8 0 -14 0ZM-4 0Q2 18 22 14Q16 0 -4 0Z'), 4),
        cut('M-95 15L-60 -6L-48 4L-18 -17L6 6L22 -6L36 4L60 -12L95 15Z'),
        row(paw, 5, tilt=25),
        row(cut('M0 -18L11 -3H6L15 10H3V17H-3V10H-15L-6 -3H-11Z'), 6, .35),
        row(cut('M-14 -16H0L14 0L0 16H-14L0 0Z'), 7, .4),
        row(cut('M-10 -17Q8 -6 10 17Q-2 2 -10 -17Z'), 8, tilt=8),
        cord('M-92 8L-68 -9L-46 9L-23 -9L0 9L23 -9L46 9L68 -9L92 8', 6),
        row(closed(star_points(ORIGIN, 17, 9, 9)) + dot(20, 10, 2.5), 4, .4, 20),
        row(cut('M-13 -2Q-14 -16 0 -16Q14 -16 13 -2L8 6V14H-8V6Z') + join(ring(x, -3, 2, EDGE, 4) for x in (-5.5, 5.5)), 4, tilt=12),
        cut('M92 0Q86 -18 50 -16Q20 -8 -20 -18Q0 -6 16 -6Q-40 2 -94 -6Q-50 12 -6 6Q-20 14 -44 16Q10 22 50 15Q86 18 92 0Z'),
        row(cut('M-24 14Q-12 -20 12 -14Q0 -6 6 4Q12 12 24 14Z'), 4),
        cut('M90 6Q84 -16 56 -15H-92Q-80 -5 -56 -5H-64Q-50 5 -28 5H-34Q-20 15 6 15H70Q86 15 90 6Z'),
        row(cut('M0 -16L11 0L0 16L-11 0Z') + dot(19, 0, 2), 5),
        chequers(),
        cut('M-92 -14H92L80 12L68 -6L54 14L40 -6L26 14L12 -6L-2 12L-16 -6L-30 9L-44 -7L-58 4L-70 -8Z'),
        row(ring(0, 0, 13, EDGE, 9) + ring(0, 0, 13, WHITE, 5) + dot(0, 0, 3.5), 4, .3),
        row(cut('M-15 12L-17 -10L-7 0L0 -15L7 0L17 -10L15 12Z'), 4),
        row(closed([polar(ORIGIN, 15, corner * 60) for corner in range(6)]), 6, .6),
        cord('M-92 2H-44L-32 -12L-18 14L-2 -15L12 12L22 2H48L56 -7L64 2H92', 4),
        row(cog(ORIGIN, 18, 8, 5, EDGE) + cog(ORIGIN, 15.5, 8, 5, WHITE) + ring(0, 0, 3, EDGE, 5), 5, .3, 11),
        row(invader, 4),
        join(cord('M-88 8H-40L-24 -8H30M-60 -9H-44M-10 9H44L60 -7H86', 3), (dot(x, y, 4) for x, y in ((-88, 8), (30, -8), (-10, 9), (86, -7)))),
        cut('M70 -14L-94 -8L20 -2L-60 6L30 7L-10 15L70 14Z') + dot(72, 0, 16),
        row(snowflake, 5, .3, 15),
        row(dot(0, 0, 11) + place(0, 0, cord('M-21 0Q0 12 21 0', 2), rotate=-20), 4, .45),
    )


def pictures():
    for index, design in enumerate(designs()):
        yield layer(f'sticker-{index + 1}', BOX, design)
        yield icon(f'sticker-{index + 1}-icon', ORIGIN, 180, design, -35)
    yield icon('sticker-0-icon', ORIGIN, 160, ring(0, 0, 44, WHITE, 10) + line((-30, 30), (30, -30), WHITE, 10))
