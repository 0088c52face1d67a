"""The scenery of the game's own commercial, and its poster. The strips join up with themselves."""
from core.menu import logo
from draw import *
from scenery import outdoors
from scenery.props import bike

WIDTH = 1600


def sky():
    clouds = (outdoors.cloud(x, y, scale) for x, y,
              scale in ((210, 170, 2), (620, 70, 1.3), (980, 290, 1.5), (1440, 250, 2.2)))
    return join(outdoors.sky(WIDTH, 720), outdoors.sun(1240, 300, 56), clouds)


def hills():
    turbines = (outdoors.turbine(x, y, scale, x) for x, y,
                scale in ((170, 90, 1.7), (320, 130, 1.2), (1240, 80, 1.8), (1420, 120, 1.3)))
    return join(outdoors.skyline(560, 1020, 260, 190, ('#8FB8EC', '#7AA5E4', '#A5C8F2')), turbines,
                outdoors.hills(WIDTH, 240, 374, '#9ADFB0', 60, 4),
                outdoors.hills(WIDTH, 300, 374, vertical(240, 374, '#6FD08C', '#3CB878'), 60, 2))


def road():
    trees = (plant(x, 118, scale) for plant, x,
             scale in ((outdoors.tree, 150, .5), (outdoors.pine, 520, 1.9), (outdoors.pine, 590, 1.4),
                                                          (outdoors.tree, 1010, .42), (outdoors.tree, 1380, .52)))
    return join(rect(0, 100, WIDTH, 40, outdoors.LEAF.base), trees,
                (rect(x, 96, 7, 36, CREAM, 3) for x in range(20, WIDTH, 80)),
                rect(0, 104, WIDTH, 6, WHITE), rect(0, 132, WIDTH, 148, vertical(132, 280, '#5A649C', '#303866')),
                rect(0, 130, WIDTH, 9, '#DCE4FA'),
                (rect(x, 232, 120, 10, VOLT.light, 5) for x in range(40, WIDTH, 200)))


def poster():
    return join(place(0, 0, sky(), 1.25, scale_x=1), place(0, 390, hills()), place(0, 620, road()),
                glow(800, 836, 380, 24, NIGHT, .6),
                bike(800, 836, 2.7, CORAL), place(255, 70, logo()))


def pictures():
    yield Picture('rewards/video-sky', WIDTH, 720, sky())
    yield Picture('rewards/video-hills', WIDTH, 374, hills())
    yield Picture('rewards/video-road', WIDTH, 280, road())
    yield Picture('rewards/Share', WIDTH, 900, poster())
