// Synthesises every sound and tune of the game: soundgen OUTPUT_FOLDER

#include "Recipes.h"

#include <filesystem>
#include <iostream>

// Exits with 2 for wrong usage and 1 when making or writing a sound throws, so a build script can
// tell the two apart.
int main(int argumentCount, char** arguments) {
    using namespace wm::sound;
    if (argumentCount != 2) {
        std::cerr << "usage: soundgen OUTPUT_FOLDER\n";
        return 2;
    }
    try {
        const std::filesystem::path folder = arguments[1];
        std::filesystem::create_directories(folder);
        // Takes the clip by value, as its own to normalise; the level must be set before the file
        // is written.
        const auto write = [&](const Recipe& recipe, Clip clip) {
            clip.Normalise(recipe.peak).WriteWav((folder / recipe.name).string() + ".wav");
        };
        for (const Recipe& cue : Cues()) {
            write(cue, cue.make().Trim());
        }
        // Loops go without `Trim`, because their length keeps the beat when they repeat.
        for (const Recipe& loop : Loops()) {
            write(loop, loop.make());
        }
    } catch (const std::exception& error) {
        std::cerr << "soundgen: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
