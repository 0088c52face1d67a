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
    struct ClientButton {
        Field<Button> button;
        Field<Graphic> frame, lamp;
        Field<Label> price_txt, name_txt;
    };

    /// Some client can be served now.
    bool isContractAvailable = false;
    std::array<bool, launchClients.size()> isContractAcceptible{};
    /// How many clients the rocket looked at last can serve.
    int contractAmount = 0;
    int btnIndex = 0;

    std::array<ClientButton, launchClients.size()> contractCompany_btns;
    Field<Button> contractMail_btn;
    Field<Graphic> mail_img, mailBadge;
    Field<Label> mailBadge_txt;

    Field<Node> contractDarkBg, contractDataList, dataListLock, stamp, payloadOzoSatelites_txt;
    Field<Button> contractAccept_btn;
    Field<Label> relaibilityIndex_txt, payloadIndex_txt, altitude_txt, pricePerKg_txt, totalBudjet_txt, companyName_txt;
    Field<Image> logo;

    Field<Node> warningMessageBox, contractfinishGreeting_Box;
    Field<Label> warningMessage_txt;
    Field<Image> greetingLogo;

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

    RoutineId closing_{}, warning_{};
};

}  // namespace wm
