"""The three launch sites and the machines that serve them. A site's pad is at the middle of its picture."""
from draw import *
from expansion.steelwork import *

GROUND, DECK, MOUNT, PAD = 850, 780, 740, 500


def pad(accent):
    """The deck with its flame trench, and the table that the rocket stands on."""
    deck = polygon([(290, GROUND), (330, DECK), (760, DECK), (800, GROUND)], vertical(DECK, GROUND, *CONCRETE))
    joints = (line((x, DECK + 14), (x + (x - 545) * .14, GROUND), CONCRETE.lip, 2, .5, 'butt') for x in (380, 620, 700))
    trench = path(f'M436 {GROUND}V826Q436 804 460 804H540Q564 804 564 826V{GROUND}Z', vertical(804, GROUND, NIGHT, NAVY))
    legs = (polygon([(PAD + side * 44, MOUNT), (PAD + side * 66, MOUNT), (PAD + side * 92, DECK), (PAD + side * 64, DECK)], STEEL.lip)
            for side in (-1, 1))
    table = rect(PAD - 74, MOUNT - 4, 148, 16, vertical(MOUNT - 4, MOUNT + 12, accent.light, accent.base), 5)
    return join(glow(545, GROUND, 330, 10, NIGHT, .6), deck, joints, trench, hazard(330, DECK, 430, 10), legs, table,
                railing(334, 404, DECK, ENAMEL.base), (lamp(x, 816, TEAL.light, 4) for x in (350, 400, 600, 660, 730)))


def heather_point():
    """A red lattice tower with swing arms and a hammerhead crane."""
    lift = rect(646, 110, 36, DECK - 110, upright(646, 682, STEEL))
    floors = (rect(606, y, 118, 8, ENAMEL.base, 2) + railing(608, 722, y, VOLT.light) for y in range(200, DECK, 112))
    arms = (girder(548, y, 72, 24, ENAMEL) + rect(542, y - 5, 16, 34, VOLT.base, 4) for y in (232, 420, 600))
    head = join(rect(604, 84, 122, 40, vertical(84, 124, *ENAMEL), 6), (rect(x, 94, 18, 14, BLUE.base, 3) for x in range(614, 710, 27)),
                girder(570, 60, 210, 22, CORAL), rect(756, 78, 30, 30, STEEL.lip, 4), line((665, 60), (665, 16), ENAMEL.base, 5))
    pipe = stroke(f'M860 800H740V{DECK - 30}H712', ENAMEL.lip, 9)
    return join(floodlight(250, GROUND, 250), silo(900, GROUND, 62, 210, CORAL), pipe, sphere_tank(850, GROUND, 62, BLUE), lift,
                lattice(618, 120, 94, DECK - 120, CORAL, 82, 9), floors, arms, head, pad(CORAL), engineer(812, GROUND + 6, .7, CORAL))


def gull_harbour():
    """A harbour gantry of two blue legs, between stacks of containers."""
    def container(x, row, ramp):
        y = GROUND - 44 * (row + 1)
        return join(rect(x, y, 96, 42, vertical(y, y + 42, ramp.light, ramp.base), 3),
                    (line((x + k, y + 6), (x + k, y + 36), ramp.lip, 2, .6) for k in range(9, 92, 11)))
    stacks = (container(*spot) for spot in ((790, 0, CORAL), (890, 0, TEAL), (820, 1, VOLT), (850, 2, VIOLET), (150, 0, BLUE)))
    raker = place(800, DECK + 60, lattice(-20, -560, 40, 560, STEEL, 56, 6), rotate=-12)
    legs = (rect(x, 110, 30, DECK - 110, upright(x, x + 30, BLUE), 3) for x in (606, 700))
    rungs = (stroke(f'M636 {y}L700 {y + 55}L636 {y + 110}', BLUE.lip, 9) + rect(598, y - 6, 140, 12, ENAMEL.base, 4)
             for y in range(220, 720, 110))
    clamps = (polygon([(606, y), (546, y + 8), (546, y + 26), (606, y + 52)], vertical(y, y + 52, *VOLT)) for y in (250, 520))
    cab = join(path('M584 70H752L736 140H600Z', vertical(70, 140, *ENAMEL)), path('M596 84H740L734 112H602Z', NAVY),
               (line((x, 84), (x, 112), ENAMEL.base, 3) for x in range(628, 730, 27)), rect(576, 60, 184, 12, CORAL.base, 5),
               line((665, 60), (665, 16), ENAMEL.base, 5), circle(724, 44, 17, upright(707, 741, ENAMEL)))
    return join(lattice(236, 330, 22, GROUND - 330, ENAMEL, 40, 4), line((247, 330), (247, 230), CORAL.base, 4), raker, stacks,
                rungs, legs, clamps, cab, pad(BLUE), engineer(268, GROUND + 6, .7, TEAL))


