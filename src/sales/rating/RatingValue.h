#pragma once

#include <array>

#include "platform/scene/Component.h"

namespace wm {

/// The gauge of the company's worth.
class RatingValue : public Component {
public:
    static inline Ref<RatingValue> Instance;

    Field<Graphic> ratingImg{"ratingImg"};
    float totalMoney = 0;  ///< What fills the gauge.
    float percentage = 0;
    float progress = 0;
    Field<Label> coinsText{"coinsText"};
    Fields<Graphic, 3> chartFills{"chartFills"};

    void UpdateRating();
    /// The coins as "899", "0.9k" or "1.2M".
    std::string ScoreShow() const;

private:
    void OnShown() override { UpdateRating(); }
};

}  // namespace wm
