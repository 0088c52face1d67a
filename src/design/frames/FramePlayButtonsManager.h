#pragma once

#include <vector>

#include "core/money/CountUp.h"
#include "platform/scene/Component.h"

namespace wm {

/// The carousel of frame shapes: marks each page as owned or locked, and aims the play button at the page in view.
class FramePlayButtonsManager : public Component {
public:
    static inline Ref<FramePlayButtonsManager> Instance;

    Field<PagedScrollList> carousel{"carousel"};
    Field<Button> playButton{"playButton"};
    Field<Node> playLock{"playLock"}, playArrow{"playArrow"};
    // By shape.
    std::vector<Ref<Image>> pagination;
    std::vector<Ref<Node>> ratingText, priceText, buyText, purchasedText;
    Field<Label> employeeRatingText{"employeeRatingText"};

    void NextButtonImageChanger();
    void UpdatePagination();
    void PaginationTrue(int index) { MarkPage(index, true); }
    void PaginationFalse(int index) { MarkPage(index, false); }
    void NextButtonListener(int index);
    void NextBtnImageLock() { MarkPlayButton(false); }
    void NextBtnImageArrow() { MarkPlayButton(true); }

    /// Counts the design rating down for four seconds, then takes the points from the record.
    void SpendRating(int ratingIndex);
    /// Takes the points of a running count-down now.
    void SettleRating() { ratingMinus_.Finish(); }

private:
    void OnShown() override;
    void Start() override;
    Routine Nod();
    void MarkPage(int index, bool owned);
    void MarkPlayButton(bool owned);
    void ShowRating(float lessBy = 0);

    CountUp ratingMinus_;
};

}  // namespace wm
