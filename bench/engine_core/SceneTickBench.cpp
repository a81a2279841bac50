#include <benchmark/benchmark.h>

#include "engine/scene/Component.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tween.h"

using namespace Engine;

namespace {

// A component with a little per-frame work, like a view that follows a value.
class Spinner : public Component {
public:
    void Update(float deltaSeconds) override { GetNode()->localRotation += 30 * deltaSeconds; }
};

// One frame (Starts, Updates, tweens, routines, end of frame) of a 500-node scene: a canvas
// with 50 panels of 9 children each, every node with a component and a looping tween.
void SceneTickOf500Nodes(benchmark::State& state) {
    FrameLoop::Reset();
    Node* canvas = SceneManager::CreateScene("Bench").CreateRoot("Canvas");
    canvas->isCanvas = true;
    int nodes = 1;
    for (int p = 0; nodes < 500; ++p) {
        Node* panel = canvas->CreateChild("Panel");
        panel->AddComponent<Spinner>();
        ++nodes;
        for (int c = 0; c < 9 && nodes < 500; ++c, ++nodes) {
            Node* child = panel->CreateChild("Item");
            child->localPosition = {static_cast<float>(c * 10), static_cast<float>(p * 5), 0};
            child->AddComponent<Spinner>();
            Tween::LocalMove(*child, {child->localPosition.x, child->localPosition.y + 40, 0}, 1.0f)
                .SetLoops(-1, LoopType::Yoyo)
                .SetEase(Ease::InOutSine);
        }
        Tween::Scale(*panel, 1.1f, 0.5f).SetLoops(-1, LoopType::Yoyo);
    }
    FrameLoop::Tick(1.0f / 60);  // Starts run once, outside the measured frames
    for (auto _ : state) FrameLoop::Tick(1.0f / 60);
    state.counters["nodes"] = nodes;
    state.counters["tweens"] = Tween::RunningCount();
    FrameLoop::Reset();
}
BENCHMARK(SceneTickOf500Nodes)->Unit(benchmark::kMicrosecond);

}  // namespace
