/*
 * Turns presses in the main menu into sounds, page changes and the start of the game. A press
 * sounds at once, while the change of page follows pageDelay later, through OpenPage on the way in
 * and BackToMainMenu on the way out. PlayGame works the same way and ends in SceneLoaderDelay,
 * which hands _newGameButtonLevel to the progress loader. Record().isMainMenu is set on creation
 * and cleared by PlayGame as soon as it is called, before the load begins.
 */
#include "core/menu/MenuManager.h"

#include "core/menu/SaveLoadManager.h"
#include "core/menu/SceneLoaders.h"
#include "core/record/SaveData.h"
#include "core/sound/SoundManager.h"
#include "platform/scene/Director.h"
#include "platform/services/Configuration.h"
#include "platform/services/Opener.h"
#include "platform/ui/TextField.h"

namespace wm {
namespace {

/// Long enough for a button to spring back before its page goes.
constexpr float pageDelay = 0.3f;

}  // namespace

void MenuManager::OnCreated() {
    Record().isMainMenu = true;
    SoundManager::Inatialize();
}

void MenuManager::Start() {
    Normal.TransitionTo(1.5f);
    ApplyStoredSettings();
    Audio().PlayMusic("MenuMusic");
}

// The names must match exactly, as any other string does nothing.
void MenuManager::MouseClick(std::string_view buttonType) {
    if (buttonType == "NewGame") {
        SoundManager::PlaySound(Sound::ButtonClick);
        CallLater("NewGameDelay", pageDelay, [this] { NewGameDelay(); });
    } else if (buttonType == "LoadGame") {
        // This branch only sounds. A saved company is continued through
        // SaveLoadManager::ShowLoadScreen, which calls PlayGame.
        SoundManager::PlaySound(Sound::LockedBtn);
    } else if (buttonType == "Options") {
        SoundManager::PlaySound(Sound::ButtonClick);
        CallLater("SettingDelay", pageDelay, [this] { SettingDelay(); });
    } else if (buttonType == "Exit") {
        SoundManager::PlaySound(Sound::ButtonClick);
        Director::Current().RequestQuit();
    }
}

void MenuManager::NewGameDelay() {
    OpenPage(*newGameDialog);
    if (Record().isToMainMenu) AttensionMessageOn();
    // The field can already hold text when the page opens, so the placeholder is shown only if it
    // is empty.
    placeHolderInputField->SetVisible(SaveLoadManager::instance->companyName->GetText().empty());
}

void MenuManager::SettingDelay() { OpenPage(*preferencesMenu); }

void MenuManager::OpenPage(Node& page) {
    menuDefaultCanvas->Hide();
    page.Show();
    InMenu.TransitionTo(1);
}

void MenuManager::AttensionMessageOn() {
    SoundManager::PlaySound(Sound::MessageOn);
    // Starts 0.3 seconds late and takes 0.3 more, so the message reaches full size 0.6 seconds
    // after the call.
    newGameAfterOldDialog->ScaleTo(1, 0.3f).With(Ease::InOutBack).Delay(0.3f);
}

void MenuManager::AttensionMessageOff() {
    SoundManager::PlaySound(Sound::MessageOff);
    newGameAfterOldDialog->ScaleTo(0, 0.3f).With(Ease::InOutBack);
}

void MenuManager::ExitToMainMenu() {
    Normal.TransitionTo(5);
    SoundManager::PlaySound(Sound::ButtonClick);
    SoundManager::PlaySound(Sound::MenuOut);
    CallLater("BackToMainMenu", pageDelay, [this] { BackToMainMenu(); });
}

// One way back serves both pages, so both are hidden, whichever was open.
void MenuManager::BackToMainMenu() {
    menuDefaultCanvas->Show();
    newGameDialog->Hide();
    preferencesMenu->Hide();
}

void MenuManager::PlayGame() {
    InMenu.TransitionTo(3);
    ButtonClick();
    Record().isMainMenu = false;
    CallLater("SceneLoaderDelay", pageDelay, [this] { SceneLoaderDelay(); });
}

void MenuManager::SceneLoaderDelay() { progressSceneLoader->LoadScene(_newGameButtonLevel); }

void MenuManager::ButtonClick() {
    SoundManager::PlaySound(Sound::ButtonClick);
    SoundManager::PlaySound(Sound::OkButton);
}

void MenuManager::PravicyPolicy() {
    SoundManager::PlaySound(Sound::ButtonClick);
    const std::string link = Config().Text("links.privacy");
    if (link.empty()) {
        privacyNote->Show();
    } else {
        Opener().OpenLink(link);
    }
}

}  // namespace wm
