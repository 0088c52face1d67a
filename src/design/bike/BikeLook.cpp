/*
 * Assembles complete BikeLook values, either from the catalogue for a showroom or from the record
 * for a past model, and maps font numbers to fonts. Accessory pictures come from the catalogue in
 * the first case and from the pickers' lists of owned items in the second, so HistoryLook needs
 * those lists filled.
 */
#include "design/bike/BikeLook.h"

#include <algorithm>

#include "core/record/SaveData.h"
#include "design/accessories/AccessoryPicker.h"

namespace wm {
namespace {

/// The same as on the shapes' thumbnails.
constexpr Color showroomPaints[shapeCount] = {Rgb(0xFF5A66), Rgb(0x4FE0C4), Rgb(0xFFC933), Rgb(0xFF8A3C), Rgb(0x6CC0FF),
    Rgb(0xA8E04A), Rgb(0xFF6FB5), Rgb(0xB49CFF)};
constexpr Color showroomEngine = Rgb(0x7F8BB8);

constexpr Font logoFonts[logoFontCount] = {Font::Black, Font::Comfortaa, Font::Jura, Font::Play, Font::RobotoSlab,
    Font::YanoneKaffeesatz, Font::Vollkorn, Font::JetBrainsMono, Font::OpenSansCondensed, Font::Manrope};

// Indexed by TabOf, so the order must be that of the tabs; paintHistories below follows Painted in
// the same way.
constexpr NumberHistory SaveData::*pickHistories[groupCount] = {&SaveData::arrayWheels, &SaveData::arrayForks,
    &SaveData::arrayHandlebars, &SaveData::arrayBreaks, &SaveData::arraySaddles, &SaveData::arrayGears,
    &SaveData::arrayCranks, &SaveData::arrayPedals};
constexpr TextHistory SaveData::*paintHistories[paintCount] = {&SaveData::arrayFrameColors,
    &SaveData::arrayBatteryColors, &SaveData::arrayEngineColors, &SaveData::arrayStickerColors,
    &SaveData::arrayFontColors};

}  // namespace

BikeLook ShowroomLook(int shape, int item) {
    BikeLook look;
    // Shape 9 becomes 7 and -1 becomes 0.
    look.shape = std::clamp(shape, 0, shapeCount - 1);
    look.ColorOf(Painted::Frame) = showroomPaints[look.shape];
    look.ColorOf(Painted::Engine) = showroomEngine;
    for (BikePartGroup group : allGroups) {
        const std::vector<Accessory>& items = AccessoryCatalogue(group);
        // In a group of four, item 6 gives index 3. A negative item turns into a huge unsigned
        // value and also gives the last one. Each group must have at least one item.
        look.accessories[TabOf(group)] = items[std::min<std::size_t>(item, items.size() - 1)].image2;
    }
    return look;
}

BikeLook HistoryLook(int index) {
    const SaveData& record = Record();
    BikeLook look;
    look.shape = record.arrayFrames.at(index);
    for (BikePartGroup group : allGroups) {
        const int position = (record.*pickHistories[TabOf(group)])[index];
        look.accessories[TabOf(group)] = AccessoryPicker::Of(group).EntryAt(position).image2;
    }
    for (int part = 0; part < paintCount; ++part) {
        look.paints[part] = FromHex((record.*paintHistories[part])[index].Text()).value_or(color::white);
    }
    look.sticker = record.arrayStickers[index];
    look.hasLogo = true;
    look.font = record.arrayFonts[index];
    // Kept once for all models, so an old one shows the present name.
    look.company = record.savedCompanyName;
    look.model = record.arrayBikeName[index];
    return look;
}

Font LogoFont(int font) { return logoFonts[font >= 0 && font < logoFontCount ? font : 0]; }

}  // namespace wm
