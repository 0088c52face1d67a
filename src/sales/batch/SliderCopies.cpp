/*
 * Runs the slider on which the player picks how many copies to build. StartSliderValue snapshots
 * the coins into MarketingManager, sets the range and takes the first value; later moves go
 * through TakeBatch, which writes the choice to the record and refreshes the totals.
 * CloseCopiesOption compares the choice with the staff's limit and either closes the panel or
 * explains the refusal. StartSliderValue must run first, because the totals are worked out from
 * its snapshot.
 */
#include "sales/batch/SliderCopies.h"

#include <array>

#include "core/money/Game.h"
#include "core/record/SaveDataFamilies.h"
#include "core/sound/SoundManager.h"
#include "kit/Motion.h"
#include "office/finance/InfoPanel.h"
#include "office/hub/UIManager.h"
#include "office/secretary/Dialogues.h"
#include "platform/formats/Numbers.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "sales/batch/BatchSize.h"
#include "sales/contracts/Partners.h"
#include "sales/run/MarketingManager.h"

namespace wm {
namespace {

// One colour for each level line, in the order in which Line numbers them.
constexpr std::array<Color, SliderCopies::lineCount> levelColors{
    Rgb(0x00FFFC), Rgb(0x00A8FF), Rgb(0x9C88FF), Rgb(0x08FAA2), Rgb(0x4CD137)};

}  // namespace

void SliderCopies::OnCreated() {
    // An open panel takes its base, range and money left anew.
    if (!Game::Instance) return;
    Listen(Game::Instance->onCoinsChanged, [this](float) {
        if (UIManager::Instance && UIManager::Instance->isSliderCopiesOn) StartSliderValue();
    });
}

void SliderCopies::StartSliderValue() {
    const SaveData& record = Record();
    MarketingManager::Instance->tempCoinsCost = record.coinsCost;
    isCopiesMade = isCopiesMessage = false;

    if (record.isLevel2 && record.isContractOn) {
        ContractControl();
    } else {
        // The slider's value is read before its bounds change, so it still tells the last batch.
        OfferBatches(FreeBatchBounds(record, sliderInstance->Value()));
    }
    TakeBatch(sliderInstance->Value());
}

void SliderCopies::ContractControl() {
    // Without a running partner the slider keeps its former bounds.
    if (const auto partner = RunningPartner(Record())) OfferBatches(ContractBatchBounds(Record(), partners[*partner]));
}

void SliderCopies::OfferBatches(const BatchBounds& bounds) {
    sliderInstance->SetBounds(bounds.smallest, bounds.largest);
    sliderInstance->SetValue(bounds.smallest);
}

void SliderCopies::OnValueChanged(float value) {
    SoundManager::PlaySound(Sound::Slider);
    // Without coins the slider springs back to 1, and the record and totals stay as they were.
    if (MarketingManager::Instance->tempCoinsCost <= 0) return sliderInstance->SetValueSilently(1);
    TakeBatch(value);
}

void SliderCopies::TakeBatch(float copies) {
    const float coins = MarketingManager::Instance->tempCoinsCost;
    Record().copiesToDevelop = copies;
    // With a bike cost of 200, 50 copies and 40,000 coins, 10,000 is invested, 30,000 is left and
    // the circles fill to 0.25.
    totalToInvest = Record().bikeCost * copies;
    moneyLeft = coins - totalToInvest;
    percentage = coins > 0 ? totalToInvest / coins * 100 : 0;

    copiesAmountUI->SetText(Grouped(copies));
    sliderTotalCoinstUI->SetText(Dollars(moneyLeft));
    percentageofCoinstUI->SetText(std::to_string(FloorToInt(percentage)) + " %");
    circleImgCopies->SetFill(percentage / 100);
    circleImgPercent->SetFill(percentage / 100);
}

SliderCopies::LevelLine SliderCopies::Line(int index) {
    const std::array<LevelLine, lineCount> lines{{
        {discriptionLineLevel2, discriptionLineLevel2_txt},
        {discriptionLineLevel3, discriptionLineLevel3_txt},
        {discriptionLineLevel4, discriptionLineLevel4_txt},
        {discriptionLineLevel5, discriptionLineLevel5_txt},
        {discriptionLineLevel6, discriptionLineLevel6_txt},
    }};
    return lines.at(index);
}

void SliderCopies::UpdateLevels() {
    for (int index = 0; index < lineCount; ++index) {
        // Index 0 belongs to level firstLineLevel; lines of levels not yet reached keep their
        // colour.
        if (!family::isLevel[firstLineLevel + index]) continue;
        Line(index).line->SetColor(levelColors[index]);
        Line(index).caption->SetColor(levelColors[index]);
    }
}

void SliderCopies::CloseCopiesOption() {
    // After an accepted choice further calls do nothing until StartSliderValue lowers the flag.
    if (isCopiesMade) return;
    const std::optional<int> limit = LargestBatchFor(Record().employeeQuantity);
    // With 3 staff the limit is 5,000: 5,000 copies pass and 5,001 are refused.
    if (!limit || sliderInstance->Value() <= static_cast<float>(*limit)) {
        isCopiesMade = true;
        UIManager::Instance->CloseSliderCopies();
    } else {
        isCopiesMessage = true;
        if (limit == handmadeBatch && !Record().isLevel1) {
            Dialogues::Instance->FirstTooManyBikesOn();
        } else {
            ShowStaffMessage(*limit);
        }
    }
    InfoPanel::Instance->UpdateInfoUI();
    Game::Instance->UpdateUI();
    // This runs after a refusal too, so marketing gets the money left at the current slider
    // position.
    MarketingManager::Instance->moneyLeftForMarketing = moneyLeft;
}

void SliderCopies::ShowStaffMessage(int largestBatch) {
    SoundManager::PlaySound(Sound::NewsNotification);
    // A hide still pending from the last dismissal would take this new message away.
    StopRoutine(messageHiding_);
    messageBoxMoreEmployees_txt->SetText(Phrase("SliderCopiesMesage_UpTo_" + std::to_string(largestBatch)));
    messageBoxMoreEmployees_1->Show();
    messageBoxMoreEmployees_1->SetScale(0);
    kit::PopIn(*messageBoxMoreEmployees_1, 0.3f);
}

void SliderCopies::CopiesMessageJustOff() {
    SoundManager::PlaySound(Sound::MessageOff);
    kit::PopOut(*messageBoxMoreEmployees_1, 0.3f);
    StopRoutine(messageHiding_);
    // The hide waits 0.5 seconds so that the 0.3-second pop-out can be seen first.
    messageHiding_ = After(0.5f, [this] { messageBoxMoreEmployees_1->Hide(); });
}

void SliderCopies::CopiesMessageOff() {
    isCopiesMessage = true;
    CopiesMessageJustOff();
    employeePanel->Show();
    After(0.5f, [] { UIManager::Instance->employeesScroll->GoToPanel(1); });
    Game::Instance->UpdateUI();
    if (Record().isLevel1 && !Record().isEmployees) Dialogues::Instance->EmployeeInfoOn();
}

}  // namespace wm
