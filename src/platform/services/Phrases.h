#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace wm {

/// A text by key, with its tokens' values; it is put into the current language each time it is read.
///
///     Phrase("Common_Level").With("level", "3").Text()
class Phrase {
public:
    explicit Phrase(std::string key) : key_(std::move(key)) {}

    /// A copy in which `{token}` reads `value`. The value is never taken for a tag or another token.
    [[nodiscard]] Phrase With(std::string token, std::string value) const;

    const std::string& Key() const { return key_; }

    /// With its tags, for a label. Falls back to English, then to the key itself.
    std::string Markup() const;

    /// Without tags.
    std::string Text() const;

    bool Exists() const;

    bool operator==(const Phrase&) const = default;

private:
    std::string key_;
    std::vector<std::pair<std::string, std::string>> tokens_;
};

class PhraseTable;
class Preferences;

/// The current language, and the phrases of assets/phrases in it.
class PhraseBook {
public:
    static constexpr std::array<std::string_view, 8> languages = {
        "English", "Ukrainian", "Russian", "Spanish", "French", "Italian", "Portuguese", "German"};

    PhraseBook(const PhraseTable& table, Preferences& preferences);

    /// Switches to one of `languages` and stores the choice. Any other name changes nothing and gives false.
    bool SetLanguage(std::string_view name);
    std::string Language() const;
    int LanguageIndex() const { return language_; }

    /// Changes whenever the language does, so that labels know when to read their phrases again.
    int Revision() const { return revision_; }

    /// The unfilled text in the current language or else in English; null when there is neither.
    const std::string* Find(std::string_view key) const;

private:
    const PhraseTable& table_;
    Preferences& preferences_;
    int language_ = 0;
    int revision_ = 1;
};

PhraseBook& Phrases();

}  // namespace wm
