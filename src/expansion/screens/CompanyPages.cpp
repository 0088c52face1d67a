#include "expansion/screens/ExpansionScreens.h"
#include "platform/ui/Layout.h"

namespace wm {

Views CompanyPages() {
    return Each(4, [](int) { return Stack(); });
}

}  // namespace wm
