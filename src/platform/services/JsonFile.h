#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

// The services' own small files, none of which is worth stopping the game for.
namespace wm {

/// What a reader throws for a value that no game writes.
struct DamagedJson : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Hands the file's object to `read`, which may throw a JSON error or DamagedJson if the contents are not what it
/// expects. A damaged file, or one nested deeper than any of ours, is set aside unless `setsAsideDamaged` is false; a
/// missing one is simply not read.
void ReadJsonFile(
    const std::string& path, const std::function<void(const nlohmann::json&)>& read, bool setsAsideDamaged = true);

/// The value as a whole number from `lowest` to `highest`; DamagedJson if it is anything else.
std::int64_t WholeNumberIn(const nlohmann::json& value, std::int64_t lowest, std::int64_t highest);

/// True once the file is on disk. A failure is logged as a warning, if `warns`.
bool WriteJsonFile(const std::string& path, const nlohmann::json& contents, bool warns = true);

}  // namespace wm
