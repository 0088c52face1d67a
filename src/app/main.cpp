/*
 * Reads the command line, then opens the game's window, plays until the player quits and turns
 * failures into exit codes. A bad command line ends with 2 before a window opens, an exception
 * after that with 1, and a normal quit or a request for text with 0.
 */
#include <fmt/core.h>

#include <exception>
#include <string_view>

#include "app/Application.h"

namespace {

constexpr const char* usage = R"(Usage: wattmoor [--data-dir DIR] [--fullscreen]

  --data-dir DIR  keep saves, preferences and pictures in DIR
  --fullscreen    open full screen; F11 switches between full screen and a window
  --help          show this text
  --version       show the version
)";

}  // namespace

int main(int count, char** arguments) {
    std::string dataFolder;
    bool fullScreen = false;
    for (int index = 1; index < count; ++index) {
        const std::string_view argument = arguments[index];
        if (argument == "--data-dir") {
            // The count is checked first, so that nothing is read past the last argument.
            if (index + 1 == count || arguments[index + 1][0] == '\0') {
                fmt::print(stderr, "wattmoor: --data-dir needs a folder\n{}", usage);
                return 2;
            }
            dataFolder = arguments[++index];
        } else if (argument == "--fullscreen") {
            fullScreen = true;
        } else if (argument == "--help" || argument == "--version") {
            fmt::print("{}", argument == "--help" ? usage : "Wattmoor " WATTMOOR_VERSION "\n");
            return 0;
        } else {
            fmt::print(stderr, "wattmoor: cannot understand '{}'\n{}", argument, usage);
            return 2;
        }
    }
    try {
        // Declared before the game, which holds a reference to it and so must be destroyed first.
        wm::GameWindow window(true);
        wm::Application game(window, dataFolder);
        game.PlaceWindow(fullScreen);
        game.Run();
    } catch (const std::exception& failure) {
        fmt::print(stderr, "wattmoor: {}\n", failure.what());
        return 1;
    }
}
