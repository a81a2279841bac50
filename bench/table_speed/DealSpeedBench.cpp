// How long a round takes at each dealing speed, in game time: the real table scene, headless,
// a player who stands as soon as the action buttons come, declines insurance and says no to
// the rating prompt, so that the time is the table's own. Each iteration is one round, timed from the deal to the next
// possible bet (the deal button usable again, the bet staked again); the iteration time is that
// round's game seconds, so the benchmark's own time column reads in game time.
//
// Counters, means over the rounds: seconds from the deal to its first card and to the action
// buttons (rounds that offer them), and to the next bet. The goal: under 4.5 s at Fast.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/backend/HeadlessApp.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/MemoryDataFolder.h"
#include "engine/ui/Button.h"
#include "profile/DealSpeed.h"
#include "profile/GameDataWiring.h"
#include "services/SingletonRegistry.h"
#include "table/MainGameUI.h"
#include "table/SlotView.h"

namespace {

constexpr double _FRAME = 1.0 / 60;  // seconds of one headless frame
constexpr int _MOST_FRAMES = 60 * 60;

bool Usable(const char* path) {
    Engine::Node* node = Engine::SceneManager::FindNode(path);
    auto* button = node ? node->GetComponent<Engine::Button>() : nullptr;
    return button && node->ActiveInHierarchy() && button->IsInteractable();
}

bool Shown(const char* path) {
    Engine::Node* node = Engine::SceneManager::FindNode(path);
    return node && node->ActiveInHierarchy();
}

struct Round {
    int toFirstCard = -1;  // frames
    int toActions = -1;
    int toNextBet = -1;
};

// One round from the deal to the next possible bet. A rating prompt left from the round before
// is answered first: it is no part of this round.
Round PlayRound(Engine::HeadlessApp& app, MainGameUI& table) {
    Round round;
    if (Shown("Canvas/Dialogs/RatingDialog")) {
        app.TapNode("Canvas/Dialogs/RatingDialog/Panel/NoButton");
        app.Advance(0.5);
    }
    table.StartGame();
    for (int frame = 1; frame <= _MOST_FRAMES; ++frame) {
        app.RunOneFrame();
        if (round.toFirstCard < 0 && !table.GetSlotView(Seat::Dealer, Slot::Slot_1)->Cards().empty())
            round.toFirstCard = frame;
        if (Shown("Canvas/Dialogs/InsuranceDialog") &&
            Usable("Canvas/Dialogs/InsuranceDialog/Panel/NoButton"))
            app.TapNode("Canvas/Dialogs/InsuranceDialog/Panel/NoButton");
        if (Usable("Canvas/Bottom/ActionGroup/StandButton")) {
            if (round.toActions < 0) round.toActions = frame;
            table.Stand();
        }
        if (Usable("Canvas/DealButton") && table.RunningPlaybacks() == 0) {
            round.toNextBet = frame;
            break;
        }
    }
    return round;
}

void BM_RoundToNextBet(benchmark::State& state) {
    const auto speed = static_cast<DealSpeed>(state.range(0));
    GameDataWiring::Install();
    TarnFramework::Singleton::SingletonRegistry::ResetAll();
    {
        Engine::ScopedDataFolder folder(std::make_shared<Engine::MemoryDataFolder>());
        Engine::ScopedRandomSource random(std::make_shared<Engine::DefaultRandomSource>(7));
        DealSpeedSetting::Save(speed);
        Engine::HeadlessApp app(540, 960);
        app.LoadScene("MainGameScene");
        app.Advance(1.0);
        // A first start: the day's reward comes first.
        if (Shown("Canvas/Dialogs/DailyRewardDialog")) {
            app.TapNode("Canvas/Dialogs/DailyRewardDialog/Panel/OkButton");
            app.Advance(3.0);
        }
        app.TapNode("Canvas/Bottom/ChipPanel/Spot2");
        app.Advance(0.5);
        auto& table = *Engine::SceneManager::FindObjectOfType<MainGameUI>();

        double firstCard = 0;
        double actions = 0;
        int offered = 0;
        double nextBet = 0;
        int rounds = 0;
        for (auto _ : state) {
            const Round round = PlayRound(app, table);
            if (round.toNextBet < 0) {
                state.SkipWithError("a round never came back to the next bet");
                break;
            }
            ++rounds;
            firstCard += round.toFirstCard * _FRAME;
            if (round.toActions >= 0) {
                actions += round.toActions * _FRAME;
                ++offered;
            }
            nextBet += round.toNextBet * _FRAME;
            state.SetIterationTime(round.toNextBet * _FRAME);
        }
        state.SetLabel(std::string(DealSpeedSetting::NameOf(speed)));
        if (rounds > 0) {
            state.counters["deal_to_first_card_s"] = firstCard / rounds;
            state.counters["deal_to_next_bet_s"] = nextBet / rounds;
        }
        if (offered > 0) state.counters["deal_to_actions_s"] = actions / offered;
    }
    TarnFramework::Singleton::SingletonRegistry::ResetAll();
}

BENCHMARK(BM_RoundToNextBet)
    ->Arg(static_cast<int>(DealSpeed::Normal))
    ->Arg(static_cast<int>(DealSpeed::Fast))
    ->Arg(static_cast<int>(DealSpeed::Instant))
    ->Iterations(40)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

}  // namespace
