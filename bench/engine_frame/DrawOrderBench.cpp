// What the cameras and sorting orders cost a frame: building the draw order and one hit-test, on
// a stack of four scenes shaped like the framework's gallery (a home with a solid-colour camera
// and a menu, three pop-ups with depth-only cameras stacked under the home's scene-stack node)
// and the scene kept across loads (a manager with its hidden shield on top). The renderer builds
// the order once a frame; the event system builds it again for every pointer event.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/backend/HeadlessApp.h"
#include "engine/display/Canvas.h"
#include "engine/input/RectTransformUtility.h"
#include "engine/render/Camera.h"
#include "engine/render/CanvasSorting.h"
#include "engine/render/DrawOrder.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace {

Engine::Node* Stretched(Engine::Node* node) {
    node->anchorMin = {0, 0};
    node->anchorMax = {1, 1};
    node->size = {0, 0};
    return node;
}

Engine::Node* AddButton(Engine::Node* parent, const std::string& name, float y) {
    Engine::Node* node = parent->CreateChild(name);
    node->localPosition = {0, y, 0};
    node->size = {360, 90};
    node->AddComponent<Engine::Image>();
    node->AddComponent<Engine::Button>();
    node->CreateChild("Label")->AddComponent<Engine::Label>()->SetText(name);
    return node;
}

// A scene's root, its camera and the canvas under the camera.
Engine::Node* AddSceneRoot(const std::string& name, float depth, Engine::CameraClearFlags clear) {
    Engine::Node* root = Stretched(Engine::SceneManager::CreateScene(name).CreateRoot(name));
    Engine::Node* cameraNode = Stretched(root->CreateChild("MainCamera"));
    auto* camera = cameraNode->AddComponent<Engine::Camera>();
    camera->depth = depth;
    camera->clearFlags = clear;
    cameraNode->AddComponent<Engine::AudioListener>();
    return Stretched(cameraNode->CreateChild("Canvas"));
}

// The home's button the hit-test aims at: the walk goes through the three pop-ups before it.
Engine::Node* BuildGalleryStack() {
    Engine::Node* home = AddSceneRoot("GalleryHome", 1, Engine::CameraClearFlags::SolidColor);
    Stretched(home->CreateChild("Background"))->AddComponent<Engine::Image>();
    Engine::Node* menu = Stretched(home->CreateChild("Menu"));
    Engine::Node* target = nullptr;
    const char* buttons[] = {"PushPages", "AddPopup", "AddBetween", "QueuePopups", "Back"};
    for (int i = 0; i < 5; ++i) target = AddButton(menu, buttons[i], 300.0f - static_cast<float>(i) * 120);
    home->CreateChild("StackInfo")->AddComponent<Engine::Label>()->SetText("GalleryHome");
    Engine::Node* stacks = Stretched(home->Parent()->Parent()->CreateChild("SceneStacks"));
    for (int i = 1; i <= 3; ++i) {
        Engine::Node* canvas = AddSceneRoot("GalleryPopup" + std::to_string(i),
                                            static_cast<float>(i) * 10 + 1, Engine::CameraClearFlags::Depth);
        Engine::Node* panel = canvas->CreateChild("Panel");
        panel->size = {600, 500};
        panel->localPosition = {0, 300.0f - static_cast<float>(i) * 60, 0};
        panel->AddComponent<Engine::Image>()->raycastTarget = false;
        panel->CreateChild("Title")->AddComponent<Engine::Label>()->SetText("Popup");
        AddButton(panel, "Close", 150);
        AddButton(panel, "AddAnother", 20);
        canvas->Parent()->Parent()->SetParent(stacks, true);
    }
    Engine::Node* manager = Engine::SceneManager::CreateNode("TarnSceneManager");
    Engine::SceneManager::DontDestroyOnLoad(manager);
    Engine::Node* shield = manager->CreateChild("TarnSceneShield");
    shield->isCanvas = true;
    shield->AddComponent<Engine::CanvasSorting>()->sortingOrder = 9999;
    shield->AddComponent<Engine::Image>()->color = {0, 0, 0, 0};
    shield->SetActive(false);
    return target;
}

void BM_DrawOrderAndOneHitTest(benchmark::State& state) {
    Engine::HeadlessApp app(1080, 1920);
    Engine::Node* target = BuildGalleryStack();
    app.RunOneFrame();
    const Engine::Vector2 tap = Engine::RectTransformUtility::ScreenCenterOf(*target);
    Engine::DrawOrder order;
    for (auto _ : state) {
        order.Clear();
        Engine::Application::BuildDrawOrder(order);
        benchmark::DoNotOptimize(app.Events().Raycast(tap));
    }
    if (app.Events().ClickTargetAt(tap) != target)
        state.SkipWithError("the hit-test missed the home's button");
    state.counters["passes"] = static_cast<double>(order.Passes().size());
}

// The game's scenes have no cameras and no sorting orders: what building the order costs each of
// its frames, on a canvas of 500 images and labels (the frame benchmark's size).
void BM_DrawOrderOfAPlainCanvas(benchmark::State& state) {
    Engine::HeadlessApp app(1080, 1920);
    Engine::Node* canvas = Engine::SceneManager::CreateScene("Plain").CreateRoot("Canvas");
    canvas->isCanvas = true;
    for (int i = 0; i < 500; ++i) {
        Engine::Node* node = canvas->CreateChild("Item" + std::to_string(i));
        if (i % 2 == 0)
            node->AddComponent<Engine::Image>();
        else
            node->AddComponent<Engine::Label>()->SetText(std::to_string(i));
    }
    Engine::DrawOrder order;
    for (auto _ : state) {
        order.Clear();
        Engine::Application::BuildDrawOrder(order);
        benchmark::DoNotOptimize(order.Passes().data());
    }
    state.counters["passes"] = static_cast<double>(order.Passes().size());
}

BENCHMARK(BM_DrawOrderAndOneHitTest)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_DrawOrderOfAPlainCanvas)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
