#pragma once

#include <string>
#include <string_view>

#include "expansion/rockets/RocketItemData.h"

namespace wm {

/// The catalogue as indented JSON, members in declaration order.
std::string WriteRocketJson(const RocketItemData& catalogue);

/// Reads a catalogue and checks everything that is later used as an index, a colour or a divisor.
/// Throws std::runtime_error naming the first fault.
RocketItemData ReadRocketJson(std::string_view text);

}  // namespace wm
