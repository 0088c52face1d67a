#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace wm {

class WebRequest;

struct CrashReportSettings {
    /// Empty: reports stay on this machine. It may carry a token, so it is never logged.
    std::string endpoint;
    std::string databaseFolder;
    std::map<std::string, std::string> attributes;
};

/// Writes a report with a backtrace to the database folder when the game crashes, and at a later start sends the
/// reports found there to the endpoint.
class CrashReporter {
public:
    /// A simulated reporter neither catches crashes nor sends anything.
    explicit CrashReporter(bool simulated);
    ~CrashReporter();

    /// Only the first call counts.
    void Initialize(const CrashReportSettings& settings);

    bool IsSending() const { return !unsent_.empty(); }
    void Poll();

private:
    bool simulated_;
    bool isInitialized_ = false;
    std::string endpoint_;
    std::vector<std::string> unsent_;
    std::unique_ptr<WebRequest> upload_;
};

CrashReporter& CrashReports();

}  // namespace wm
