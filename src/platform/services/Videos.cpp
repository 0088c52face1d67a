/*
 * Times a clip as a small state machine: Show starts it, Advance adds up the seconds, Skip cuts it
 * short, and both of the latter end in Finish, which calls the stored handler. Load and Show go
 * through Refusal, so Initialize must first have succeeded with a game id.
 */
#include "platform/services/Videos.h"

#include "platform/services/Journal.h"

#include <utility>

namespace wm {

std::optional<VideoError> VideoService::Initialize(std::string_view gameId, bool testMode) {
    NoteInJournal("videos", testMode ? "initialize-test" : "initialize", gameId);
    isInitialized_ = !gameId.empty();
    if (!isInitialized_) {
        return VideoError{"INVALID_ARGUMENT", "no game id is configured"};
    }
    return std::nullopt;
}

std::optional<VideoError> VideoService::Load(std::string_view unitId) {
    NoteInJournal("videos", "load", unitId);
    return Refusal(unitId);
}

std::optional<VideoError> VideoService::Show(std::string_view unitId, FinishHandler onFinished) {
    NoteInJournal("videos", "show", unitId);
    if (auto refusal = Refusal(unitId)) {
        return refusal;
    }
    // A refused request leaves the running clip, its unit id and its handler untouched.
    if (isShowing_) {
        return VideoError{"ALREADY_SHOWING", "another video is on screen"};
    }
    isShowing_ = true;
    secondsShown_ = 0;
    unitId_ = unitId;
    onFinished_ = std::move(onFinished);
    return std::nullopt;
}

void VideoService::Skip() {
    if (isShowing_) {
        Finish(VideoCompletion::Skipped);
    }
}

// Unlike Skip it bypasses Finish, so the handler is dropped uncalled and the journal gets no
// entry.
void VideoService::Abandon() {
    isShowing_ = false;
    onFinished_ = nullptr;
}

void VideoService::Advance(float seconds) {
    if (!isShowing_) {
        return;
    }
    secondsShown_ += seconds;
    // With a clip of 6 seconds, steps of 2.5 give 2.5, 5 and 7.5, so the third step completes it.
    if (secondsShown_ >= clipSeconds) {
        Finish(VideoCompletion::Completed);
    }
}

std::optional<VideoError> VideoService::Refusal(std::string_view unitId) const {
    if (!isInitialized_) {
        return VideoError{"NOT_INITIALIZED", "the video service has not been initialised"};
    }
    if (unitId.empty()) {
        return VideoError{"INVALID_ARGUMENT", "no unit id is configured"};
    }
    return std::nullopt;
}

void VideoService::Finish(VideoCompletion completion) {
    NoteInJournal("videos", completion == VideoCompletion::Completed ? "completed" : "skipped", unitId_);
    // Cleared before the handler runs; otherwise a Show made from inside it would be refused as
    // ALREADY_SHOWING.
    isShowing_ = false;
    // The handler may show the next video, which replaces both members.
    const FinishHandler handler = std::exchange(onFinished_, nullptr);
    const std::string unitId = unitId_;
    if (handler) {
        handler(unitId, completion);
    }
}

}  // namespace wm
