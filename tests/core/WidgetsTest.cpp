/*
 * Checks small interface pieces over time: typed text, a throttled sound, tweens, effects, fades,
 * music and the rocket's name field. A component is made, hung on a node with Carry where it needs
 * one, and then given frames, since much of what a call starts shows only as the scene steps.
 * Several checks stand a little past an end, so that rounding to frames doesn't decide them.
 */
#include "core/SceneFixture.h"
#include "core/effects/starFxController.h"
#include "core/effects/vfxController.h"
#include "core/general/AudioManager.h"
#include "core/general/CharacterSelectController.h"
#include "core/general/FadeManager.h"
#include "core/screens/CoreViews.h"
#include "core/text/RocketName.h"
#include "core/text/TextAsistent.h"
#include "core/widgets/UITweener.h"
#include "expansion/rockets/RocketSaveLoadData.h"
#include "expansion/rockets/UpgradeItemsSystem.h"
#include "platform/services/Files.h"
#include "platform/ui/TextField.h"

namespace wm {
namespace {

using Widgets = SceneFixture;

TEST_F(Widgets, ATyperAddsWholeCharactersAndCarriesItsRemainder) {
    auto& typer = Make<TextTyper>();
    Label& label = AddLabel();
    int completions = 0;
    typer.AddWriter(label, "Їж🚲ак", 0.25f, false, [&] { ++completions; });
    // The first character is due at once and the next ones 0.25 seconds apart. After 0.625 seconds
    // three are out with 0.125 left over, and 0.125 more completes the fourth. The bicycle takes
    // four bytes but counts as one character. These fractions are exact in binary, so rounding
    // can't shift a step.
    Step(0.625f);
    EXPECT_EQ(label.PlainText(), "Їж🚲");
    Step(0.125f);
    EXPECT_EQ(label.PlainText(), "Їж🚲а");
    Play(1);
    EXPECT_EQ(label.PlainText(), "Їж🚲ак");
    EXPECT_EQ(completions, 1);

    typer.AddWriter(label, "", 0.25f, true, [&] { ++completions; });
    // An empty text has nothing to wait for, so its completion runs inside AddWriter, before any
    // frame.
    EXPECT_EQ(completions, 2);
}

TEST_F(Widgets, ATyperGivesWayToANewPage) {
    auto& assistant = Make<TextAsistent>();
    assistant.isNeeded = true;
    assistant.errow = &Add(New<Node>());
    Label& label = Add(Text("A first page, and quite a long one", {}).Into(assistant.message_txt).Carry(assistant));
    Play(0.2f);
    EXPECT_FALSE(assistant.errow->IsShown());

    // The first page is still being typed at this point. The new text must replace it instead of
    // being overwritten by the rest of the old page, and the arrow appears once the short word is
    // out.
    label.SetText("Second");
    Play(0.1f);
    EXPECT_EQ(label.PlainText(), "Second");
    EXPECT_TRUE(assistant.errow->IsShown());
}

TEST_F(Widgets, OnlyTheSliderCueIsThrottled) {
    // Until Inatialize is called, the slider cue may play twice in a row.
    EXPECT_TRUE(SoundManager::CanPlaySound(Sound::Slider) && SoundManager::CanPlaySound(Sound::Slider));
    SoundManager::Inatialize();
    // A refused cue doesn't start the wait again: 0.05 seconds is too soon, but 0.06 more makes
    // 0.11 since the last cue that played, and that is enough.
    for (const auto& [wait, plays] : {std::pair(0.2f, true), {0.05f, false}, {0.06f, true}}) {
        Step(wait);
        EXPECT_EQ(SoundManager::CanPlaySound(Sound::Slider), plays) << wait;
        EXPECT_TRUE(SoundManager::CanPlaySound(Sound::Coins));
    }
}

TEST_F(Widgets, ATweenerPlaysBackwardsAndThenHides) {
    auto& tweener = Make<UITweener>();
    tweener.from = {0, -500};
    tweener.duration = 1;
    tweener.animateOnShow = true;
    Node& panel = Add(New<Node>().Carry(tweener));
    Play(1.1f);
    EXPECT_EQ(panel.Position(), Vec2{});
    // Disable doesn't hide the panel at once. It first runs back to its starting place, which
    // takes the full second, and is hidden after that.
    tweener.Disable();
    Play(1.1f);
    EXPECT_FALSE(panel.IsShown());
    EXPECT_EQ(panel.Position(), tweener.from);
    // The check above compares with from itself, so this one makes sure that playing backwards
    // left from unchanged for the next showing.
    EXPECT_EQ(tweener.from.y, -500);
}

TEST_F(Widgets, EffectsAreClearedByTagWhoeverSpawnedThem) {
    auto& effects = The<vfxController>();
    effects.stage = &Add(New<Node>());
    DefineEffects(effects);

    effects.FxStar2();
    Play(2);
    const auto& stars = starFxController::myStarFxController->starFX;
    EXPECT_TRUE(stars[1]->IsShown() && !stars[2]->IsShown());
    effects.FxPinOnBubble(0, 0);
    Play(0.6f);
    // No node tagged Effects is left after the pin effect, whichever call spawned it, while a
    // single Firework2 node is still there.
    EXPECT_TRUE(scene_.FindByTag("Effects").empty());
    EXPECT_EQ(scene_.FindByTag("Firework2").size(), 1u);

    using Fx = vfxController;
    for (const auto play :
        {&Fx::FxHearts3, &Fx::FxLevel1, &Fx::FxLevel7, &Fx::FxConfetti, &Fx::FxCoins, &Fx::FxGoldCard, &Fx::FxHeartCard,
            &Fx::FxCasualCard, &Fx::FxRareCard, &Fx::FxEpicCard, &Fx::FxLegendCard}) {
        (effects.*play)();
    }
    effects.FxCardsSmoke(0, 0);
    Play(9.1f);
    // By now each effect played above must have taken its nodes off the stage, or they would pile
    // up during play.
    EXPECT_EQ(effects.stage->ChildCount(), 0);
}

TEST_F(Widgets, AFadeOfNoLengthEndsOnTheNextFrame) {
    auto& fader = Make<FadeManager>();
    // Turned off so that an opening fade doesn't mix with the one under test.
    fader.startWithFade = false;
    Label& screen = Add(Text({}, {}).Into(fader.fadeGroup, fader.fadeImage).Carry(fader));
    bool isDone = false;
    fader.FadeOut(0, color::black, [&] { isDone = true; });
    // Even a fade of no length doesn't finish inside the call: the opacity is still 0 here and
    // reaches 1 within the next two frames.
    EXPECT_EQ(screen.Opacity(), 0);
    Play(2 * frame);
    EXPECT_TRUE(isDone);
    EXPECT_EQ(screen.Opacity(), 1);
}

TEST_F(Widgets, ACrossFadeLeavesOnlyTheNewTunePlaying) {
    AudioManager& player = AudioManager::Instance();
    player.PlayMusicWithFade("MenuMusic", 0.5f);
    Play(1.2f);
    EXPECT_EQ(AudioManager::musicSource2->clip, "MenuMusic");
    player.PlayMusicWithCrossFade("OfficeMusic", 1);
    Play(0.5f);
    // The tunes change places between two sources: the first fade put MenuMusic on musicSource2,
    // so OfficeMusic comes in on musicSource. Half a second into a fade of one second its volume
    // is near 0.5, and at 1.1 seconds the old voice must have stopped.
    EXPECT_NEAR(AudioManager::musicSource->volume, 0.5f, 0.05f);
    Play(0.6f);
    EXPECT_TRUE(Audio().IsPlaying(AudioManager::musicSource->voice));
    EXPECT_FALSE(Audio().IsPlaying(AudioManager::musicSource2->voice));
}

TEST_F(Widgets, AnEmptyCharacterListDoesNothing) {
    auto& chooser = Make<CharacterSelectController>();
    // The list is left empty, so neither call has an entry to use, and both must return with the
    // index still at 0.
    EXPECT_NO_THROW(chooser.LeftArrow());
    EXPECT_NO_THROW(chooser.ConfirmSelection());
    EXPECT_EQ(chooser.selectedCharacterIndex, 0);
}

TEST_F(Widgets, ARocketNameIsWrittenOnlyWhenItChanges) {
    auto& catalogue = Make<UpgradeItemsSystem>();
    Make<RocketSaveLoadData>();
    auto& naming = Make<RocketName>();
    naming.upgradeItemsSystem = &catalogue;
    naming.apply_Btn = &Add(New<Node>());
    TextField& field = Add(New<TextField>(TextStyle{}, 20).Carry(naming));
    const std::string file = RocketSaveLoadData::File();
    auto& modelName = catalogue.rocketItemsData.rocketIndex.at(0).modelName;
    modelName = "Old";

    Play(0.5f);
    // The field is empty, so the first frames replace "Old" with an empty name, which counts as a
    // change and is written.
    EXPECT_EQ(modelName, "");
    // Deleting succeeds only if that change wrote the file. With the file gone, any write made
    // without a change would bring it back during the next second.
    ASSERT_TRUE(DeleteFile(file));
    Play(1);
    EXPECT_FALSE(FileExists(file));

    field.SetText("Comet");
    // A single frame is enough to notice the new text, put it in the model and the shared name,
    // write the file and show the button.
    Step(frame);
    EXPECT_EQ(modelName, "Comet");
    EXPECT_EQ(*RocketName::rocketName, "Comet");
    EXPECT_TRUE(FileExists(file));
    EXPECT_TRUE(naming.apply_Btn->IsShown());
}

}  // namespace
}  // namespace wm
