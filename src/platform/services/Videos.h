#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace wm {

enum class VideoCompletion { Skipped, Completed, Unknown };

struct VideoError {
    std::string name;
    std::string message;

    std::string Text() const { return name + " - " + message; }
};

/// Rewarded videos. The clip is a short one of our own: this class keeps its time, and a screen draws it while
/// IsShowing(). Each request answers at once, with nothing or with why it failed.
class VideoService {
public:
    using FinishHandler = std::function<void(const std::string& unitId, VideoCompletion completion)>;

    static constexpr float clipSeconds = 6;

    std::optional<VideoError> Initialize(std::string_view gameId, bool testMode);
    std::optional<VideoError> Load(std::string_view unitId);

    /// Starts the clip, loaded or not. Unless this fails, `onFinished` is called once, when it ends or is skipped.
    std::optional<VideoError> Show(std::string_view unitId, FinishHandler onFinished);

    bool IsShowing() const { return isShowing_; }
    float SecondsShown() const { return secondsShown_; }
    void Skip();

    /// Ends the clip and tells nobody: for a requester that is going away.
    void Abandon();

    void Advance(float seconds);

private:
    std::optional<VideoError> Refusal(std::string_view unitId) const;
    void Finish(VideoCompletion completion);

    bool isInitialized_ = false;
    bool isShowing_ = false;
    float secondsShown_ = 0;
    std::string unitId_;
    FinishHandler onFinished_;
};

VideoService& Videos();

}  // namespace wm
