#pragma once

namespace wm {

/// One star for the first of a series, two for the second, three from then on.
void CelebrateWithStars(int step);

}  // namespace wm
