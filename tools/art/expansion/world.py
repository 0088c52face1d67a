"""The world map, each region's silhouette, and the pins. The outlines are simplified from Natural Earth's."""
import json
from pathlib import Path

from draw import *
from shared import symbols

WIDTH, HEIGHT = 1920, 960
REGIONS = json.loads((Path(__file__).resolve().parents[3] / 'assets/catalogues/expansion/countries.json').read_text())
SNOW, MEADOW, FOREST, STEPPE, DUNE, CLAY = '#EEF6FF', '#9BDD8B', '#62C48A', '#D3E48C', '#FFE09A', '#F7BE82'
GROUND = (FOREST, MEADOW, CLAY, FOREST, SNOW, STEPPE, FOREST, MEADOW, MEADOW, DUNE, FOREST, STEPPE, '#C4EBDD', CLAY, MEADOW,
          FOREST, STEPPE, DUNE, CLAY, STEPPE, MEADOW, DUNE, CLAY, MEADOW, FOREST, MEADOW, STEPPE, CLAY, MEADOW, DUNE, CLAY,
          STEPPE, FOREST, MEADOW, DUNE, FOREST, '#C4EBDD')
PEAKS = ((300, 275), (322, 335), (488, 700), (1268, 432), (1305, 440), (1200, 190), (1590, 175), (1475, 190))


def corners(region):
    return [list(zip(outline[::2], outline[1::2])) for outline in region['outlines']]


def outline_of(region):
    return ''.join(through(*ring) + 'Z' for ring in corners(region))


def peak(x, y):
    return place(x, y, join(path('M-17 9L0 -15L17 9Z', '#6F8F86'), path('M0 -15L17 9H3Z', INK, .2),
                            path('M-6 -6L0 -15L6 -6L1 -8L-2 -5Z', WHITE)))


def ship(x, y):
    boxes = (rect(-14 + 10 * index, -8, 9, 8, ramp.base, 1) for index, ramp in enumerate((CORAL, VOLT, TEAL)))
    return place(x, y, join(stroke('M-38 10H30', WHITE, 2, .35), boxes, rect(-23, -13, 7, 13, WHITE, 1),
                            path('M-26 0H27L20 9H-22Z', NAVY)))


def compass(x, y):
    def point(turn):
        return place(0, 0, path('M0 -52L10 -10L0 0Z', WHITE) + path('M0 -52L-10 -10L0 0Z', MIST), rotate=turn)
    return place(x, y, join(ring(0, 0, 38, WHITE, 2, .5), map(point, (0, 90, 180, 270)), circle(0, 0, 6, VOLT.base)))


def ocean():
    lines = [line((x, 0), (x, 1080), WHITE, 1.5, .08) for x in range(0, 2600, 130)]
    lines += [line((0, y), (2600, y), WHITE, 1.5, .08) for y in range(30, 1080, 130)]
    return join(rect(0, 0, 2600, 1080, vertical(0, 1080, '#3C93F0', '#2367CF', '#1A49A6')),
                glow(1300, 480, 1250, 560, BLUE.light, .45), lines)


def world():
    coasts = ''.join(map(outline_of, REGIONS))
    waves = (stroke(f'M{x} {y}q9 -8 18 0t18 0', WHITE, 2.5, .3)
             for x, y in ((150, 400), (660, 420), (700, 760), (1290, 720), (1760, 470), (1800, 600), (1180, 860), (880, 880)))
    lands = (blob(outline_of(region), ground, 2.2, '#FFFDF2') for region, ground in zip(REGIONS, GROUND))
    return join(stroke(coasts, '#8FD8FF', 22, .2), place(0, 7, blob(coasts, '#17509F', 3)), lands,
                (peak(*at) for at in PEAKS), waves, ship(625, 480), ship(1330, 770), ship(1790, 400), compass(1790, 540))


def silhouette(index, region):
    """Its picture covers just the region's bounds and a margin of 2; the game places it by the same rule."""
    xs, ys = zip(*(corner for ring in corners(region) for corner in ring))
    return Picture(f'expansion/country-{index}', max(xs) - min(xs) + 4, max(ys) - min(ys) + 4,
                   place(2 - min(xs), 2 - min(ys), blob(outline_of(region), WHITE, 2)))


def pin(head, ramp):
    return join(ellipse(48, 121, 18, 6, NIGHT, .3), blob(head, WHITE, 10), path(head, vertical(8, 110, ramp.light, ramp.base, ramp.lip)))


def pictures():
    yield Picture('expansion/ocean', 2600, 1080, ocean())
    yield Picture('expansion/world', WIDTH, HEIGHT, world())
    yield from (silhouette(index, region) for index, region in enumerate(REGIONS))

    sharing = pin('M48 116C34 94 7 76 7 48A41 41 0 0 1 89 48C89 76 62 94 48 116Z', BLUE)
    charging = pin('M48 116L34 88H22Q8 88 8 74V22Q8 8 22 8H74Q88 8 88 22V74Q88 88 74 88H62Z', VOLT)
    land = pin('M48 116L7 52L48 7L89 52Z', VIOLET) + place(48, 55, symbols.rocket(), .95)
    for name, body in (('pin-sharing', sharing), ('pin-charging', charging), ('pin-land', land),
                       ('unit-sharing', sharing + place(48, 48, symbols.bike(), 1.25)),
                       ('unit-charging', charging + bolt(48, 51, 58, VOLT.lip) + bolt(48, 47, 58, WHITE))):
        yield Picture(f'expansion/{name}', 96, 128, body)
