#pragma once

#include <stdexcept>

namespace wm::playtest {

/// A command that did not do what it was told.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace wm::playtest
