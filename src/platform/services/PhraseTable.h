#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

namespace wm {

/// Every phrase in every language, read from files of this form:
///
///     [Bank_Title]
///     en: Bank loan
///     uk: Банківський кредит
class PhraseTable {
public:
    /// In the order of PhraseBook::languages.
    static constexpr std::array<std::string_view, 8> languageCodes = {"en", "uk", "ru", "es", "fr", "it", "pt", "de"};

    /// Every .txt file under assets/phrases, read on first use.
    static const PhraseTable& Packaged();

    /// Adds a file's phrases. A line that makes no sense is logged with `fileName` and skipped.
    void Add(std::string_view contents, std::string_view fileName);

    /// The text in that language or else in English; null when there is neither.
    const std::string* Find(std::string_view key, int language) const;

private:
    using Translations = std::array<std::string, languageCodes.size()>;

    std::map<std::string, Translations, std::less<>> phrases_;
};

}  // namespace wm
