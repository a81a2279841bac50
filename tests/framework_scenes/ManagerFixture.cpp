/*
 * Builds a small assets folder of scene layouts, fades, pictures and a scene list, boots a scene
 * manager from it and reads back what that manager holds. SetUp writes the files through the base
 * fixture, so it has to come before Start, which adds the entry scene, loads it and stores the
 * manager it finds. Tests then ask the manager for jobs and call Idle to let them settle over
 * several frames. The query methods read `manager` without checking it, so it has to be set before
 * they are called.
 */
#include "ManagerFixture.h"

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioListener.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "framework/scenes/TarnSceneResourcesManager.h"

namespace ScenesTest {

namespace {

// One picture serves all four preload paths, as the tests compare paths and not pixels.
constexpr std::string_view Square =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"><rect width="4" height="4" fill="#0f0"/></svg>)";

// The preload lists overlap on purpose: Home and Pages share Pics/Shared, Home and Popup share
// Pics/Home, so unloading one scene can be checked against what another still lists. SetUp writes
// no layout for Solo; a test that loads it writes its own.
constexpr std::string_view List = R"({"SceneDatas": [
    {"Name": "Home", "BuildIndex": 1, "PreloadingAssets": [{"Type": "Texture", "Path": "Pics/Shared"},
                                                           {"Type": "Texture", "Path": "Pics/Home"}]},
    {"Name": "Pages", "BuildIndex": 2, "PreloadingAssets": [{"Type": "Texture", "Path": "Pics/Shared"},
                                                            {"Type": "Texture", "Path": "Pics/Pages"}]},
    {"Name": "Third", "BuildIndex": 3},
    {"Name": "Popup", "BuildIndex": 4, "PreloadingAssets": [{"Type": "Texture", "Path": "Pics/Popup"},
                                                            {"Type": "Texture", "Path": "Pics/Home"}]},
    {"Name": "Other", "BuildIndex": 5},
    {"Name": "NoRoot", "BuildIndex": 6},
    {"Name": "NoController", "BuildIndex": 7},
    {"Name": "Broken", "BuildIndex": 8},
    {"Name": "Solo", "BuildIndex": 9}
]})";

// Reads from the game's real assets, not the test's folder. A missing file throws, since parsing
// an empty stream is a parse error.
nlohmann::json ReadAsset(const std::filesystem::path& path) {
    std::ifstream in(std::filesystem::path(BJ_ASSETS_DIR) / path);
    return nlohmann::json::parse(in);
}

}  // namespace

// Derives two fades from one source. Each copy names clips in its own folder, so dropping the
// events for Endless leaves the SceneFade clips as they were.
void ManagerFixture::WriteFades() const {
    for (const char* folder : {"SceneFade", "Endless"}) {
        // The string_view makes this compare characters; two char pointers would compare
        // addresses.
        const bool endless = folder == std::string_view("Endless");
        nlohmann::json controller = ReadAsset("Animations/SceneFade/SceneFade.json");
        for (auto& state : controller["states"]) {
            // The braces make a JSON array of one name, which replaces any behaviours the state
            // had.
            state["behaviours"] = {"JournalState"};
            const std::string clip = state["clip"];
            // Keeps what follows the last slash: "A/B/Clip" gives "Clip". Without a slash, npos +
            // 1 wraps to 0 and the whole name is kept.
            const std::string stem = clip.substr(clip.rfind('/') + 1);
            nlohmann::json keys = ReadAsset("Animations/SceneFade/" + stem + ".json");
            if (endless) keys.erase("events");
            state["clip"] = "Animations/" + std::string(folder) + "/" + stem;
            WriteFile(std::string(state["clip"]) + ".json", keys.dump());
        }
        WriteFile("Animations/" + std::string(folder) + "/SceneFade.json", controller.dump());
    }
}

