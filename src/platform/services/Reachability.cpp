/*
 * Runs one probe at a time: StartProbe marks it as under way, and a later Poll takes the answer,
 * keeps it and drops the request.
 */
#include "platform/services/Reachability.h"

#include "platform/services/WebRequest.h"

namespace wm {
namespace {

constexpr int probeTimeoutSeconds = 5;

}  // namespace

ReachabilityProbe::ReachabilityProbe(Mode mode) : mode_(mode) {}

ReachabilityProbe::~ReachabilityProbe() = default;

void ReachabilityProbe::StartProbe(const std::string& url) {
    if (!isProbing_ && mode_ == Mode::Network && !url.empty()) {
        request_ = std::make_unique<WebRequest>(url, probeTimeoutSeconds);
    }
    isProbing_ = true;
}

void ReachabilityProbe::Poll() {
    if (!isProbing_) {
        return;
    }
    // Without a request the first Poll already has the answer: reachable, unless the mode is
    // AlwaysOffline.
    const std::optional<bool> answer = request_ ? request_->Poll() : mode_ != Mode::AlwaysOffline;
    if (answer) {
        isReachable_ = *answer;
        isProbing_ = false;
        request_.reset();
    }
}

}  // namespace wm
