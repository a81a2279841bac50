#include "engine/backend/Application.h"

#include <cstdlib>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/display/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/DrawPass.h"

namespace Engine {

namespace {
// Pixels come and go in blocks of hundreds of kilobytes as scenes change. The C library
// otherwise raises its threshold for giving such blocks their own pages to the size of each one
// freed, after which they come from the heap, and a heap that has held every scene's pictures
// stays that large: the process grows by the sum of what its scenes freed.
void KeepLargeBlocksApart() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}
}  // namespace

Application::Application(SDL_Renderer* sdl)
    : _renderer(std::make_unique<Renderer>(sdl)), _events(&BuildDrawOrder) {
    KeepLargeBlocksApart();
    UseResources();
}

void Application::UseResources() {
    SceneLoader::SetPathResolver(
        [](std::string_view relativePath) { return Resources::AssetsDir() / relativePath; });
    SceneManager::SetScenesFreedHook([] { Resources::ReleaseUnusedSprites(); });
}

Application::~Application() = default;

std::vector<Node*> Application::SceneRoots() {
    std::vector<Node*> roots;
    for (Scene* scene : SceneManager::LoadedScenes())
        for (auto& root : scene->Roots()) roots.push_back(root.get());
    return roots;
}

void Application::BuildDrawOrder(DrawOrder& order) {
    order.Add(SceneManager::LoadedScenes());
    if (Scene* kept = SceneManager::KeptScene()) order.Add({kept});
}

void Application::Step(float deltaSeconds) {
    FrameLoop::Tick(deltaSeconds);
}

void Application::DestroyRenderer() {
    _renderer.reset();
}

void Application::Draw() {
    if (!_renderer) return;
    _drawOrder.Clear();
    BuildDrawOrder(_drawOrder);
    Paint(*_renderer, _drawOrder);
}

bool Application::PictureChanged() {
    _drawOrder.Clear();
    BuildDrawOrder(_drawOrder);
    _signature.Begin(Screen::Width(), Screen::Height());
    DrawPass::Draw(_signature, _drawOrder);
    const bool changed = _signature.Value() != _drawnSignature;
    _drawnSignature = _signature.Value();
    return changed;
}

void Application::Paint(Renderer& renderer, const DrawOrder& order) {
    renderer.DrawFrame([&order](Painter& painter) { DrawPass::Draw(painter, order); });
}

}  // namespace Engine
