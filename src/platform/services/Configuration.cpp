#include "platform/services/Configuration.h"

#include "platform/services/Files.h"
#include "platform/services/JsonFile.h"
#include "platform/services/Log.h"

#include <nlohmann/json.hpp>

namespace wm {
namespace {

using Values = std::map<std::string, std::string, std::less<>>;

void Flatten(const nlohmann::json& object, const std::string& prefix, Values& values) {
    for (const auto& [key, value] : object.items()) {
        if (value.is_object()) {
            Flatten(value, prefix + key + ".", values);
        } else if (value.is_string()) {
            values[prefix + key] = value.get<std::string>();
        } else {
            values[prefix + key] = value.is_null() ? "" : value.dump();
        }
    }
}

}  // namespace

Configuration::Configuration(const std::string& packagedFile, const std::string& overrideFile) {
    const nlohmann::json packaged = nlohmann::json::parse(ReadFile(packagedFile).value_or(""), nullptr, false);
    if (packaged.is_object()) {
        Flatten(packaged, "", values_);
    } else {
        LogWarning(packagedFile + " is missing or damaged; links, videos and achievements will do nothing");
    }
    ReadJsonFile(overrideFile, [this](const nlohmann::json& contents) { Flatten(contents, "", values_); });
}

std::string Configuration::Text(std::string_view key) const {
    const auto found = values_.find(key);
    return found != values_.end() ? found->second : "";
}

bool Configuration::Flag(std::string_view key) const { return Text(key) == "true"; }

}  // namespace wm
