#pragma once

#include <optional>
#include <string>

namespace wm {

/// One HTTP or HTTPS request, moved on by polling. The answer's body is dropped.
class WebRequest {
public:
    /// A GET or, with a body, a POST of plain text.
    WebRequest(const std::string& url, int timeoutSeconds, const std::optional<std::string>& body = std::nullopt);
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    /// Nothing while under way; then whether the server answered without an error. Never blocks.
    std::optional<bool> Poll();

private:
    void* transfer_ = nullptr;
    void* driver_ = nullptr;
    [[maybe_unused]] void* headers_ = nullptr;  // The browser sends its headers itself.
    std::optional<bool> result_;
};

}  // namespace wm
