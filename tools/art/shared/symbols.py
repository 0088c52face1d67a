"""White and gold symbols for coloured buttons. Each is drawn around the origin, about 52 across."""
from draw import *

GOLD = VOLT.light
SHADE = NAVY


def bank():
    columns = (rect(x, -6, 8, 24, WHITE) for x in (-19, -4, 11))
    return join(rect(-20, -6, 40, 24, SHADE, opacity=.35), columns, blob('M-23 -8L0 -23L23 -8Z', WHITE, 4),
                circle(0, -13, 4.5, VOLT.base), rect(-25, 16, 50, 8, GOLD, 3))


def staff():
    return join(circle(13, -10, 9, GOLD), path('M2 18V12C2 -2 26 -2 26 12V18Z', GOLD),
                circle(-7, -11, 11.5, WHITE), blob('M-23 20V16C-23 -1 9 -1 9 16V20Z', WHITE, 3))


def horn():
    return place(0, 0, join(rect(-14, 4, 10, 20, GOLD, 4), blob('M-12 -8L15 -20V18L-12 6Z', WHITE, 3),
                            rect(-25, -10, 15, 18, GOLD, 6), rect(13, -23, 8, 44, GOLD, 4)), rotate=-14)


def stocks():
    bars = (rect(-21 + index * 15, 22 - height, 12, height, WHITE, 3) for index, height in enumerate((13, 19, 28)))
    return join(bars, stroke('M-21 -2L-8 -12L0 -8L15 -20', GOLD, 5), blob('M10 -24L21 -25L19 -14Z', GOLD, 3))


def globe():
    land = 'M-20 -9Q-8 -14 -6 -6Q-12 0 -4 4Q2 10 -7 22Q-14 14 -14 6Q-22 2 -20 -9ZM8 8Q16 2 22 8Q19 19 10 22Q12 14 8 8Z'
    return join(circle(0, 2, 23, WHITE), path(land, TEAL.base),
                path('M10 4C-8 -14 2 -26 10 -26C18 -26 28 -14 10 4Z', CORAL.base), circle(10, -16, 4, WHITE))


def spin():
    def wedge(index):
        rim = [polar((0, 1), 22, index * 60 + step * 10) for step in range(7)]
        return polygon([(0, 1)] + rim, (CORAL, VOLT, TEAL)[index % 3].base)
    return join(circle(0, 1, 26, WHITE), map(wedge, range(6)), circle(0, 1, 6, WHITE), blob('M-5 -26H5L0 -17Z', INK, 3))


def gift():
    return join(rect(-19, -4, 38, 27, WHITE, 4), rect(-19, 0, 38, 4, MIST), rect(-23, -12, 46, 12, WHITE, 4),
                rect(-4.5, -12, 9, 35, VOLT.base), stroke('M0 -13C-20 -14 -12 -32 0 -13C12 -32 20 -14 0 -13', GOLD, 4.5))


def news():
    return join(rect(-22, -19, 44, 40, WHITE, 6), rect(-16, -13, 32, 7, INK, 2), rect(-16, -1, 14, 15, VOLT.base, 2),
                stroke('M4 1H15M4 7H15M4 13H11', MIST, 3))


def shield():
    return (path('M0 -25Q10 -18 21 -18C23 6 14 18 0 25C-14 18 -23 6 -21 -18Q-10 -18 0 -25Z', WHITE)
            + stroke('M-9 -1L-2 6L10 -8', TEAL.base, 5.5))


def home():
    return join(rect(10, -22, 7, 14, WHITE, 2), blob('M-17 -3L0 -17L17 -3V21H-17Z', WHITE, 4),
                stroke('M-23 -2L0 -22L23 -2', GOLD, 6), path('M-6 23V10A6 6 0 0 1 6 10V23Z', SHADE))


def gear():
    teeth = (place(0, 0, rect(-5.5, -25, 11, 12, WHITE, 3), rotate=index * 45) for index in range(8))
    return join(teeth, ring(0, 0, 13.5, WHITE, 11))


def bike():
    return join(ring(-15, 9, 10, WHITE, 4), ring(15, 9, 10, WHITE, 4),
                stroke('M-15 9L-6 -7H10L-1 9ZM-1 9L-8 -12M15 9L8 -15', GOLD, 3.6), stroke('M-12 -13H-4M8 -16H14', WHITE, 4))


def rocket():
    return place(1, -1, join(blob('M-5 17L0 30L5 17Z', GOLD, 3), blob('M-9 2L-17 18L-7 15H7L17 18L9 2Z', GOLD, 3),
                             path('M0 -31C13 -18 12 2 8 16H-8C-12 2 -13 -18 0 -31Z', WHITE), circle(0, -8, 5.5, SHADE),
                             circle(-1, -9, 2, BLUE.light)), rotate=42)