void ManagerFixture::SetUp() {
    // Comes first because it creates `root`, which every write below goes into.
    ScenesFixture::SetUp();
    Journal().clear();
    WriteFile("GameSetting/TarnSceneSettingData.json", List);
    // The shield the game's assets hold.
    std::filesystem::copy_file(std::filesystem::path(BJ_ASSETS_DIR) / "TarnSceneShield.json",
                               root / "assets/TarnSceneShield.json");
    WriteFades();
    for (const char* pic : {"Shared", "Home", "Pages", "Popup"})
        WriteFile("Pics/" + std::string(pic) + ".svg", Square);
    const CameraSpec solid{.depth = 0, .solid = true, .listener = true};
    // The second camera has depth 3, above the depths in the other scenes, so drawing an added
    // scene over Home can't come from depth alone.
    WriteScene({"Home", {solid, {.depth = 3, .solid = false, .listener = true}}, panels});
    WriteScene({"Pages", {solid}, panels});
    WriteScene({"Third", {}});
    // The cameras are listed against their depths: Camera1 has depth 1 and Camera2 depth 0, so
    // Camera2 draws first.
    WriteScene({"Popup", {{.depth = 1, .solid = false}, solid}, panels});
    WriteScene({"Other", {solid}, panels});
    WriteScene({.name = "NoRoot", .root = false});
    WriteScene({.name = "NoController", .controller = false});
    WriteFile("Scenes/Broken.json", "{ not json");
}

// Builds the layout from the inside out. Adding a node or `refs` to its parent stores a copy, so
// each has to be complete before it is added.
void ManagerFixture::WriteScene(const SceneSpec& spec) const {
    // Anchors from 0,0 to 1,1 with zero extra size make the node fill its parent.
    auto stretched = [](const std::string& name) {
        return nlohmann::json{{"name", name},
                              {"anchorMin", {0, 0}},
                              {"anchorMax", {1, 1}},
                              {"size", {0, 0}},
                              {"components", nlohmann::json::array()},
                              {"children", nlohmann::json::array()}};
    };
    nlohmann::json node = stretched(spec.name);
    if (spec.controller) node["components"].push_back({{"type", "RecordingController"}});
    nlohmann::json refs = nlohmann::json::object();
    nlohmann::json cameras = nlohmann::json::array();
    for (std::size_t i = 0; i < spec.cameras.size(); ++i) {
        const CameraSpec& camera = spec.cameras[i];
        const std::string name = "Camera" + std::to_string(i + 1);
        nlohmann::json cameraNode = stretched(name);
        cameraNode["components"].push_back(
            {{"type", "Camera"},
             {"fields", {{"depth", camera.depth}, {"clearFlags", camera.solid ? "SolidColor" : "Depth"}}}});
        if (camera.listener) cameraNode["components"].push_back({{"type", "AudioListener"}});
        // A scene without cameras gets no panel, even when the spec asks for one.
        if (spec.panel && i == 0) {
            nlohmann::json panel = stretched(spec.name + "Panel");
            panel["components"].push_back({{"type", "Image"}, {"fields", {{"raycastTarget", true}}}});
            cameraNode["children"].push_back(panel);
        }
        node["children"].push_back(cameraNode);
        // References are paths that start at the scene's root node, for example "Home/Camera1".
        cameras.push_back(spec.name + "/" + name);
    }
    if (!cameras.empty()) refs["_cameras"] = cameras;
    if (spec.stacks) {
        node["children"].push_back(stretched("SceneStacks"));
        refs["_sceneStacks"] = spec.name + "/SceneStacks";
    }
    // Added only now that `refs` holds the cameras and the stack node.
    if (spec.root) node["components"].push_back({{"type", "TarnSceneRoot"}, {"refs", refs}});
    if (!spec.motion.empty()) {
        node["components"].push_back({{"type", "CanvasGroup"}});
        node["components"].push_back({{"type", "Animator"}, {"fields", {{"_controller", spec.motion}}}});
        node["components"].push_back({{"type", "TarnSceneMotionFadeInOut"}});
    }
    WriteFile("Scenes/" + spec.name + ".json", nlohmann::json{{"name", spec.name}, {"root", node}}.dump());
}

