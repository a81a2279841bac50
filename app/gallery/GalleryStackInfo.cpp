/*
 * Builds a text picture of the scene manager every frame and puts it on the node's label. Describe
 * asks the manager for scenes by rising index until it gets null, once in load order and once in
 * draw order, and Depth adds the camera depth to the drawn ones. The label's own text is the only
 * record of what was shown last.
 */
#include "app/gallery/GalleryStackInfo.h"

#include <cstdio>

#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "framework/scenes/TarnSceneManager.h"

namespace Gallery {

BJ_REGISTER_COMPONENT(GalleryStackInfo);

namespace {

using Manager = TarnFramework::SceneManager::TarnSceneManager;
using Controller = Manager::TarnSceneController;

// The camera is found by its node's name, "MainCamera". A scene lacking that node, or a Camera on
// it, still gets its line, ending in "(no camera)".
std::string Depth(const Controller& scene) {
    Engine::Node* node = scene.GetNode()->Find("MainCamera");
    auto* camera = node ? node->GetComponent<Engine::Camera>() : nullptr;
    if (!camera) return "no camera";
    char text[32];
    // %g drops trailing zeros: a depth of 2 prints as "2", 1.5 as "1.5".
    std::snprintf(text, sizeof text, "%g", static_cast<double>(camera->depth));
    return text;
}

}  // namespace

std::string GalleryStackInfo::Describe(const Manager& manager) {
    std::string history = "History:";
    for (const std::string& name : manager.SceneHistory()) history += " " + name;
    std::string loaded = "Load order:";
    for (std::int32_t i = 0; const Controller* scene = manager.GetSceneByIndex(i); ++i)
        loaded += "\n  " + std::to_string(i) + " " + scene->GetNode()->Name();
    std::string drawn = "Draw order (camera depth):";
    for (std::int32_t i = 0; const Controller* scene = manager.GetSceneByDrawOrder(i); ++i)
        drawn += "\n  " + std::to_string(i) + " " + scene->GetNode()->Name() + " (" + Depth(*scene) + ")";
    return history + "\n" + loaded + "\n" + drawn;
}

void GalleryStackInfo::Update(float) {
    auto* label = GetNode()->GetComponent<Engine::Label>();
    const Manager* manager = Manager::Instance();
    if (!label || !manager) return;
    std::string text = Describe(*manager);
    // Set only on a change, so the label is not laid out again every frame.
    if (text != label->GetText()) label->SetText(std::move(text));
}

}  // namespace Gallery
