#pragma once

#include "platform/scene/Component.h"

namespace wm {

struct BatchBounds;

/// The choice of a batch size, bounded by the coins and checked against the staff.
class SliderCopies : public Component {
public:
    static inline Ref<SliderCopies> Instance;

    Field<Slider> sliderInstance{"sliderInstance"};
    float totalToInvest = 0;
    float percentage = 0;  ///< Of the coins, that the batch costs.
    float moneyLeft = 0;
    Field<Label> copiesAmountUI{"copiesAmountUI"};
    Field<Label> percentageofCoinstUI{"percentageofCoinstUI"};
    Field<Label> sliderTotalCoinstUI{"sliderTotalCoinstUI"};
    Field<Graphic> circleImgCopies{"circleImgCopies"};
    Field<Graphic> circleImgPercent{"circleImgPercent"};
    Field<Node> messageBoxMoreEmployees_1{"messageBoxMoreEmployees_1"};
    Field<Label> messageBoxMoreEmployees_txt{"messageBoxMoreEmployees_txt"};
    Field<Node> employeePanel{"employeePanel"};  ///< The office's staff panel; its screen fills this.
    Field<Graphic> discriptionLineLevel2{"discriptionLineLevel2"}, discriptionLineLevel3{"discriptionLineLevel3"},
        discriptionLineLevel4{"discriptionLineLevel4"}, discriptionLineLevel5{"discriptionLineLevel5"},
        discriptionLineLevel6{"discriptionLineLevel6"};
    Field<Label> discriptionLineLevel2_txt{"discriptionLineLevel2_txt"},
        discriptionLineLevel3_txt{"discriptionLineLevel3_txt"}, discriptionLineLevel4_txt{"discriptionLineLevel4_txt"},
        discriptionLineLevel5_txt{"discriptionLineLevel5_txt"}, discriptionLineLevel6_txt{"discriptionLineLevel6_txt"};
    bool isCopiesMade = false;     ///< A batch was accepted and is not sold yet.
    bool isCopiesMessage = false;  ///< The staff message was shown during this choice.

    /// Takes the coins as the base of the coming sale, and puts the slider on the smallest batch.
    void StartSliderValue();
    /// Bounds the slider by the partner's terms.
    void ContractControl();
    void OnValueChanged(float value);
    /// Colours the lines of the production levels reached.
    void UpdateLevels();
    /// The confirm button.
    void CloseCopiesOption();
    /// Closes the staff message and opens the staff panel.
    void CopiesMessageOff();
    void CopiesMessageJustOff();

    struct LevelLine {
        Field<Graphic>& line;
        Field<Label>& caption;
    };
    static constexpr int firstLineLevel = 2;
    static constexpr int lineCount = 5;
    LevelLine Line(int index);

private:
    void OnCreated() override;
    void OfferBatches(const BatchBounds& bounds);
    void TakeBatch(float copies);
    void ShowStaffMessage(int largestBatch);

    RoutineId messageHiding_{};
};

}  // namespace wm
