"""The pieces that the game moves over the backgrounds. Whatever turns is centred on its pivot."""
from draw import *
from scenery import machines, outdoors, people
from scenery.props import *

ROBOT_PAINTS = {'orange': ORANGE, 'yellow': VOLT, 'white': Ramp(WHITE, '#DDE2F6', '#8F9AD0')}


def pivoted(name, reach_x, reach_y, body):
    return Picture(f'scenery/{name}', reach_x * 2, reach_y * 2, place(reach_x, reach_y, body))


def fan():
    blade = path('M0 0C-22 -14 -20 -44 0 -46C14 -44 12 -16 0 0Z', STEEL.base)
    return join(place(0, 0, blade, rotate=turn) for turn in range(0, 360, 72)) + circle(0, 0, 9, STEEL.light)


def hanging_frame(paint):
    """A frame on the overhead rail's hook."""
    return join(stroke('M80 8V36M80 36L58 66M80 36L108 50', STEEL.lip, 3), rect(64, 0, 32, 14, VOLT.base, 5),
                circle(72, 7, 3, INK), circle(88, 7, 3, INK), place(84, 146, bike_frame(paint), .8))


def drone():
    rotors = (ellipse(x, 8, 26, 3.5, WHITE, .55) + rect(x - 3, 8, 6, 14, STEEL.base, 2) for x in (28, 112))
    return join(glow(70, 34, 46, 26, TEAL.light, .5), stroke('M28 22H112', STEEL.lip, 5), rotors,
                stroke('M58 34L52 54M82 34L88 54', STEEL.base, 3), carton(46, 52, 48, 38),
                rect(48, 14, 44, 22, vertical(14, 36, WHITE, MIST), 11), rect(60, 21, 20, 7, TEAL.base, 3.5))


def cart():
    """A driverless trolley with its load."""
    return join(floor_shadow(80, 118, 78), carton(24, 40, 62, 50), carton(88, 54, 46, 36), carton(42, 6, 48, 34),
                (circle(axle, 112, 10, RUBBER) for axle in (40, 120)),
                rect(12, 88, 136, 24, vertical(88, 112, ORANGE.light, ORANGE.base), 10), rect(54, 97, 52, 6, TEAL.light, 3))


def airship():
    return join(path('M34 40L6 12H26L56 30ZM34 40L6 68H26L56 50Z', CORAL.base), rect(86, 64, 46, 16, NAVY, 6),
                stroke('M96 73H122', VOLT.light, 4), ellipse(108, 38, 88, 31, vertical(8, 70, WHITE, '#B4B6EA')),
                rect(28, 35, 166, 7, TEAL.base, 3), emblem(112, 38, 19))


def pictures():
    yield Picture('scenery/cloud', 200, 100, outdoors.cloud(106, 72, 2))
    yield pivoted('turbine-blades', 42, 42, outdoors.blades())
    yield pivoted('fan', 50, 50, fan())
    yield Picture('scenery/mechanic', 140, 280, place(70, 266, people.mechanic()))
    yield pivoted('mechanic-arm', 116, 76, people.hammer_arm())
    yield Picture('scenery/welder', 180, 280, place(70, 266, people.welder()))
    yield Picture('scenery/drone', 140, 92, drone())
    yield Picture('scenery/cart', 160, 130, cart())
    yield Picture('scenery/airship', 200, 82, airship())
    yield Picture('scenery/paint-booth', 216, 210, machines.paint_booth(216, 210, VIOLET))
    for name, paint in ROBOT_PAINTS.items():
        yield pivoted(f'robot-{name}-upper', 124, 40, machines.robot_upper_arm(paint))
        yield pivoted(f'robot-{name}-fore', 132, 22, machines.robot_forearm(paint))
    for index, paint in enumerate(PAINTS):
        yield Picture(f'scenery/bike-{index}', 264, 154, bike(132, 153, 1, paint))
        yield Picture(f'scenery/frame-{index}', 160, 124, hanging_frame(paint))
        yield Picture(f'scenery/cyclist-{index}', 290, 280, people.cyclist(145, 264, 1, index, paint))
