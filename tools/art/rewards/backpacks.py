"""The five E-Backpacks, each on a sheet of 400x400."""
from draw import *
from management.scenery import sparkle

OLIVE = Ramp('#A9C46A', '#6F9440', '#3F5F2C')
LEATHER = Ramp('#E0A564', '#B8703C', '#7C4630')
CARBON = Ramp('#5666A8', '#2B356E', '#151D45')
GOLD = Ramp('#FFF0A0', '#FFC531', '#B86A08')
NEON = '#5CF2FF'


def lit(ramp, top, bottom):
    return vertical(top, bottom, ramp.light, ramp.base)


def padded(outline, ramp, top, bottom, depth=10):
    """A cushioned panel over its own shaded edge."""
    return place(0, depth, blob(outline, ramp.lip, 8)) + blob(outline, lit(ramp, top, bottom), 8)


def pocket(x, y, width, height, ramp, radius):
    return rect(x, y + 8, width, height, ramp.lip, radius) + rect(x, y, width, height, lit(ramp, y, y + height), radius)


def mirrored(half):
    """Draws the left half of something, and the right half from it."""
    return half + place(400, 0, half, scale_x=-1)


def stitches(start, end, colour, count):
    return join(line(between(start, end, step / count), between(start, end, (step + .5) / count), colour, 3, .7)
                for step in range(count))


def charge_meter(x, y, bars, colour):
    """The battery that makes a backpack an E-Backpack."""
    cells = (rect(-37 + 18 * cell, -11, 14, 22, colour if cell < bars else SLATE, 3) for cell in range(4))
    return place(x, y, join(rect(38, -8, 12, 16, NIGHT, 4), rect(-45, -19, 86, 38, NIGHT, 9),
                            glow(-4, 0, 56, 30, colour, .35), cells))


def badge(x, y, radius, ramp):
    return join(circle(x, y + 4, radius, ramp.lip), circle(x, y, radius, lit(ramp, y - radius, y + radius)),
                circle(x, y, radius * .76, INK), bolt(x, y, radius * 1.1, ramp.light))


def gem(x, y, size, ramp):
    return place(x, y, join(blob('M-20 -14L-10 -24H10L20 -14L0 22Z', ramp.base, 3),
                            path('M-20 -14H20L10 -24H-10Z', ramp.light),
                            path('M8 -14H20L0 22Z', ramp.lip, .7), path('M-10 -24L-7 -14H-20Z', WHITE, .7)), size / 40)


def camouflage():
    """An army rucksack under a rolled-up mat."""
    patch = 'M-26 -4Q-24 -20 -6 -16Q6 -26 20 -14Q34 -6 22 6Q18 20 0 14Q-18 22 -26 -4Z'
    spots = [(128, 236, 1, OLIVE.lip), (272, 246, .9, '#D9CB8A'), (124, 322, .8, '#D9CB8A'), (276, 326, .8, OLIVE.lip)]
    flap_spots = [(126, 150, .9, '#D9CB8A'), (204, 134, 1.1, OLIVE.lip), (276, 162, .8, '#5A4A2C')]
    def blotches(places):
        return join(place(x, y, path(patch, colour, .75), scale, x) for x, y, scale, colour in places)
    strap = join(rect(136, 52, 22, 204, lit(LEATHER, 52, 256), 7),
                 rect(129, 200, 36, 30, 'none', 7, stroke=GOLD.base, stroke_width=6),
                 line((147, 200), (147, 218), GOLD.light, 5))
    return join(mirrored(pocket(52, 222, 60, 112, OLIVE, 20) + pocket(49, 214, 66, 34, ramp_of('#55763A'), 13)
                         + circle(72, 234, 5, GOLD.base)),
                padded('M98 130H302Q312 250 308 330Q306 358 276 358H124Q94 358 92 330Q88 250 98 130Z', OLIVE, 60, 330,
                       12),
                blotches(spots), pocket(140, 262, 120, 76, ramp_of('#55763A'), 16),
                charge_meter(200, 300, 1, VOLT.light),
                padded('M96 112H304V176Q304 216 262 216H138Q96 216 96 176Z', OLIVE, 112, 240), blotches(flap_spots),
                stitches((166, 204), (240, 204), CREAM, 5),
                pocket(68, 54, 264, 58, ramp_of('#E9853A'), 29), line((100, 68), (290, 68), WHITE, 6, .4),
                ellipse(310, 85, 20, 29, '#B85A26'),
                stroke('M310 85Q318 78 310 72Q298 80 304 98Q316 108 322 88', '#FFC48A', 4),
                mirrored(strap), badge(200, 172, 25, VOLT))


