#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "rules/card/CardData.h"
#include "services/Sound.h"
#include "table/CardView.h"
#include "table/ChipGenerateHolder.h"
#include "table/ChipUI.h"
#include "table/MainGameUI.h"
#include "table/SlotView.h"
#include "tests/table_hud/HudSceneFixture.h"

namespace TableTest {

using Rank = CardData::Rank;
using Suit = CardData::Suit;

// Node paths of the table layout that the tests tap or read.
namespace Path {
inline constexpr const char* MainArea = "Canvas/ChipLayer/BetCircles/NormalCircleBet/NormalBetArea";
inline constexpr const char* MainAreaCaption = "Canvas/ChipLayer/BetCircles/NormalCircleBet/BetText";
inline constexpr const char* SideArea = "Canvas/ChipLayer/BetCircles/SpecialCircleBet/SpecialBetArea";
inline constexpr const char* DealButton = "Canvas/DealButton";
inline constexpr const char* ActionGroup = "Canvas/Bottom/ActionGroup";
inline constexpr const char* ChipPanel = "Canvas/Bottom/ChipPanel";
inline constexpr const char* Balance = "Canvas/TopBar/PanelCoin/Balance";
inline constexpr const char* Insurance = "Canvas/Dialogs/InsuranceDialog";
inline constexpr const char* InsuranceYes = "Canvas/Dialogs/InsuranceDialog/Panel/YesButton";
inline constexpr const char* InsuranceNo = "Canvas/Dialogs/InsuranceDialog/Panel/NoButton";
inline constexpr const char* Offer = "Canvas/Dialogs/InGameWatchAdsDialog";
inline constexpr const char* WinEffect = "Canvas/Effects/WinEffect";
inline constexpr const char* BlackJackEffect = "Canvas/Effects/BlackJackEffect";
inline constexpr const char* LoseEffect = "Canvas/Effects/LoseEffect";
inline constexpr const char* PushEffect = "Canvas/Effects/PushEffect";
inline constexpr const char* PlayerSlot1 = "Canvas/CardLog/PlayerSlot1";
inline constexpr const char* PlayerSlot2 = "Canvas/CardLog/PlayerSlot2";
inline constexpr const char* DealerCard = "Canvas/CardLog/DealerCard";
inline constexpr const char* Score = "Canvas/PanelScore/Score";
}  // namespace Path

// The path of one of the action buttons ("HitButton", "StandButton", ...).
inline std::string ActionButton(const char* name) {
    return std::string(Path::ActionGroup) + "/" + name;
}

// The real table scene on the headless backend (HudSceneFixture: own assets folder, data
// folder, clock and a scripted random source that keeps the shoe as stacked and scatters
// every chip to the same offset). The quick-play table has chips 10, 50, 100 and 500, a new
// player 1000 chips, and no daily reward gets in the way.
class TableSceneFixture : public HudTest::HudSceneFixture {
public:  // the tests' case tables call these
    void SetUp() override {
        HudSceneFixture::SetUp();
        WriteSetting("DailyRewardSetting", R"({"Rewards": []})");
        WriteSetting("DefaultSetting", R"({"PlayerCoin": 1000, "TotalLevel": 10, "NumberNeedWin": 3})");
        WriteTable(500);
    }
    void WriteTable(std::int64_t continueCoin) {
        WriteSetting("TableSetting", R"({"QuickPlayTable": {"Min": 10, "Max": 5000, "Bet": [10, 50, 100, 500],
            "RewardCoin": 1000, "ContinueCoin": )" +
                                         std::to_string(continueCoin) + R"(}, "TableSettingDatas": []})");
    }
    // Opens the table and lets its screen fade in.
    void Open() {
        OpenTable();
        Advance(0.6);
    }

    MainGameUI& Table() { return *Engine::SceneManager::FindObjectOfType<MainGameUI>(); }
    SlotView& Hand(Seat seat, Slot slot) { return *Table().GetSlotView(seat, slot); }
    SlotView& Player(Slot slot = Slot::Slot_1) { return Hand(Seat::Player_1, slot); }
    SlotView& Dealer() { return Hand(Seat::Dealer, Slot::Slot_1); }
    std::int64_t Coin() const { return GameDataManager::Instance().Coin(); }

    // The tray chip of a value, as a node path to tap or drag.
    std::string TrayChip(std::int64_t coin) {
        for (ChipUI* chip : Engine::SceneManager::FindObjectsOfType<ChipUI>())
            if (chip->Coin() == coin && chip->GetNode()->Parent()->GetComponent<ChipGenerateHolder>())
                return chip->GetNode()->Path();
        ADD_FAILURE() << "no tray chip of " << coin;
        return Path::ChipPanel;
    }
    void TapChip(std::int64_t coin) {
        app->TapNode(TrayChip(coin));
        Advance(0.5);
    }
    void Drag(const std::string& from, const std::string& to) {
        app->DragNode(from, to);
        Advance(0.5);
    }

