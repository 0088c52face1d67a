"""The four reviewers, and the shoppers who weigh up a price."""
from draw import *
from management.people import (BLACK, BLOND, BROWN, DARK, FAIR, GINGER, LAB, OLIVE, ORANGE, PINK, SILVER, SUIT, TAN, Employee,
                               hair_of, head, torso)

REVIEWERS = (
    (BLUE, Employee(FAIR, SILVER, 'short', ORANGE, 'apron', ('beard', 'goggles'))),
    (TEAL, Employee(DARK, BLACK, 'braids', VOLT, 'hoodie', ('lashes', 'helmet'))),
    (CORAL, Employee(TAN, BLACK, 'quiff', SUIT, 'jacket', ('moustache', 'headphones'))),
    (VIOLET, Employee(FAIR, GINGER, 'bun', TEAL, 'jumper', ('lashes', 'glasses', 'earrings'))),
)

SHOPPERS = (
    Employee(OLIVE, BROWN, 'long', CORAL, 'jumper', ('lashes',)),
    Employee(DARK, BLACK, 'short', VOLT, 'hoodie', ('cap',)),
    Employee(FAIR, BLOND, 'ponytail', TEAL, 'jacket', ('lashes',)),
    Employee(TAN, BROWN, 'short', BLUE, 'tie', ('beard',)),
    Employee(FAIR, PINK, 'bob', VIOLET, 'hoodie', ('lashes',)),
    Employee(FAIR, GINGER, 'curls', BLUE, 'jumper', ('glasses',)),
    Employee(TAN, BLACK, 'buns', ORANGE, 'overalls', ('lashes',)),
    Employee(OLIVE, SILVER, 'bald', VIOLET, 'jacket', ('moustache',)),
    Employee(DARK, BROWN, 'afro', TEAL, 'jumper', ('lashes', 'earrings')),
    Employee(FAIR, BROWN, 'short', LAB, 'hoodie', ('beanie',)),
)


def bust(person):
    return hair_of(person)[0] + torso(person, 270) + head(person)


def microphone(paint):
    return join(rect(-7, 0, 14, 70, INK, 6), circle(0, -14, 21, NAVY), arc((0, -14), 14, 200, 280, SLATE, 4),
                rect(-19, 8, 38, 26, WHITE, 5), bolt(0, 21, 18, paint.base))


def pictures():
    for index, (paint, person) in enumerate(REVIEWERS):
        wall = rect(0, 0, 256, 256, radial(128, 110, 190, blend(paint.light, WHITE, .55), paint.light, paint.base), 36)
        yield Picture(f'sales/reviewer-{index}', 256, 256,
                      wall + place(122, 106, bust(person), .6) + place(212, 194, microphone(paint), .9, -16))
    for index, person in enumerate(SHOPPERS):
        yield Picture(f'sales/shopper-{index}', 132, 168, place(66, 64, bust(person), .385))
