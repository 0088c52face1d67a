#pragma once

#include <utility>

#include "design/accessories/AccessoryCatalogue.h"
#include "platform/scene/Component.h"

namespace wm {

/// The scene's `Member<group>`, for a group that is known only at run time.
template <class Base, template <BikePartGroup> class Member>
Base& ComponentOfGroup(BikePartGroup group) {
    constexpr auto finders = []<std::size_t... tab>(std::index_sequence<tab...>) {
        return std::array<Base& (*)(), groupCount>{[]() -> Base& { return The<Member<allGroups[tab]>>(); }...};
    }
    (std::make_index_sequence<groupCount>());
    return finders.at(TabOf(group))();
}

}  // namespace wm
