// Draws the game's icon for the page's manifest, from the art tool's picture: icons/app at the sizes that phones ask
// for.
//
//   web_icons OUTPUT_FOLDER
#include <fmt/core.h>

#include <string>

#include "platform/draw/Bitmap.h"
#include "platform/services/Files.h"

int main(int count, char** arguments) {
    if (count != 2) {
        fmt::print(stderr, "Usage: web_icons OUTPUT_FOLDER\n");
        return 2;
    }
    const std::string folder = arguments[1];
    const auto svg = wm::ReadFile(wm::AssetPath("art/icons/app.svg"));
    if (!svg) {
        fmt::print(stderr, "web_icons: the picture icons/app is missing\n");
        return 1;
    }
    try {
        for (const int side : {192, 512}) {
            wm::WriteFileAtomically(
                fmt::format("{}/icon-{}.png", folder, side), wm::EncodePng(wm::RasteriseSvg(*svg, side, side)));
        }
    } catch (const std::exception& failure) {
        fmt::print(stderr, "web_icons: {}\n", failure.what());
        return 1;
    }
}
