#pragma once

#include "platform/scene/Component.h"

namespace wm {

/// One member of a family of components that differ only in the key they are made with. Each member is a class of its
/// own, so each has its own `Instance`:
///
///     template <Painted part> using PanelOf = MemberOf<ColorPanel, part>;
///     using ColorPickerFrame = PanelOf<Painted::Frame>;
template <class Family, auto key>
class MemberOf : public Family {
public:
    static inline Ref<MemberOf> Instance;
    MemberOf() : Family(key) {}
};

}  // namespace wm
