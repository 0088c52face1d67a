"""The eight frame shapes with their rear shocks, in paintable greys."""
from design.geometry import (BRACKET, CARBON, CHROME, FRAME_BOX, GOLD, HEAD_LEAN, HEAD_TOP, ORANGE, PAINT, PAINT_EDGE,
                             RED, REAR, SEAT, SEAT_LEAN, SKY, TRIM, coil, layer, rod, screw, shell, tube, weld)
from draw import WHITE, arc, between, blob, circle, horizontal, join, line, place, rect, stroke, through


def on_seat_tube(amount):
    return between(BRACKET, SEAT, amount)


def pivot(point, radius=9):
    return circle(*point, radius, TRIM) + circle(*point, radius * .45, '#BDBDBD')


def fittings():
    """The head tube, rear dropout and seat clamp, which all shapes have in the same place."""
    paint = horizontal(-17, 17, (0, '#D2D2D2'), (.35, PAINT), (1, PAINT))
    head = join(rect(-17, 0, 34, 69, paint, 6, stroke=PAINT_EDGE, stroke_width=2), rect(-20, 12, 8, 46, PAINT),
                line((8, 10), (8, 58), WHITE, 5), rect(-18, -4, 36, 8, TRIM, 3), rect(-19, 65, 38, 8, TRIM, 3))
    clamp = rect(-16, -14, 32, 13, TRIM, 4) + rect(-23, -11, 10, 7, '#777777', 3)
    return join(place(*HEAD_TOP, head, rotate=HEAD_LEAN), circle(*REAR, 15, PAINT, stroke=PAINT_EDGE, stroke_width=2),
                pivot(REAR, 8), place(*SEAT, clamp, rotate=SEAT_LEAN))


def mudguard(start, end, width):
    return join(arc(REAR, 189, start, end, PAINT_EDGE, width + 4), arc(REAR, 189, start, end, PAINT, width),
                arc(REAR, 189 + width * .2, start + 12, end - 25, WHITE, width * .25))


def vents(x, y, count, length, rotate):
    slots = (line((index * 13, 0), (index * 13 + length * .4, -length), TRIM, 5) for index in range(count))
    return place(x, y, join(slots), rotate=rotate)


def commuter():
    """The classic diamond."""
    stays = on_seat_tube(.83)
    return weld(tube([REAR, BRACKET], 14, 23), tube([REAR, stays], 12, 17), tube([(452, 420), (662, 163)], 44, 40),
                tube([stays, (655, 130)], 27, 33), tube([SEAT, BRACKET], 25, 29),
                shell('M590 162Q632 152 608 197L660 170L655 130Z', 130, 330))


def boulevard():
    """A low step-through with a mudguard and a carrier for the battery."""
    carrier = join(stroke('M120 196L212 392L250 198M100 194H330L384 228', TRIM, 7), rect(84, 166, 12, 30, TRIM, 5))
    return join(mudguard(172, 352, 11), carrier,
                weld(tube([REAR, BRACKET], 14, 23), tube([REAR, (290, 270), on_seat_tube(.72)], 12, 17),
                     tube([on_seat_tube(.38), (470, 375), (530, 372)], 22, 22),
                     tube([BRACKET, (600, 440), (560, 260), (660, 150)], 46, 50), tube([SEAT, BRACKET], 27, 32)))


def trail():
    """Full suspension with a rocker link and an upright shock."""
    return join(weld(tube([REAR, (425, 400)], 15, 26), tube([REAR, (352, 268)], 13, 19)),
                weld(tube([(455, 425), (520, 400), (540, 310), (662, 163)], 46, 42),
                     tube([on_seat_tube(.66), (500, 205), (655, 130)], 28, 36), tube([SEAT, BRACKET], 25, 29),
                     tube([(386, 222), (470, 226)], 14, 14), shell('M585 168Q630 156 606 204L660 170L655 130Z', 130, 330)),
                weld(shell('M346 262Q400 268 452 284Q458 298 444 300L400 306Q370 292 346 276Z', 262, 306)),
                pivot((352, 269), 7), pivot((403, 294), 7))


def enduro():
    """A humped beam over a raised, boomerang swingarm."""
    swingarm = 'M205 388Q270 300 372 286Q412 284 432 330L440 372L410 376Q392 330 360 332Q290 344 222 408Z'
    return join(weld(shell(swingarm, 280, 410)), stroke('M250 352Q300 306 366 298', WHITE, 5),
                weld(tube([BRACKET, (560, 440), (590, 330), (600, 230), (664, 166)], 40, 44),
                     tube([SEAT, BRACKET], 26, 30), tube([(388, 238), (460, 225), (480, 120), (652, 134)], 32, 46),
                     shell('M560 160Q620 180 596 236L662 172L655 130Z', 130, 330)),
                pivot((420, 348), 10), vents(606, 176, 3, 16, 0))


