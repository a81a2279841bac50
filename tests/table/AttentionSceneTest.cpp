#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/backend/Application.h"
#include "engine/core/Key.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/FrameSignature.h"
#include "engine/ui/DrawPass.h"
#include "table/GameUIController.h"
#include "tests/table/TableSceneFixture.h"

namespace TableTest {
namespace {

constexpr const char* MainGlow = "Canvas/ChipLayer/BetCircles/NormalCircleBet/Glow";
constexpr const char* SideGlow = "Canvas/ChipLayer/BetCircles/SpecialCircleBet/Glow";
constexpr const char* Sparkle = "Canvas/ChipLayer/BetCircles/NormalCircleBet/Trail/Anchor0";

// One loop of the pulse and of a sparkle's turn (both the same length).
constexpr double Loop = 2 * GameUIController::_TIME_PULSE;
// After a wake the animations play on for at most this long.
constexpr double PlayTime = GameUIController::_ATTENTION_LOOPS * Loop;

// The pulsing bet circles and the turning sparkles of the table, and the whole picture, which a
// window leaves undrawn while it stays the same.
class AttentionSceneTest : public TableSceneFixture {
public:
    // Folds what the table would paint now into one number, as the window does.
    static std::uint64_t Picture() {
        Engine::DrawOrder order;
        Engine::Application::BuildDrawOrder(order);
        Engine::FrameSignature signature;
        signature.Begin(1080, 1920);
        Engine::DrawPass::Draw(signature, order);
        return signature.Value();
    }
    float Alpha(const char* glow) { return Get<Engine::Image>(glow)->color.a; }

    // Over `seconds` of frames: the faintest alpha of the main circle, the largest change of
    // its alpha from one frame to the next, and the frames whose picture differed from the one
    // before.
    struct Watched {
        float faintest = 1;
        float largestStep = 0;
        int changedFrames = 0;
    };
    Watched Watch(double seconds) {
        Watched watched;
        std::uint64_t picture = Picture();
        float alpha = Alpha(MainGlow);
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            Frames();
            const std::uint64_t current = Picture();
            watched.changedFrames += current != picture;
            watched.faintest = std::min(watched.faintest, Alpha(MainGlow));
            watched.largestStep = std::max(watched.largestStep, std::abs(Alpha(MainGlow) - alpha));
            picture = current;
            alpha = Alpha(MainGlow);
        }
        return watched;
    }
    void ExpectPulsing(const std::string& when) {
        const Watched watched = Watch(Loop);
        EXPECT_LT(watched.faintest, GameUIController::_PULSE_ALPHA + 0.05f) << when << ": no full pulse";
        EXPECT_GT(watched.changedFrames, 0) << when;
    }
    void ExpectResting(const std::string& when) {
        const float rotation = Find(Sparkle)->localRotation;
        const Watched watched = Watch(Loop);
        EXPECT_EQ(watched.changedFrames, 0) << when << ": the picture still changes";
        EXPECT_EQ(Alpha(MainGlow), 1.0f) << when << ": the main circle does not rest at its look";
        EXPECT_EQ(Alpha(SideGlow), 1.0f) << when << ": the side circle does not rest at its look";
        EXPECT_EQ(std::fmod(Find(Sparkle)->localRotation - rotation, 360.0f), 0.0f) << when;
    }
};

TEST_F(AttentionSceneTest, TheAnimationsPlayAfterEachWakeAndThenTheTableRests) {
    struct Case {
        const char* name;
        double wakeAt;  // seconds after the table opened
        bool restingBefore;
        std::function<void(AttentionSceneTest&)> wake;
    };
    const std::vector<Case> cases = {
        {"a touch on the resting table", PlayTime + 2 * Loop, true,
         [](AttentionSceneTest& t) { t.app->TapNode(Path::Balance); }},
        {"a key on the resting table", PlayTime + 2 * Loop, true,
         [](AttentionSceneTest& t) { t.app->PressKey(Engine::Key::H); }},
        {"a touch while they still play", Loop * 1.6, false,
         [](AttentionSceneTest& t) { t.app->TapNode(Path::Balance); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartAfresh();
        Open();
        ExpectPulsing("just opened");
        Advance(c.wakeAt - 0.6 - Loop - (c.restingBefore ? Loop : 0));
        if (c.restingBefore) ExpectResting("before the wake");
        const float before = Alpha(MainGlow);
        c.wake(*this);
        EXPECT_LT(std::abs(Alpha(MainGlow) - before), 0.1f) << "the wake made the pulse jump";
        ExpectPulsing("right after the wake");
        // The loop playing at the wake and the ones after it: the rest comes in the last loop.
        Advance(PlayTime - 2 * Loop - 0.1);
        EXPECT_GT(Watch(0.1).changedFrames, 0) << "rested before its time after the wake";
        Advance(Loop + 0.1);
        ExpectResting("once its time after the wake is over");
    }
}

// The betting's start wakes them too: a round that plays on long after its last tap (the
// dealer drawing five cards) leaves the next bet pulsing for the full time.
TEST_F(AttentionSceneTest, TheNextBetWakesThem) {
    Open();
    TapChip(100);
    // Player 10 + 6 stands; the dealer's 2 + 3 draws 2, 2, 2, 3 and 3 to 17.
    Stack({{Rank::N_2, Suit::Heart},
           {Rank::N_10, Suit::Heart},
           {Rank::N_3, Suit::Heart},
           {Rank::N_6, Suit::Heart},
           {Rank::N_2, Suit::Diamond},
           {Rank::N_2, Suit::Club},
           {Rank::N_2, Suit::Spade},
           {Rank::N_3, Suit::Diamond},
           {Rank::N_3, Suit::Club}});
    app->TapNode(Path::DealButton);
    const std::string stand = std::string(Path::ActionGroup) + "/StandButton";
    for (int frame = 0; frame < 1200 && !Interactable(stand); ++frame) Frames();
    ASSERT_TRUE(Interactable(stand)) << "the action buttons never came";
    Advance(PlayTime + 1);
    ExpectResting("the player thinking");
    app->TapNode(stand);
    int frames = 0;
    for (; frames < 1200 && !Shows(Path::DealButton); ++frames) Frames();
    ASSERT_TRUE(Shows(Path::DealButton)) << "the next bet never came";
    // The stand's own wake ends at most 12 s after it, so before this check.
    ASSERT_GT(frames / 60.0, Loop + 0.5)
        << "the round ended too soon after the stand to tell the wakes apart";
    Advance(PlayTime - Loop - 0.1);
    EXPECT_GT(Watch(0.1).changedFrames, 0) << "the next bet did not wake them";
    Advance(Loop + 0.1);
    ExpectResting("the next bet left alone");
}

}  // namespace
}  // namespace TableTest