def star():
    return blob(through(*star_points((0, 2), 23, 11)) + 'Z', WHITE, 5)


def trophy():
    return join(stroke('M-13 -16H-22Q-22 0 -9 1M13 -16H22Q22 0 9 1', WHITE, 4), rect(-3.5, 4, 7, 14, WHITE),
                blob('M-14 -22H14V-8C14 12 -14 12 -14 -8Z', GOLD, 3), rect(-14, 16, 28, 8, WHITE, 3),
                polygon(star_points((0, -9), 8, 3.6), VOLT.lip))


def camera():
    return join(blob('M-10 -12L-7 -19H7L10 -12Z', WHITE, 4), rect(-25, -14, 50, 35, WHITE, 7), circle(0, 3, 13, GOLD),
                circle(0, 3, 9, SHADE), circle(-3, 0, 2.6, WHITE), circle(18, -7, 2.5, CORAL.base))


def share():
    return join(stroke('M14 -15L-14 0L14 15', WHITE, 5), circle(-14, 0, 9.5, GOLD), circle(14, -15, 9, WHITE),
                circle(14, 15, 9, WHITE))


def gallery():
    return join(place(0, 0, rect(-21, -19, 42, 34, GOLD, 5), rotate=-10), rect(-22, -15, 46, 37, WHITE, 5),
                rect(-18, -11, 38, 29, SHADE, 2), circle(11, -3, 4, GOLD), path('M-18 18L-6 0L3 11L9 6L20 18Z', TEAL.light))


def contract():
    return join(blob('M-17 -23H7L17 -13V23H-17Z', WHITE, 4), stroke('M-10 -13H2M-10 -5H10M-10 3H3', MIST, 3.2),
                stroke('M-11 16Q-7 8 -6 14T0 13', SHADE, 2), circle(15, 15, 10, GOLD), stroke('M11 15L14 18L20 11', VOLT.lip, 2.6))


def factory():
    windows = (rect(x, 7, 7, 8, SHADE, 1.5) for x in (-17, -4, 9))
    return join(rect(11, -23, 11, 26, GOLD, 2), blob('M-23 21V-9L-8 0V-9L7 0H23V21Z', WHITE, 3), windows)


def store():
    awning = (path(f'M{x * .8} -21H{(x + 10) * .8}L{x + 10} -6A5 5 0 0 1 {x} -6Z', WHITE if x % 20 == 5 else GOLD)
              for x in range(-25, 25, 10))
    return join(rect(-20, -8, 40, 30, WHITE, 3), rect(-20, -8, 40, 10, MIST), awning, rect(-14, 6, 14, 10, SHADE, 2),
                rect(5, 6, 10, 16, SHADE, 1))


def dream():
    puffs = (circle(x, y, size, WHITE) for x, y, size in ((-14, -1, 11), (-3, -11, 13), (13, -4, 12), (2, 2, 12)))
    return join(puffs, circle(-14, 17, 4, WHITE), circle(-21, 23, 2.5, WHITE),
                blob(through(*star_points((0, -4), 9, 4.2)) + 'Z', VOLT.base, 2))


def cart():
    return join(blob('M-14 -13H23L18 5H-10Z', GOLD, 4), stroke('M-24 -20H-17L-10 11H18', WHITE, 4.5),
                circle(-7, 20, 4.5, WHITE), circle(15, 20, 4.5, WHITE))


def calendar():
    days = (rect(x, y, 7, 6, MIST if (x, y) != (7, 10) else CORAL.base, 1.5) for x in (-14, -3.5, 7) for y in (0, 10))
    return join(rect(-22, -19, 44, 42, WHITE, 6), path('M-22 -6V-13A6 6 0 0 1 -16 -19H16A6 6 0 0 1 22 -13V-6Z', GOLD), days,
                stroke('M-11 -23V-15M11 -23V-15', WHITE, 4.5))


def clock():
    return join(circle(0, 0, 24, GOLD), circle(0, 0, 19.5, WHITE), stroke('M0 -12V0L9 6', SHADE, 4))


def video():
    return join(rect(-25, -18, 50, 36, WHITE, 8), blob('M-5 -9L10 0L-5 9Z', CORAL.base, 4))


def mail():
    return join(rect(-24, -17, 48, 35, WHITE, 6), stroke('M-19 -12L0 4L19 -12', MIST, 3.5), circle(0, 4, 6, VOLT.base))


def wrench():
    jaw = 'M-6 -27A14 14 0 0 0 -5 -1H5A14 14 0 0 0 6 -27V-15L0 -11L-6 -15Z'
    return place(0, 0, join(rect(-5.5, -4, 11, 32, GOLD, 5.5), blob(jaw, WHITE, 2), circle(0, 22, 2.4, VOLT.lip)), rotate=45)


