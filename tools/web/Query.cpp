// What the game's page asks of it with `?test`: the commands that only look, answered as playtest answers them.
#include <emscripten.h>

#include <exception>
#include <stdexcept>
#include <string>

#include "platform/scene/Director.h"
#include "playtest/Looks.h"

/// The same JSON line as playtest gives for the command, rects in the canvas's pixels. Valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* wattmoor_query(const char* line) {
    static std::string answer;
    try {
        if (!wm::Director::Exists()) throw std::runtime_error("The game has not started");
        answer = wm::playtest::Look(line, wm::Director::Current().GetRenderer());
    } catch (const std::exception& failure) {
        answer = wm::playtest::ErrorAnswer(failure.what());
    }
    return answer.c_str();
}
