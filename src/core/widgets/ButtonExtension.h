#pragma once

#include "platform/ui/Button.h"

namespace wm {

class ButtonExtension {
public:
    /// Adds a listener that hands the handler its own copy of `value`, such as the index of a card.
    template <class Value, class Handler>
    static void AddEventListner(Button& button, Value value, Handler handler) {
        button.onTap.Add([value, handler] { handler(value); });
    }
};

}  // namespace wm
