#pragma once

#include <string>
#include <vector>

namespace wm {

struct ShareRequest {
    std::string file;
    std::string subject;
    std::string text;
    std::string chooserTitle{};
};

/// Hands links and pictures to the desktop's opener, never through a shell, and does not wait for it; in a browser,
/// to the page.
class SystemOpener {
public:
    /// With an empty `program` requests are only noted in the journal.
    explicit SystemOpener(std::string program);

    /// Opens an http, https or mailto link. An empty link does nothing; any other is refused with a warning.
    void OpenLink(const std::string& url);

    /// A desktop has no share sheet, so the picture opens in the player's viewer, from where it can be sent on.
    void Share(const ShareRequest& request);

    /// Collects the openers that have ended.
    void Poll();

private:
    void Launch(std::string argument);

    std::string program_;
    std::vector<int> children_;
};

SystemOpener& Opener();

}  // namespace wm
