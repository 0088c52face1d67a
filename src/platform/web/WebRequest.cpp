#include "platform/services/WebRequest.h"

#include <emscripten/fetch.h>

#include <cstring>

// In the browser a request is the page's own fetch. Its answer arrives between frames, on the page's thread.
namespace wm {
namespace {

struct Transfer {
    std::string body;
    std::optional<bool> result;
};

/// Marks a request whose owner has gone. Closing a fetch under way does not stop the browser's request, which would
/// later write into what the close freed; so such a fetch is closed when it ends (its time limit sees that it does).
Transfer abandoned;

bool Ended(emscripten_fetch_t* fetch) {
    if (fetch->userData != &abandoned) return false;
    fetch->userData = nullptr;
    emscripten_fetch_close(fetch);
    return true;
}

void Answered(emscripten_fetch_t* fetch) {
    if (Ended(fetch)) return;
    if (auto* transfer = static_cast<Transfer*>(fetch->userData))
        transfer->result = fetch->status >= 200 && fetch->status < 400;
}

void Failed(emscripten_fetch_t* fetch) {
    if (Ended(fetch)) return;
    if (auto* transfer = static_cast<Transfer*>(fetch->userData)) transfer->result = false;
}

}  // namespace

WebRequest::WebRequest(const std::string& url, int timeoutSeconds, const std::optional<std::string>& body) {
    if (!url.starts_with("http://") && !url.starts_with("https://")) {
        result_ = false;
        return;
    }
    auto* transfer = new Transfer{.body = body.value_or("")};
    emscripten_fetch_attr_t attributes;
    emscripten_fetch_attr_init(&attributes);
    std::strcpy(attributes.requestMethod, body ? "POST" : "GET");
    attributes.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attributes.timeoutMSecs = static_cast<unsigned long>(timeoutSeconds) * 1000;
    attributes.onsuccess = Answered;
    attributes.onerror = Failed;
    attributes.userData = transfer;
    static const char* const plainText[] = {"Content-Type", "text/plain; charset=utf-8", nullptr};
    if (body) {
        attributes.requestHeaders = plainText;
        attributes.requestData = transfer->body.data();
        attributes.requestDataSize = transfer->body.size();
    }
    driver_ = transfer;
    transfer_ = emscripten_fetch(&attributes, url.c_str());
    if (transfer_ == nullptr) result_ = false;
}

WebRequest::~WebRequest() {
    if (auto* fetch = static_cast<emscripten_fetch_t*>(transfer_)) {
        // A request still under way is abandoned: its answer finds no one, and closes it.
        if (static_cast<Transfer*>(driver_)->result) {
            emscripten_fetch_close(fetch);
        } else {
            fetch->userData = &abandoned;
        }
    }
    delete static_cast<Transfer*>(driver_);
}

std::optional<bool> WebRequest::Poll() {
    if (!result_ && driver_ != nullptr) result_ = static_cast<Transfer*>(driver_)->result;
    return result_;
}

}  // namespace wm
