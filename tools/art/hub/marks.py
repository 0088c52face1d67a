"""Small marks on the office's buttons and boxes."""
from draw import *
from scenery.props import bike_sketch


def pictures():
    yield Picture('hub/bike-mark', 126, 84, place(63, 42, bike_sketch('#5C2E00', 5), 1.28))
    yield Picture('hub/go-on', 40, 30, blob('M6 8H34L20 25Z', VOLT.lip, 8) + blob('M6 5H34L20 22Z', VOLT.base, 8))
    yield Picture('hub/confetti', 24, 24, rect(2, 6, 20, 12, WHITE, 2))
    yield Picture('hub/edge-shade', 64, 64, rect(0, 0, 64, 64, horizontal(0, 64, (0, INK, .5), (.5, INK, .26), (1, INK, 0))))