def magic():
    """A conjuror's sack in a pointed hat."""
    stars = (polygon(star_points((x, y), size, size * .45), VOLT.light)
             for x, y, size in ((104, 262, 13), (296, 236, 11), (126, 210, 8), (294, 304, 9), (112, 316, 7)))
    hat = Ramp('#8C6BFF', '#4E36B0', '#2E1F78')
    flask = join(rect(-8, -46, 16, 14, LEATHER.base, 4), rect(-10, -34, 20, 20, '#C9F4FF', 4),
                 circle(0, 6, 28, '#C9F4FF'),
                 path('M-24 4A24 24 0 1 0 24 4Z', lit(TEAL, 4, 30)), circle(-10, -6, 5, WHITE),
                 circle(8, 16, 4, WHITE, .6))
    return join(glow(200, 230, 196, 170, '#FF9DF0', .5), mirrored(stroke('M130 170Q48 190 66 300', hat.lip, 20)),
                padded('M140 140H260Q334 210 328 290Q322 358 240 358H160Q78 358 72 290Q66 210 140 140Z',
                       Ramp('#D8A8FF', '#9458F0', '#5A34B8'), 140, 340, 12),
                stroke('M92 246Q98 208 122 184', WHITE, 8, .45), stars,
                padded('M138 262H262V300Q262 338 200 338Q138 338 138 300Z', hat, 250, 340, 7),
                charge_meter(200, 296, 2, '#FF9DF0'),
                place(332, 312, flask, 1, 14), ellipse(200, 160, 128, 28, hat.lip),
                ellipse(200, 151, 128, 27, lit(hat, 110, 180)),
                blob('M132 146Q160 84 186 36Q216 6 286 44Q240 38 232 60L268 146Q200 168 132 146Z', lit(hat, 10, 190),
                     6),
                path('M142 120Q200 140 258 120L270 146Q200 170 130 146Z', lit(GOLD, 120, 160)),
                path('M204 66A20 20 0 1 0 218 100A17 17 0 0 1 204 66Z', VOLT.light),
                gem(200, 148, 36, ramp_of('#FF5FC8')),
                polygon(star_points((292, 54), 20, 9), VOLT.light), badge(200, 220, 27, GOLD),
                sparkle(62, 104, 20), sparkle(346, 128, 14), sparkle(96, 58, 10))


def ultra():
    """A hard shell between two thrusters."""
    shell = Ramp('#FFFFFF', '#B9C8F2', '#6676BE')
    thruster = join(glow(72, 352, 44, 46, NEON, .8),
                    path('M52 316Q52 356 72 396Q92 356 92 316Z', vertical(316, 396, NEON, BLUE.base)),
                    path('M61 316Q62 346 72 364Q82 346 83 316Z', WHITE), blob('M54 292H90L98 320H46Z', CARBON.base, 6),
                    blob('M44 210L12 286L44 274Z', BLUE.base, 6),
                    path('M40 170Q40 122 72 100Q104 122 104 170V296H40Z',
                         horizontal(40, 104, shell.base, WHITE, shell.lip)),
                    path('M44 146Q52 114 72 100Q92 114 100 146Z', BLUE.base), rect(40, 250, 64, 12, NEON))
    return join(mirrored(thruster), stroke('M166 66V40H234V66', CARBON.base, 15),
                padded('M140 62H260L304 122V290L256 352H144L96 290V122Z', CARBON, 40, 340, 12),
                padded('M146 74H254L288 124L262 220L200 258L138 220L112 124Z', shell, 74, 280, 8),
                path('M200 72H256L290 124L264 222L200 260Z', BLUE.lip, .14), stroke('M132 122L154 90H188', WHITE, 7),
                mirrored(stroke('M108 190L122 238L164 264M110 280L150 336', NEON, 13, .25)
                         + stroke('M108 190L122 238L164 264M110 280L150 336', NEON, 5)),
                glow(200, 160, 80, 80, NEON, .7),
                polygon([polar((200, 160), 54, 60 * corner + 30) for corner in range(6)], CARBON.lip),
                ring(200, 160, 38, NEON, 5), bolt(200, 160, 52, WHITE), charge_meter(200, 304, 3, NEON))


