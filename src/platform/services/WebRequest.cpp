/*
 * Drives one transfer through curl's multi interface, so that the caller is not held up: the
 * constructor sets the transfer up and hands it to the driver, and Poll moves it on and looks for
 * its end. The first outcome is kept in result_, and later polls return it without touching curl.
 */
#include "platform/services/WebRequest.h"

#include <curl/curl.h>

namespace wm {
namespace {

// Curl takes any smaller count as a write error and aborts the transfer, so the whole size is
// claimed.
std::size_t DropBody(char* /*bytes*/, std::size_t size, std::size_t count, void* /*context*/) { return size * count; }

}  // namespace

WebRequest::WebRequest(const std::string& url, int timeoutSeconds, const std::optional<std::string>& body)
    : transfer_(curl_easy_init()), driver_(curl_multi_init()) {
    // The failure is settled here, so Poll never passes a null handle to curl.
    if (transfer_ == nullptr || driver_ == nullptr) {
        result_ = false;
        return;
    }
    curl_easy_setopt(transfer_, CURLOPT_URL, url.c_str());
#if CURL_AT_LEAST_VERSION(7, 85, 0)
    curl_easy_setopt(transfer_, CURLOPT_PROTOCOLS_STR, "http,https");
#else
    curl_easy_setopt(transfer_, CURLOPT_PROTOCOLS, static_cast<long>(CURLPROTO_HTTP | CURLPROTO_HTTPS));
#endif
#if CURL_AT_LEAST_VERSION(7, 87, 0)
    // Without this, giving up on a name server that does not answer waits for it all the same.
    curl_easy_setopt(transfer_, CURLOPT_QUICK_EXIT, 1L);
#endif
    curl_easy_setopt(transfer_, CURLOPT_TIMEOUT, static_cast<long>(timeoutSeconds));
    curl_easy_setopt(transfer_, CURLOPT_NOSIGNAL, 1L);
    // Without this an answer such as 404 would still end as CURLE_OK.
    curl_easy_setopt(transfer_, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(transfer_, CURLOPT_WRITEFUNCTION, DropBody);
    if (body) {
        headers_ = curl_slist_append(nullptr, "Content-Type: text/plain; charset=utf-8");
        curl_easy_setopt(transfer_, CURLOPT_HTTPHEADER, static_cast<curl_slist*>(headers_));
        // The size must come first: the next option copies the body at once and would otherwise
        // stop at its first zero byte.
        curl_easy_setopt(transfer_, CURLOPT_POSTFIELDSIZE, static_cast<long>(body->size()));
        curl_easy_setopt(transfer_, CURLOPT_COPYPOSTFIELDS, body->c_str());
    }
    curl_multi_add_handle(driver_, transfer_);
}

WebRequest::~WebRequest() {
    // The transfer leaves the driver before either is freed; the header list goes last, because
    // curl uses it without copying.
    curl_multi_remove_handle(driver_, transfer_);
    curl_easy_cleanup(transfer_);
    curl_multi_cleanup(driver_);
    curl_slist_free_all(static_cast<curl_slist*>(headers_));
}

std::optional<bool> WebRequest::Poll() {
    if (result_) {
        return result_;
    }
    int count = 0;
    if (curl_multi_perform(driver_, &count) != CURLM_OK) {
        result_ = false;
    } else if (const CURLMsg* message = curl_multi_info_read(driver_, &count)) {
        result_ = message->data.result == CURLE_OK;
    }
    return result_;
}

}  // namespace wm
