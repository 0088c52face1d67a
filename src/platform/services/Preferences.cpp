#include "platform/services/Preferences.h"

#include "platform/services/JsonFile.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace wm {
namespace {

template <class Type>
Type ValueOr(const Preferences::Value* value, Type fallback) {
    const Type* stored = std::get_if<Type>(value);
    return stored != nullptr ? *stored : fallback;
}

Preferences::Value FromJson(const nlohmann::json& value) {
    if (value.is_number_integer()) {
        return value.get<int>();
    }
    if (value.is_number_float()) {
        return value.get<float>();
    }
    return value.get<std::string>();
}

}  // namespace

Preferences::Preferences(std::string file) : file_(std::move(file)) {
    ReadJsonFile(file_, [this](const nlohmann::json& contents) {
        decltype(values_) values;
        for (const auto& [key, value] : contents.items()) {
            values.emplace(key, FromJson(value));
        }
        values_ = std::move(values);
    });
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

void Preferences::Save() {
    if (!isChanged_) {
        return;
    }
    isChanged_ = false;
    nlohmann::json contents = nlohmann::json::object();
    for (const auto& [key, value] : values_) {
        contents[key] = std::visit([](const auto& held) { return nlohmann::json(held); }, value);
    }
    WriteJsonFile(file_, contents);
}

void Preferences::Set(std::string_view key, Value value) {
    const Value* old = Find(key);
    if (old == nullptr || *old != value) {
        values_.insert_or_assign(std::string(key), std::move(value));
        isChanged_ = true;
    }
}

}  // namespace wm
