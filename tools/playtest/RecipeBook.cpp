/*
 * Parses the recipe files into headings with the lines below them, on the first lookup, and keeps
 * the result until the process ends. Both lookups read that one list, so the references they hand
 * out stay good, and an edit to a file on disk shows up in the next run.
 */
#include <fmt/core.h>

#include <algorithm>

#include "platform/Portable.h"
#include "platform/services/Files.h"
#include "playtest/Failure.h"
#include "playtest/Looks.h"
#include "playtest/Recipes.h"

namespace wm::playtest {
namespace {

struct Recipe {
    std::string heading;  ///< "screen finance"
    std::vector<std::string> lines;
};

const std::vector<Recipe>& Book() {
    static const std::vector<Recipe> book = [] {
        std::vector<Recipe> recipes;
        for (const std::string& file : ListFiles(AssetPath("../recipes"))) {
            for (const std::string& line : CommandLines(ReadFile(file).value_or(""))) {
                // "[screen finance]" opens the recipe "screen finance". Lines before the very
                // first heading are dropped. The list runs on from file to file, so a file that
                // starts without a heading adds to the last recipe before it.
                if (line.starts_with('[') && line.ends_with(']')) {
                    recipes.push_back({line.substr(1, line.size() - 2)});
                } else if (!recipes.empty()) {
                    recipes.back().lines.push_back(line);
                }
            }
        }
        return recipes;
    }();
    return book;
}

}  // namespace

std::vector<std::string> RecipeNames(std::string_view kind) {
    std::vector<std::string> names;
    for (const Recipe& recipe : Book()) {
        // The extra one skips the space: for "screen", the heading "screen finance" gives
        // "finance".
        if (recipe.heading.starts_with(kind)) names.push_back(recipe.heading.substr(kind.size() + 1));
    }
    return names;
}

const std::vector<std::string>& RecipeLines(std::string_view kind, std::string_view name) {
    // Of two recipes with the same heading, the first is found.
    const auto recipe = ranges::find(Book(), fmt::format("{} {}", kind, name), &Recipe::heading);
    if (recipe == Book().end()) throw Failure(fmt::format("There is no {} named {}", kind, name));
    return recipe->lines;
}

}  // namespace wm::playtest
