"""Small things on the sales screens. The white ones are tinted by the game."""
from draw import *
from scenery.props import WOOD, bike_sketch, box_path, pierced, podium


def stars():
    def star(x):
        outline = through(*star_points((x, 33), 26, 12.5)) + 'Z'
        return place(0, 2, blob(outline, VOLT.lip, 5)) + blob(outline, vertical(6, 56, VOLT.light, VOLT.base), 5)
    return join(star(32 + index * 64) for index in range(5))


def price_tag():
    tag = 'M-52 0L-24 -30H48V30H-24Z'
    return place(64, 66, join(place(2, 5, blob(tag, CORAL.lip, 10)), blob(tag, vertical(-34, 34, CORAL.light, CORAL.base), 10),
                              circle(-30, 0, 6, CORAL.lip), stroke('M-30 0Q-52 -12 -44 -34', CREAM, 3.5),
                              circle(14, 2, 23, VOLT.lip), circle(14, 0, 23, VOLT.light), bolt(14, 0, 28, VOLT.lip)), rotate=-28)


def rosette():
    ribbon = polygon([(-16, 0), (16, 0), (16, 84), (0, 72), (-16, 84)], CORAL.base)
    edge = through(*star_points((65, 63), 60, 53, 16)) + 'Z'
    return join(place(58, 66, ribbon, rotate=16), place(72, 66, tint(ribbon, '#DDCCDD'), rotate=-16), blob(edge, VOLT.lip, 4),
                circle(65, 63, 49, vertical(14, 112, '#FFF3B8', VOLT.base)), ring(65, 63, 45, WHITE, 2, .7))


def rival_tower(index):
    """A rival's office block, in white to be tinted: flat-topped with a crown, with a spire, or stepped."""
    face = horizontal(0, 110, WHITE, WHITE, '#B8BED8')
    shapes = (
        [rect(8, 70, 94, 310, face, 6), rect(24, 40, 62, 34, face, 4), line((55, 40), (55, 4), '#B8BED8', 4)],
        [rect(12, 110, 86, 270, face, 6), polygon([(12, 112), (55, 36), (98, 112)], face),
         line((55, 40), (55, 0), '#B8BED8', 4)],
        [rect(0, 170, 110, 210, face, 6), rect(16, 96, 78, 78, face, 4), rect(32, 46, 46, 54, face, 4)],
    )[index]
    tops = (74, 116, 176)
    windows = join(rect(left, row, 14, 18, INK, 3, .16) for left in (22, 48, 74) for row in range(tops[index] + 14, 360, 38))
    return join(shapes, windows, rect(0, 0, 110, 380, 'none'))


def carton():
    return join(rect(1, 2, 148, 97, '#B8703C', 7), rect(1, 2, 148, 92, vertical(2, 94, '#F2C384', '#DDA15E'), 7),
                rect(128, 2, 21, 92, '#B8703C', 7, .45), rect(1, 2, 148, 7, WHITE, 4, .3), rect(56, 2, 20, 20, '#FBE3B8'),
                place(58, 58, bike_sketch('#8A5230', 3.5), .8), rect(102, 16, 20, 26, TEAL.base, 3), bolt(112, 29, 17, WHITE))


def pallet():
    return join(glow(410, 48, 410, 12, NIGHT, .6), (rect(x, 14, 56, 28, WOOD.lip, 3) for x in (24, 203, 382, 561, 740)),
                rect(10, 0, 800, 16, vertical(0, 16, WOOD.light, WOOD.base), 4), rect(10, 38, 800, 10, WOOD.base, 4))


def works():
    """From a small team to the largest factory, as white outlines on 96 by 96."""
    def person(x, y, scale):
        return place(x, y, circle(0, -18, 12, WHITE) + path('M-19 26V14A19 16 0 0 1 19 14V26Z', WHITE), scale)
    def windows(xs, ys):
        return [box_path(x, y, 9, 9) for x in xs for y in ys]
    def smoke(x, y):
        return circle(x, y, 5, WHITE, .7) + circle(x + 10, y - 5, 6.5, WHITE, .45)
    return (
        person(17, 60, .72) + person(79, 60, .72) + person(48, 54, 1.1),
        pierced('M22 86V14H74V86Z', windows((30, 44, 58), (24, 40, 56)) + [box_path(42, 72, 13, 14)], WHITE) + rect(10, 84, 76, 4, WHITE, 2),
        pierced('M14 86V54L38 40V54L62 40V28H78V86Z', windows((23, 41, 59), (66,)), WHITE) + smoke(70, 18),
        pierced('M4 86V46L24 34V46L44 34V46H52V22H64V46H72V22H84V46H92V86Z', windows((12, 28, 44, 60, 76), (55, 70)), WHITE) + smoke(58, 13),
        pierced('M2 86V58H12L16 26H30L34 50V34L48 6L62 34V50L66 26H80L84 58H94V86Z',
                windows((8, 23, 64, 79), (68,)) + ['M51 40L39 62H47L45 78L57 56H49Z'], WHITE) + smoke(19, 17) + smoke(73, 17))


def megaphone():
    return blob('M8 26H20L44 12V52L20 38H8Z', WHITE, 5) + line((19, 40), (23, 54), WHITE, 8) + arc((44, 32), 15, -40, 40, WHITE, 5)


def pictures():
    yield Picture('sales/turntable', 1100, 200, place(550, 72, podium(0, 0, 220), 2.2))
    yield Picture('sales/stars', 320, 64, stars())
    yield Picture('sales/price-tag', 128, 128, price_tag())
    yield Picture('sales/rosette', 130, 150, rosette())
    for index in range(3):
        yield Picture(f'sales/rival-tower-{index}', 110, 380, rival_tower(index))
    yield Picture('sales/carton', 150, 100, carton())
    yield Picture('sales/pallet', 820, 60, pallet())
    yield Picture('sales/megaphone', 64, 64, megaphone())
    for index, outline in enumerate(works()):
        yield Picture(f'sales/works-{index}', 96, 96, outline)