def aurora_gate():
    """A sail of white composite with a glass control ring."""
    outline = f'M612 {DECK}V150Q612 50 665 22Q690 140 704 330T800 {DECK}Z'
    sail = path(outline, upright(612, 800, ENAMEL))
    glass = path('M640 740V170Q642 120 656 96Q668 220 676 380T730 740Z', vertical(96, 740, TEAL.light, BLUE.base, VIOLET.lip))
    storeys = (line((640, y), (664 + (y / 740) ** 2.4 * 66, y), WHITE, 2, .5, 'butt') for y in range(190, 740, 34))
    arms = (stroke(f'M616 {y + 40}Q590 {y} 546 {y}', ENAMEL.base, 16) + lamp(548, y, TEAL.light) for y in (270, 440, 610))
    control = join(ellipse(668, 190, 92, 26, ENAMEL.lip), rect(586, 156, 164, 32, vertical(156, 188, VIOLET.light, VIOLET.lip), 16),
                   (rect(x, 164, 14, 14, VOLT.light, 3, .9) for x in range(602, 730, 20)), ellipse(668, 152, 88, 13, WHITE))
    dome = join(path(f'M790 {GROUND}A100 110 0 0 1 990 {GROUND}Z', radial(860, 760, 150, TEAL.light, BLUE.base, BLUE.lip)),
                stroke(f'M840 {GROUND}Q846 760 890 740Q934 760 940 {GROUND}M890 740V{GROUND}M804 796H976', WHITE, 3, .7))
    dish = place(230, 740, path('M-56 0A56 40 0 0 0 56 0Z', upright(-56, 56, ENAMEL)) + stroke('M-36 0L0 -44L36 0', STEEL.base, 3)
                 + lamp(0, -44, CORAL.light, 4), rotate=-28)
    return join(polygon([(226, 760), (254, 760), (270, GROUND), (210, GROUND)], upright(210, 270, ENAMEL)), dish, dome, arms, sail,
                glass, storeys, control, pad(VIOLET))


def wheel(x, y, radius):
    return circle(x, y, radius, NIGHT) + circle(x, y, radius * .55, STEEL.light) + circle(x, y, radius * .2, INK)


def transporter():
    cab = join(path('M6 76V44Q6 36 12 30L30 10H84V76Z', vertical(10, 76, *VOLT)), path('M16 40L34 18H60V40Z', BLUE.light),
               rect(2, 54, 10, 10, WHITE, 3))
    bed = rect(60, 48, 556, 30, vertical(48, 78, *VOLT), 6) + hazard(110, 58, 480, 12)
    cradles = (polygon([(x, 50), (x + 10, 26), (x + 46, 26), (x + 56, 50)], STEEL.lip) for x in (150, 340, 530))
    return join(glow(310, 104, 320, 7, NIGHT, .7), cradles, bed, cab, (wheel(x, 88, 17) for x in (44, *range(140, 600, 41))))


