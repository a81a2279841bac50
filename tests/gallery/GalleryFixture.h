#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/backend/HeadlessApp.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "framework/scenes/TarnSceneManager.h"
#include "services/SingletonRegistry.h"
#include "tests/support/LogCapture.h"

namespace GalleryTests {

// The gallery on the headless backend with the game's own assets, from its entry scene, its
// log kept.
class GalleryFixture : public ::testing::Test {
protected:
    using Manager = TarnFramework::SceneManager::TarnSceneManager;

    void SetUp() override {
        Engine::Resources::SetAssetsDir(BJ_ASSETS_DIR);
        _log.emplace();
        // The scene manager of an earlier test is gone, and a gone singleton stays gone.
        TarnFramework::Singleton::SingletonRegistry::ResetAll();
        app = std::make_unique<Engine::HeadlessApp>(480, 854);
        app->LoadScene("GameEntry");
        Idle();
    }

    void TearDown() override {
        app.reset();
        TarnFramework::Singleton::SingletonRegistry::ResetAll();
        _log.reset();
    }

    Manager& Scenes() const { return *Engine::SceneManager::FindObjectOfType<Manager>(); }

    // Runs frames until the manager has no job left and the fades are over.
    void Idle() {
        for (int frame = 0, quiet = 0; frame < 600 && quiet < 30; ++frame) {
            app->RunOneFrame();
            quiet = Scenes().IsBusy() ? 0 : quiet + 1;
        }
    }

    void Tap(const std::string& path) {
        app->TapNode(path);
        Idle();
    }

    // How many lines logged so far read `line`.
    long Count(std::string_view line) const { return _log->Count(line); }
    // The warnings and errors logged so far.
    std::vector<std::string> Problems() const { return _log->AtLeast(Engine::LogLevel::Warning); }

    std::unique_ptr<Engine::HeadlessApp> app;

private:
    std::optional<TestSupport::LogCapture> _log;
};

}  // namespace GalleryTests
