"""The nine secretaries: a figure from the hips up for the message box, and a portrait."""
import re
from typing import Callable, NamedTuple

from draw import *
from secretary import faces, hairstyles, outfits

FAIR = Ramp('#FFE0C6', '#FBCBAA', '#EBA988')
PEACH = Ramp('#FCD0AC', '#F7BE96', '#E59D76')
OLIVE = Ramp('#EFC08F', '#E0A874', '#C48654')
BRONZE = Ramp('#C98A5C', '#B57348', '#935530')
UMBER = Ramp('#A56C48', '#8F5937', '#6F3F26')

CHESTNUT = Ramp('#93493C', '#5A2A2E', '#381A27')
SANDY = Ramp('#D9A362', '#A8692F', '#74421F')
BLACK = Ramp('#574563', '#2A1D33', '#170F20')
GINGER = Ramp('#FFA552', '#E8672A', '#AD3F1A')
PEPPER = Ramp('#9A94A6', '#625C72', '#3E394E')
SILVER = Ramp('#FFFFFF', '#D5D6E8', '#9EA0BE')
BLONDE = Ramp('#FFF0B0', '#F5C451', '#C98A2B')
PURPLE = Ramp('#D7A6FF', '#9A4FE0', '#5B2A9C')

LINEN = Ramp(WHITE, '#FBF4E6', '#CDBF9F')
COTTON = Ramp(WHITE, '#F3F5FF', MIST)
ROSE = Ramp('#FFC2D8', '#F07FAE', '#B04A7E')
LEATHER = Ramp('#5A6090', '#2F3358', '#171A33')
MARINE = Ramp('#5F7BD8', '#2F44A0', '#1B2868')


class Secretary(NamedTuple):
    name: str
    skin: Ramp
    hair: Ramp
    hairstyle: Callable
    eyes: str
    outfit: Callable
    colour: Ramp
    held: str
    gesture: Callable
    lipstick: str = ''
    jaw: str = faces.OVAL
    under_features: str = ''
    over_face: str = ''
    sleeves: Ramp = None
    tilt: float = -4


CAST = (
    Secretary('viri', PEACH, CHESTNUT, hairstyles.bob, '#A9642F', outfits.blazer, VIOLET, outfits.tablet(TEAL), outfits.pointing,
              '#E2606A', over_face=faces.hoops()),
    Secretary('william', FAIR, SANDY, hairstyles.quiff, '#3F8FE0', outfits.suit, BLUE, outfits.clipboard(), outfits.thumb_up,
              jaw=faces.SQUARE, tilt=2),
    Secretary('oliver', UMBER, BLACK, hairstyles.high_top, '#7A4520', outfits.waistcoat, TEAL, outfits.tablet(GREY), outfits.pointing,
              jaw=faces.SQUARE, under_features=faces.beard(BLACK), over_face=faces.glasses(VOLT.base, 14), sleeves=COTTON, tilt=-2),
    Secretary('henry', FAIR, GINGER, hairstyles.tousled, '#3FA85F', outfits.hoodie, VOLT, outfits.tablet(VIOLET), outfits.with_cup(TEAL),
              under_features=faces.freckles(), tilt=4),
    Secretary('vasyl', OLIVE, PEPPER, hairstyles.receding, '#5C7FA8', outfits.embroidered_shirt, LINEN, outfits.spare_wheel(), outfits.thumb_up,
              jaw=faces.ROUND, under_features=faces.wrinkles(OLIVE), over_face=faces.drooping_moustache(PEPPER), tilt=0),
    Secretary('granny', FAIR, SILVER, hairstyles.bun, '#6FA0C8', outfits.cardigan, ROSE, outfits.yarn(), outfits.waving, '#D9707F',
              faces.ROUND, faces.wrinkles(FAIR), faces.glasses(CORAL.lip, 27) + faces.studs(WHITE), tilt=3),
    Secretary('hazel', BRONZE, BLACK, hairstyles.curls, '#B5862F', outfits.open_jacket, CORAL, outfits.ledger(BLUE), outfits.waving,
              '#B8384F', over_face=faces.hoops(18)),
    Secretary('olivia', PEACH, BLONDE, hairstyles.ponytail, '#2FA8B5', outfits.blazer_and_scarf, MARINE, outfits.ledger(CORAL),
              outfits.with_cup(CORAL), '#E8445A', over_face=faces.headset(), tilt=-3),
    Secretary('violet', FAIR, PURPLE, hairstyles.twin_buns, '#8B5CF0', outfits.biker_jacket, LEATHER, outfits.tablet(ROSE), outfits.victory,
              '#A8458F', tilt=5),
)