def cruiser():
    """Swooping twin tubes around a tank, under a deep, flared mudguard."""
    tail = blob('M22 420Q14 380 34 340L52 352Q40 390 44 428Z', PAINT, 3, PAINT_EDGE)
    return join(tail, mudguard(182, 340, 20),
                weld(tube([REAR, BRACKET], 14, 22), tube([BRACKET, (620, 450), (560, 250), (668, 170)], 32, 32),
                     tube([SEAT, BRACKET], 25, 28), tube([REAR, (290, 280), (470, 290), (660, 166)], 13, 18),
                     tube([(215, 397), (270, 230), (450, 130), (652, 124)], 14, 30),
                     shell('M410 206Q520 132 650 130L660 168Q560 232 428 268Q400 240 410 206Z', 130, 280)))


def scrambler():
    """A motorcycle's box body, tail fin and girder swingarm."""
    body = 'M380 204L470 196L540 132L652 118L672 178L606 262L566 400L520 452H440L408 330Z'
    return join(weld(shell('M204 382L420 356L436 410L208 412Z', 356, 412)),
                blob('M262 388L392 373L396 394L262 401Z', TRIM, 4),
                weld(shell('M150 168L300 178L392 206L404 262L320 216Z', 168, 262), shell(body, 120, 470),
                     tube([SEAT, on_seat_tube(.7)], 26, 30)),
                stroke('M478 204L545 142L636 130', WHITE, 5), stroke('M190 176L298 185', WHITE, 4),
                vents(590, 222, 3, 24, -12), pivot((420, 384), 11))


def trellis():
    """A lattice of thin tubes with the battery slung beneath it."""
    upper = [(384, 226), (470, 188), (560, 156), (652, 124)]
    lower = [(408, 306), (446, 272), (530, 240), (612, 204), (668, 172)]
    zigzag = [upper[0], lower[1], upper[1], lower[2], upper[2], lower[3], upper[3]]
    swingarm = [(REAR, (330, 300)), (REAR, (424, 392)), ((330, 300), (424, 392)), ((272, 349), (322, 394)),
                ((322, 394), (330, 300))]
    return join(weld(*(tube(ends, 15, 15) for ends in swingarm)),
                weld(*(tube(ends, 11, 11) for ends in zip(zigzag, zigzag[1:])), tube([SEAT, BRACKET], 25, 29),
                     tube([lower[0], lower[1], lower[-1]], 17, 17), tube([upper[0], upper[1], upper[-1]], 26, 30),
                     tube([BRACKET, (572, 404)], 16, 14), tube([(572, 404), (590, 290), (668, 172)], 14, 14)))


def monocoque():
    """One carbon wing from the head tube to the rear axle, with a fin for the saddle and a wheel fairing."""
    wing = ('M196 392Q280 320 372 290Q380 250 364 204L392 196Q410 244 450 236Q540 150 648 116L674 180'
            'Q570 250 540 380Q524 470 446 478Q390 470 360 420L210 414Z')
    fairing = 'M60 290Q130 190 250 200Q340 210 384 290L330 316Q270 230 60 290Z'
    return join(weld(shell(fairing, 195, 330)), stroke('M110 250Q170 206 250 211', WHITE, 5),
                weld(shell(wing, 120, 500)), stroke('M462 238Q546 162 632 132M240 368Q300 326 366 304', WHITE, 5),
                vents(300, 392, 4, 30, 0))


SHAPES = (commuter, boulevard, trail, enduro, cruiser, scrambler, trellis, monocoque)


def frame(shape):
    return SHAPES[shape]() + fittings()


def air_shock(start, end, ramp):
    middle = between(start, end, .6)
    return join(line(start, end, CHROME, 11), rod(through(start, middle), CARBON, 22),
                line(between(start, end, .5), middle, ramp.base, 25, cap='butt'), screw(start), screw(end))


def coil_shock(start, end, ramp):
    return join(line(start, end, TRIM, 12), coil(between(start, end, .14), between(start, end, .88), 14, 6, ramp, 6),
                screw(start), screw(end))


SHOCKS = {
    2: lambda: air_shock((446, 294), (464, 378), SKY),
    3: lambda: coil_shock((404, 300), (520, 184), ORANGE),
    5: lambda: coil_shock((330, 372), (396, 250), GOLD),
    6: lambda: coil_shock((330, 300), (424, 244), RED),
}


def pictures():
    for shape in range(len(SHAPES)):
        yield layer(f'frame-{shape}', FRAME_BOX, frame(shape))
    for shape, shock in SHOCKS.items():
        yield layer(f'shock-{shape}', FRAME_BOX, shock())
