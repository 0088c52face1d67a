/*
 * Keeps the shared life record behind every reference, and notes which fields a component declares
 * while it is being made. The object and its references each count as one holder of the record.
 * The object's destructor marks it dead, and whichever holder goes last frees it.
 */
#include "platform/scene/Ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "platform/scene/Component.h"

namespace wm {

std::string NameOf(const std::type_info& type) {
    // The demangled name is allocated with malloc, hence the `free` below, which also accepts
    // null. When demangling fails the raw name serves. A pointer type `wm::Label*` comes out as
    // `Label`.
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
    std::string name = readable != nullptr ? readable : type.name();
    std::free(readable);
    if (name.starts_with("wm::")) name.erase(0, 4);
    if (name.ends_with('*')) name.pop_back();
    return name;
}

Tracked::Tracked() : life_(new Life) {}

Tracked::~Tracked() {
    life_->alive = false;
    if (--life_->holders == 0) delete life_;
}

RefBase::RefBase(const Tracked* object) : life_(object != nullptr ? object->life_ : nullptr) {
    if (life_ != nullptr) ++life_->holders;
}

RefBase::RefBase(const RefBase& other) : life_(other.life_) {
    if (life_ != nullptr) ++life_->holders;
}

RefBase& RefBase::operator=(const RefBase& other) {
    // The old record is let go by the copy's destructor, which also makes assignment to itself
    // harmless.
    RefBase copy(other);
    std::swap(life_, copy.life_);
    return *this;
}

RefBase::~RefBase() {
    if (life_ != nullptr && --life_->holders == 0) delete life_;
}

void RefBase::ThrowMissing(const std::type_info& pointerType) {
    throw std::logic_error("An empty reference to a " + NameOf(pointerType) + " was used");
}

void RefBase::RegisterField(const std::type_info& pointerType, const char* name) const {
    if (ComponentMaker::current_ != nullptr) ComponentMaker::current_->fields_.push_back({this, &pointerType, name});
}

void RegisterFieldGroup(const void* start, std::size_t size, std::size_t elementSize, const char* name) {
    // The group's own fields are built, and so noted, before it. With an element size of 8, a
    // field 8 bytes past the start belongs to element 1; size 0 marks a struct.
    if (ComponentMaker::current_ != nullptr) {
        ComponentMaker::current_->groups_.push_back({reinterpret_cast<std::uintptr_t>(start), size, elementSize, name});
    }
}

}  // namespace wm