def palette():
    board = 'M0 -23C30 -23 31 9 14 8C4 7 10 23 -2 23C-32 21 -32 -23 0 -23Z'
    spots = ((-13, 6, CORAL), (-12, -8, VOLT), (1, -14, TEAL), (14, -7, BLUE))
    return join(path(board, WHITE), (circle(x, y, 5, ramp.base) for x, y, ramp in spots))


def chart():
    return path('M-2 2V-20A22 22 0 1 0 20 2Z', WHITE) + path('M3 -3V-25A22 22 0 0 1 25 -3Z', GOLD)


def pencil():
    return place(0, 0, join(rect(-7, -28, 14, 14, GOLD, 4), rect(-7, -18, 14, 32, WHITE), blob('M-6 17H6L0 28Z', GOLD, 2)),
                 rotate=45)


def sound():
    return blob('M-22 -7H-13L0 -18V18L-13 7H-22Z', WHITE, 4) + stroke('M9 -8Q15 0 9 8M16 -16Q28 0 16 16', GOLD, 4.5)


def music():
    return join(stroke('M-7 14V-15M18 9V-20', WHITE, 5), blob('M-8 -17L19 -23V-14L-8 -8Z', GOLD, 3),
                ellipse(-14, 15, 9.5, 8, WHITE), ellipse(11, 10, 9.5, 8, WHITE))


def sun():
    rays = (line(polar((0, 0), 18, angle), polar((0, 0), 23, angle), WHITE, 4.5) for angle in range(0, 360, 45))
    return join(rays, circle(0, 0, 12, GOLD))


def language():
    return join(ring(0, 0, 22, WHITE, 4.5), stroke('M0 -22C-15 -10 -15 10 0 22C15 10 15 -10 0 -22', GOLD, 3.5),
                stroke('M-20 -7H20M-20 7H20', WHITE, 3.5))


def leave():
    return join(stroke('M3 -21H-19V21H3', WHITE, 6), stroke('M-4 0H14', GOLD, 7), blob('M12 -10L24 0L12 10Z', GOLD, 3))


def history():
    return join(arc((1, 0), 21, -170, 140, WHITE, 5.5), blob('M-26 -9H-12L-20 2Z', WHITE, 3), stroke('M1 -11V0L10 6', GOLD, 5))


def flask():
    return join(blob('M-6 -20H6V-6L20 19Q21 22 17 22H-17Q-21 22 -20 19L-6 -6Z', WHITE, 4), stroke('M-10 -22H10', GOLD, 5),
                blob('M-9 6H9L16 19H-16Z', TEAL.base, 2), circle(-2, 13, 2.4, WHITE), circle(2, 0, 2, TEAL.base))


def satellite():
    panels = (rect(x, -7, 16, 14, GOLD, 2) + stroke(f'M{x + 8} -6V6', VOLT.lip, 1.4) for x in (-28, 12))
    return place(0, -1, join(stroke('M-14 0H14M0 8V16', WHITE, 3), panels, rect(-8, -14, 16, 24, WHITE, 4),
                             path('M-11 23A11 10 0 0 1 11 23Z', WHITE), circle(0, -4, 3.5, SHADE)), rotate=35)


def charger():
    return join(stroke('M6 2Q14 2 14 11Q14 17 18.5 17Q22 17 22 11V-8', GOLD, 3.5), rect(17, -17, 10, 12, GOLD, 3),
                rect(-20, -24, 28, 46, WHITE, 6), rect(-24, 18, 36, 6, GOLD, 3), rect(-15, -19, 18, 26, SHADE, 3),
                bolt(-6, -6, 19, GOLD))


def chevron(turn):
    return place(0, 0, stroke('M-7 -17L10 0L-7 17', WHITE, 10.5), rotate=turn)


def pictures():
    drawn = (bank, staff, horn, stocks, globe, spin, gift, news, shield, home, gear, bike, rocket, star, trophy, camera,
             share, gallery, contract, factory, store, dream, cart, calendar, clock, video, mail, wrench, palette, chart,
             pencil, sound, music, sun, language, history, flask, satellite, charger)
    symbols = {symbol.__name__: symbol() for symbol in drawn} | {
        'exit': leave(),
        'bolt': bolt(0, 0, 48, WHITE),
        'close': stroke('M-13 -13L13 13M13 -13L-13 13', WHITE, 10.5),
        'tick': stroke('M-17 1L-5 13L18 -13', WHITE, 10.5),
        'next': chevron(0), 'down': chevron(90), 'back': chevron(180), 'up': chevron(270),
        'plus': stroke('M-17 0H17M0 -17V17', WHITE, 10.5),
        'minus': stroke('M-17 0H17', WHITE, 10.5),
        'play': blob('M-11 -17L18 0L-11 17Z', WHITE, 8),
    }
    for name, symbol in symbols.items():
        yield Picture(f'icons/{name}', 128, 128, place(64, 64, symbol, 2.3))
