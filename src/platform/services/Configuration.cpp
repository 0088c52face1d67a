/*
 * Flattens two JSON files into maps from dotted keys to text. The packaged values are kept by
 * themselves and also copied as the base that the override file writes over, so a key it lacks
 * keeps its packaged value.
 */
#include "platform/services/Configuration.h"

#include "platform/services/Files.h"
#include "platform/services/JsonFile.h"
#include "platform/services/Log.h"

#include <nlohmann/json.hpp>

namespace wm {
namespace {

// Turns {"links": {"store": "x"}, "on": true} into links.store = x and on = true. Numbers,
// booleans and arrays are stored as their JSON text, and null as empty text.
void Flatten(const nlohmann::json& object, const std::string& prefix, Configuration::Values& values) {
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
    // With exceptions turned off, damaged JSON yields a discarded value, which fails the object
    // test below instead of throwing.
    const nlohmann::json packaged = nlohmann::json::parse(ReadFile(packagedFile).value_or(""), nullptr, false);
    if (packaged.is_object()) {
        Flatten(packaged, "", packaged_);
    } else {
        LogWarning(packagedFile + " is missing or damaged; links, videos and achievements will do nothing");
    }
    values_ = packaged_;
    ReadJsonFile(overrideFile, [this](const nlohmann::json& contents) { Flatten(contents, "", values_); });
}

std::string Configuration::Find(const Values& values, std::string_view key) {
    const auto found = values.find(key);
    return found != values.end() ? found->second : "";
}

std::string Configuration::Text(std::string_view key) const { return Find(values_, key); }

std::string Configuration::Packaged(std::string_view key) const { return Find(packaged_, key); }

// A JSON true and the string "true" both count; any other text, such as "1" or "True", is false.
bool Configuration::Flag(std::string_view key) const { return Text(key) == "true"; }

}  // namespace wm
