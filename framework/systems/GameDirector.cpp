/*
 * Holds the framework's shared services in static fields and builds each one the first time it is
 * asked for. Accessors and setters that touch a resettable field first call RegisterReset, so the
 * singleton registry can clear it later through Reset. Systems with a default implementation go
 * through Lazy, while player records go through Stored, which asks the game database and so may
 * create that too. Setting a null pointer empties a field, and the next access fills it again. The
 * scene manager and routine runner are looked up on each call and not kept here.
 */
#include "framework/systems/GameDirector.h"

#include <utility>

#include "engine/core/LastChanceHandler.h"
#include "framework/data/database/JsonReader.h"
#include "framework/data/database/JsonWriter.h"
#include "framework/scenes/TarnSceneManager.h"
#include "framework/systems/SimpleSoundSystem.h"
#include "framework/systems/analytics/AnalyticExceptionForwarder.h"
#include "framework/systems/analytics/DummyAnalyticSystem.h"
#include "framework/systems/log/SimpleLogSystem.h"
#include "services/RoutineRunner.h"
#include "services/SingletonRegistry.h"
#include "services/ThreadHelper.h"

namespace TarnFramework::Gameplay {

bool GameDirector::_hasEnableAnalyticForException = false;
Engine::Log::ListenerId GameDirector::_exceptionListener = 0;
std::shared_ptr<GameDirector::AdvertisementSystem> GameDirector::_advertiser;
std::shared_ptr<GameDirector::AnalyticSystem> GameDirector::_analytics;
std::shared_ptr<GameDirector::LogSystem> GameDirector::_log;
// Constant and never replaced, so it needs no reset and Messenger() does not register one.
const GameDirector::SimpleMessenger GameDirector::_messenger{};
std::shared_ptr<GameDirector::SoundSystem> GameDirector::_sound;
std::shared_ptr<GameDirector::GameDatabaseManager> GameDirector::_gameDatabase;
std::shared_ptr<GameDirector::DailyReward> GameDirector::_daily;
std::shared_ptr<GameDirector::PlayerInventory> GameDirector::_inventory;

namespace {

// The field, made with `Default` registered when it is empty.
template <class Default, class System>
std::shared_ptr<System> Lazy(std::shared_ptr<System>& field) {
    // Tests the field on each call and fills it by reference, so later calls return the same
    // object until a setter or Reset changes it.
    if (field == nullptr) {
        field = std::make_shared<System>();
        field->template Add<Default>();
    }
    return field;
}

// The field, else the record the game database holds, else a new one.
template <class Record>
std::shared_ptr<Record> Stored(std::shared_ptr<Record>& field) {
    // Loading is tried only while nothing is cached. A record already held therefore stays in use
    // after SetDatabaseManager, and the new database serves only records not yet fetched.
    if (field == nullptr) field = GameDirector::GameDatabase()->Load<Record>();
    // Reached with null when the database gave no record; the new one is only cached here, not
    // written back.
    if (field == nullptr) field = std::make_shared<Record>();
    return field;
}

}  // namespace

void GameDirector::RegisterReset() {
    // A function's static is initialised once, so Reset is registered a single time however many
    // accessors run. The comma expression discards the result of Register and yields true for the
    // variable.
    static const bool registered = (Singleton::SingletonRegistry::Register(&Reset), true);
    (void)registered;
}

void GameDirector::Reset() {
    // The listener id means something only while the flag is set, so the flag is tested before it
    // is cleared. Clearing it lets EnableAnalyticForException attach a listener again.
    if (_hasEnableAnalyticForException) Engine::Log::RemoveListener(_exceptionListener);
    _hasEnableAnalyticForException = false;
    // Only the director's own references are dropped; a caller still holding a system keeps it
    // alive.
    _advertiser.reset();
    _analytics.reset();
    _log.reset();
    _sound.reset();
    _gameDatabase.reset();
    _daily.reset();
    _inventory.reset();
}

void GameDirector::Threading::Run(std::function<void()> action) {
    // The action is moved into the closure because the thread may outlive this call and its
    // parameter.
    ThreadUtils::ThreadHelper::Run([action = std::move(action)] {
        try {
            action();
        } catch (...) {
            // Logged inside the handler, where the exception is still current, and on the worker,
            // so the context describes that thread and not the caller's.
            Engine::Log::CurrentException("Threading.Run on " + Engine::LastChanceHandler::ThreadContext());
        }
    });
}

void GameDirector::Threading::Sleep(int milliseconds) {
    ThreadUtils::ThreadHelper::Sleep(milliseconds);
}

void GameDirector::EnableAnalyticForException() {
    RegisterReset();
    if (_hasEnableAnalyticForException) return;
    _exceptionListener = GameSystem::Analytics::AnalyticExceptionForwarder::Listen();
    // Set only after Listen returns: if it throws, the flag stays false, a later call can try
    // again, and Reset does not remove a listener that was never stored.
    _hasEnableAnalyticForException = true;
}

Extension::RoutineExtensions::RoutineRunner* GameDirector::RoutineRunner() {
    return Extension::RoutineExtensions::RoutineRunner::Instance();
}

std::shared_ptr<GameDirector::AdvertisementSystem> GameDirector::Advertiser() {
    RegisterReset();
    // Built without Lazy because there is no default implementation to add.
    if (_advertiser == nullptr) _advertiser = std::make_shared<AdvertisementSystem>();
    return _advertiser;
}

void GameDirector::SetAdvertisementSystem(std::shared_ptr<AdvertisementSystem> system) {
    RegisterReset();
    _advertiser = std::move(system);
}

std::shared_ptr<GameDirector::AnalyticSystem> GameDirector::Analytic() {
    RegisterReset();
    return Lazy<GameSystem::Analytics::Implemetation::DummyAnalyticSystem>(_analytics);
}

void GameDirector::SetAnalyticSystem(std::shared_ptr<AnalyticSystem> system) {
    RegisterReset();
    _analytics = std::move(system);
}

std::shared_ptr<GameDirector::LogSystem> GameDirector::Logger() {
    RegisterReset();
    return Lazy<GameSystem::Log::SimpleLogSystem>(_log);
}

void GameDirector::SetLogSystem(std::shared_ptr<LogSystem> system) {
    RegisterReset();
    _log = std::move(system);
}

const GameDirector::SimpleMessenger& GameDirector::Messenger() {
    return _messenger;
}

std::shared_ptr<GameDirector::SoundSystem> GameDirector::Sound() {
    RegisterReset();
    return Lazy<GameSystem::Sound::SimpleSoundSystem>(_sound);
}

void GameDirector::SetSoundSystem(std::shared_ptr<SoundSystem> system) {
    RegisterReset();
    _sound = std::move(system);
}

std::shared_ptr<GameDirector::GameDatabaseManager> GameDirector::GameDatabase() {
    RegisterReset();
    if (_gameDatabase == nullptr) {
        using namespace ::TarnFramework::GameDatabase::Data::JSONData;
        _gameDatabase = std::make_shared<GameDatabaseManager>(std::make_shared<JsonWriter>(),
                                                              std::make_shared<JsonReader>(), nullptr);
    }
    return _gameDatabase;
}

void GameDirector::SetDatabaseManager(std::shared_ptr<GameDatabaseManager> manager) {
    RegisterReset();
    _gameDatabase = std::move(manager);
}

std::shared_ptr<GameDirector::DailyReward> GameDirector::DailyRewarder() {
    RegisterReset();
    return Stored(_daily);
}

void GameDirector::SetDailyRewarder(std::shared_ptr<DailyReward> daily) {
    RegisterReset();
    _daily = std::move(daily);
}

std::shared_ptr<GameDirector::PlayerInventory> GameDirector::Inventory() {
    RegisterReset();
    return Stored(_inventory);
}

void GameDirector::SetInventory(std::shared_ptr<PlayerInventory> inventory) {
    RegisterReset();
    _inventory = std::move(inventory);
}

::TarnFramework::SceneManager::TarnSceneManager* GameDirector::SceneManager() {
    return ::TarnFramework::SceneManager::TarnSceneManager::Instance();
}

}  // namespace TarnFramework::Gameplay
