/*
 * Turns phrase files into a table that maps each key to one text per language. Packaged feeds the
 * .txt assets to Add on first use; Add cuts the contents with TakeLine and fills the entry that
 * the last bracketed key opened; Find only reads. The place of a code in languageCodes is that
 * language's column, so callers must pass an index in the same order.
 */
#include "platform/services/PhraseTable.h"

#include "platform/Portable.h"
#include "platform/services/Files.h"
#include "platform/services/Log.h"

#include <algorithm>

namespace wm {
namespace {

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::string_view TakeLine(std::string_view& text) {
    const std::string_view line = text.substr(0, text.find('\n'));
    // The newline goes too, but a last line may lack one: with 5 characters left and no newline,
    // the clamp removes 5 and not 6.
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    return Trimmed(line);
}

std::string WithLineBreaks(std::string_view written) {
    std::string text(written);
    for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at)) {
        text.replace(at, 2, "\n");
    }
    return text;
}

}  // namespace

const PhraseTable& PhraseTable::Packaged() {
    static const PhraseTable packaged = [] {
        PhraseTable table;
        for (const std::string& file : ListFilesRecursively(AssetPath("phrases"))) {
            if (file.ends_with(".txt")) {
                table.Add(ReadFile(file).value_or(""), file);
            }
        }
        if (table.phrases_.empty()) {
            LogWarning("No phrases in " + AssetPath("phrases"));
        }
        return table;
    }();
    return packaged;
}

void PhraseTable::Add(std::string_view contents, std::string_view fileName) {
    Translations* current = nullptr;
    for (int lineNumber = 1; !contents.empty(); ++lineNumber) {
        const std::string_view line = TakeLine(contents);
        if (line.empty() || line.starts_with('#')) {
            continue;
        }
        if (line.starts_with('[') && line.ends_with(']')) {
            // A key met again, even in another file, reopens its entry: a later translation
            // replaces the earlier one, and the other languages stay.
            current = &phrases_[std::string(line.substr(1, line.size() - 2))];
            continue;
        }
        const std::size_t colon = line.find(':');
        const auto code = ranges::find(languageCodes, line.substr(0, colon));
        // Nothing is trimmed between the code and the colon, so "en: x" is taken and "en : x" is
        // logged and skipped.
        if (current == nullptr || colon == std::string_view::npos || code == languageCodes.end()) {
            LogWarning(std::string(fileName) + ":" + std::to_string(lineNumber) + ": neither a key nor a translation");
            continue;
        }
        const auto language = static_cast<std::size_t>(code - languageCodes.begin());
        (*current)[language] = WithLineBreaks(Trimmed(line.substr(colon + 1)));
    }
}

const std::string* PhraseTable::Find(std::string_view key, int language) const {
    const auto found = phrases_.find(key);
    if (found == phrases_.end()) {
        return nullptr;
    }
    const std::string& translated = found->second.at(static_cast<std::size_t>(language));
    // An empty column counts as untranslated and falls back to the first one, English.
    const std::string& text = translated.empty() ? found->second.front() : translated;
    return text.empty() ? nullptr : &text;
}

}  // namespace wm
