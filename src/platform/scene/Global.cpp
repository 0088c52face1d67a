/*
 * Links each `Global` into a list as it is constructed, for `ResetGlobals` to walk.
 */
#include "platform/scene/Global.h"

namespace wm {
namespace {

// Null before any constructor runs, whichever file's globals come first.
constinit GlobalBase* newest = nullptr;

}  // namespace

GlobalBase::GlobalBase() : next_(std::exchange(newest, this)) {}

void ResetGlobals() {
    for (GlobalBase* global = newest; global != nullptr; global = global->next_) global->Reset();
}

}  // namespace wm
