/*
 * Runs the game in frames of a sixtieth of a second and can end it and start it again within one
 * process. Start builds the services and then the director, and Stop drops them in reverse, while
 * the renderer, the display and the folder lock live as long as the session. Playing goes through
 * Step, which puts input between the start of the frame and the director's step. Logged errors
 * gather through an observer, and ThrowUnexpectedErrors turns those that nobody announced into a
 * `Failure`.
 */
#include "playtest/Session.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "app/Scenes.h"
#include "platform/draw/Renderer.h"
#include "platform/scene/Global.h"
#include "platform/scene/Scene.h"
#include "platform/sdl/SdlDisplay.h"
#include "platform/services/Clock.h"
#include "platform/services/Files.h"
#include "platform/services/Log.h"
#include "platform/services/Phrases.h"
#include "platform/services/Services.h"
#include "platform/ui/Input.h"
#include "platform/ui/Label.h"
#include "playtest/Commands.h"

namespace wm::playtest {
namespace {

/// What the game writes. Whatever else lies in a folder that was handed to us is not ours to delete.
constexpr const char* savedThings[] = {
    "saves", "damaged", "e-bike", "rocketData", "cache", "preferences.json", "achievements.json", "notifications.json"};

// At 60 frames a second, a drag takes 0.2 s of play.
constexpr int framesOfADrag = 12;

}  // namespace

// The renderer draws to the display given or to one made here, so display_ must be initialised
// before renderer_.
Session::Session(Options options)
    : options_(std::move(options)),
      ownsDataFolder_(options_.dataFolder.empty()),
      display_(options_.display == nullptr ? std::make_unique<OffscreenDisplay>(options_.size) : nullptr),
      renderer_(std::make_unique<Renderer>(display_ ? *display_ : *options_.display)) {
    if (ownsDataFolder_) options_.dataFolder = CreateTemporaryFolder();
    if (CreateFolder(options_.dataFolder)) lock_ = std::make_unique<FolderLock>(options_.dataFolder);
    SetErrorObserver([this](std::string_view message) { errors_.emplace_back(message); });
    try {
        Start(options_.now);
    } catch (...) {
        // The destructor does not run when a constructor throws, and the observer holds `this`.
        SetErrorObserver({});
        throw;
    }
}

Session::~Session() {
    // The game closes while its folder and the observer are still there. The folder goes last, and
    // only if it was made here.
    Stop(true);
    SetErrorObserver({});
    if (ownsDataFolder_) DeleteFolder(options_.dataFolder);
}

void Session::Start(std::optional<TimeStamp> now) {
    ResetGlobals();
    services_ = std::make_unique<Services>(ServiceOptions{.dataFolder = options_.dataFolder,
        .seed = options_.seed + 1'000'003 * starts_,
        .language = starts_ == 0 ? options_.language : "",
        .simulated = true,
        .now = now,
        .offline = options_.offline,
        .folderLock = lock_.get()});
    if (IsDataFolderInUseElsewhere()) {
        // The text is fetched while the services still exist; they are dropped before the throw.
        const std::string refusal = Phrase("Menu_InUse").Text();
        services_.reset();
        throw Failure(refusal);
    }
    ++starts_;
    director_ = std::make_unique<Director>(GameScenes(), *renderer_);
    Step();
}

// Without `orderly` the director is not closed first, as when the process is killed. The director
// may be missing if a start failed.
void Session::Stop(bool orderly) {
    if (orderly && director_) director_->Close();
    director_.reset();
    services_.reset();
}

void Session::Restart(bool orderly) {
    // Read before the stop, so that the simulated time runs on across the restart.
    const TimeStamp now = Clock().UtcNow();
    Stop(orderly);
    Start(now);
}

void Session::Pause() {
    Step([this] { director_->Settle(); });
}

// Stops without closing, then deletes the saved things while no game is running. Setting starts_
// to zero brings back the first seed and the language option. The count of frames runs on, so
// SecondsPlayed does not go back.
void Session::Reset() {
    Stop(false);
    for (const char* name : savedThings) {
        std::error_code ignored;
        std::filesystem::remove_all(options_.dataFolder + '/' + name, ignored);
    }
    starts_ = 0;
    Start(options_.now);
}

// Stops at the first line that throws. With no lines the answer is empty.
std::string Session::Do(std::string_view lines) {
    std::string answer;
    for (const std::string& line : CommandLines(lines)) answer = RunCommand(*this, line);
    return answer;
}

// The frame is handed to playFrame as a whole, so that its owner can time it. The checking draw
// comes after it and is not part of that.
void Session::Step(const Action& input) {
    playFrame([&] {
        services_->BeginFrame(frame);
        if (input) input();
        director_->Step(frame);
        services_->EndFrame();
    });
    if (drawing_) director_->DrawWithAllPictures();
    ++frames_;
}

void Session::Wait(double seconds) {
    // Rounds to whole frames, with one as the least: 0.05 s is three frames and 0 s is one. Errors
    // are looked at after each frame, so the wait ends at the first bad one.
    for (auto frames = std::max(std::llround(seconds * 60), 1LL); frames > 0; --frames) {
        Step();
        if (!errors_.empty()) ThrowUnexpectedErrors();
    }
}

void Session::Tap(Vec2 canvas) {
    Step([&] {
        director_->GetInput().Press(canvas);
        director_->GetInput().Release(canvas);
    });
    ThrowUnexpectedErrors();
}

void Session::Drag(Vec2 from, Vec2 to) {
    director_->GetInput().Press(from);
    // Moves by twelfths of the way, one a frame, and the last lands exactly on `to`. Errors logged
    // meanwhile are thrown by the Wait after the release.
    for (int step = 1; step <= framesOfADrag; ++step) {
        director_->GetInput().Move(Lerp(from, to, static_cast<float>(step) / framesOfADrag));
        Step();
    }
    director_->GetInput().Release(to);
    Wait(frame);
}

void Session::SetSize(Vec2 pixels) {
    if (!display_) throw Failure("The window keeps its own size");
    options_.size = pixels;
    display_->Resize(pixels);
    // A step of no time lets the scene take up the new size without counting a frame.
    director_->Step(0);
}

void Session::SetDrawing(bool on) {
    if (!display_) throw Failure("The window draws every frame already");
    drawing_ = on;
    display_->CheckFrames(on);
}

void Session::SetLanguage(const std::string& name) {
    if (!Phrases().SetLanguage(name)) throw Failure("There is no language " + name);
    options_.language = name;
    director_->Step(0);
}

void Session::ThrowUnexpectedErrors() {
    std::vector<std::string> unexpected;
    // The list is emptied first, so an error is reported once even though this throws.
    for (std::string& error : std::exchange(errors_, {})) {
        bool isExpected = false;
        for (ExpectedError& expected : expectedErrors_) {
            // No break here: one error may fulfil several expectations, and an expectation goes on
            // covering later errors.
            if (error.find(expected.text) != std::string::npos) isExpected = expected.seen = true;
        }
        if (!isExpected && std::ranges::count(unexpected, error) == 0) unexpected.push_back(std::move(error));
    }
    if (!unexpected.empty()) throw Failure(fmt::format("The game logged: {}", fmt::join(unexpected, "; ")));
}

void Session::ThrowIfExpectedErrorIsMissing() const {
    for (const ExpectedError& expected : expectedErrors_) {
        if (!expected.seen) throw Failure("No error was logged that holds " + expected.text);
    }
}

}  // namespace wm::playtest
