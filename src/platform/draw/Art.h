#pragma once

#include <string>
#include <string_view>

#include "platform/scene/Geometry.h"

namespace wm {

/// One picture of the game's art, named by its path under assets/art without the ending: "icons/coin".
class Art {
public:
    /// The same object for the same name, for the life of the process.
    static const Art& Named(std::string_view name);

    const std::string& Name() const { return name_; }
    std::string File() const;
    bool Exists() const { return Size().x > 0; }
    /// The size its file declares.
    Vec2 Size() const;

private:
    explicit Art(std::string name) : name_(std::move(name)) {}

    std::string name_;
    mutable Vec2 size_{-1, -1};
};

}  // namespace wm
