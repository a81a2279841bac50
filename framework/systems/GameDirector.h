#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/nrbf/BinarySerializer.h"
#include "framework/data/database/GameDatabaseManager.h"
#include "framework/data/player/DailyReward.h"
#include "framework/data/player/PlayerInventory.h"
#include "framework/features/capture/TarnScreenCapture.h"
#include "framework/systems/SimpleMessenger.h"
#include "framework/systems/SoundSystem.h"
#include "framework/systems/ads/AdvertisementSystem.h"
#include "framework/systems/analytics/AnalyticSystem.h"
#include "framework/systems/log/LogSystem.h"

namespace TarnFramework::Extension::RoutineExtensions {
class RoutineRunner;
}
namespace TarnFramework::SceneManager {
class TarnSceneManager;
}

namespace TarnFramework::Gameplay {

// The framework's one static way to its services. Each system is made on first use with its
// default implementation registered, and an application may put its own in place through the
// setter; a system already handed out stays valid after it is replaced. Main thread only.
//
//     GameDirector::Sound()->PlayOneShot("Sounds/Click");
//     GameDirector::Analytic()->Add<MyAnalytics>();   // beside the console one
//
// Between tests SingletonRegistry::ResetAll forgets every system made here.
class GameDirector {
public:
    using AdvertisementSystem = GameSystem::Advertisements::AdvertisementSystem;
    using AnalyticSystem = GameSystem::Analytics::AnalyticSystem;
    using LogSystem = GameSystem::Log::LogSystem;
    using SimpleMessenger = GameSystem::Messenger::SimpleMessenger;
    using SoundSystem = GameSystem::Sound::SoundSystem;
    using GameDatabaseManager = ::TarnFramework::GameDatabase::GameDatabaseManager;
    using DailyReward = Player::DailyReward::DailyReward;
    using PlayerInventory = Player::Inventory::PlayerInventory;

    // Background threads. An exception that escapes an action is caught on its thread and logged
    // with the exception kind, its context naming the thread, instead of ending the process.
    class Threading {
    public:
        static void Run(std::function<void()> action);
        // Blocks the calling thread (nothing when not positive).
        static void Sleep(int milliseconds);
    };

    // The device's features: the share sheet, screen captures and a store review.
    class Features {
    public:
        using ScreenCapture = ::TarnFramework::Features::ScreenCapture::TarnScreenCapture;

        // See TarnShare::Share: `url` is not used, a missing image shares nothing.
        static void Share(const std::string& content, const std::string& url, const std::string& imagePath,
                          const std::string& title);
        // See TarnScreenCapture::Capture.
        static void CaptureScreenShot(const std::filesystem::path& path,
                                      const Engine::Camera* captureCam = nullptr,
                                      const ScreenCapture::Callback& callback = {},
                                      std::optional<ScreenCapture::ScreenSize> customScreenSize = {},
                                      std::optional<ScreenCapture::Rectangle> customCaptureSize = {});
        // Does nothing: there is no in-app review to ask for.
        static void RequestReview();
    };

    // A serializer of the save format that carries the engine's vectors and colours.
    static Engine::Nrbf::BinarySerializer CreateBinarySerializer() { return {}; }

    static Extension::RoutineExtensions::RoutineRunner* RoutineRunner();

    // From now on every exception line of the log becomes a fatal analytics report
    // "message::context" (see AnalyticExceptionForwarder); a second call does nothing. Call it on
    // the main thread: reports are delivered there.
    static void EnableAnalyticForException();

    // Made with no back end registered: the application registers its own.
    static std::shared_ptr<AdvertisementSystem> Advertiser();
    static void SetAdvertisementSystem(std::shared_ptr<AdvertisementSystem> system);

    // Made with the console implementation (DummyAnalyticSystem) registered.
    static std::shared_ptr<AnalyticSystem> Analytic();
    static void SetAnalyticSystem(std::shared_ptr<AnalyticSystem> system);

    // Made with SimpleLogSystem registered, which drops every line.
    static std::shared_ptr<LogSystem> Logger();
    static void SetLogSystem(std::shared_ptr<LogSystem> system);

    static const SimpleMessenger& Messenger();

    // Made with SimpleSoundSystem registered.
    static std::shared_ptr<SoundSystem> Sound();
    static void SetSoundSystem(std::shared_ptr<SoundSystem> system);

    // Made with the JSON writer and reader and no crypto, on the current data folder.
    static std::shared_ptr<GameDatabaseManager> GameDatabase();
    static void SetDatabaseManager(std::shared_ptr<GameDatabaseManager> manager);

    // The record the game database holds, else a new one (saved by whoever changes it).
    static std::shared_ptr<DailyReward> DailyRewarder();
    static void SetDailyRewarder(std::shared_ptr<DailyReward> daily);
    static std::shared_ptr<PlayerInventory> Inventory();
    static void SetInventory(std::shared_ptr<PlayerInventory> inventory);

    // The scene stack manager.
    static ::TarnFramework::SceneManager::TarnSceneManager* SceneManager();

private:
    static void RegisterReset();
    static void Reset();

    static bool _hasEnableAnalyticForException;
    static Engine::Log::ListenerId _exceptionListener;
    static std::shared_ptr<AdvertisementSystem> _advertiser;
    static std::shared_ptr<AnalyticSystem> _analytics;
    static std::shared_ptr<LogSystem> _log;
    static const SimpleMessenger _messenger;
    static std::shared_ptr<SoundSystem> _sound;
    static std::shared_ptr<GameDatabaseManager> _gameDatabase;
    static std::shared_ptr<DailyReward> _daily;
    static std::shared_ptr<PlayerInventory> _inventory;
};

}  // namespace TarnFramework::Gameplay