def bust(who, arms_behind='', arms_in_front=''):
    back_hair, front_hair = who.hairstyle(who.hair)
    neck = (path('M-30 250H30L32 312L60 330L0 440L-60 330L-32 312Z', who.skin.base)
            + path('M-30 262H30L31 292Q2 316 -31 304Z', who.skin.lip))
    trousers = path('M-84 640H82Q100 680 104 740H-106Q-102 680 -84 640Z', NAVY)
    head = faces.face(who) + front_hair + who.over_face
    return join(place(0, 170, back_hair, rotate=who.tilt), arms_behind, trousers, neck, who.outfit(who.colour), arms_in_front,
                place(0, 170, head, rotate=who.tilt))


def at_ease(who):
    """With the arms hanging."""
    return bust(who, faces.both(path('M92 338C136 348 146 440 150 720H80Z', outfits.cloth(who.sleeves or who.colour))))


def raised_arm(who, sleeve):
    upper = path('M88 338C132 348 140 420 174 500L172 572Q146 584 132 562C110 528 90 490 78 450Z',
                 linear(83, 480, 148, 440, blend(sleeve.base, sleeve.lip, .8), sleeve.base))
    lower = join(place(199, 452, who.gesture(who.skin), .95, 14),
                 path('M170 456L222 470C214 510 200 548 182 568C166 584 140 578 132 560C132 520 154 490 170 456Z', outfits.cloth(sleeve)),
                 place(197, 460, rect(-28, -10, 56, 18, WHITE, 6), rotate=14))
    return upper, lower


def holding_arm(who, sleeve):
    skin, paint = who.skin, outfits.cloth(sleeve)
    hand = join(path('M-6 -18C14 -24 26 -28 42 -24L46 20C26 26 10 22 -6 18Z', skin.base), stroke('M14 -16Q26 -34 44 -37', skin.base, 14),
                (line((44, y + 1.6), (reach, y * 1.12 + 1.6), faces.crease_of(skin), 12.5) + line((36, y), (reach, y * 1.12), skin.base, 12.5)
                 for y, reach in ((17, 62), (6, 73), (-6, 78), (-18, 73))))
    return join(path('M-96 340C-140 350 -148 440 -162 556C-164 590 -118 600 -104 566L-92 440Z', paint),
                path('M-100 384Q-86 440 -88 560H-118Q-98 470 -100 384Z', sleeve.lip, .55),
                place(-54, 520, who.held, rotate=-10), place(-74, 574, hand, .92, -16),
                path('M-161 548C-140 542 -112 552 -86 553L-72 600C-96 612 -126 618 -146 608C-162 598 -166 578 -161 548Z', paint),
                path('M-161 586C-142 606 -102 600 -75 589L-72 600C-96 612 -126 618 -146 608Q-157 601 -161 586Z', sleeve.lip, .45),
                stroke('M-140 548Q-122 548 -106 552', sleeve.lip, 4, .6), place(-77, 576, rect(-8, -26, 17, 52, WHITE, 6), rotate=-16))


def with_rim(drawing):
    """The drawing over a cream outline, which lifts it off any background."""
    def widen(match):
        shape = match[0]
        if 'opacity' in shape or 'r="100"' in shape:  # Shading and glows have no edge.
            return ''
        width = re.search(r'stroke-width="([\d.]+)"', shape)
        shape = re.sub(r' (stroke|stroke-width|stroke-linejoin)="[^"]*"', '', shape[:-2])
        shape = re.sub(r'fill="(?!none)[^"]*"', f'fill="{CREAM}"', shape)
        return f'{shape} stroke="{CREAM}" stroke-width="{12 + float(width[1] if width else 0)}" stroke-linejoin="round"/>'
    return re.sub(r'<(path|rect|circle|ellipse)[^>]*/>', widen, drawing) + drawing


def pictures():
    for who in CAST:
        sleeve = who.sleeves or who.colour
        upper_arm, forearm = raised_arm(who, sleeve)
        figure = bust(who, upper_arm, forearm + holding_arm(who, sleeve))
        yield Picture(f'secretary/{who.name}', 480, 660, place(200, 14, with_rim(figure), .9))
        yield Picture(f'secretary/{who.name}-portrait', 320, 320, place(160, 10, at_ease(who), .76))
