#pragma once

#include <map>
#include <string>
#include <string_view>

namespace wm {

/// Links, ids and endpoints: assets/configuration.json, overridden key by key by a file of the same name in the
/// data folder. Nested objects are addressed with dots, as in `Config().Text("links.store")`.
class Configuration {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    Configuration(const std::string& packagedFile, const std::string& overrideFile);

    /// Empty when the key is absent.
    std::string Text(std::string_view key) const;
    bool Flag(std::string_view key) const;
    /// What assets/configuration.json says, whatever the data folder's file does.
    std::string Packaged(std::string_view key) const;

private:
    static std::string Find(const Values& values, std::string_view key);

    Values packaged_;
    Values values_;
};

const Configuration& Config();

}  // namespace wm
