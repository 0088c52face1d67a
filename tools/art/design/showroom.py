"""Whole bikes, for the thumbnails of the frame shapes."""
from design import brakes, cranksets, forks, frames, gears, handlebars, pedals, powertrain, saddles, wheels
from design.geometry import FRONT, REAR, icon
from draw import join, place, tint

PAINTS = ('#FF5A66', '#4FE0C4', '#FFC933', '#FF8A3C', '#6CC0FF', '#A8E04A', '#FF6FB5', '#B49CFF')


def assembled(shape, item=0):
    """A shape in its showroom paint, wearing accessory number `item` of every group."""
    wheel = wheels.wheel(wheels.wheels()[item])
    brake = brakes.brake(brakes.brakes()[item])
    return join(place(*REAR, wheel), place(*FRONT, wheel), place(*REAR, brake, .85, 140), place(*FRONT, brake),
                gears.mounted(gears.drives()[item]), handlebars.cables(), forks.mounted(forks.forks()[item]),
                saddles.mounted(saddles.saddles()[item]), handlebars.handlebar(handlebars.handlebars()[item]),
                frames.SHOCKS[shape]() if shape in frames.SHOCKS else '', tint(frames.frame(shape), PAINTS[shape]),
                powertrain.battery(shape), tint(powertrain.engine(shape), '#7F8BB8'),
                cranksets.mounted(cranksets.cranksets()[item]), pedals.mounted(pedals.pedals()[item]))


def pictures():
    for shape in range(len(frames.SHAPES)):
        yield icon(f'shape-{shape}-icon', (500, 300), 980, assembled(shape))
