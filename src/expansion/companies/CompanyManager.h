#pragma once

#include "core/money/CountUp.h"
#include "platform/scene/Component.h"

namespace wm {

class NullableString;
struct SaveData;

/// The four companies share a panel, and so its close button and one count-up.
class CompanyTill : public Component {
public:
    static inline Ref<CompanyTill> Instance;

    Field<Node> exit_Btn{"exit_Btn"};
    CountUp countUp;

    /// The close button is hidden, and `running` set, until the amounts are booked.
    void Charge(bool& running, float coins, float hearts, Action then = {});
};

/// What the four further companies have in common: founding, and for three of them the sale.
class CompanyManager : public Component {
public:
    Field<TextField> companyName{"companyName"};
    Field<Label> savedCompanyNameText{"savedCompanyNameText"};
    Field<Node> inputBtn{"inputBtn"};
    Field<Node> offer{"offer"};              ///< Shown until the company is founded...
    Field<Node> companyInfo{"companyInfo"};  ///< ...and this from then on.

    bool isNameOn = false;
    bool isSellCompany = false;

    bool Exists() const;
    void CompanyNameUpdate();
    void OnSaveName();

protected:
    struct Charter {
        const char* titleKey;
        NullableString SaveData::*name;
        bool SaveData::*exists;
    };

    explicit CompanyManager(const Charter& charter) : charter_(charter) {}
    void OnShown() override { CompanyNameUpdate(); }
    /// Draws the figures of a company that exists.
    virtual void ShowFigures() {}
    /// What it does beyond that each time its page is shown.
    virtual void Review() {}
    /// `windUp` clears the company's figures.
    void Sell(const Action& windUp);
    static void SaveAndCelebrate();

private:
    void ShowPage();

    Charter charter_;
};

}  // namespace wm
