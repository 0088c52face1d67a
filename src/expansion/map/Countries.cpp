/*
 * Loads the country catalogue on first use and tells which country a touched place means.
 * `Countries` keeps the parsed list for the rest of the run, and `CountryAt` returns a position in
 * it, so the order of the JSON entries decides the country numbers.
 */
#include "expansion/map/Countries.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/Portable.h"
#include "platform/services/Files.h"

namespace wm {
namespace {

constexpr float pictureMargin = 2;
constexpr float reachOverLand = 36;
constexpr float reachOverSea = 90;

Country Read(const nlohmann::json& entry) {
    // Moves the origin from the top left corner to the middle and turns y upwards: (0, 0) becomes
    // (-960, 480).
    auto place = [](float x, float y) { return Vec2{x - worldSize.x / 2, worldSize.y / 2 - y}; };
    const Vec2 pin = place(entry.at("pin").at(0), entry.at("pin").at(1));
    // The bounds start inside out, so the first corner replaces both ends.
    Country country{"Country_" + entry.at("name").get<std::string>(), pin, {worldSize, -worldSize}};
    Rect& bounds = country.bounds;
    for (const nlohmann::json& numbers : entry.at("outlines")) {
        std::vector<Vec2>& outline = country.outlines.emplace_back();
        // Numbers come as x, y pairs; an odd count makes `at` throw.
        for (std::size_t index = 0; index < numbers.size(); index += 2) {
            const Vec2 corner = outline.emplace_back(place(numbers.at(index), numbers.at(index + 1)));
            bounds = {{std::min(bounds.min.x, corner.x), std::min(bounds.min.y, corner.y)},
                {std::max(bounds.max.x, corner.x), std::max(bounds.max.y, corner.y)}};
        }
    }
    bounds = bounds.Grown(pictureMargin);
    return country;
}

bool Contains(const Country& country, Vec2 place) {
    if (!country.bounds.Contains(place)) return false;
    bool inside = false;
    for (const std::vector<Vec2>& outline : country.outlines) {
        // Starting from the last corner closes the outline. An outline needs at least one corner.
        Vec2 from = outline.back();
        for (const Vec2 to : outline) {
            // True only if the ends lie on different sides of the height, so the division below
            // never meets a level edge.
            const bool crosses = (from.y > place.y) != (to.y > place.y);
            if (crosses && place.x < Lerp(from.x, to.x, (place.y - from.y) / (to.y - from.y))) inside = !inside;
            from = to;
        }
    }
    return inside;
}

}  // namespace

const std::vector<Country>& Countries() {
    static const std::vector<Country> countries = [] {
        const std::string path = AssetPath("catalogues/expansion/countries.json");
        const auto text = ReadFile(path);
        if (!text) throw std::runtime_error("The catalogue " + path + " is missing");
        std::vector<Country> read;
        for (const nlohmann::json& entry : nlohmann::json::parse(*text)) read.push_back(Read(entry));
        return read;
    }();
    return countries;
}

int CountryAt(Vec2 place) {
    const std::vector<Country>& countries = Countries();
    auto distance = [place](const Country& country) { return (country.pin - place).Length(); };
    auto found = ranges::min_element(countries, {}, distance);
    // A pin within 36 wins even inside a neighbour's outline. At 50 the outlines decide, with the
    // nearest pin as fallback; at 100, outside them all, the answer is -1.
    if (distance(*found) > reachOverLand) {
        const auto under = ranges::find_if(countries, [place](const Country& one) { return Contains(one, place); });
        if (under == countries.end() && distance(*found) > reachOverSea) return -1;
        if (under != countries.end()) found = under;
    }
    return static_cast<int>(found - countries.begin());
}

}  // namespace wm
