#include "app/soak/SoakRun.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <future>
#include <set>

#include "app/soak/ProcessMemory.h"
#include "app/soak/SaveCheck.h"
#include "app/soak/TableProbe.h"
#include "app/soak/TouchTargets.h"
#include "app/soak/WatchedDataFolder.h"
#include "engine/backend/HeadlessApp.h"
#include "engine/core/Clock.h"
#include "engine/core/Key.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneLoadError.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/FileDataFolder.h"
#include "profile/DailyRewardSetting.h"
#include "profile/GameDataManager.h"
#include "profile/SaveDailyReward.h"
#include "profile/TableSetting.h"

namespace Soak {

namespace {

// The calendar of every session starts here, so a replay sees the same days.
constexpr auto _SESSION_EPOCH =
    std::chrono::sys_days{std::chrono::year{2026} / 3 / 2} + std::chrono::hours{9};
// How often, in frames, waits look for a way forward.
constexpr long _FORWARD_CHECK_FRAMES = 15;
constexpr int _DRAG_MOVES = 8;
// A focus change keeps the game in the background this long.
constexpr double _BACKGROUND_SECONDS = 0.5;
// What the log lines of a failed save say: no fault when saves are meant to fail.
constexpr std::string_view _SAVE_FAILURES[] = {"Could not save", "No space left on device",
                                               "Read-only file system"};

bool IsSaveFailure(std::string_view line) {
    for (std::string_view marker : _SAVE_FAILURES)
        if (line.find(marker) != std::string_view::npos) return true;
    return false;
}

// Every amount the game may pay outside a round.
std::set<std::int64_t> KnownRewards() {
    std::set<std::int64_t> amounts;
    const TableSetting& tables = *TableSetting::LoadAsset();
    auto add = [&](const TableSettingData& table) {
        amounts.insert(table.RewardCoin);
        amounts.insert(table.ContinueCoin);
    };
    add(tables.QuickPlayTable);
    for (const auto& table : tables.TableSettingDatas) add(table);
    for (std::int64_t reward : DailyRewardSetting::LoadAsset()->Rewards) amounts.insert(reward);
    amounts.erase(0);
    return amounts;
}

std::string Megabytes(std::size_t bytes) {
    return std::to_string(static_cast<int>(static_cast<double>(bytes) / (1024.0 * 1024.0) + 0.5)) + " MB";
}

// "sprites 41 (30 MB) + 2 ahead (5 MB), textures 60 (25 MB)": the decoded sprites the cache holds, those
// decoded ahead of their first use, and the renderer's textures of sprites.
std::string PictureMemoryText(Engine::HeadlessApp& app) {
    const auto cache = Engine::Resources::SpriteCache();
    const auto textures = app.GetRenderer().SpriteTextures();
    return "sprites " + std::to_string(cache.sprites) + " (" + Megabytes(cache.pixelBytes) + ") + " +
           std::to_string(cache.ahead) + " ahead (" + Megabytes(cache.aheadPixelBytes) + "), textures " +
           std::to_string(textures.textures) + " (" + Megabytes(textures.pixelBytes) + ")";
}

}  // namespace

SoakRun::SoakRun(SoakOptions options)
    : _options(std::move(options)),
      _monkey(_options.seed * 0x9E3779B97F4A7C15ull + 1),
      _ledger(KnownRewards()) {
    auto disk = std::make_shared<Engine::FileDataFolder>(_options.dataDir);
    _folder = std::make_shared<WatchedDataFolder>(disk);
    for (std::string_view name :
         {GameDataManager::PlayerFileName, GameDataManager::StatisticFileName, SaveDailyReward::FileName})
        _folder->RememberOnDisk(name);
    _folder->SetFull(_options.full);
    _folder->SetWriteListener([this](std::string_view name, bool done, bool ok) { OnWrite(name, done, ok); });
    Engine::DataFolder::SetCurrent(_folder);
    Engine::Random::SetCurrent(std::make_shared<Engine::DefaultRandomSource>(_options.seed));
    Engine::Clock::SetSource([this] {
        return Engine::Clock::TimePoint(_SESSION_EPOCH) +
               std::chrono::duration_cast<Engine::Clock::TimePoint::duration>(
                   std::chrono::duration<double>(_gameSeconds));
    });
    _previousLogLevel = Engine::Log::MinimumLevel();
    // A traced session also tells what its start did with a round noted in the background: the
    // crash test checks it against the balance saved.
    Engine::Log::SetMinimumLevel(_options.traceSaves ? Engine::LogLevel::Info : Engine::LogLevel::Warning);
    Engine::Log::SetSink([this](Engine::LogLevel level, std::string_view line) {
        if (_options.traceSaves && line.starts_with("StakeAside:")) _options.print(line);
        if (level < Engine::LogLevel::Error) return;
        if ((_options.full || _options.savesMayFail) && IsSaveFailure(line)) return;
        _logErrors.emplace_back(line);
    });
    _app = std::make_unique<Engine::HeadlessApp>(_options.width, _options.height);
    _probe = std::make_unique<TableProbe>(_ledger);
}

SoakRun::~SoakRun() {
    _probe.reset();
    _app.reset();
    Engine::Log::SetSink({});
    Engine::Log::SetMinimumLevel(_previousLogLevel);
    Engine::Clock::SetSource({});
    Engine::Random::SetCurrent(nullptr);
    Engine::DataFolder::SetCurrent(nullptr);
}

SoakResult SoakRun::Run() {
    const auto& scenes = _options.scenes;
    for (std::size_t i = 0; i < scenes.size() && !_failed; ++i) {
        const long share =
            _options.actions / static_cast<long>(scenes.size()) +
            (static_cast<long>(i) < _options.actions % static_cast<long>(scenes.size()) ? 1 : 0);
        RunSegment(scenes[i], share);
    }
    _result.passed = !_failed;
    _result.rounds = _ledger.Rounds();
    _result.rewards = _ledger.Rewards();
    _result.failedSaves = _folder->FailedWrites();
    _result.scenes = _seenScenes;
    _result.residentEndMb = ProcessMemory::ResidentMb();
    _result.residentPeakMb = ProcessMemory::PeakResidentMb();
    return _result;
}

void SoakRun::RunSegment(const std::string& scene, long actions) {
    try {
        _app->LoadScene(scene);
        Step();
    } catch (const Engine::SceneLoadError& error) {
        Fail(std::string("scene \"") + scene + "\" does not load: " + error.what());
        return;
    } catch (const std::exception& error) {
        Fail(std::string("starting scene \"") + scene + "\" threw: " + error.what());
        return;
    }
    _lastWayForward = _gameSeconds;
    if (_result.residentStartMb == 0) _result.residentStartMb = ProcessMemory::ResidentMb();
    // Ten progress lines for a short session, one every 5,000 actions for a long one.
    const long progressEvery = std::clamp(_options.actions / 10, 1L, 5000L);
    for (long i = 0; i < actions && !_failed; ++i) {
        ++_action;
        try {
            Act();
        } catch (const std::exception& error) {
            Fail(std::string("an action threw: ") + error.what());
        }
        _result.actions = _action;
        if (_options.drawEvery > 0 && _action % _options.drawEvery == 0 && !_options.timeFrames)
            _app->RenderFrame();
        if (_action % progressEvery == 0 && _options.print)
            _options.print("soak: " + std::to_string(_action) + " actions, " +
                           std::to_string(_ledger.Rounds()) + " rounds, balance " +
                           std::to_string(GameDataManager::Instance().Coin()) + ", resident " +
                           std::to_string(static_cast<int>(ProcessMemory::ResidentMb())) + " MB, heap " +
                           std::to_string(static_cast<int>(ProcessMemory::HeapInUseMb())) + " MB, " +
                           PictureMemoryText(*_app));
    }
}

// The state a phone leaves when the system ends a game in the background mid-round: the
// focus loss has saved and noted what it does, and nothing runs after it.
void SoakRun::HoldInBackground() {
    Engine::FrameLoop::SendApplicationFocus(false);
    Step();
    const GameDataManager& store = GameDataManager::Instance();
    _options.print("held in the background with a hand dealt: balance " + std::to_string(store.Coin()) +
                   ", unsettled " + std::to_string(_probe->Unsettled()));
    std::promise<void>().get_future().wait();
}

SoakRun::Action SoakRun::PickAction() {
    // Weights out of 100: mostly touches of what the screen offers, some waiting, a little noise.
    const int roll = _monkey.Range(0, 100);
    if (roll < 58) return Action::TapTarget;
    if (roll < 72) return Action::DragTarget;
    if (roll < 87) return Action::Wait;
    if (roll < 92) return Action::TapAnywhere;
    if (roll < 95) return Action::Key;
    if (roll < 98) return Action::Back;
    return Action::Focus;
}

void SoakRun::Act() {
    if (_options.holdInBackgroundAfter > 0 && _action >= _options.holdInBackgroundAfter &&
        _probe->HandDealt())
        return HoldInBackground();
    const Action action = PickAction();
    if (action == Action::Wait) return Wait(0.05 + 2.5 * _monkey.Value());
    if (action == Action::TapAnywhere) return TapAt(RandomPoint());
    if (action == Action::Key) {
        // Space, Enter or a letter: the desktop's shortcuts, and every key that is none.
        const auto key = static_cast<Engine::Key>(_monkey.Range(0, static_cast<int>(Engine::Key::Z) + 1));
        Engine::FrameLoop::SendKeyDown(key);
        return Step();
    }
    if (action == Action::Back) {
        Engine::FrameLoop::SendBackKey();
        return Step();
    }
    if (action == Action::Focus) {
        Engine::FrameLoop::SendApplicationFocus(false);
        Wait(_BACKGROUND_SECONDS);
        Engine::FrameLoop::SendApplicationFocus(true);
        return Step();
    }
    std::vector<TouchTarget> targets = TouchTargets::Find(_app->Events(), ScreenSize());
    if (targets.empty()) return Wait(0.25);
    const TouchTarget& pick = PickTarget(targets);
    if (_options.verbose)
        _options.print("action " + std::to_string(_action) + ": " +
                       (action == Action::TapTarget ? "tap " : "drag ") + pick.node->Path() +
                       (pick.thing ? " at " + pick.thing->Path() : "") + " of " +
                       std::to_string(targets.size()) + " targets");
    if (action == Action::TapTarget) {
        TapAt(AimAt(pick));
    } else {
        // A drag ends on another target (a chip onto a bet area), is a straight swipe (a page of
        // a carousel, a scroll) or ends anywhere.
        const Engine::Vector2 from = AimAt(pick);
        const float kind = _monkey.Value();
        Engine::Vector2 to;
        if (kind < 0.45f) {
            to = AimAt(targets[static_cast<std::size_t>(_monkey.Range(0, static_cast<int>(targets.size())))]);
        } else if (kind < 0.85f) {
            const float length = (0.2f + 0.4f * _monkey.Value()) * static_cast<float>(_options.width);
            const float sign = _monkey.Value() < 0.5f ? -1.0f : 1.0f;
            to = _monkey.Value() < 0.7f ? Engine::Vector2{from.x + sign * length, from.y}
                                        : Engine::Vector2{from.x, from.y + sign * length};
        } else {
            to = RandomPoint();
        }
        DragBetween(from, to);
    }
    // A player looks at the result of a touch before the next one.
    Wait(0.1 + 0.4 * _monkey.Value());
}

void SoakRun::TapAt(Engine::Vector2 point) {
    _app->Events().PointerDown(point);
    Step();
    _app->Events().PointerUp(point);
    Step();
}

void SoakRun::DragBetween(Engine::Vector2 from, Engine::Vector2 to) {
    _app->Events().PointerDown(from);
    Step();
    for (int move = 1; move <= _DRAG_MOVES && !_failed; ++move) {
        const float t = static_cast<float>(move) / _DRAG_MOVES;
        _app->Events().PointerMove(from + (to - from) * t);
        Step();
    }
    _app->Events().PointerUp(to);
    Step();
}

void SoakRun::Wait(double seconds) {
    const auto frames = static_cast<long>(seconds / Engine::HeadlessApp::FrameSeconds + 0.5);
    for (long i = 0; i < frames && !_failed; ++i) {
        Step();
        if (_result.frames % _FORWARD_CHECK_FRAMES == 0) CheckWayForward();
    }
    CheckWayForward();
}

void SoakRun::Step() {
    if (_failed) return;
    // Timed frames are drawn whole, as a window would; others are not drawn at all.
    const bool timed = _options.timeFrames && _probe->RoundOnScreen();
    const auto start = std::chrono::steady_clock::now();
    _app->RunOneFrame();
    // The silent audio device lists every sound played, for tests that ask; over a long
    // session that list would be most of the memory the soak sees grow.
    _app->Sounds().ClearPlays();
    const auto updated = std::chrono::steady_clock::now();
    if (timed) _app->RenderFrame();
    const auto end = std::chrono::steady_clock::now();
    ++_result.frames;
    _gameSeconds += Engine::HeadlessApp::FrameSeconds;
    if (timed) {
        _result.roundFrameMs.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        _result.roundUpdateMs.push_back(std::chrono::duration<double, std::milli>(updated - start).count());
    }

    for (Engine::Scene* scene : Engine::SceneManager::LoadedScenes())
        if (std::find(_seenScenes.begin(), _seenScenes.end(), scene->Name()) == _seenScenes.end())
            _seenScenes.push_back(scene->Name());
    if (!_logErrors.empty()) return Fail("the game logged an error: " + _logErrors.front());
    if (auto fault = _probe->AfterFrame()) return Fail(*fault);
    if (_probe->TakeSettledRound()) CheckSettledRound();
}

void SoakRun::OnWrite(std::string_view name, bool done, bool ok) {
    GameDataManager& store = GameDataManager::Instance();
    const bool player = name == GameDataManager::PlayerFileName;
    const bool statistic = name == GameDataManager::StatisticFileName;
    if (!done) {
        if (player) {
            // The chips on the table are saved on the balance (GameDataManager::SetChipsOnTable).
            _savingPlayer = store.Player();
            _savingPlayer->Coin += store.ChipsOnTable();
        }
        if (statistic) _savingStatistic = store.Statistic();
    } else if (ok) {
        if (player) _savedPlayer = _savingPlayer;
        if (statistic) _savedStatistic = _savingStatistic;
    }
    if (!_options.traceSaves) return;
    std::string line =
        std::string("save ") + (done ? (ok ? "done " : "failed ") : "begin ") + std::string(name);
    // What the save writes, and what the player owns by the table's own count: the balance and
    // every chip of the round not yet settled.
    if (player && !done)
        line += " coin " + std::to_string(_savingPlayer->Coin) + " owned " +
                std::to_string(store.Coin() + _probe->Unsettled());
    _options.print(line);
}

void SoakRun::CheckSettledRound() {
    const std::string round = " after round " + std::to_string(_ledger.Rounds());
    if (auto fault = SaveCheck::Run(*_folder, _savedPlayer ? &*_savedPlayer : nullptr,
                                    _savedStatistic ? &*_savedStatistic : nullptr))
        return Fail(*fault + round);
    // The end of every round saves the balance it left.
    const int writes = _folder->Writes(GameDataManager::PlayerFileName);
    if (!_options.full && !_options.savesMayFail && writes == _playerWritesAtLastRound)
        return Fail("the player record was not saved" + round);
    _playerWritesAtLastRound = writes;
    if (_options.traceSaves)
        _options.print("settled round " + std::to_string(_ledger.Rounds()) + " balance " +
                       std::to_string(_probe->DecidedBalance()));
}

void SoakRun::CheckWayForward() {
    if (_failed) return;
    if (TouchTargets::Any(_app->Events(), ScreenSize())) {
        _lastWayForward = _gameSeconds;
        return;
    }
    if (_gameSeconds - _lastWayForward > _options.stuckSeconds)
        Fail("nothing to touch for " + std::to_string(static_cast<int>(_gameSeconds - _lastWayForward)) +
             " s on " + SceneNames());
}

void SoakRun::Fail(const std::string& fault) {
    if (_failed) return;
    _failed = true;
    _result.fault = "action " + std::to_string(_action) + " (" + SceneNames() + "): " + fault;
}

Engine::Vector2 SoakRun::ScreenSize() const {
    return {static_cast<float>(_options.width), static_cast<float>(_options.height)};
}

Engine::Vector2 SoakRun::AimAt(const TouchTarget& target) {
    // Things drawn on a touch surface are aimed at; a button is touched anywhere on it now and then.
    if (target.thing || _monkey.Value() < 0.6f) return target.screenPoint;
    for (int attempt = 0; attempt < 4; ++attempt) {
        const Engine::Vector2 point = TouchTargets::PointIn(*target.node, _monkey.Value(), _monkey.Value());
        if (TouchTargets::Reaches(_app->Events(), *target.node, point)) return point;
    }
    return target.screenPoint;
}

const TouchTarget& SoakRun::PickTarget(const std::vector<TouchTarget>& targets) {
    // A player follows what the screen has just offered (the deal button once a chip is down,
    // the actions once the cards are out, a dialog's buttons): those weigh six times as much
    // for the few actions after they came into view. Without it a monkey leaves most screens
    // before it has done anything on them.
    constexpr long _FRESH_ACTIONS = 3;
    constexpr int _FRESH_WEIGHT = 6;
    std::set<std::string> now;
    std::vector<int> weights;
    int total = 0;
    for (const TouchTarget& target : targets) {
        std::string path = (target.thing ? target.thing : target.node)->Path();
        if (!_targetsNow.contains(path)) _targetSince[path] = _action;
        const int weight = _action - _targetSince[path] <= _FRESH_ACTIONS ? _FRESH_WEIGHT : 1;
        weights.push_back(weight);
        total += weight;
        now.insert(std::move(path));
    }
    _targetsNow = std::move(now);
    int roll = _monkey.Range(0, total);
    for (std::size_t i = 0; i < targets.size(); ++i) {
        if (roll < weights[i]) return targets[i];
        roll -= weights[i];
    }
    return targets.back();
}

Engine::Vector2 SoakRun::RandomPoint() {
    return {_monkey.Value() * static_cast<float>(_options.width),
            _monkey.Value() * static_cast<float>(_options.height)};
}

std::string SoakRun::SceneNames() const {
    std::string names;
    for (Engine::Scene* scene : Engine::SceneManager::LoadedScenes())
        names += (names.empty() ? "" : ", ") + scene->Name();
    return names.empty() ? "no scene" : names;
}

}  // namespace Soak
