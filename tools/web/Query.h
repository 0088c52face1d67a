#pragma once

namespace wm {

class Renderer;

namespace web {

/// From now on the page may ask what playtest only looks at, of the game drawn by this renderer, through
/// `wattmoor_query`. The page offers it to its own script only when opened with `?test`.
void AnswerQueries(const Renderer& renderer);

}  // namespace web
}  // namespace wm
