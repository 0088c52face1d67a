/*
 * Prints messages to standard error behind their level, and hands errors to a single optional
 * observer once they are printed.
 */
#include "platform/services/Log.h"

#include <cstdio>
#include <utility>

namespace wm {
namespace {

std::function<void(std::string_view)> errorObserver;

void Write(const char* level, std::string_view message) {
    // A string_view need not end in a NUL, so the precision limits how much is read.
    std::fprintf(stderr, "%s: %.*s\n", level, static_cast<int>(message.size()), message.data());
}

}  // namespace

void LogInfo(std::string_view message) { Write("info", message); }

void LogWarning(std::string_view message) { Write("warning", message); }

void LogError(std::string_view message) {
    Write("error", message);
    if (errorObserver) {
        errorObserver(message);
    }
}

void SetErrorObserver(std::function<void(std::string_view)> observer) { errorObserver = std::move(observer); }

}  // namespace wm
