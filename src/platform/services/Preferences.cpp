#include "platform/services/Preferences.h"

#include "platform/services/JsonFile.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

namespace wm {
namespace {

template <class Type>
Type ValueOr(const Preferences::Value* value, Type fallback) {
    const Type* stored = std::get_if<Type>(value);
    return stored != nullptr ? *stored : fallback;
}

/// Nothing for a number that cannot be held or written back, or for the null that such a number used to be saved as:
/// that key alone is lost. Anything else but a string is a type error, and costs the whole file.
std::optional<Preferences::Value> FromJson(const nlohmann::json& value) {
    if (value.is_null()) {
        return std::nullopt;
    }
    if (value.is_number_integer()) {
        const bool fits = value.is_number_unsigned()
            ? value.get<std::uint64_t>() <= std::uint64_t{std::numeric_limits<int>::max()}
            : std::in_range<int>(value.get<std::int64_t>());
        return fits ? std::optional<Preferences::Value>(value.get<int>()) : std::nullopt;
    }
    if (value.is_number_float()) {
        const double number = value.get<double>();
        const bool fits = std::abs(number) <= std::numeric_limits<float>::max();
        return fits ? std::optional<Preferences::Value>(static_cast<float>(number)) : std::nullopt;
    }
    return value.get<std::string>();
}

}  // namespace

Preferences::Preferences(std::string file, bool isReadOnly) : file_(std::move(file)), isReadOnly_(isReadOnly) {
    ReadJsonFile(
        file_,
        [this](const nlohmann::json& contents) {
            decltype(values_) values;
            for (const auto& [key, value] : contents.items()) {
                if (std::optional<Value> read = FromJson(value)) values.emplace(key, std::move(*read));
            }
            values_ = std::move(values);
        },
        !isReadOnly_);
}

int Preferences::GetInt(std::string_view key, int fallback) const { return ValueOr(Find(key), fallback); }

float Preferences::GetFloat(std::string_view key, float fallback) const { return ValueOr(Find(key), fallback); }

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    return ValueOr(Find(key), std::string(fallback));
}

void Preferences::SetInt(std::string_view key, int value) { Set(key, value); }

void Preferences::SetFloat(std::string_view key, float value) {
    // JSON has no infinities, and one unreadable value would cost the player the whole file.
    Set(key, std::isfinite(value) ? value : 0.0F);
}

void Preferences::SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }

const Preferences::Value* Preferences::Find(std::string_view key) const {
    const auto found = values_.find(key);
    return found != values_.end() ? &found->second : nullptr;
}

bool Preferences::HasKey(std::string_view key) const { return values_.contains(key); }

void Preferences::DeleteKey(std::string_view key) { isChanged_ |= values_.erase(std::string(key)) > 0; }

bool Preferences::Save() {
    if (!isChanged_) return true;
    if (isReadOnly_) return false;
    nlohmann::json contents = nlohmann::json::object();
    for (const auto& [key, value] : values_) {
        contents[key] = std::visit([](const auto& held) { return nlohmann::json(held); }, value);
    }
    // Only a write that reached the disk counts: until then every call tries again, but warns only the first time.
    const bool isWritten = WriteJsonFile(file_, contents, !isFailing_);
    isChanged_ = !isWritten;
    isFailing_ = !isWritten;
    return isWritten;
}

void Preferences::Set(std::string_view key, Value value) {
    const Value* old = Find(key);
    if (old == nullptr || *old != value) {
        values_.insert_or_assign(std::string(key), std::move(value));
        isChanged_ = true;
    }
}

}  // namespace wm
