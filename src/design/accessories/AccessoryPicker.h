#pragma once

#include <functional>
#include <string>
#include <vector>

#include "design/accessories/AccessoryCatalogue.h"
#include "platform/scene/Component.h"
#include "platform/scene/Family.h"

namespace wm {

class BikeView;

/// The owned items of one accessory group as a row of cards; a tap fits one to the bike under design.
class AccessoryPicker : public Component {
public:
    struct Avatar {
        std::string image;
        int price = 0;  ///< Its share of the unit cost.
        std::string companyName;
        std::string image2;  ///< Its layer of the bike drawing.
        std::string image3;  ///< The card's icon.
        AccessoryGrade grade = AccessoryGrade::Stock;
    };
    /// The highlighted card is the selected one. A card holds a hidden tutorial pointer named "pointer".
    using CardTemplate = std::function<Button&(Node& container, const Avatar& entry, int position)>;

    static AccessoryPicker& Of(BikePartGroup group);

    /// In catalogue order as of the scene's start, then in the order of acquisition.
    std::vector<Avatar> avatarList;
    CardTemplate avatarUITemplate;
    Field<Node> avatarScrollView{"avatarScrollView"};  ///< Card k is its child k.
    int newSelectedInndex = 0;
    int previousSelectedIndex = 0;
    Field<BikeView> currentAvatar{"currentAvatar"};
    Field<Node> currentAvatarGO{"currentAvatarGO"};
    int itemSelected = 0;  ///< 1 once the group has a pick in the current design.

    void AddAvatar(const Accessory& item);
    void GetAvailableAvatars();
    /// Highlights a card and draws its item, without picking it.
    void SelectAvatar(int avatarIndex);
    void OnAvatarClick(int avatarIndex);
    /// The pick without its sound.
    void AvatarSetUpAtStart(int avatarIndex);
    void SetDefaultColor();
    void ShowPointer(bool shown);

    /// A saved position can outlive its card, and then stands for the first one.
    const Avatar& EntryAt(int position) const;

protected:
    explicit AccessoryPicker(BikePartGroup group);

private:
    void Start() override;
    int Existing(int position) const;
    Button& Card(int position) const;

    BikePartGroup group_;
};

template <BikePartGroup group>
using PickerOf = MemberOf<AccessoryPicker, group>;

using Profile1 = PickerOf<BikePartGroup::Wheels>;
using Profile2 = PickerOf<BikePartGroup::Fork>;
using Profile3 = PickerOf<BikePartGroup::Handlebar>;
using Profile4 = PickerOf<BikePartGroup::Brakes>;
using Profile5 = PickerOf<BikePartGroup::Saddle>;
using Profile6 = PickerOf<BikePartGroup::Gears>;
using Profile7 = PickerOf<BikePartGroup::Pedals>;
using Profile8 = PickerOf<BikePartGroup::Crankset>;

}  // namespace wm
