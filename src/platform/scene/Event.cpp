/*
 * Turns the exception being handled into a log line, rethrowing it to find out its type.
 */
#include "platform/scene/Event.h"

#include <exception>

#include "platform/services/Log.h"

namespace wm {

void ReportFailure() noexcept {
    try {
        throw;
    } catch (const std::exception& failure) {
        LogError(failure.what());
    } catch (...) {
        LogError("A step failed for an unknown reason");
    }
}

}  // namespace wm
