/*
 * Builds the hub once at startup: it fetches the shared office and dialogue objects, mounts each
 * screen on its layer and then hands the office the helpers it calls. The screens store their
 * pointers in the two objects while being built, so this has to run before either of them is asked
 * to show anything.
 */
#include "office/screens/OfficeScreens.h"

#include "expansion/lab/RocketLabManager.h"
#include "expansion/spaceport/RocketContract.h"
#include "kit/Kit.h"
#include "office/hub/UIManager.h"
#include "office/hub/screens/HubViews.h"
#include "office/secretary/Dialogues.h"
#include "office/secretary/screens/SecretaryViews.h"
#include "rewards/boxes/RewardsTimer.h"
#include "rewards/offers/FreeBackpackTimer.h"

namespace wm {

void BuildHubScreens() {
    auto& office = The<UIManager>();
    auto& dialogues = The<Dialogues>();

    // What shows while one background has shrunk away and the next has yet to grow.
    Mount(Layer::Background, Backdrop("hub/backdrop"), -49);
    Mount(Layer::Office, OfficeScreen(office), -10);
    Mount(Layer::HomeMenu, HomeMenu(office));
    Mount(Layer::Screen, NamingScreen(office));
    Mount(Layer::Screen, PresentationScreen(office));

    Mount(Layer::Reveal, IntroWindow(dialogues));
    Mount(Layer::Reveal, SecretaryChoice(dialogues));
    Mount(Layer::Reveal, DreamChooser(dialogues));
    Mount(Layer::Message, MessageBoxes(dialogues, office));
    Mount(Layer::Message, InvestorsBox(office));
    Mount(Layer::Toast, LoanNotice(dialogues));

    // The office uses these without testing them; rewardsTimer, for one, is restarted at the close
    // of each sale. They must be set before play begins.
    office.rocketLabManager = &The<RocketLabManager>();
    office.rocketContract = &The<RocketContract>();
    office.freeBackpackTimer = &The<FreeBackpackTimer>();
    office.rewardsTimer = &The<RewardsTimer>();
}

}  // namespace wm