    // Cards on top of the shoe, dealt in this order: dealer up, player, dealer down, player,
    // then each card asked for. A rank alone takes the first card of that rank.
    void Stack(const std::vector<std::pair<Rank, Suit>>& cards) {
        CardList& shoe = Table().Controller().GetDeck().GetCards();
        for (std::size_t position = 0; position < cards.size(); ++position) {
            std::size_t found = position;
            while (found < shoe.size() && (shoe[found]->RankCard() != cards[position].first ||
                                           shoe[found]->SuitCard() != cards[position].second))
                ++found;
            ASSERT_LT(found, shoe.size()) << "the shoe has no more of card " << position;
            std::swap(shoe[position], shoe[found]);
        }
    }
    void Stack(const std::vector<Rank>& ranks) {
        std::vector<std::pair<Rank, Suit>> cards;
        for (std::size_t i = 0; i < ranks.size(); ++i) cards.emplace_back(ranks[i], static_cast<Suit>(i % 4));
        Stack(cards);
    }
    // Taps the deal button with the shoe stacked.
    void Deal(const std::vector<Rank>& ranks) {
        Stack(ranks);
        app->TapNode(Path::DealButton);
    }

    // The values of a holder's chips in drawing order, the bottom of the stack first, checking
    // on the way that each lies above the one below and that the stack is centred on its
    // holder, within `slack` canvas units (a bet area's stack is not quite straight).
    static std::vector<std::int64_t> StackBottomUp(const std::vector<ChipUI*>& chips, float slack = 1e-3f) {
        std::vector<const ChipUI*> drawn(chips.begin(), chips.end());
        std::sort(drawn.begin(), drawn.end(), [](const ChipUI* a, const ChipUI* b) {
            return a->GetNode()->SiblingIndex() < b->GetNode()->SiblingIndex();
        });
        std::vector<std::int64_t> values;
        float sumY = 0;
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            const Engine::Vector3 at = drawn[i]->GetNode()->localPosition;
            values.push_back(drawn[i]->Coin());
            EXPECT_NEAR(at.x, 0, slack) << "chip " << i << " off the holder's centre";
            if (i > 0) {
                EXPECT_GT(at.y, drawn[i - 1]->GetNode()->localPosition.y)
                    << "chip " << i << " not above the one below";
            }
            sumY += at.y;
        }
        if (!drawn.empty()) {
            EXPECT_NEAR(sumY / static_cast<float>(drawn.size()), 0, slack) << "the stack is not centred";
        }
        return values;
    }

    // Runs frames until every command list has been played.
    void Settle() {
        for (int i = 0; i < 1200 && Table().RunningPlaybacks() > 0; ++i) Frames();
        ASSERT_EQ(Table().RunningPlaybacks(), 0) << "a command list is still playing after 20 s";
    }
    void Tap(std::string_view path) {
        app->TapNode(path);
        Settle();
    }

    bool Interactable(std::string_view path) const {
        Engine::Node* node = Find(path);
        auto* button = node ? node->GetComponent<Engine::Button>() : nullptr;
        return button != nullptr && node->ActiveInHierarchy() && button->IsInteractable();
    }
    // The action buttons the player may press now, by name.
    std::vector<std::string> EnabledActions() const {
        std::vector<std::string> names;
        for (const char* name :
             {"HitButton", "StandButton", "DoubleButton", "SplitButton", "SurrenderButton"})
            if (Interactable(std::string(Path::ActionGroup) + "/" + name)) names.push_back(name);
        return names;
    }
    // How many times a sound was asked for since the last ClearSounds.
    int Played(std::string_view clip) {
        int count = 0;
        for (const auto& play : app->Sounds().Plays()) count += play.clipPath == clip ? 1 : 0;
        return count;
    }
    void ClearSounds() { app->Sounds().ClearPlays(); }

    static bool FaceDown(const CardView* card) { return card->GetNode()->Find("Back")->ActiveSelf(); }
    static bool Shaded(const CardView* card) { return card->GetNode()->Find("Dark")->ActiveSelf(); }
    // A group's common opacity, else an image's alpha.
    static float Alpha(const Engine::Node* node) {
        if (auto* group = node->GetComponent<Engine::CanvasGroup>()) return group->alpha;
        if (auto* image = node->GetComponent<Engine::Image>()) return image->color.a;
        return -1;
    }
};

}  // namespace TableTest
