/*
 * Fetches names from the record, the bike under design, the rocket data or the scene tree and
 * writes them into labels.
 */
#include "core/text/NameLabels.h"

#include "core/record/SaveData.h"
#include "core/text/BikeName.h"
#include "expansion/rockets/UpgradeItemsSystem.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Label.h"

namespace wm {

// The cast throws if the carrying node is not a `Label`.
void NameLabel::Refresh() { dynamic_cast<Label&>(GetNode()).SetText(Name()); }

void NameLabel::OnShown() {
    if (when_ == When::Shown) Refresh();
}

// Runs for both kinds, so `When::Shown` only adds a refresh at each showing.
void NameLabel::Start() { Refresh(); }

std::string BikeName2::Name() const { return *BikeName::bikeName; }

std::string RocketName1::Name() const {
    return upgradeItemsSystem->rocketItemsData.rocketIndex.at(upgradeItemsSystem->rocketIndex).modelName;
}

std::string CompanyNameLabel::Name() const {
    if (company_ == Company::Sharing) return Record().sharingCompanyName;
    if (company_ == Company::Chargers) return Record().chargerCompanyName;
    return Record().savedCompanyName;
}

// Also reaches the `Started` labels, which would otherwise keep the old name.
void CompanyNameLabel::RefreshAll() {
    for (Component* component : Scene::Current().Components()) {
        if (auto* label = dynamic_cast<CompanyNameLabel*>(component)) label->Refresh();
    }
}

std::string GetParentName::Name() const { return GetNode().Parent()->Name(); }

}  // namespace wm
