#include "web/Query.h"

#include <emscripten.h>

#include <exception>
#include <string>

#include "playtest/Looks.h"

namespace wm::web {
namespace {

const Renderer* answering = nullptr;

}  // namespace

void AnswerQueries(const Renderer& renderer) { answering = &renderer; }

}  // namespace wm::web

/// The same JSON line as playtest gives for the command, rects in the canvas's pixels. Valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* wattmoor_query(const char* line) {
    static std::string answer;
    try {
        if (wm::web::answering == nullptr) throw std::runtime_error("The game has not started");
        answer = wm::playtest::Look(line, *wm::web::answering);
    } catch (const std::exception& failure) {
        answer = wm::playtest::ErrorAnswer(failure.what());
    }
    return answer.c_str();
}
