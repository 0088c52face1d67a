"""Share emblems, the ticker's small charts and the chart's own buttons."""
from draw import *

RISE, FALL = '#44BD32', LOSS
ORANGE = Ramp('#FFA557', WARN, '#B84A00')
GREEN = Ramp('#7BDD8A', '#2FB673', '#14805F')
STEEL = Ramp('#8493D6', SLATE, NAVY)

# Each course is the height of a rising line at six points; a falling line is its mirror image.
COURSES = ((0, 3, 2, 6, 5, 10), (1, 0, 5, 3, 8, 10), (0, 5, 3, 4, 9, 8), (2, 1, 2, 3, 6, 10), (0, 6, 4, 8, 6, 10))


def marks():
    """Ten company marks, centred on the origin and about 80 across."""
    petal = path('M0 0Q-18 -14 0 -42Q14 -20 0 0Z', WHITE)
    hexagon = through(*(polar((0, 0), 36, turn) for turn in range(30, 390, 60))) + 'Z'
    orbit = ellipse(0, 0, 40, 15, 'none', stroke=WHITE, stroke_width=5)
    return (
        join((place(0, 0, petal, rotate=turn) for turn in range(0, 360, 72)), circle(0, 0, 8, VOLT.light)),
        blob('M-38 28L-12 -30L6 6L18 -12L38 28Z', WHITE, 5) + circle(26, -28, 9, VOLT.light),
        stroke(hexagon, WHITE, 8) + bolt(0, 0, 40, VOLT.light),
        path('M-30 30C-44 -20 0 -36 36 -36C38 10 14 42 -30 30Z', WHITE) + stroke('M-34 36Q-10 0 16 -16', GREEN.lip, 5),
        join((place(0, 0, orbit, rotate=turn) for turn in (0, 60, 120)), circle(0, 0, 8, VOLT.light)),
        join(stroke(f'M-34 {y}q11 -14 23 0t23 0t22 0', VOLT.light if y == 0 else WHITE, 9) for y in (-22, 0, 22)),
        cog((0, 0), 40, 8, 11, WHITE) + circle(0, 0, 16, STEEL.base) + circle(0, 0, 8, VOLT.light),
        blob('M-34 -12L-18 -30H18L34 -12L0 34Z', WHITE, 5) + polygon([(-14, -12), (14, -12), (0, 30)], VOLT.light),
        blob('M-38 -2L36 -30L16 32L0 14Z', WHITE, 4) + polygon([(36, -30), (0, 14), (-12, 30), (-12, 6)], VOLT.light),
        blob('M-32 24L-36 -20L-16 -2L0 -30L16 -2L36 -20L32 24Z', WHITE, 5) + rect(-32, 18, 64, 12, VOLT.light, 4),
    )


def emblem(mark, ramp):
    tile = rect(4, 10, 120, 114, ramp.lip, 32) + rect(4, 4, 120, 112, vertical(4, 100, ramp.light, ramp.base), 32)
    return tile + rect(14, 10, 100, 44, vertical(10, 54, (0, WHITE, .35), (1, WHITE, 0)), 24) + place(64, 60, mark)


def course(heights, rising):
    colour = RISE if rising else FALL
    points = [(5 + step * 14, 34 - 2.8 * (height if rising else 10 - height)) for step, height in enumerate(heights)]
    area = polygon(points + [(75, 40), (5, 40)], vertical(4, 40, (0, colour, .5), (1, colour, 0)))
    return area + stroke(through(*points), colour, 3.5) + circle(*points[-1], 4, colour)


def candles(rising, falling):
    return join(line((x, top - 14), (x, top + 54), colour, 6) + rect(x - 11, top, 22, 40, colour, 4)
                for x, top, colour in ((28, 58, rising), (64, 44, falling), (100, 22, rising)))


def plot_mode():
    """Candles standing over an area plot."""
    hills = [(6, 104), (40, 84), (70, 100), (122, 62)]
    return join(polygon(hills + [(122, 122), (6, 122)], BLUE.light), stroke(through(*hills), WHITE, 7),
                place(0, -2, candles(GREEN.light, CORAL.light), .72))


def pictures():
    ramps = (BLUE, VIOLET, CORAL, GREEN, ORANGE, TEAL, STEEL, VIOLET, BLUE, CORAL)
    for number, (mark, ramp) in enumerate(zip(marks(), ramps)):
        yield Picture(f'management/emblem-{number}', 128, 128, emblem(mark, ramp))
    for number in range(10):
        yield Picture(f'management/course-{number}', 80, 40, course(COURSES[number % 5], number < 5))
    yield Picture('management/gain', 64, 64, blob('M32 12L56 50H8Z', WHITE, 8))
    yield Picture('management/loss', 64, 64, blob('M32 52L56 14H8Z', WHITE, 8))
    lens = ring(54, 54, 36, WHITE, 12) + line((82, 82), (112, 112), WHITE, 18) + line((38, 54), (70, 54), VOLT.light, 10)
    yield Picture('management/zoom-out', 128, 128, lens)
    yield Picture('management/zoom-in', 128, 128, lens + line((54, 38), (54, 70), VOLT.light, 10))
    yield Picture('management/plot-mode', 128, 128, plot_mode())
    yield Picture('management/average', 128, 128, candles(MIST, MIST) + stroke('M8 96C44 104 56 44 120 36', VOLT.light, 13))
