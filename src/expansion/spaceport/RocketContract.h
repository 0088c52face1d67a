/*
 * Declares the contract board, whose state is worked out from the catalogue and the save record
 * and so can be rebuilt at will. Client numbers are positions in launchClients, and the flags and
 * the cards are arrays of that length, so one index fits all three. ContractRocketUpdaater must
 * have run before a client is opened, or its offer counts as out of reach.
 */
#pragma once

#include <array>
#include <string>

#include "expansion/rockets/RocketComponent.h"
#include "expansion/spaceport/LaunchClients.h"
#include "platform/scene/Color.h"

namespace wm {

/// Launch contracts: which clients the rockets can serve, and the signing of one contract at a time.
class RocketContract : public RocketComponent {
public:
    // A client's card: Tint colours the frame and the lamp, and price_txt also carries the notice
    // of a signed contract.
    struct ClientButton {
        Field<Button> button{"button"};
        Field<Graphic> frame{"frame"}, lamp{"lamp"};
        Field<Label> price_txt{"price_txt"}, name_txt{"name_txt"};
    };

    /// Some client can be served now.
    bool isContractAvailable = false;
    // True only for a client whose minimums some flyable rocket meets; all stay false when the
    // board is rebuilt during a contract.
    std::array<bool, launchClients.size()> isContractAcceptible{};
    /// How many clients the rocket looked at last can serve.
    int contractAmount = 0;
    int btnIndex = 0;

    FieldGroup<std::array<ClientButton, launchClients.size()>> contractCompany_btns{"contractCompany_btns"};
    Field<Button> contractMail_btn{"contractMail_btn"};
    Field<Graphic> mail_img{"mail_img"}, mailBadge{"mailBadge"};
    Field<Label> mailBadge_txt{"mailBadge_txt"};

    Field<Node> contractDarkBg{"contractDarkBg"}, contractDataList{"contractDataList"}, dataListLock{"dataListLock"},
        stamp{"stamp"}, payloadOzoSatelites_txt{"payloadOzoSatelites_txt"};
    Field<Button> contractAccept_btn{"contractAccept_btn"};
    Field<Label> relaibilityIndex_txt{"relaibilityIndex_txt"}, payloadIndex_txt{"payloadIndex_txt"},
        altitude_txt{"altitude_txt"}, pricePerKg_txt{"pricePerKg_txt"}, totalBudjet_txt{"totalBudjet_txt"},
        companyName_txt{"companyName_txt"};
    Field<Image> logo{"logo"};

    Field<Node> warningMessageBox{"warningMessageBox"}, contractfinishGreeting_Box{"contractfinishGreeting_Box"};
    Field<Label> warningMessage_txt{"warningMessage_txt"};
    Field<Image> greetingLogo{"greetingLogo"};

    /// Where the data panel waits, left of the screen.
    static constexpr float dataListAway = -500;

    void ContractRocketUpdaater();
    void ButtonIndex(int index);
    void ContractDataOn(int index);
    void RefuseContract();
    void AcceptContract(int index);
    void WarningMessageNoSuchCompany();
    void WarningMessageContractInProgress();
    void WarningMessageSignContract();
    void ContractGreetingBoxOn();
    static std::string FormatNumber(float num);

private:
    void Evaluate(const RocketIndex& model);
    void Tint(int client, Color frame, Color lamp);
    void MarkSigned(int client);
    void Warn(const char* phraseKey, float seconds);

    // Pending timers, kept so that a reopened panel or a newer warning can stop them.
    RoutineId closing_{}, warning_{};
};

}  // namespace wm
