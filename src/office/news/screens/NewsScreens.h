#pragma once

#include "platform/ui/View.h"

namespace wm {

View NewsCard();
View Newspaper();
/// The shield that shows while insurance softens the bad news of the batch under way.
View InsuredMark();

}  // namespace wm