def flag():
    cloth = path('M10 10Q34 2 52 12T94 14V62Q72 70 52 60T10 58Z', horizontal(10, 94, TEAL.light, TEAL.base, TEAL.light))
    return join(line((8, 8), (8, 188), ENAMEL.base, 5), cloth, bolt(52, 36, 34, WHITE), circle(8, 7, 6, VOLT.base))


def plot():
    """Pegged-out ground and a hoarding, where no spaceport stands yet."""
    corners = ((250, 246), (700, 246), (790, 286), (170, 286))
    pegs = (line((x, y), (x, y - 44), ENAMEL.light, 4) + polygon([(x, y - 46), (x + 28, y - 36), (x, y - 26)], CORAL.base) for x, y in corners)
    tape = stroke(through(*((x, y - 16) for x, y in corners)) + 'Z', VOLT.base, 3)
    board = join((rect(x, 170, 12, 92, STEEL.lip) for x in (370, 570)), rect(326, 4, 300, 186, ENAMEL.base, 12),
                 rect(336, 14, 280, 152, vertical(14, 166, BLUE.base, BLUE.lip), 6), hazard(338, 172, 278, 11),
                 place(392, 18, tint(heather_point(), '#CFE6FF'), .17))
    cones = (polygon([(x - 11, 282), (x, 250), (x + 11, 282)], WARN) + rect(x - 6, 263, 12, 5, WHITE) for x in (90, 126, 840))
    return join(polygon(corners, '#8A6A4E', .75), board, tape, pegs, cones, engineer(280, 280, 1.1, CORAL), engineer(672, 276, 1.1, TEAL))


def crane():
    tracks = join(rect(20, 806, 230, 44, NIGHT, 22), (circle(x, 828, 14, STEEL.base) for x in range(44, 240, 36)))
    house = join(rect(30, 730, 200, 76, vertical(730, 806, *VOLT), 10), rect(168, 742, 50, 34, BLUE.light, 6), hazard(30, 790, 200, 10))
    stays = stroke('M20 70L135 10L470 70M135 10L300 70', ENAMEL.base, 2.5)
    return join(glow(135, 850, 140, 9, NIGHT, .6), lattice(110, 60, 50, 680, VOLT), stays, line((135, 60), (135, 10), VOLT.base, 7),
                girder(10, 70, 480, 28, VOLT), rect(14, 98, 60, 48, CONCRETE.lip, 4), rect(160, 104, 46, 44, ENAMEL.base, 8),
                rect(174, 112, 28, 20, BLUE.base, 4), house, tracks, rect(420, 96, 40, 14, INK, 4))


def cradle():
    return join(stroke('M14 66L70 6L126 66', ENAMEL.base, 3), engineer(46, 100, .9, CORAL), engineer(94, 100, .9, BLUE),
                rect(8, 72, 124, 30, vertical(72, 102, *VOLT), 4), hazard(10, 94, 120, 10), circle(70, 7, 6, INK))


def tower_icon():
    craft = join(path('M30 92L20 112H62L52 92Z', CORAL.base), path('M41 12C56 28 55 60 53 106H29C27 60 26 28 41 12Z', upright(27, 55, ENAMEL)),
                 circle(41, 48, 7, NAVY))
    return join((line((50, y), (76, y), VOLT.light, 6) for y in (40, 76)), lattice(74, 24, 28, 88, VOLT, 28, 7),
                rect(66, 14, 44, 12, WHITE, 4), craft, rect(12, 108, 104, 12, NAVY, 5))


def pictures():
    yield Picture('expansion/tower-icon', 128, 128, tower_icon())
    for index, site in enumerate((heather_point, gull_harbour, aurora_gate)):
        yield Picture(f'expansion/site-{index}', 1000, 860, site())
    yield Picture('expansion/transporter', 620, 110, transporter())
    yield Picture('expansion/flag', 96, 190, flag())
    yield Picture('expansion/plot', 900, 300, plot())
    yield Picture('expansion/crane', 500, 860, crane())
    yield Picture('expansion/cradle', 140, 106, cradle())
