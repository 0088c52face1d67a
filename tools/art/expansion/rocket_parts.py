"""The rocket, lying nose to the right. Each part is a grey hull that the game tints and an untinted layer of details."""
from draw import *

TOP, BOTTOM, AXIS = 6, 134, 70
TAIL, STAGE_END = 58, 560
SKIN_END = 516
METAL = Ramp('#8592C4', '#3A4578', '#171D42')
COPPER = Ramp('#FFD29A', '#E08A3C', '#8A4318')
STEEL = Ramp('#F4F7FF', '#B4BEDF', '#5F6B9E')
FAIRING = 'M0 21L30 6H92C160 6 216 48 236 79Q240 85 236 91C216 122 160 164 92 164H30L0 149Z'
FIN = 'M238 104L96 14Q88 8 76 7L10 2Q2 2 6 11L50 104V166H238Z'


def tube(top, bottom, ramp):
    """The paint of a cylinder that lies on its side."""
    return vertical(top, bottom, (0, ramp.base), (.2, ramp.light), (.55, ramp.base), (1, ramp.lip))


def hull(top=TOP, bottom=BOTTOM):
    return vertical(top, bottom, (0, '#E4E4E8'), (.2, WHITE), (.55, '#F4F4F6'), (.85, '#B9BBCB'), (1, '#9295AD'))


def seam(x, top=TOP, bottom=BOTTOM):
    rivets = (circle(x + 6, y, 1.3, INK, .28) for y in range(top + 9, bottom - 4, 11))
    return join(line((x, top), (x, bottom), INK, 1.5, .22, 'butt'), rivets)


def sheen(left, right):
    return rect(left, 20, right - left, 9, WHITE, 4.5, .5) + rect(left, 122, right - left, 5, BLUE.light, 2.5, .22)


def nozzle(y, size):
    bell = path('M60 -9C40 -10 18 -17 3 -24V24C18 17 40 10 60 9Z', tube(-24, 24, METAL))
    return place(0, y, bell + rect(1, -25, 6, 50, tube(-25, 25, COPPER), 3) + rect(30, -15, 3, 30, METAL.lip), size)


def first_stage():
    return rect(TAIL, TOP, STAGE_END - TAIL, BOTTOM - TOP, hull(), 4)


def first_stage_details():
    skirt = path('M44 18L60 4H84V136H60L44 122Z', tube(4, 136, METAL))
    vents = (rect(62, y, 14, 5, METAL.lip, 2) for y in range(22, 120, 13))
    ribs = (line((SKIN_END + 12, y), (STAGE_END - 6, y), METAL.lip, 2, .7) for y in range(16, 130, 12))
    interstage = rect(SKIN_END, TOP - 1, STAGE_END - SKIN_END, 130, tube(TOP, BOTTOM, METAL), 2)
    conduit = rect(96, 113, 410, 5, INK, 2.5, .2)
    return join(nozzle(32, .95), nozzle(108, .95), nozzle(AXIS, 1.08), skirt, vents, seam(190), seam(420), conduit,
                sheen(96, SKIN_END - 12), interstage, ribs, rect(SKIN_END, TOP - 1, 6, 130, tube(TOP, BOTTOM, VOLT)))


def second_stage():
    return rect(0, TOP, 230, BOTTOM - TOP, hull())


def second_stage_details():
    thrusters = (rect(176, y, 26, 9, METAL.base, 4) for y in (0, 131))
    return join(thrusters, seam(2), sheen(16, 204), rect(216, TOP - 1, 14, 130, tube(TOP, BOTTOM, METAL), 2))


def payload():
    return path(FAIRING, hull(6, 164))


def payload_details():
    tip = path('M206 47C220 59 230 70 236 79Q240 85 236 91C230 100 220 111 206 123Q214 85 206 47Z', tube(47, 123, METAL))
    porthole = join(circle(104, 85, 36, tube(49, 121, STEEL)), circle(104, 85, 28, INK),
                    circle(104, 85, 25, vertical(60, 110, TEAL.light, TEAL.lip)), bolt(104, 85, 34, WHITE),
                    arc((104, 85), 19, 200, 260, WHITE, 4, .6))
    split = line((30, 85), (66, 85), INK, 1.5, .25) + line((142, 85), (208, 85), INK, 1.5, .25)
    return join(seam(30, 6, 164), split, stroke('M44 24H92C124 24 152 34 176 48', WHITE, 9, .55), porthole, tip)


def both_fins(upper, lower):
    return upper + place(0, 330, lower, -1, scale_x=1)


def wings():
    return both_fins(path(FIN, vertical(0, 104, WHITE, '#D3D4DE')), path(FIN, vertical(0, 104, '#C9CAD8', '#9C9FB6')))


def wings_details():
    tip = path('M10 2L76 7Q88 8 96 14L118 28L13 26L6 11Q2 2 10 2Z', vertical(0, 28, METAL.light, METAL.base))
    flap = stroke('M46 34L76 98M46 34H20', INK, 2, .25)
    fin = join(tip, flap, line((124, 36), (222, 98), WHITE, 4, .55), rect(44, 94, 196, 12, METAL.base, 6))
    spar = join(rect(50, 132, 192, 66, tube(132, 198, METAL), 10), (rect(x, 131, 8, 68, tube(131, 199, VOLT), 3) for x in (72, 212)))
    return both_fins(fin + circle(26, 14, 4, CORAL.light), fin + circle(26, 14, 4, TEAL.light)) + spar


