#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace wm {

/// Integers, floats and strings by key, shared by all companies. A key read as another type than it was
/// written with gives the fallback. Changes reach the disk by the end of their frame. Reading the file drops a number
/// that cannot be held or written back, and a null, with its key alone; any other value but a string sets the whole
/// file aside.
class Preferences {
public:
    using Value = std::variant<int, float, std::string>;

    /// Read-only preferences read the file but never set it aside, and never write it.
    explicit Preferences(std::string file, bool isReadOnly = false);

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string value);

    /// The value whatever its type, or null.
    const Value* Find(std::string_view key) const;
    bool HasKey(std::string_view key) const;
    /// Whether the key holds a value of that type: one of another type is as good as none.
    template <class Type>
    bool Holds(std::string_view key) const {
        const Value* value = Find(key);
        return value != nullptr && std::holds_alternative<Type>(*value);
    }
    void DeleteKey(std::string_view key);

    /// Writes now if anything changed; true once the file on disk holds every change. A failure is logged once, and
    /// the next call tries again.
    bool Save();

private:
    void Set(std::string_view key, Value value);

    std::string file_;
    std::map<std::string, Value, std::less<>> values_;
    bool isReadOnly_;
    bool isChanged_ = false;
    bool isFailing_ = false;
};

Preferences& Prefs();

}  // namespace wm
