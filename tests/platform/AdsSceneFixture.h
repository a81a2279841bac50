#pragma once

#include <string>
#include <vector>

#include "platform/store/StoreLinkOpener.h"
#include "tests/support/SceneTestFixture.h"

namespace PlatformTest {

// The shared scene-test run (SceneTestFixture) without the game's setting assets: each test
// writes the ones it needs, or takes the game's with UseGameSettings. Each run starts on a blank
// felt scene, and store links are recorded instead of opened.
class AdsSceneFixture : public SceneTest::SceneTestFixture {
protected:
    AdsSceneFixture() : SceneTestFixture({.gameSettings = false}) {}

    void SetUp() override {
        Platform::Store::StoreLinkOpener::SetOpener([this](const std::string& link) {
            openedLinks.push_back(link);
            return true;
        });
        SceneTestFixture::SetUp();
    }
    void TearDown() override {
        SceneTestFixture::TearDown();
        Platform::Store::StoreLinkOpener::SetOpener({});
    }

    std::vector<std::string> openedLinks;

private:
    void StartRun() override {
        SceneTestFixture::StartRun();
        WriteAsset("Scenes/Blank.json", R"({"name": "Blank", "root": {"name": "Canvas", "children": [
            {"name": "Felt", "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0],
             "components": [{"type": "Image", "fields": {"color": [0.05, 0.35, 0.2, 1]}}]}]}})");
        app->LoadScene("Blank");
        Frames();
    }
};

}  // namespace PlatformTest
