#pragma once

#include <memory>
#include <string>

namespace wm {

class WebRequest;

/// Asks a public page whether the internet is there, without ever blocking a frame.
///
///     Reachability().StartProbe(Config().Text("probe.url"));
///     while (Reachability().IsProbing()) { /* wait a frame */ }
///     bool online = Reachability().IsReachable();
class ReachabilityProbe {
public:
    enum class Mode { Network, AlwaysOnline, AlwaysOffline };

    explicit ReachabilityProbe(Mode mode);
    ~ReachabilityProbe();

    /// The answer comes in a later frame. A probe under way serves this call too. With an empty address nothing
    /// is asked, and the network is taken to be there.
    void StartProbe(const std::string& url);
    bool IsProbing() const { return isProbing_; }

    /// The answer of the last finished probe; false before the first.
    bool IsReachable() const { return isReachable_; }

    void Poll();

private:
    Mode mode_;
    std::unique_ptr<WebRequest> request_;
    bool isProbing_ = false;
    bool isReachable_ = false;
};

ReachabilityProbe& Reachability();

}  // namespace wm
