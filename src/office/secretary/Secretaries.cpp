/*
 * Turns a row of the secretaries table into money texts, picture names and a phrase key, and finds
 * the row whose flag is set in the record.
 */
#include "office/secretary/Secretaries.h"

#include <cctype>

#include "core/record/SaveDataFamilies.h"

namespace wm {
namespace {

// Lowers only the first letter: "Viri" gives "secretary/viri". The name must not be empty.
std::string PictureOf(std::string_view name) {
    std::string lower(name);
    lower.front() = static_cast<char>(std::tolower(lower.front()));
    return "secretary/" + lower;
}

}  // namespace

std::string Secretary::FeeText() const { return "$" + std::to_string(contractFee); }
std::string Secretary::SalaryText() const { return "$" + std::to_string(salary); }
std::string Secretary::Portrait() const { return PictureOf(name) + "-portrait"; }
std::string Secretary::Figure() const { return PictureOf(name); }
std::string Secretary::PitchKey() const { return "Secretary_Pitch_" + std::string(name); }

const Secretary* ChosenSecretary() {
    const int index = family::isSecretary.FirstSet();
    return index < 0 ? nullptr : &secretaries.at(static_cast<std::size_t>(index));
}

}  // namespace wm
