// Draws the game's icons for the page's manifest, from the art tool's pictures: icons/app and icons/app-maskable at
// the sizes that phones ask for.
//
//   web_icons OUTPUT_FOLDER
#include <fmt/core.h>

#include <stdexcept>
#include <string>
#include <utility>

#include "platform/draw/Bitmap.h"
#include "platform/services/Files.h"

int main(int count, char** arguments) {
    if (count != 2) {
        fmt::print(stderr, "Usage: web_icons OUTPUT_FOLDER\n");
        return 2;
    }
    const std::string folder = arguments[1];
    try {
        // The icon as it is drawn, and one to the edges that a phone cuts into its own shape.
        for (const auto& [picture, name] :
            {std::pair("icons/app", "icon"), std::pair("icons/app-maskable", "icon-maskable")}) {
            const std::string file = wm::AssetPath(fmt::format("art/{}.svg", picture));
            const auto svg = wm::ReadFile(file);
            if (!svg) throw std::runtime_error(fmt::format("the picture {} is missing", picture));
            for (const int side : {192, 512}) {
                wm::WriteFileAtomically(
                    fmt::format("{}/{}-{}.png", folder, name, side), wm::EncodePng(wm::RasteriseSvg(*svg, side, side)));
            }
        }
    } catch (const std::exception& failure) {
        fmt::print(stderr, "web_icons: {}\n", failure.what());
        return 1;
    }
}
