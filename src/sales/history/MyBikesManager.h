#pragma once

#include <array>

#include "core/money/CountUp.h"
#include "platform/scene/Color.h"
#include "platform/scene/Component.h"

namespace wm {

class BikeView;

/// The history of the company's models, one at a time, and what can be done with their unsold bikes.
class MyBikesManager : public Component {
public:
    static inline Ref<MyBikesManager> Instance;
    static constexpr int rowCount = 8;

    Field<Button> left_btn{"left_btn"};    ///< To older models.
    Field<Button> right_btn{"right_btn"};  ///< To newer ones.
    Field<Button> addToMyFleet_btn{"addToMyFleet_btn"};
    std::string myFleetToken;  ///< The sharing company's name in the caption.
    Field<Label> addToMyFleet_Btn_txt{"addToMyFleet_Btn_txt"};
    Field<Graphic> addToMyFleet_Btn_icon{"addToMyFleet_Btn_icon"};
    Field<Button> sell_btn{"sell_btn"};
    Field<Label> sell_txt{"sell_txt"};
    Field<Button> again_btn{"again_btn"};
    Field<Button> exit_btn{"exit_btn"};
    Fields<Node, rowCount> arrayBikesData{"arrayBikesData"};
    Field<Label> date_txt{"date_txt"}, price_txt{"price_txt"}, bikeName_txt{"bikeName_txt"},
        unsoldBike_txt{"unsoldBike_txt"};
    Field<Label> frame_txt{"frame_txt"}, battery_txt{"battery_txt"}, engine_txt{"engine_txt"},
        bikeCreated_txt{"bikeCreated_txt"}, bikeExpence_txt{"bikeExpence_txt"}, rank_txt{"rank_txt"},
        bikeSold_txt{"bikeSold_txt"}, bikeProfit_txt{"bikeProfit_txt"};
    Field<Graphic> fillStars{"fillStars"};
    Field<BikeView> bike{"bike"};
    Field<Node> modelCard{"modelCard"};
    Field<Node> emptyNotice{"emptyNotice"};  ///< Stands in for the card until a model is recorded.

    float progress = 0;  ///< Of the payment for the fleet.
    bool isIntegrateOn = false;
    int currentUnsoldBikes = 0;  ///< The bikes being paid for.
    int myBikeIndex = 0;

    void NextPicture();
    void PreviousPicture();
    void MyBikesImageToShow(int bikeIndex);
    void FontsSetup(int index);

    /// The player has agreed to move the model's unsold bikes to the sharing fleet.
    void AddToFleetUnsoldBikes();
    /// How many of `num` bikes the coins can bring into the fleet.
    float AvailibleUnsoldBikes(float num) const;
    /// Asks whether to sell the model's unsold bikes off.
    void SaleWithDiscount();
    void SaleWithDiscountYes();
    void SellThisBikeAgain();

    static Color HexToColor(std::string_view text) { return FromHex(text).value_or(color::white); }

private:
    void Start() override;
    void OnShown() override;
    static int ModelCount();
    bool HasModel() const;
    void Turn(int step);
    void Browse(int model);
    void ShowStock(int unsold);
    void OfferFleet(bool usable);
    void LeaveThen(const Action& step);
    Routine RevealFigures(int model);

    CountUp fleetPayment_;
    RoutineId reveal_{};
    bool isLeaving_ = false;  ///< A sell-out or a new production is about to start.
};

}  // namespace wm
