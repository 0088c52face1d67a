/*
 * Hands out one shared `Art` per name and reads its size from the head of its SVG file when first
 * asked.
 */
#include "platform/draw/Art.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <map>

#include "platform/Portable.h"
#include "platform/services/Files.h"
#include "platform/services/Log.h"

namespace wm {

const Art& Art::Named(std::string_view name) {
    // Entries are not removed, and a map's nodes stay put as it grows, so the returned references
    // remain valid.
    static std::map<std::string, Art, std::less<>> known;
    auto found = known.find(name);
    if (found == known.end()) found = known.emplace(name, Art(std::string(name))).first;
    return found->second;
}

std::string Art::File() const { return AssetPath("art/" + name_ + ".svg"); }

Vec2 Art::Size() const {
    // A size of 0 or more counts as read. A failure stores zeros, so it is logged once and the
    // file is not tried again.
    if (size_.x >= 0) return size_;
    char head[256] = {};
    if (std::FILE* file = std::fopen(File().c_str(), "rb")) {
        head[std::fread(head, 1, sizeof head - 1, file)] = 0;
        std::fclose(file);
    }
    auto attribute = [&head](const char* opening) {
        float value = 0;
        // Unlike strtof, this reads a decimal point whatever the locale.
        if (const char* found = std::strstr(head, opening)) {
            FromChars(found + std::strlen(opening), head + sizeof head, value);
        }
        return value;
    };
    // The leading space keeps "stroke-width" from matching.
    size_ = {attribute(" width=\""), attribute(" height=\"")};
    if (!(size_.x > 0 && size_.y > 0)) {
        LogWarning("The picture " + File() + " is missing or damaged");
        size_ = {};
    }
    return size_;
}

}  // namespace wm
