/*
 * Fills phrases with values and keeps the current language. A Phrase holds only its key and
 * tokens: Markup asks the global Phrases() for the raw text at each call, so a switch of language
 * shows at the next read, and Text strips the tags from that result. PhraseBook hands the table
 * its language as an index, which is right only while languages and languageCodes keep the same
 * order.
 */
#include "platform/services/Phrases.h"

#include "platform/Portable.h"
#include "platform/formats/Markup.h"
#include "platform/services/PhraseTable.h"
#include "platform/services/Preferences.h"

#include <algorithm>

namespace wm {
namespace {

constexpr std::string_view languageKey = "language";

using Token = std::pair<std::string, std::string>;

/// The languages' count when the name is none of them.
std::size_t IndexOfLanguage(std::string_view name) {
    return static_cast<std::size_t>(ranges::find(PhraseBook::languages, name) - PhraseBook::languages.begin());
}

}  // namespace

Phrase Phrase::With(std::string token, std::string value) const {
    Phrase filled = *this;
    // A token given twice keeps its last value and moves to the end. Order matters to operator==,
    // so the same tokens added in another order make an unequal phrase.
    std::erase_if(filled.tokens_, [&](const Token& old) { return old.first == token; });
    filled.tokens_.emplace_back(std::move(token), std::move(value));
    return filled;
}

std::string Phrase::Markup() const {
    const std::string* found = Phrases().Find(key_);
    if (found == nullptr) {
        return EscapeMarkup(key_);
    }
    std::string markup;
    std::string_view rest = *found;
    for (std::size_t close = rest.find('}'); close != std::string_view::npos; close = rest.find('}')) {
        // The nearest brace before the close opens the token: in "Level {level}" open is 6 and
        // close 12, which leaves the 5 characters of "level".
        const std::size_t open = rest.rfind('{', close);
        const auto token = open == std::string_view::npos
            ? tokens_.end()
            : ranges::find(tokens_, rest.substr(open + 1, close - open - 1), &Token::first);
        if (token == tokens_.end()) {
            markup += rest.substr(0, close + 1);
        } else {
            markup += rest.substr(0, open);
            // The value goes straight to the output and is not scanned again, so braces in it
            // start no token.
            markup += EscapeMarkup(token->second);
        }
        rest.remove_prefix(close + 1);
    }
    return markup.append(rest);
}

std::string Phrase::Text() const { return StripMarkup(Markup()); }

bool Phrase::Exists() const { return Phrases().Find(key_) != nullptr; }

PhraseBook::PhraseBook(const PhraseTable& table, Preferences& preferences) : table_(table), preferences_(preferences) {
    const std::size_t stored = IndexOfLanguage(preferences.GetString(languageKey));
    language_ = stored < languages.size() ? static_cast<int>(stored) : 0;
}

bool PhraseBook::SetLanguage(std::string_view name) {
    const std::size_t index = IndexOfLanguage(name);
    if (index == languages.size()) {
        return false;
    }
    if (static_cast<int>(index) != language_) {
        language_ = static_cast<int>(index);
        ++revision_;
    }
    // Stored even when the language stays the same, so that choosing the default is remembered
    // too.
    preferences_.SetString(languageKey, std::string(name));
    return true;
}

std::string PhraseBook::Language() const { return std::string(languages[static_cast<std::size_t>(language_)]); }

const std::string* PhraseBook::Find(std::string_view key) const { return table_.Find(key, language_); }

}  // namespace wm
