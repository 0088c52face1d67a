#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "rewards/boxes/BoxRules.h"

namespace wm {

struct ChanceItems {
    std::string Icon;
    std::string Label{};
    float Chance = 100;
    int Index = 0;
    double _weight = 0;  ///< The chances up to and including this one.
};

/// Carried by the card of a box in a slot.
class CardEnumIndex : public Component {
public:
    static inline Ref<CardEnumIndex> Instance;
    static constexpr int tutorialBox = 5;

    int cardIndex = 0;  ///< The kind of the box.
    Field<Label> time{"time"};
    Field<Image> timeIcon{"timeIcon"};
    Field<Node> tutorialMarker{"tutorialMarker"};

    /// Null for an empty slot, whose one child is its background.
    static CardEnumIndex* In(const Node& slot);
};

/// The four slots of the offers page in which boxes can wait.
class ItemChanceSystem : public Component {
public:
    static inline Ref<ItemChanceSystem> Instance;
    static constexpr int emptySlot = 4;

    std::vector<ChanceItems> chanceItems;  ///< By kind.
    std::string tutIcon;
    Field<Node> slotRow{"slotRow"};  ///< Hidden while every slot is empty.
    Field<Node> claimRewardPanelParent{"claimRewardPanelParent"};
    Fields<Node, boxSlotCount> cardSlotsParent{"cardSlotsParent"};
    Field<Node> handPointTut{"handPointTut"};
    int scrollIndex = 0;
    std::array<int, boxSlotCount> intBPSlots{emptySlot, emptySlot, emptySlot, emptySlot};
    double accumulatedWeight = 0;
    std::vector<int> nonZeroChancesIndices;

    bool IsSpinning() const { return _isCardSlotFull; }

    /// Builds the slots' cards anew from the preferences.
    void CheckForavailibleBackpacks();
    void FillInAvailibleBPSlotsAfterCheck(int kind, int slot);
    /// These two make a card of the box drawn last.
    CardEnumIndex& InstantiateCardsOnSlot(int slot);
    CardEnumIndex& InstantiatePiece();
    /// Puts a box into a slot.
    void DrawPiece(int kind, int slot);
    void DrawTutPiece(int slot);
    void GetScrollIndex();

    void CalculateWeightsAndIndices();
    int GetRandomPieceIndex() const;

private:
    CardEnumIndex& AddCard(Node& parent);
    void PutIntoSlot(int kind, int slot);
    Node& FlyIn();

    bool _isCardSlotFull = false;
    int kind_ = 0;
};

}  // namespace wm
