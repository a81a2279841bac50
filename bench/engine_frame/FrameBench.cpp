// One frame of a busy UI scene on the headless backend: update (500 nodes, every one of them
// tweening) and drawing with the software renderer, at phone resolution. The drawing is nearly
// all SDL's software rasteriser filling pixels (rotated sprites go through its triangle path);
// the update alone shows the engine's own cost.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/backend/HeadlessApp.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Tweens.h"

namespace {

constexpr int _NODES = 500;

void BuildScene() {
    Engine::Node* canvas = Engine::SceneManager::CreateScene("Bench").CreateRoot("Canvas");
    canvas->isCanvas = true;
    auto* background = canvas->CreateChild("Felt")->AddComponent<Engine::Image>();
    background->GetNode()->size = {768, 1366};
    background->SetSprite("Sprites/Sample/Felt");
    for (int i = 0; i < _NODES; ++i) {
        Engine::Node* node = canvas->CreateChild("Item" + std::to_string(i));
        node->localPosition = {static_cast<float>(i % 20) * 36 - 342, static_cast<float>(i / 20) * 50 - 600,
                               0};
        node->size = {60, 84};
        if (i % 2 == 0) {
            auto* image = node->AddComponent<Engine::Image>();
            image->SetSprite("Sprites/Sample/Card");
            Engine::Tweens::Fade(*image, 0.3f, 1.5f).SetLoops(-1, Engine::LoopType::Yoyo);
        } else {
            auto* label = node->AddComponent<Engine::Label>();
            label->SetText(std::to_string(i * 25));
            label->style.fontSize = 20;
        }
        Engine::Tween::LocalMove(*node, node->localPosition + Engine::Vector3{0, 40, 0}, 1.0f)
            .SetLoops(-1, Engine::LoopType::Yoyo);
        Engine::Tween::Rotate(*node, 360, 3.0f, Engine::RotateMode::FullAngle).SetLoops(-1);
    }
}

// Arguments: the frame's width and height in pixels.
// What the frame holds, so a reader sees the scene really is that busy.
void CountScene(benchmark::State& state) {
    state.counters["nodes"] =
        static_cast<double>(Engine::SceneManager::FindNode("Canvas")->Children().size());
    state.counters["tweens"] = Engine::Tween::RunningCount();
}

void BM_UpdateAndRenderFrame(benchmark::State& state) {
    Engine::HeadlessApp app(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    BuildScene();
    app.Advance(0.5);  // tweens running, textures made
    app.RenderFrame();
    for (auto _ : state) {
        app.RunOneFrame();
        app.RenderFrame();
    }
    CountScene(state);
}
// Update alone, to tell the engine's own cost from the software renderer's.
void BM_UpdateFrame(benchmark::State& state) {
    Engine::HeadlessApp app(1080, 1920);
    BuildScene();
    app.Advance(0.5);
    for (auto _ : state) app.RunOneFrame();
    CountScene(state);
}

BENCHMARK(BM_UpdateFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_UpdateAndRenderFrame)
    ->Args({1080, 1920})
    ->Args({540, 960})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
