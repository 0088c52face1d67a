/*
 * Declares the map component, which holds two `Units` groups, the widgets they share and the state
 * that carries a choice from one tap to the next. The pin handlers differ only in which group they
 * pass first to `TogglePin`. The lists of pins, highlights and tints are indexed by country
 * number, in the order of `Countries`.
 */
#pragma once

#include <string>
#include <vector>

#include "core/money/CountUp.h"
#include "platform/scene/Component.h"

namespace wm {

class Image;
// Defined in the source file; a forward declaration is enough because `Units` holds just a
// reference.
struct UnitRules;

/// The world map: placing branches and stations, and buying land for spaceports.
class MapUpdater : public Component {
public:
    static inline Ref<MapUpdater> Instance;
    // `IsPanelUp` draws its line at -60, so these two heights must stay on either side of it.
    static constexpr float panelUpY = 25, panelDownY = -170;

    /// The widgets of one kind of unit: sharing branches or charging stations.
    struct Units {
        const UnitRules& rules;
        Field<Node> icon{"icon"};  ///< With the number placed; shown once the company exists.
        Field<Label> placed_txt{"placed_txt"};
        Field<Node> pin{"pin"};  ///< Shown while a unit waits.
        Field<Button> pinBtn{"pinBtn"};
        Field<Node> pinCircleEffect{"pinCircleEffect"};
        Field<Label> waiting_txt{"waiting_txt"};
        // Needs `countryCount` entries, as the drawing loop visits every country without a range
        // check.
        std::vector<Ref<Node>> countryPins;
        std::vector<Ref<Label>> countryTexts;
        // Set by `TogglePin` and cleared by `PutBack`; true for one kind at most.
        bool isTaken = false;
    };

    FieldGroup<Units> sharing, charger;
    std::vector<Ref<Node>> countries;  ///< Their highlights.
    std::vector<Ref<Node>> pinsPointLand;
    std::vector<Ref<Graphic>> colorCountries;
    Field<Node> RocketPanel{"RocketPanel"}, RocketCompanyPanel{"RocketCompanyPanel"};
    Field<Node> mapCircleEffect{"mapCircleEffect"}, descriptionPanel{"descriptionPanel"},
        descriptionWarningPanel{"descriptionWarningPanel"};
    Field<Label> selectedCountry{"selectedCountry"}, description_txt{"description_txt"}, landPrice_txt{"landPrice_txt"},
        warning_txt{"warning_txt"};
    Field<Image> pinIconSprite{"pinIconSprite"};
    Field<Button> apply_btn{"apply_btn"};

    // The last accepted touch. `Place` and `BuyStarBaseLand` use it as it stands, so it must
    // remain a valid index.
    int countryIndex = 0;
    int starBasePrice = 0;
    /// What a unit adds to its country's tint at each step.
    float minAlpha = 0.0001f, maxAlpha = 0.001f;

    MapUpdater();

    bool isPinBlueOn() const { return sharing.isTaken; }
    bool isPinYellowOn() const { return charger.isTaken; }
    bool canChargeForLand() const { return landCharge_.IsRunning(); }

    void UpdateMapUI();
    void PinSetup();
    void UIValueUpdate();
    void CountryBoolsUpdate();
    void CountryLandUpdate();
    void CountryColorBoolsUpdate();

    void OnPinBlueTouchOnOff() { TogglePin(sharing, charger); }
    void OnPinYellowTouchOnOff() { TogglePin(charger, sharing); }
    // `index` must lie within `countries`, whose `at` throws otherwise; the -1 of `CountryAt` has
    // to be filtered out before.
    void OnCountryTouch(int index);
    void DescriptionPanelOn();
    void DescriptionPanelOff();
    void InstallUnit();

    void StarBaseOptionOn();
    void BuyStarBaseLand();

    static std::string FormatNumber(float value);

private:
    void OnCreated() override;
    void Start() override { UpdateMapUI(); }

    bool IsLandMode() const;
    bool IsPanelUp() const;
    void TogglePin(Units& units, Units& other);
    void PutBack(Units& units);
    void Place(Units& units);
    void DrawFigures();
    void HideHighlights();
    void Warn(const char* key, Routine showing);
    Routine LandNotice();
    Routine ShowWarning();

    CountUp landCharge_;
    RoutineId warning_{};
    RoutineId lowering_{};
    bool isLandOnOffer_ = false;
};

}  // namespace wm
