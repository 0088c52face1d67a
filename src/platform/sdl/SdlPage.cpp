#include "platform/services/Page.h"

#include <vector>

#ifdef __EMSCRIPTEN__

#include <SDL.h>
#include <emscripten.h>

#include <algorithm>
#include <cstring>
#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "platform/scene/Director.h"
#include "platform/services/Log.h"

namespace wm::page {
namespace {

bool storageRefused = false;
std::function<void()> hearBetweenFrames;

/// One of SDL's text events holds fewer bytes than a phone's keyboard may commit at once: cut between letters.
void PushText(std::string_view text) {
    while (!text.empty()) {
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        std::size_t length = std::min(text.size(), sizeof(event.text.text) - 1);
        while (length < text.size() && length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
            --length;
        std::memcpy(event.text.text, text.data(), length);
        SDL_PushEvent(&event);
        text.remove_prefix(length);
    }
}

void PushKey(SDL_Keycode code) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.keysym.sym = code;
    SDL_PushEvent(&event);
}

}  // namespace

void KeepWrites() { EM_ASM(if (Module.keepWrites) Module.keepWrites();); }

bool StorageRefused() { return storageRefused; }

void ShowKeyboard(bool shown) {
    EM_ASM(
        {
            if (Module.showKeyboard) Module.showKeyboard(!!$0);
        },
        shown);
}

void HearBetweenFrames(std::function<void()> hear) { hearBetweenFrames = std::move(hear); }

void Share(const std::string& file, const std::string& subject, const std::string& text) {
    EM_ASM(
        {
            if (Module.share) Module.share(UTF8ToString($0), UTF8ToString($1), UTF8ToString($2));
        },
        file.c_str(), subject.c_str(), text.c_str());
}

void FirstFrameShown() { EM_ASM(if (Module.firstFrameShown) Module.firstFrameShown();); }

}  // namespace wm::page

/// What the page hands to the game.
extern "C" {

/// The browser's storage took the last copy of the data folder, or refused it.
EMSCRIPTEN_KEEPALIVE void wattmoor_storage_refused(int refused) { wm::page::storageRefused = refused != 0; }

/// The page is hidden or goes: the game books what it counts and saves, as when a phone sends it to the background.
EMSCRIPTEN_KEEPALIVE void wattmoor_settle() {
    if (!wm::Director::Exists()) return;
    try {
        wm::Director::Current().Settle();
    } catch (const std::exception& failure) {
        wm::LogWarning(std::string("Could not settle before the page was hidden: ") + failure.what());
    }
}

/// A finger was lifted from the canvas: the game hears it now, within the touch's event, rather than at its next frame.
EMSCRIPTEN_KEEPALIVE void wattmoor_hear_now() {
    if (!wm::page::hearBetweenFrames) return;
    try {
        wm::page::hearBetweenFrames();
    } catch (const std::exception& failure) {
        wm::LogWarning(std::string("Could not hear a lifted finger: ") + failure.what());
    }
}

/// The browser cancelled the touch of this finger (the touch's identifier, as SDL numbers its fingers).
EMSCRIPTEN_KEEPALIVE void wattmoor_cancel_touch(int finger) { wm::page::CancelTouch(finger); }

/// What the phone's keyboard committed, into the field that has it.
EMSCRIPTEN_KEEPALIVE void wattmoor_type(const char* text) { wm::page::PushText(text); }

/// The keyboard's Enter (0) or Backspace (1).
EMSCRIPTEN_KEEPALIVE void wattmoor_key(int key) { wm::page::PushKey(key == 0 ? SDLK_RETURN : SDLK_BACKSPACE); }
}

#else

namespace wm::page {

void KeepWrites() {}
bool StorageRefused() { return false; }
void ShowKeyboard(bool) {}
void HearBetweenFrames(std::function<void()>) {}
void Share(const std::string&, const std::string&, const std::string&) {}
void FirstFrameShown() {}

}  // namespace wm::page

#endif

namespace wm::page {
namespace {

/// The fingers whose touch was cancelled, until SDL hands on their lift.
std::vector<std::int64_t> cancelledTouches;

}  // namespace

void CancelTouch(std::int64_t finger) { cancelledTouches.push_back(finger); }

bool TakeCancelledTouch(std::int64_t finger) { return std::erase(cancelledTouches, finger) > 0; }

}  // namespace wm::page
