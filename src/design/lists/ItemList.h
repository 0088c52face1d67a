#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Component.h"

// Plain lists of cards, for a workshop that offers three frames or types side by side in place of the carousel.
namespace wm {

/// A card for each item. One is highlighted, and its large picture is shown.
class ItemList : public Component {
public:
    struct ShopItem {
        std::string image;
        std::string image1;  ///< The card's picture while the item is not owned.
        int price = 0;
        bool isPurchased = true;
        std::string companyName;
        std::string image2;  ///< The large picture.
    };
    using CardTemplate = std::function<Button&(Node& container, const ShopItem& item)>;

    std::vector<ShopItem> shopItemsList;
    CardTemplate itemTemplate;
    Field<Node> shopScrollView{"shopScrollView"};
    Field<Image> currentAvatarImage{"currentAvatarImage"};
    int newSelectedInndex = 0;
    int previousSelectedIndex = 0;

    void SelectAvatar(int index);
    virtual void OnShopItemBtnClicked(int index) = 0;

protected:
    void Start() override;
    /// Gives a card to each item that has none yet.
    void AddCards();
};

/// A list of frames, each with its own lists of parts to uncover.
class FrameList : public ItemList {
public:
    /// For each of the first three frames: its alloy, battery, engine and sticker, and their lists.
    std::array<std::vector<Ref<Node>>, 3> variants;
    std::vector<Ref<Node>> avatarImage;

    void ActivateAvatars() { ShowAvatars(true); }
    void DeActivateAvatars() { ShowAvatars(false); }

protected:
    void GoOnWith(int frame);

private:
    void ShowAvatars(bool shown);
};

/// Frames on offer. Choosing one charges the unit cost.
class FrameShop : public FrameList {
public:
    static inline Ref<FrameShop> Instance;
    void OnShopItemBtnClicked(int index) override;
};

/// Frames that are owned.
class Profile : public FrameList {
public:
    static inline Ref<Profile> Instance;
    Field<Node> backToFrameSettingButton{"backToFrameSettingButton"};

    void AddAvatar(std::string image, int price, std::string name, std::string image2);
    void GetAvailableAvatars() { SelectAvatar(newSelectedInndex); }
    void OnAvatarClick(int index);

private:
    void OnShopItemBtnClicked(int index) override { OnAvatarClick(index); }
};

/// Types of whichever part has its panel open. Choosing one charges the unit cost.
class ItemsTypeShop : public ItemList {
public:
    static inline Ref<ItemsTypeShop> instance;

    std::array<std::string, 3> itemDiscription;
    Field<Label> itemTypeUIText{"itemTypeUIText"};
    Field<Node> frameType{"frameType"}, batteryType{"batteryType"}, engineType{"engineType"},
        stickerType{"stickerType"};

    void OnShopItemBtnClicked(int index) override;

private:
    void OnCreated() override;
    void Start() override;
};

}  // namespace wm
