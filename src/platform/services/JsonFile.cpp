#include "platform/services/JsonFile.h"

#include "platform/services/Files.h"
#include "platform/services/Log.h"

#include <nlohmann/json.hpp>

namespace wm {
namespace {

/// The services' files hold a few hundred short entries at most.
constexpr std::uintmax_t largestJsonFile = std::uintmax_t{1024} * 1024;

}  // namespace

void ReadJsonFile(const std::string& path, const std::function<void(const nlohmann::json&)>& read) {
    const std::optional<std::string> text = ReadFile(path, largestJsonFile);
    if (!text) {
        if (IsTaken(path)) {
            SetAsideDamagedFile(path);
        }
        return;
    }
    const nlohmann::json contents = nlohmann::json::parse(*text, nullptr, false);
    if (!contents.is_object()) {
        SetAsideDamagedFile(path);
        return;
    }
    try {
        read(contents);
    } catch (const nlohmann::json::exception&) {
        SetAsideDamagedFile(path);
    }
}

void WriteJsonFile(const std::string& path, const nlohmann::json& contents) {
    try {
        WriteFileAtomically(path, contents.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
    } catch (const std::runtime_error& error) {
        LogWarning(error.what());
    }
}

}  // namespace wm
