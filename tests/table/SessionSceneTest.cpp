#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "table/ChipLayer.h"
#include "tests/table/TableSceneFixture.h"

namespace TableTest {
namespace {

// A long session played the way a restless player would, with the game's own outcome weights
// and a seeded random source choosing the bets, the answers and the actions. After every
// command list the table must offer a way on: an enabled action button, an open dialog, or
// the deal button with a bet made or a chip the player can still stake.
class SessionSceneTest : public TableSceneFixture {
public:
    void SetUp() override {
        TableSceneFixture::SetUp();
        std::ifstream authored(std::string(BJ_ASSETS_DIR) + "/GameSetting/BlackJackLogicSetting.json");
        std::stringstream weights;
        weights << authored.rdbuf();
        WriteSetting("BlackJackLogicSetting", weights.str());
    }
    void Play() {
        for (int i = 0; i < 1800 && Table().RunningPlaybacks() > 0; ++i) Frames();
        ASSERT_EQ(Table().RunningPlaybacks(), 0);
        Advance(0.3);  // fades and slides started by the last command
    }
    int Pick(int count) { return Engine::Random::Range(0, count); }
    bool TrayOffersAChip() {
        if (!Find("Canvas/ChipLayer")->GetComponent<ChipLayer>()->AllowTouch) return false;
        for (ChipUI* chip : Find("Canvas/ChipLayer")->GetComponent<ChipLayer>()->TrayChips())
            if (chip->AllowTouch()) return true;
        return false;
    }
    // What the player can do now; empty when the table is stuck.
    std::string WayForward() {
        if (Shows(Path::Insurance)) return "insurance";
        if (Shows(Path::Offer)) return "offer";
        if (Shows("Canvas/Dialogs/RatingDialog")) return "rating";
        for (const auto& dialog : Find("Canvas/Dialogs")->Children())
            if (dialog->ActiveSelf()) return "dialog " + dialog->Name();
        if (!EnabledActions().empty()) return "actions";
        if (Shows(Path::DealButton) && Interactable(Path::DealButton)) return "deal";
        if (Shows(Path::DealButton) && TrayOffersAChip()) return "bet";
        return "";
    }
    void PlaceBet() {
        std::vector<std::int64_t> affordable;
        for (ChipUI* chip : Find("Canvas/ChipLayer")->GetComponent<ChipLayer>()->TrayChips())
            if (chip->AllowTouch()) affordable.push_back(chip->Coin());
        ASSERT_FALSE(affordable.empty());
        TapChip(affordable[Pick(static_cast<int>(affordable.size()))]);
        if (Pick(4) == 0 && !affordable.empty()) Drag(TrayChip(affordable.front()), Path::SideArea);
    }
};

TEST_F(SessionSceneTest, FortyRoundsOfRandomPlayNeverLeaveTheTableWithoutAWayOn) {
    for (std::uint64_t seed : {11u, 29u}) {
        SCOPED_TRACE(seed);
        SaveBalance(3000);
        Engine::ScopedRandomSource session(std::make_shared<Engine::DefaultRandomSource>(seed));
        Open();
        int rounds = 0;
        int actions = 0;
        for (int step = 0; step < 600 && rounds < 40; ++step) {
            Play();
            const std::string way = WayForward();
            ASSERT_FALSE(way.empty()) << "stuck after round " << rounds << ", step " << step;
            if (way == "insurance") {
                app->TapNode(Pick(2) ? Path::InsuranceYes : Path::InsuranceNo);
            } else if (way == "rating") {
                app->TapNode("Canvas/Dialogs/RatingDialog/Panel/NoButton");
            } else if (way.starts_with("dialog")) {
                FAIL() << "the session does not expect " << way;
            } else if (way == "offer") {
                app->TapNode("Canvas/Dialogs/InGameWatchAdsDialog/Panel/ContinueChip/ContinueButton");
            } else if (way == "actions") {
                const std::vector<std::string> enabled = EnabledActions();
                const std::string button = enabled[Pick(static_cast<int>(enabled.size()))];
                ++actions;
                app->TapNode(std::string(Path::ActionGroup) + "/" + button);
            } else if (way == "bet" || (way == "deal" && TrayOffersAChip() && Pick(3) == 0)) {
                PlaceBet();
            } else {
                ++rounds;
                app->TapNode(Path::DealButton);
            }
        }
        EXPECT_EQ(rounds, 40);
        EXPECT_GT(actions, 40) << "most rounds asked the player for decisions";
        EXPECT_GE(Coin(), 0);
        std::filesystem::remove_all(root / "data");
    }
}

}  // namespace
}  // namespace TableTest