void ManagerFixture::WriteEntry(const std::string& firstScene, int maxStackCount,
                                bool startAsAddScene) const {
    // The extra braces around the component make "components" an array with one object in it;
    // without them it would be the object itself.
    nlohmann::json entry{{"name", "GameEntry"},
                         {"root",
                          {{"name", "GameEntry"},
                           {"components",
                            {{{"type", "TarnSceneManager"},
                              {"fields",
                               {{"_firstScene", firstScene},
                                {"_startAsAddScene", startAsAddScene},
                                {"_maxStackCount", maxStackCount}}}}}}}}};
    WriteFile("Scenes/GameEntry.json", entry.dump());
}

ManagerFixture::Manager& ManagerFixture::Start(const std::string& firstScene, int maxStackCount) {
    WriteEntry(firstScene, maxStackCount);
    Engine::SceneManager::LoadScene("GameEntry");
    // Not Instance(): that would make a manager where start-up purged its own.
    manager = Engine::SceneManager::FindObjectOfType<Manager>();
    // `manager` has to be set by now: Idle takes a null manager as quiet and would stop after
    // three frames.
    Idle();
    return *manager;
}

// Asks for three quiet frames in a row, so a short gap between two jobs doesn't end the wait. If
// the manager is busy after frames 1 to 5 and free from then on, the loop stops after frame 8. It
// also returns after 2000 frames, busy or not, so a stuck job can't hang the test.
void ManagerFixture::Idle() {
    for (int frame = 0, quiet = 0; frame < 2000 && quiet < 3; ++frame) {
        Run();
        quiet = manager && manager->IsBusy() ? 0 : quiet + 1;
    }
}

// Counts up from 0 until the manager gives null, which marks the end of the list.
std::vector<std::string> ManagerFixture::LoadOrder() const {
    std::vector<std::string> names;
    for (std::int32_t i = 0; manager->GetSceneByIndex(i); ++i)
        names.push_back(manager->GetSceneByIndex(i)->GetNode()->Name());
    return names;
}

std::vector<std::string> ManagerFixture::DrawOrder() const {
    std::vector<std::string> names;
    for (std::int32_t i = 0; manager->GetSceneByDrawOrder(i); ++i)
        names.push_back(manager->GetSceneByDrawOrder(i)->GetNode()->Name());
    return names;
}

ManagerFixture::Controller* ManagerFixture::Scene(const std::string& scene) const {
    for (std::int32_t i = 0; manager->GetSceneByIndex(i); ++i)
        if (manager->GetSceneByIndex(i)->GetNode()->Name() == scene) return manager->GetSceneByIndex(i);
    return nullptr;
}

// `path` starts below the scene's root, so it is "Camera1" and not "Home/Camera1". Null when the
// scene, the node or the camera is missing.
Engine::Camera* ManagerFixture::Camera(const std::string& scene, const std::string& path) const {
    Controller* controller = Scene(scene);
    Engine::Node* node = controller ? controller->GetNode()->Find(path) : nullptr;
    return node ? node->GetComponent<Engine::Camera>() : nullptr;
}

// The scene and the camera have to exist; only a missing listener counts as not listening.
bool ManagerFixture::Listening(const std::string& scene, const std::string& path) const {
    const auto* listener = Camera(scene, path)->GetNode()->GetComponent<Engine::AudioListener>();
    return listener && listener->Enabled();
}

// Takes the paths out of the manager's text dump, in the order they stand there. For an entry Name
// "Pics/Shared" the marker is 6 characters long, and the 11 characters up to the next quote are
// the path.
std::vector<std::string> ManagerFixture::Preloaded() const {
    std::vector<std::string> paths;
    const std::string map =
        TarnFramework::SceneManager::ResourcesManagement::TarnSceneResourcesManager::Default().ToString();
    const std::string marker = "Name \"";
    for (std::size_t at = map.find(marker); at != std::string::npos; at = map.find(marker, at + 1)) {
        const std::size_t from = at + marker.size();
        paths.push_back(map.substr(from, map.find('"', from) - from));
    }
    return paths;
}

}  // namespace ScenesTest
