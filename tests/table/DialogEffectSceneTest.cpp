/*
 * Checks how the table's dialogs and effects look over time and what the dialogs send. Each test
 * shows one component of the opened scene, moves the headless clock on in small steps and reads
 * transparency, scale, position or text just before and just after a change is due. Answers travel
 * over the message bus, so the tests register small counters there, press the buttons and read the
 * counts. A counter is local to one case and is taken off the bus before that case ends.
 */
#include <string>
#include <vector>

#include "engine/ui/Label.h"
#include "screenkit/BaseDialog.h"
#include "screenkit/WinEffect.h"
#include "services/TarnMessenger.h"
#include "table/BlackJackEffect.h"
#include "table/InGameWatchAdsDialog.h"
#include "table/LoseEffect.h"
#include "tests/table/TableSceneFixture.h"

namespace TableTest {
namespace {

using TarnFramework::Messenger::TarnMessenger;

// Counts one bus event.
struct EventCounter {
    int heard = 0;
    void Hear() { ++heard; }
};

// Counts the bus events the insurance dialog sends.
struct InsuranceAnswers {
    int accepted = 0;
    int declined = 0;
    void Accept() { ++accepted; }
    void Decline() { ++declined; }
};

// The table's dialogs and effects as laid out, on the headless clock. A tween starts on the
// frame after the call that makes it, so times are checked a frame or two clear of each edge.
class DialogEffectSceneTest : public TableSceneFixture {
public:
    void SetUp() override {
        TableSceneFixture::SetUp();
        Open();
    }
    template <class T>
    T& Component(const char* path) {
        // The path must lead to a node that holds a T, as the result is used without a check.
        return *Find(path)->GetComponent<T>();
    }
    float ScaleOf(const char* path) { return Find(path)->localScale.x; }
};

TEST_F(DialogEffectSceneTest, EveryTableDialogFadesInAndOutInAQuarterSecondOverAShadeOfSixTenths) {
    for (const char* path :
         {Path::Insurance, "Canvas/Dialogs/SpecialPairDialog", Path::Offer, "Canvas/Dialogs/PauseDialog"}) {
        SCOPED_TRACE(path);
        Engine::Node* dialog = Find(path);
        Engine::Node* panel = dialog->Find("Panel");
        int shown = 0;
        int hidden = 0;
        // The completion only counts, so the checks below can tell that it ran once and not before
        // the fade was over.
        Component<BaseDialog>(path).Show([&shown] { ++shown; });
        EXPECT_TRUE(dialog->ActiveSelf());
        EXPECT_FLOAT_EQ(Alpha(dialog), 0);
        EXPECT_FLOAT_EQ(Alpha(panel), 0);
        // About the middle of the quarter second: the shade is on its way to 0.6 and the panel on
        // its way to 1, so both must lie strictly between their ends.
        Advance(0.12);
        EXPECT_GT(Alpha(dialog), 0.1f);
        EXPECT_LT(Alpha(dialog), 0.6f);
        EXPECT_GT(Alpha(panel), 0.2f);
        EXPECT_LT(Alpha(panel), 1);
        EXPECT_EQ(shown, 0);
        // Now 0.29 s since Show, past the 0.25 s fade with a little room for the late start of the
        // tween.
        Advance(0.17);
        EXPECT_FLOAT_EQ(Alpha(dialog), 0.6f);
        EXPECT_FLOAT_EQ(Alpha(panel), 1);
        EXPECT_EQ(shown, 1);

        Component<BaseDialog>(path).Hide([&hidden, dialog] {
            EXPECT_FALSE(dialog->ActiveSelf()) << "the node is hidden before the completion runs";
            ++hidden;
        });
        // At 0.2 s the fade-out is well advanced, but the node must still be active; the next
        // step, to 0.3 s, passes the end.
        Advance(0.2);
        EXPECT_TRUE(dialog->ActiveSelf());
        EXPECT_LT(Alpha(panel), 0.5f);
        Advance(0.1);
        EXPECT_FALSE(dialog->ActiveSelf());
        EXPECT_EQ(hidden, 1);
        // Hiding must not run the completion of Show a second time.
        EXPECT_EQ(shown, 1);
    }
}

TEST_F(DialogEffectSceneTest, AnsweringTheInsuranceOfferSendsOneAnswerAndClosesTheOffer) {
    struct Case {
        const char* button;
        int accepted, declined;
    };
    for (const Case& c : {Case{Path::InsuranceYes, 1, 0}, Case{Path::InsuranceNo, 0, 1}}) {
        SCOPED_TRACE(c.button);
        InsuranceAnswers answers;
        TarnMessenger::AddEvent("AcceptInsurance", &answers, &InsuranceAnswers::Accept);
        TarnMessenger::AddEvent("DeclineInsurance", &answers, &InsuranceAnswers::Decline);
        Component<BaseDialog>(Path::Insurance).Show();
        // Lets the fade-in finish before the button is tapped; 0.3 s is a little more than the
        // quarter second it takes.
        Advance(0.3);
        ClearSounds();
        app->TapNode(c.button);
        Advance(0.3);
        // The bus was given the address of a local object, so it has to be removed before the loop
        // body ends. Otherwise the next case's broadcast would reach an object that is gone.
        TarnMessenger::RemoveEvent("AcceptInsurance", &answers, &InsuranceAnswers::Accept);
        TarnMessenger::RemoveEvent("DeclineInsurance", &answers, &InsuranceAnswers::Decline);
        EXPECT_EQ(answers.accepted, c.accepted);
        // Both counts are checked, so a button that sent its own answer and the other one too
        // would fail.
        EXPECT_EQ(answers.declined, c.declined);
        EXPECT_EQ(Played(Constant::Sound::ButtonClick), 1);
        EXPECT_FALSE(Shows(Path::Insurance));
    }
}

// A dialog keeps its buttons while it fades out; a second tap in that quarter second must not
// answer again (a second insurance stake, a second helping of free chips).
TEST_F(DialogEffectSceneTest, ADialogAnswersOnceThoughTappedAgainWhileItFadesOut) {
    struct Case {
        const char* dialog;
        const char* button;
        const char* event;
    };
    const Case cases[] = {
        {Path::Insurance, Path::InsuranceYes, "AcceptInsurance"},
        {Path::Insurance, Path::InsuranceNo, "DeclineInsurance"},
        {Path::Offer, "Canvas/Dialogs/InGameWatchAdsDialog/Panel/ContinueChip/ContinueButton",
         "InGame_ContinueChip"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        EventCounter counter;
        TarnMessenger::AddEvent(c.event, &counter, &EventCounter::Hear);
        // The offer needs its amounts before it is shown. The second one is above zero, because
        // with zero the button tapped in this case is not shown. The std::string makes this a
        // comparison of text, not of pointers.
        if (std::string(c.dialog) == Path::Offer)
            Component<InGameWatchAdsDialog>(Path::Offer).UpdateData(500, 1000);
        Component<BaseDialog>(c.dialog).Show();
        Advance(0.3);
        app->TapNode(c.button);
        // 0.1 s into a fade of 0.25 s: the answer has been given, yet the dialog is still on
        // screen to be tapped.
        Advance(0.1);
        ASSERT_TRUE(Shows(c.dialog)) << "still fading out";
        app->TapNode(c.button);
        Advance(0.3);
        EXPECT_EQ(counter.heard, 1);
        EXPECT_FALSE(Shows(c.dialog));
        // The guard against a second answer must last for one showing only. If it stayed set, the
        // dialog would be dead the next time it came up.
        Component<BaseDialog>(c.dialog).Show();
        Advance(0.3);
        app->TapNode(c.button);
        Advance(0.3);
        EXPECT_EQ(counter.heard, 2) << "shown again, the dialog answers again";
        TarnMessenger::RemoveEvent(c.event, &counter, &EventCounter::Hear);
    }
}

TEST_F(DialogEffectSceneTest, TheOutOfChipsOfferShowsExactlyOneWayToContinueAndWatchingNeedsAReadyVideo) {
    struct Case {
        // The chips the player can go on with; zero turns the offer to the other tables instead.
        std::int64_t continueCoin;
        bool continueChip;
        const char* continueText;
    };
    const char* row = "Canvas/Dialogs/InGameWatchAdsDialog/Panel/";
    for (const Case& c : {Case{1000, true, "Continue with 1.000 chips"}, Case{0, false, ""}}) {
        SCOPED_TRACE(c.continueCoin);
        auto& offer = Component<InGameWatchAdsDialog>(Path::Offer);
        // The first amount is the reward for the video, the second the chips to continue with.
        // Both are written with a dot between thousands, so 2500 reads "2.500".
        offer.UpdateData(2500, c.continueCoin);
        offer.Show();
        Advance(0.3);
        EXPECT_EQ(Text(std::string(row) + "Content"), "You don't have enough chips to continue");
        EXPECT_EQ(Text(std::string(row) + "WatchAds/Text"), "Watch ad and get 2.500 chips");
        EXPECT_EQ(Text(std::string(row) + "OtherTable/Text"), "Continue with other tables");
        EXPECT_EQ(Shows(std::string(row) + "ContinueChip"), c.continueChip);
        // The two rows exclude each other, so one of them must be hidden whenever the other shows.
        EXPECT_EQ(Shows(std::string(row) + "OtherTable"), !c.continueChip);
        if (c.continueChip) {
            EXPECT_EQ(Text(std::string(row) + "ContinueChip/Text"), c.continueText);
        }

        const std::string watch = std::string(row) + "WatchAds/WatchAdsButton";
        // Sent while the offer is open, so the button must follow the event in both directions and
        // not just the state at the time of Show.
        TarnMessenger::BroadCast("RewardAdsVideoCallback", false);
        EXPECT_FALSE(Interactable(watch));
        TarnMessenger::BroadCast("RewardAdsVideoCallback", true);
        EXPECT_TRUE(Interactable(watch)) << "a video became ready while the offer is open";
        // Hidden and faded out before the next case shows the same dialog again.
        offer.Hide();
        Advance(0.3);
    }
}

TEST_F(DialogEffectSceneTest, TheWinEffectPopsTheAmountAndIsGoneAfterOneAndThreeQuarterSeconds) {
    const char* panel = "Canvas/Effects/WinEffect/Group/ScorePanel";
    const char* pair = "Canvas/Effects/WinEffect/Group/ScorePanel/PerfectPair";
    // The same effect is shown twice, so the second run also checks that it starts again from
    // scale 0.
    for (bool hasPair : {false, true}) {
        SCOPED_TRACE(hasPair);
        Component<WinEffect>(Path::WinEffect).Show(2500, hasPair);
        EXPECT_TRUE(Shows(Path::WinEffect));
        EXPECT_EQ(Text("Canvas/Effects/WinEffect/Group/ScorePanel/Coin"), "+2.500");
        EXPECT_FLOAT_EQ(ScaleOf(panel), 0);
        // The steps add up from Show: 0.34 s is just short of the peak, then come 0.54, 0.84, 1.7
        // and 1.8 s, the last two on either side of the end at 1.75 s.
        Advance(0.34);
        EXPECT_NEAR(ScaleOf(panel), 1.3f, 0.02f) << "the amount swells to 1.3 in 0.35 s";
        Advance(0.2);
        EXPECT_NEAR(ScaleOf(panel), 1.0f, 1e-3f) << "and settles at 1 by 0.5 s";
        Advance(0.3);
        EXPECT_NEAR(ScaleOf(pair), hasPair ? 1.0f : 0.0f, 1e-3f) << "the pair badge only when asked";
        if (hasPair) Snapshot("win-effect-side-bet");
        Advance(0.86);  // 1.7 s
        EXPECT_TRUE(Shows(Path::WinEffect));
        EXPECT_LT(Find("Canvas/Effects/WinEffect/Group")->localScale.x, 0.2f) << "shrinking since 1.25 s";
        Advance(0.1);
        EXPECT_FALSE(Shows(Path::WinEffect));
    }
}

TEST_F(DialogEffectSceneTest, TheBlackjackWordArrivesHalfByHalfThenTheAmountAndAllIsGoneAtOneSeventyFive) {
    const char* black = "Canvas/Effects/BlackJackEffect/Black";
    const char* jack = "Canvas/Effects/BlackJackEffect/Jack";
    const char* amount = "Canvas/Effects/BlackJackEffect/ScorePanel";
    Component<BlackJackEffect>(Path::BlackJackEffect).Show(1500);
    EXPECT_EQ(Text("Canvas/Effects/BlackJackEffect/ScorePanel/Coin"), "+1.500");
    struct Sample {
        double at;  // seconds since Show
        float black, jack, amount;
    };
    // Each row falls where one part is growing and those before it are whole. At 0.38 s, for
    // instance, the first half stands at 1, the second is under way and the amount is still at 0.
    const Sample samples[] = {{0.33, -1, 0, 0}, {0.38, 1, -1, 0}, {0.73, 1, 1, -1}, {1.08, 1, 1, 1}};
    double since = 0;
    for (const Sample& s : samples) {
        SCOPED_TRACE(s.at);
        // Advance takes a length of time, not a point in time: from 0.33 to 0.38 it moves on by
        // 0.05 s.
        Advance(s.at - since);
        since = s.at;
        // -1: under way, strictly between 0 and 1
        auto expect = [this](const char* path, float want) {
            if (want < 0) {
                EXPECT_GT(ScaleOf(path), 0.0f);
                EXPECT_LT(ScaleOf(path), 1.0f);
            } else {
                EXPECT_NEAR(ScaleOf(path), want, 1e-3f) << path;
            }
        };
        expect(black, s.black);
        expect(jack, s.jack);
        expect(amount, s.amount);
    }
    // From the last sample at 1.08 s this is 0.62 s more, just short of the end; the step after it
    // reaches 1.8 s.
    Advance(1.7 - since);
    EXPECT_TRUE(Shows(Path::BlackJackEffect));
    Advance(0.1);
    EXPECT_FALSE(Shows(Path::BlackJackEffect));
}

TEST_F(DialogEffectSceneTest, TheLoseBandAndWordsCrossFromOppositeSidesAndLeaveAtOnePointEight) {
    const char* band = "Canvas/Effects/LoseEffect/Panel";
    const char* words = "Canvas/Effects/LoseEffect/Text";
    Component<LoseEffect>(Path::LoseEffect).Show();
    // Show puts both at their starting places at once, the band 800 units to the right and the
    // words as far to the left.
    EXPECT_FLOAT_EQ(Find(band)->localPosition.x, 800);
    EXPECT_FLOAT_EQ(Find(words)->localPosition.x, -800);
    Advance(0.3);
    EXPECT_LT(Find(band)->localPosition.x, 800);
    EXPECT_GT(Find(band)->localPosition.x, 0);
    // 0.65 s since Show: both have arrived, to within a thousandth of a unit.
    Advance(0.35);
    EXPECT_NEAR(Find(band)->localPosition.x, 0, 1e-3);
    EXPECT_NEAR(Find(words)->localPosition.x, 0, 1e-3);
    Advance(0.55);  // 1.2 s: both hold in the middle until now
    EXPECT_NEAR(Find(words)->localPosition.x, 0, 1e-3);
    Advance(0.55);  // 1.75 s
    // The band came in from the right, so it goes on across the table and does not turn back; the
    // words do the same the other way.
    EXPECT_LT(Find(band)->localPosition.x, -400) << "the band leaves to the left";
    EXPECT_GT(Find(words)->localPosition.x, 400) << "the words to the right";
    EXPECT_TRUE(Shows(Path::LoseEffect));
    // 1.85 s since Show, just past the end at 1.8 s.
    Advance(0.1);
    EXPECT_FALSE(Shows(Path::LoseEffect));
}

// The table's own words: the side bet has one name wherever it is written, and each line says
// what happened with one mark at most.
TEST_F(DialogEffectSceneTest, TheTableWordsNameTheSideBetOneWayAndMarkOnce) {
    struct Case {
        const char* path;
        const char* text;
    };
    for (const Case& c :
         {Case{"Canvas/ChipLayer/BetCircles/SpecialCircleBet/SpecialBetText", "Special Pairs"},
          Case{"Canvas/Dialogs/SpecialPairDialog/Panel/Title", "Special Pairs"},
          Case{"Canvas/Dialogs/WinLevelDialog/Panel/Content", "You win this level!"},
          Case{"Canvas/Dialogs/LoseLevelDialog/Panel/Content", "You lost this level"}}) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(Text(c.path), c.text);
    }
    const std::string rules = Text("Canvas/Dialogs/SpecialPairDialog/Panel/Content");
    // Searching backwards from position 0 can only match at the very start, so this asks whether
    // the text begins with these words.
    EXPECT_EQ(rules.rfind("The Special Pairs bet wins", 0), 0u) << rules;
    EXPECT_EQ(rules.find("Perfect Pairs"), std::string::npos) << "the bet's name, not one of its kinds";
}

}  // namespace
}  // namespace TableTest