def legendary():
    """Gold, with wings and a crown."""
    velvet = Ramp('#FF6F7A', '#C92A52', '#7E1638')
    feather = 'M0 -16Q-70 -30 -116 -8Q-96 24 0 16Z'
    wing = join(place(124, 200, place(0, 5, path(feather, '#D9B26A'))
                      + path(feather, horizontal(-116, 0, WHITE, GOLD.light)), size, turn)
                for size, turn in ((.7, -28), (.86, -6), (1.04, 18), (1.24, 44)))
    crown = join(padded('M140 96L124 36L168 62L200 18L232 62L276 36L260 96Z', GOLD, 18, 110, 7),
                 (circle(x, y, 10, WHITE) for x, y in ((122, 32), (200, 15), (278, 32))), gem(200, 72, 30, TEAL),
                 mirrored(circle(160, 82, 6, velvet.base)))
    return join(glow(200, 210, 200, 190, GOLD.light, .6), mirrored(wing),
                padded('M104 160Q104 96 200 96Q296 96 296 160L306 322Q306 358 270 358H130Q94 358 94 322Z', GOLD, 96,
                       330, 12),
                path('M268 120Q296 130 298 170L308 322Q308 360 270 360H262Q290 300 268 120Z', GOLD.lip, .25),
                padded('M112 160Q112 104 200 104Q288 104 288 160V190Q250 222 200 240Q150 222 112 190Z', velvet, 100,
                       230, 8),
                stroke('M114 190Q150 222 200 240Q250 222 286 190', GOLD.light, 7),
                stroke('M128 156Q130 128 160 119', WHITE, 7, .5),
                pocket(130, 276, 140, 62, velvet, 18),
                rect(130, 276, 140, 62, 'none', 18, stroke=GOLD.light, stroke_width=5),
                charge_meter(200, 307, 4, GAIN), mirrored(gem(122, 246, 24, BLUE)), badge(200, 206, 40, GOLD), crown,
                sparkle(322, 300, 20), sparkle(72, 318, 14), sparkle(312, 70, 13))


def gift():
    """A school bag tied up with a bow."""
    loop = blob('M200 84Q150 16 116 44Q92 92 200 90Z', lit(VOLT, 30, 100),
                8) + path('M186 80Q150 48 132 58Q134 80 186 80Z', VOLT.lip)
    return join(mirrored(stroke('M116 150Q44 200 76 326', CORAL.lip, 22) + pocket(62, 256, 50, 80, VOLT, 18)),
                padded('M96 190Q96 84 200 84Q304 84 304 190V320Q304 358 266 358H134Q96 358 96 320Z', CORAL, 84, 330,
                       12),
                stroke('M120 230V190Q120 108 200 108Q280 108 280 190V230', CORAL.lip, 6, .6),
                rect(180, 82, 40, 170, lit(VOLT, 82, 260)), stroke('M110 170Q114 126 146 106', WHITE, 8, .5),
                pocket(122, 246, 156, 92, Ramp(WHITE, '#FFE9D2', CORAL.lip), 22),
                line((140, 266), (260, 266), CORAL.base, 6),
                rect(242, 264, 12, 24, VOLT.base, 5), charge_meter(196, 306, 4, TEAL.light),
                mirrored(loop), circle(200, 86, 20, lit(VOLT, 66, 106), stroke=VOLT.lip, stroke_width=3),
                badge(200, 180, 38, VOLT))


def empty_slot():
    """Where a backpack will wait: its shape pressed into the sand."""
    body = 'M96 190Q96 84 200 84Q304 84 304 190V320Q304 358 266 358H134Q96 358 96 320Z'
    shade, rim = '#E2CFAA', '#D3BB8F'
    return join(stroke('M150 92Q150 40 200 40Q250 40 250 92', rim, 22), place(0, 6, path(body, WHITE, .6)),
                path(body, shade), pocket(138, 240, 124, 76, Ramp(rim, rim, '#F6EBD6'), 20))


def pictures():
    yield Picture('rewards/slot-empty', 400, 400, empty_slot())
    for kind, draw in enumerate((camouflage, magic, ultra, legendary, gift)):
        yield Picture(f'rewards/backpack-{kind}', 400, 400, glow(200, 372, 160, 24, NIGHT, .5) + draw())
