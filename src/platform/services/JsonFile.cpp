/*
 * Loads and stores small JSON object files without letting a damaged file or a failed write stop
 * the caller. A read passes through a size cap, a nesting check and a parse before the caller's
 * function sees the object, and each way of failing ends in the same `damaged` step.
 */
#include "platform/services/JsonFile.h"

#include "platform/formats/JsonNesting.h"
#include "platform/services/Files.h"
#include "platform/services/Log.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace wm {
namespace {

/// The services' files hold a few hundred short entries at most.
constexpr std::uintmax_t largestJsonFile = std::uintmax_t{1024} * 1024;

}  // namespace

void ReadJsonFile(
    const std::string& path, const std::function<void(const nlohmann::json&)>& read, bool setsAsideDamaged) {
    const auto damaged = [&] {
        if (setsAsideDamaged) SetAsideDamagedFile(path);
    };
    const std::optional<std::string> text = ReadFile(path, largestJsonFile);
    if (!text) {
        // ReadFile gives nothing for a missing file and for an unreadable or oversized one alike;
        // only a name that is taken counts as damage.
        if (IsTaken(path)) damaged();
        return;
    }
    // With exceptions off, bad syntax gives a discarded value and too deep a nesting gives null.
    // Neither is an object, so one test catches both.
    const nlohmann::json contents = IsShallowJson(*text) ? nlohmann::json::parse(*text, nullptr, false) : nullptr;
    if (!contents.is_object()) {
        damaged();
        return;
    }
    try {
        read(contents);
    } catch (const nlohmann::json::exception&) {
        damaged();
    } catch (const DamagedJson&) {
        damaged();
    }
}

std::int64_t WholeNumberIn(const nlohmann::json& value, std::int64_t lowest, std::int64_t highest) {
    // An unsigned number beyond the signed range would wrap into it.
    const bool isWhole = value.is_number_unsigned()
        ? value.get<std::uint64_t>() <= std::uint64_t{std::numeric_limits<std::int64_t>::max()}
        : value.is_number_integer();
    // The kind is tested first, so `get` never meets text or a fraction: 3.0 is refused even where
    // 3 fits.
    if (!isWhole || value.get<std::int64_t>() < lowest || value.get<std::int64_t>() > highest) {
        throw DamagedJson("a number is out of range");
    }
    return value.get<std::int64_t>();
}

bool WriteJsonFile(const std::string& path, const nlohmann::json& contents, bool warns) {
    try {
        // Invalid UTF-8 is replaced because `dump` would otherwise throw a JSON exception, which
        // the catch below does not cover.
        WriteFileAtomically(path, contents.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
        return true;
    } catch (const std::runtime_error& error) {
        if (warns) LogWarning(error.what());
        return false;
    }
}

}  // namespace wm
