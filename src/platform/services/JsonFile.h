#pragma once

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <string>

// The services' own small files, none of which is worth stopping the game for.
namespace wm {

/// Hands the file's object to `read`, which may throw a JSON error if the contents are not what it expects.
/// A damaged file is set aside; a missing one is simply not read.
void ReadJsonFile(const std::string& path, const std::function<void(const nlohmann::json&)>& read);

/// A failure is logged as a warning.
void WriteJsonFile(const std::string& path, const nlohmann::json& contents);

}  // namespace wm
