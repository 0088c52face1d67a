"""Sixteen transmissions at the rear axle, with the chain or belt that runs to the chainring."""
import math

from design.geometry import (BLACK, BRACKET, CARBON, COPPER, DARK, GOLD, ICE, LIME, MINT, ORANGE, ORIGIN, PINK, PLUM, REAR, RED,
                             SILVER, SKY, Box, around, icon, layer, neon, rod, screw)
from draw import arc, between, blob, bolt, circle, cog, join, line, place, polar, rect, ring, through

BOX = Box(140, 325, 355, 200)
CHAINRING = (BRACKET[0] - REAR[0], BRACKET[1] - REAR[1])
RING_TOP, RING_BOTTOM = polar(CHAINRING, 42, -86), polar(CHAINRING, 42, 86)


def chain(start, end, ramp):
    links = max(int(math.dist(start, end) / 8), 1)
    pins = (circle(*between(start, end, link / links), 1.5, ramp.light) for link in range(links + 1))
    return join(line(start, end, ramp.lip, 7.5), line(start, end, ramp.base, 4.5), pins)


def belt(start, end, ramp):
    return line(start, end, BLACK, 8) + line(start, end, ramp.base, 3)


def beam(start, end, ramp):
    return neon(through(start, end), ramp, 3.5)


def cassette(*sprockets):
    """Sprockets from the largest to the smallest, each a radius and a colour."""
    def sprocket(radius, ramp):
        teeth = int(radius * .7)
        return cog(ORIGIN, radius + 1.5, teeth, 4, ramp.lip) + cog(ORIGIN, radius, teeth, 4, ramp.base) + around(
            8, circle(radius - 9, 0, radius * .06, DARK))
    return join(sprocket(*each) for each in sprockets)


class Drive:
    """A transmission: `hub` is drawn at the axle and `run` carries the power to the chainring."""

    def __init__(self, hub, ramp, run=chain):
        self.hub, self.ramp, self.run = hub, ramp, run
        self.mechanism = ''
        self.slack_end = (0, 27)

    def derailleur(self, body, pulley, cage=40, size=13, extra=''):
        upper, lower = (-3, 50), (cage * .5 - 3, 50 + cage)
        wheels = (cog(point, radius, 11, 3, pulley.lip) + circle(*point, radius - 4, pulley.base)
                  for point, radius in ((upper, 13), (lower, size)))
        self.mechanism = join(self.run((-11, 24), (7, 43), self.ramp), self.run((8, 49), (lower[0] - size + 2, lower[1]), self.ramp),
                              wheels, line(upper, lower, DARK, 9), rod('M-4 5L-27 23L-9 49', body, 13), extra,
                              screw((-27, 23), 4), screw(upper, 3.5), screw(lower, 3.5))
        self.slack_end = (lower[0], lower[1] + size - 2)
        return self

    def draw(self, reach=1.):
        """`reach` shortens the runs for a thumbnail."""
        top = (2, -27)
        wrap = arc(CHAINRING, 42, -86, 86, self.ramp.lip, 7.5) if reach == 1 else ''
        return join(self.hub, arc(ORIGIN, 27, 90, 275, self.ramp.lip, 7), wrap,
                    self.run(top, between(top, RING_TOP, reach), self.ramp),
                    self.run(self.slack_end, between(self.slack_end, RING_BOTTOM, reach), self.ramp), self.mechanism)


def hub_shell(radius, ramp, pattern=''):
    return join(circle(0, 0, radius, ramp.lip), circle(0, -1, radius - 3, ramp.base),
                arc(ORIGIN, radius - 7, 200, 280, ramp.light, 3), pattern)


def planetary():
    planets = around(5, cog((36, 0), 15, 9, 4, GOLD.base) + circle(36, 0, 4, COPPER.lip))
    return join(circle(0, 0, 54, DARK), ring(0, 0, 54, COPPER.base, 8), planets, cog(ORIGIN, 23, 12, 4, GOLD.light))


def drives():
    power_pack = rect(-54, 14, 22, 30, BLACK, 5) + circle(-44, 22, 3.5, LIME.light)
    fairing = blob('M-30 40Q-10 30 20 60Q44 100 26 118Q-24 104 -30 40Z', SKY.base, 3, SKY.lip)
    guard = rod('M8 -10Q-62 -6 -52 40Q-44 66 -20 66', ORANGE, 5)
    return (
        Drive(cassette((40, SILVER), (32, SILVER), (22, SILVER)), CARBON).derailleur(CARBON, RED),
        Drive(cassette((30, SILVER)), SILVER),
        Drive(hub_shell(40, SILVER, rod('M0 0L-46 22', RED, 7)), CARBON),
        Drive(cassette((32, COPPER), (24, SILVER)), SILVER).derailleur(SILVER, SILVER, 24),
        Drive(hub_shell(38, SKY, around(12, circle(32, 0, 2.5, DARK))), SKY, belt),
        Drive(cassette((46, CARBON), (34, SILVER)), CARBON).derailleur(CARBON, ORANGE, 44, extra=guard),
        Drive(cassette((36, PINK), (26, SILVER)), PINK).derailleur(PINK, SILVER, 32, 17),
        Drive(cassette((56, CARBON), (44, SILVER), (32, CARBON)), SILVER).derailleur(RED, RED, 54),
        Drive(hub_shell(48, CARBON, around(18, line((34, 0), (44, 0), MINT.light, 3))), MINT, belt),
        Drive(cassette((48, LIME), (38, CARBON), (28, LIME)), CARBON).derailleur(CARBON, LIME, 44, extra=power_pack),
        Drive(cassette((38, SILVER), (30, SKY)), SILVER).derailleur(CARBON, SKY, 44, 22, fairing),
        Drive(cassette((58, PLUM), (48, SKY), (38, MINT), (28, GOLD)), PLUM).derailleur(PLUM, MINT, 50, 17),
        Drive(hub_shell(52, RED, around(6, circle(38, 0, 10, SILVER.lip) + circle(37, -1, 8, SILVER.light))), RED, belt),
        Drive(planetary(), COPPER),
        Drive(cassette((60, GOLD), (49, GOLD), (38, GOLD), (27, GOLD)), GOLD).derailleur(GOLD, ICE, 48, 23),
        Drive(hub_shell(40, CARBON, around(3, neon('M48 -22A53 53 0 0 1 48 22', ICE, 4) + bolt(-33, 0, 14, ICE.light))), ICE, beam),
    )


def mounted(drive):
    return place(*REAR, drive.draw())


def pictures():
    for index, drive in enumerate(drives()):
        centre, span = ((6, 30), 190) if drive.mechanism else ((8, 0), 150)
        yield layer(f'gears-{index}', BOX, mounted(drive))
        yield icon(f'gears-{index}-icon', centre, span, drive.draw(.3) + screw(ORIGIN, 9))