def outline():
    """The rocket as a blueprint."""
    fin = 'M250 101L108 14L22 8L62 101'
    data = f'M58 101H790L820 86H882C950 86 1006 128 1028 165M58 101V165M560 101V165M790 101V165M58 120L6 106V165{fin}'
    half = stroke(data, BLUE.light, 5)
    return join(both_fins(half, half), (line((x, 165), (x + 24, 165), BLUE.light, 2) for x in range(0, 1010, 44)))


def engine():
    """One engine by itself, for the lab's engine view."""
    bell = path('M250 118C190 112 96 78 26 26V274C96 222 190 188 250 182Z', tube(26, 274, METAL))
    channels = (stroke(f'M246 {150 + k * 7}C190 {150 + k * 8} 96 {150 + k * 17} 30 {150 + k * 28}', STEEL.light, 1.6, .25)
                for k in range(-4, 5))
    hoops = (rect(x, 150 - half, 9, 2 * half, tube(150 - half, 150 + half, STEEL), 4) for x, half in ((92, 84), (166, 54)))
    mouth = ellipse(26, 150, 22, 126, tube(24, 276, COPPER)) + ellipse(24, 150, 14, 114, radial(24, 150, 114, '#FF9A3C', NIGHT))
    chamber = path('M246 120L286 98H372Q396 98 396 150T372 202H286L246 180Z', tube(98, 202, COPPER))
    bands = (rect(x, 94, 10, 112, tube(94, 206, STEEL), 4) for x in (290, 350))
    pipes = join(stroke(data, colour.lip, 15) + stroke(data, colour.base, 10) + stroke(data, colour.light, 3)
                 for data, colour in (('M320 58H236Q206 58 206 88V104', BLUE), ('M330 246H250Q222 246 222 218V196', CORAL),
                                      ('M372 58H404Q424 58 424 80V130', STEEL), ('M372 246H404Q424 246 424 224V170', STEEL)))
    pumps = join(rect(332, min(y, 196), 24, 50, METAL.base) + circle(344, y, 37, tube(y - 37, y + 37, STEEL))
                 + cog((344, y), 24, 10, 6, METAL.base) + circle(344, y, 10, VOLT.base) for y in (56, 246))
    mount = rect(392, 122, 48, 56, tube(122, 178, METAL), 8) + rect(436, 92, 18, 116, tube(92, 208, VOLT), 6)
    return join(bell, channels, hoops, mouth, pipes, pumps, chamber, bands, mount, bolt(325, 150, 44, WHITE))


# Skins lie on the first stage and keep clear of the name, which runs along its middle.

def skin_stripes(paint):
    return join(rect(84, 14, 432, 14, paint), rect(84, 112, 432, 14, paint),
                (rect(x, TOP, width, 128, paint) for x, width in ((84, 36), (128, 14), (150, 6), (492, 24))))


def skin_chequers(paint):
    columns = ((84, 0), (116, 1), (148, 0), (484, 1))
    return join(rect(x, TOP + row * 32, 32, 32, paint) for x, odd in columns for row in range(4) if row % 2 == odd)


def skin_flames(paint):
    return path('M84 6H400C350 22 300 14 250 26C290 30 300 36 318 36C260 50 210 34 164 50C180 56 190 62 196 70'
                'C190 78 180 84 164 90C210 106 260 90 318 104C300 104 290 110 250 114C300 126 350 118 400 134H84Z', paint)


def skin_chevrons(paint):
    def chevron(x, width):
        return polygon([(x, TOP), (x + width, TOP), (x + width + 34, AXIS), (x + width, BOTTOM), (x, BOTTOM), (x + 34, AXIS)], paint)
    return join(chevron(84, 28), chevron(122, 16), chevron(148, 8), chevron(452, 8), chevron(468, 14))


def skin_stars(paint):
    field = path('M84 6H176Q140 70 176 134H84Z', paint)
    small = (polygon(star_points((x, y), 13, 5.5), paint) for x in range(200, 470, 44) for y in (23, 118))
    return join(field, small, polygon(star_points((486, AXIS), 28, 12), paint))


def skin_lightning(paint):
    edge = [(84, 6), (516, 6), (516, 14), (400, 34), (408, 20), (280, 40), (290, 24), (150, 48), (162, 30), (84, 52)]
    return join(polygon(edge, paint), polygon([(x, 140 - y) for x, y in edge], paint),
                polygon([(92, 70), (132, 54), (128, 66), (176, 70), (136, 86), (140, 74)], paint))


def pictures():
    parts = (('first-stage', 560, 140, first_stage, first_stage_details),
             ('second-stage', 230, 140, second_stage, second_stage_details),
             ('payload', 240, 170, payload, payload_details),
             ('wings', 244, 330, wings, wings_details))
    for name, width, height, body, details in parts:
        yield Picture(f'expansion/rocket-{name}', width, height, body())
        yield Picture(f'expansion/rocket-{name}-light', width, height, details())
    yield Picture('expansion/rocket-engine', 460, 300, engine())
    yield Picture('expansion/rocket-nozzle', 66, 84, place(0, 42, nozzle(0, 1), 1.6, scale_x=1.1))
    yield Picture('expansion/rocket-outline', 1034, 330, outline())
    skins = (skin_stripes, skin_chequers, skin_chevrons, skin_stars, skin_lightning, skin_flames)
    for index, skin in enumerate(skins):
        yield Picture(f'expansion/rocket-skin-{index}', 560, 140, skin(hull()))
