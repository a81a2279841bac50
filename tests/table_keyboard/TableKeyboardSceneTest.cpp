/*
 * Sends keys into a running table scene and judges them by what they leave behind: click sounds,
 * the player's cards, the coins and which buttons show. Most tests stake a 100 chip, stack the
 * cards to come, deal, and then press keys. ClearSounds has to come just before the presses being
 * counted, or clicks from setting the scene up would be counted with them. Tests that expect
 * nothing first bring the table to a state where some key would otherwise act, so that silence
 * means something.
 */
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Key.h"
#include "engine/input/RectTransformUtility.h"
#include "engine/scene/FrameLoop.h"
#include "monetisation/AdsManager.h"
#include "platform/ads/SampleAdProvider.h"
#include "tests/table/TableSceneFixture.h"

namespace TableTest {
namespace {

using Engine::Key;

// The action buttons' keys, by button name under the action group.
const std::pair<Key, const char*> _ACTION_KEYS[] = {
    {Key::H, "HitButton"},   {Key::S, "StandButton"},     {Key::D, "DoubleButton"},
    {Key::P, "SplitButton"}, {Key::R, "SurrenderButton"},
};
// Space and Enter deal; the other five mirror _ACTION_KEYS, so a key added there belongs here too.
const Key _ALL_KEYS[] = {Key::Space, Key::Enter, Key::H, Key::S, Key::D, Key::P, Key::R};

// The table played from the keyboard on the real scene: each key must do what a tap on its
// button does, and nothing where the tap could not land.
class TableKeyboardSceneTest : public TableSceneFixture {
public:
    void SetUp() override {
        TableSceneFixture::SetUp();
        Open();
    }
    // Settles after the key so the caller sees its finished effect; a test that needs two keys in
    // one frame has to go round this helper.
    void PressKey(Engine::Key key) {
        app->PressKey(key);
        Settle();
    }
    // Dealer up K, player 5, dealer down 7, player 6; a hit draws the 9: 20 against 17.
    void DealElevenAgainstSeventeen(Engine::Key dealKey) {
        // 5 and 6 make the player's 11, K and 7 the dealer's 17. The 9 is taken only by a hit, so
        // standing at once loses 11 to 17.
        Stack({Rank::K, Rank::N_5, Rank::N_7, Rank::N_6, Rank::N_9});
        PressKey(dealKey);
    }
    // How many of the keys were taken as clicks: each plays the button-click sound.
    int Clicks() { return Played(Constant::Sound::ButtonClick); }
};

TEST_F(TableKeyboardSceneTest, SpaceOrEnterDealsAndHThenSPlaysTheRoundToItsEnd) {
    for (Engine::Key deal : {Key::Space, Key::Enter}) {
        SCOPED_TRACE(deal == Key::Space ? "Space" : "Enter");
        // Both passes must start from 1000 coins. The first ends with 1000 coins and another 100
        // already staked, which would upset the sums of the second if the table were not opened
        // afresh.
        SaveBalance(1000);
        Open();
        TapChip(100);
        ClearSounds();
        DealElevenAgainstSeventeen(deal);
        EXPECT_EQ(Clicks(), 1);
        EXPECT_EQ(Played(Constant::Sound::Shuffle), 1);
        EXPECT_FALSE(Shows(Path::DealButton));
        ASSERT_EQ(Player().Cards().size(), 2u);
        ASSERT_TRUE(Interactable(std::string(Path::ActionGroup) + "/HitButton"));

        PressKey(Key::H);
        EXPECT_EQ(Player().Cards().size(), 3u) << "the hit drew the 9";
        EXPECT_EQ(Coin(), 900);
        PressKey(Key::S);
        // One click each for the deal, the hit and the stand; the chip's own tap was cleared
        // before them.
        EXPECT_EQ(Clicks(), 3);
        EXPECT_EQ(Coin(), 1000) << "20 beat 17: 200 back, then the 100 staked again";
        EXPECT_TRUE(Shows(Path::DealButton));
        EXPECT_TRUE(Interactable(Path::DealButton)) << "the repeated bet can be dealt at once";
    }
}

TEST_F(TableKeyboardSceneTest, TheKeyOfAButtonThatIsHiddenOrDeadDoesNothing) {
    // No bet yet: the deal button shows but cannot be pressed, the actions are hidden.
    ClearSounds();
    for (Engine::Key key : _ALL_KEYS) PressKey(key);
    EXPECT_EQ(Clicks(), 0);
    EXPECT_TRUE(Shows(Path::DealButton));
    EXPECT_EQ(Table().Controller().NormalBet(), 0);

    // With a bet, between rounds: the action keys still find their buttons hidden.
    TapChip(100);
    ClearSounds();
    // Space and Enter are left out here because, with 100 staked, they would deal.
    for (const auto& [key, name] : _ACTION_KEYS) PressKey(key);
    EXPECT_EQ(Clicks(), 0);
    EXPECT_EQ(Coin(), 900);
    EXPECT_TRUE(Player().Cards().empty());

    // After a hit only hit and stand are left; the keys of the others do nothing.
    DealElevenAgainstSeventeen(Key::Space);
    PressKey(Key::H);
    // This has to hold before the loop below, which presses only the keys of buttons that are not
    // interactable: if every action were enabled, it would press nothing and prove nothing.
    ASSERT_EQ(EnabledActions(), (std::vector<std::string>{"HitButton", "StandButton"}));
    ClearSounds();
    for (const auto& [key, name] : _ACTION_KEYS)
        if (!Interactable(std::string(Path::ActionGroup) + "/" + name)) PressKey(key);
    // The deal keys are tried in mid-round too, where they must neither click nor start another
    // deal.
    for (Engine::Key deal : {Key::Space, Key::Enter}) PressKey(deal);
    EXPECT_EQ(Clicks(), 0);
    EXPECT_EQ(Player().Cards().size(), 3u);
    EXPECT_FALSE(Player(Slot::Slot_2).GetNode()->ActiveSelf()) << "no split";
    EXPECT_EQ(Coin(), 900) << "no double, no surrender";
    EXPECT_EQ(EnabledActions(), (std::vector<std::string>{"HitButton", "StandButton"}));
}

TEST_F(TableKeyboardSceneTest, AKeyGoesDeadTheMomentItsButtonDoes) {
    TapChip(100);
    DealElevenAgainstSeventeen(Key::Space);
    ClearSounds();
    // Two presses in the same frame: the first stands, the second finds the buttons dead.
    Engine::FrameLoop::SendKeyDown(Key::S);
    Engine::FrameLoop::SendKeyDown(Key::H);
    Settle();
    EXPECT_EQ(Clicks(), 1);
    EXPECT_EQ(Player().Cards().size(), 0u) << "the round ended on the stand and its cards went back";
    // 1000 less the lost 100 is 900, and the repeated bet takes another 100.
    EXPECT_EQ(Coin(), 800) << "11 lost to 17, then the 100 staked again";
}

TEST_F(TableKeyboardSceneTest, KeysDoNothingWhileTheTableIsCoveredOrAChipIsHeld) {
    TapChip(100);
    // Shows that Space would deal if nothing were in the way, so the silence in the cases below
    // comes from the cover.
    ASSERT_TRUE(Interactable(Path::DealButton));
    // The cases share one open scene, so each uncover must restore what the next case starts from:
    // 100 staked, 900 coins left and a deal button that can be pressed.
    const struct {
        const char* what;
        std::function<void(TableKeyboardSceneTest&)> cover;
        std::function<void(TableKeyboardSceneTest&)> uncover;
    } cases[] = {
        {"the pause dialog", [](TableKeyboardSceneTest& t) { t.Tap("Canvas/TopBar/PauseButton"); },
         [](TableKeyboardSceneTest& t) { t.Tap("Canvas/Dialogs/PauseDialog/Panel/ContinueButton"); }},
        {"the side bet's help",
         [](TableKeyboardSceneTest& t) { t.Tap("Canvas/ChipLayer/BetCircles/SpecialCircleBet/HelpButton"); },
         [](TableKeyboardSceneTest& t) { t.Tap("Canvas/Dialogs/SpecialPairDialog/Panel/OkayButton"); }},
        {"a chip held over the table",
         [](TableKeyboardSceneTest& t) {
             const Engine::Vector2 chip =
                 Engine::RectTransformUtility::ScreenCenterOf(*t.Find(t.TrayChip(10)));
             // Pressed and moved but not released, so the chip is still held while the keys are
             // sent.
             t.app->Press(chip);
             t.app->Move({chip.x, chip.y - 200});
         },
         [](TableKeyboardSceneTest& t) {
             // Despite its name, this point is the centre of the chip panel, not of the chip.
             // Letting go there keeps the 10 from being staked, which the check for 900 coins
             // confirms.
             const Engine::Vector2 chip =
                 Engine::RectTransformUtility::ScreenCenterOf(*t.Find(Path::ChipPanel));
             t.app->Release(chip);  // back onto the tray: no bet
             t.Advance(0.5);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.cover(*this);
        Advance(0.3);
        // Cleared only once the cover is up, so a click from the tap that opened it is not taken
        // for a key's.
        ClearSounds();
        for (Engine::Key key : _ALL_KEYS) PressKey(key);
        EXPECT_EQ(Clicks(), 0);
        EXPECT_TRUE(Shows(Path::DealButton)) << "nothing dealt";
        EXPECT_TRUE(Player().Cards().empty());
        c.uncover(*this);
        Advance(0.3);
        EXPECT_EQ(Coin(), 900) << "the one 100 chip staked, nothing else";
        EXPECT_TRUE(Interactable(Path::DealButton));
    }
    // Uncovered, the same key deals.
    ClearSounds();
    PressKey(Key::Space);
    EXPECT_EQ(Clicks(), 1);
    EXPECT_EQ(Player().Cards().size(), 2u);
}

TEST_F(TableKeyboardSceneTest, TheInsuranceOfferTakesNoKeyUntilItIsAnswered) {
    TapChip(100);
    // The ace is the dealer's up card, which brings up the insurance offer; the player holds 10
    // and 9.
    Stack({Rank::A, Rank::N_10, Rank::N_7, Rank::N_9});
    PressKey(Key::Space);
    ASSERT_TRUE(Shows(Path::Insurance));
    ClearSounds();
    for (Engine::Key key : _ALL_KEYS) PressKey(key);
    EXPECT_EQ(Clicks(), 0);
    EXPECT_TRUE(Shows(Path::Insurance));
    EXPECT_EQ(Player().Cards().size(), 2u);
    EXPECT_EQ(Coin(), 900);

    Tap(Path::InsuranceNo);
    Advance(0.3);
    ASSERT_FALSE(Shows(Path::Insurance));
    // The same S did nothing while the offer was open, so its working now shows that the answer
    // gave the keys back.
    PressKey(Key::S);
    EXPECT_EQ(Coin(), 900 + 200 - 100) << "19 beat 17 once the offer was declined";
}

TEST_F(TableKeyboardSceneTest, AnInterstitialOverTheTableTakesNoKey) {
    WriteSetting("AdsSetting", R"({"AndroidAppID": "app", "AndroidBannerID": "banner",
        "AndroidIntertitialID": "interstitial", "AndroidRewardVideoID": "video", "RewardCoinMenu": 750,
        "MinShowFullScreen": 0, "MaxShowFullScreen": 0})");
    // Loading takes 0.1 s, well within the 0.5 s advanced after Load, so an interstitial can be
    // ready before the first request.
    Platform::Ads::SampleAdProvider::Instance().SetLoadSeconds(0.1f);
    AdsManager& ads = AdsManager::GetInstance();
    ads.Load();
    Advance(0.5);
    // With a bet down Space would deal, so an empty hand at the end shows that the page held the
    // keys back.
    TapChip(100);
    // Asks up to three times and stops as soon as the page shows; the assertion after the loop
    // catches the case where it never does.
    for (int i = 0; i < 3 && !Shows("SampleInterstitial/Page"); ++i) {
        ads.RequestInterstitial();
        Frames();
    }
    ASSERT_TRUE(Shows("SampleInterstitial/Page"));
    ClearSounds();
    for (Engine::Key key : _ALL_KEYS) PressKey(key);
    EXPECT_EQ(Clicks(), 0);
    EXPECT_TRUE(Shows(Path::DealButton));
    EXPECT_TRUE(Player().Cards().empty());
}

}  // namespace
}  // namespace TableTest
