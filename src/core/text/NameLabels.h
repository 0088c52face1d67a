/*
 * `NameLabel` writes the text, and its subclasses supply it through `Name`. The constructor
 * argument decides whether the label is filled just at its start or again at each showing. Apart
 * from `GetParentName`, which refreshes in every update, a label does not notice a changed name
 * until one of these moments or an explicit refresh.
 */
#pragma once

#include <string>

#include "platform/scene/Component.h"

// Components that put a name into the label that carries them: `Text({}, style).Carry(Make<CompanyName1>())`.
namespace wm {

class UpgradeItemsSystem;

class NameLabel : public Component {
public:
    void Refresh();

protected:
    enum class When { Started, Shown };
    explicit NameLabel(When when) : when_(when) {}

private:
    // Called at each refresh and not cached, so it must be valid from the first start or showing
    // on.
    virtual std::string Name() const = 0;
    void OnShown() override;
    void Start() override;

    When when_;
};

class BikeName2 : public NameLabel {
public:
    BikeName2() : NameLabel(When::Shown) {}

private:
    std::string Name() const override;
};

/// The one that the office refreshes.
class BikeName1 : public BikeName2 {
public:
    static inline Ref<BikeName1> Instance;
    void BikeNameOn() { Refresh(); }
};

class RocketName1 : public NameLabel {
public:
    Field<UpgradeItemsSystem> upgradeItemsSystem{"upgradeItemsSystem"};

    RocketName1() : NameLabel(When::Shown) {}
    void BikeNameOn() { Refresh(); }

private:
    std::string Name() const override;
};

class CompanyNameLabel : public NameLabel {
public:
    /// After a company has been renamed.
    static void RefreshAll();

protected:
    // `Bikes` stands for `savedCompanyName`, the fallback in `Name`; a new value needs its own
    // branch there.
    enum class Company { Bikes, Sharing, Chargers };
    CompanyNameLabel(Company company, When when) : NameLabel(when), company_(company) {}

private:
    std::string Name() const override;
    Company company_;
};

struct CompanyName1 : CompanyNameLabel {
    CompanyName1() : CompanyNameLabel(Company::Bikes, When::Shown) {}
};
// Unlike `CompanyName1`, this one stays as it was at its start until `RefreshAll` runs.
struct CompanyName2 : CompanyNameLabel {
    CompanyName2() : CompanyNameLabel(Company::Bikes, When::Started) {}
};
struct SharingCompanyName : CompanyNameLabel {
    SharingCompanyName() : CompanyNameLabel(Company::Sharing, When::Shown) {}
};
struct SuperChargerName : CompanyNameLabel {
    SuperChargerName() : CompanyNameLabel(Company::Chargers, When::Started) {}
};

/// Follows the name of the node above its label.
class GetParentName : public NameLabel {
public:
    GetParentName() : NameLabel(When::Started) {}

private:
    std::string Name() const override;
    void Update(float) override { Refresh(); }
};

}  // namespace wm
