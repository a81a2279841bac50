#include "engine/backend/Application.h"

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
bool _scenesFreed = false;
// Between scene changes, pictures decoded, text set and buffers drawn with come and go too.
constexpr long long _FRAMES_BETWEEN_GIVE_BACKS = 600;

// Scenes take their pictures with them, and the pictures of the next scene are decoded at once:
// the C library keeps what was freed for later use, which a process that has shown every scene
// would hold for good. It is given back to the system once the scenes are gone, and now and then.
void GiveBackFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

// The pictures are decoded on worker threads, which the C library would each give a heap of
// their own, holding on to what they freed apart from the main one: one heap for all lets what
// they free go back with the rest. Set before the first decode starts.
void ShareOneHeap() {
#ifdef __GLIBC__
    mallopt(M_ARENA_MAX, 1);
#endif
}
}  // namespace

Application::Application(SDL_Renderer* sdl)
    : _renderer(std::make_unique<Renderer>(sdl)), _events(&BuildDrawOrder) {
    UseResources();
}

void Application::UseResources() {
    ShareOneHeap();
    SceneLoader::SetPathResolver(
        [](std::string_view relativePath) { return Resources::AssetsDir() / relativePath; });
    SceneManager::SetScenesFreedHook([] {
        Resources::ReleaseUnusedSprites();
        _scenesFreed = true;
    });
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
    const bool due = ++_framesSinceGiveBack >= _FRAMES_BETWEEN_GIVE_BACKS;
    if (!_scenesFreed && !due) return;
    // The textures of the freed scenes' pictures first, so that their memory goes back too.
    if (_scenesFreed && _renderer) _renderer->DropUnusedSpriteTextures();
    _scenesFreed = false;
    _framesSinceGiveBack = 0;
    if (_renderer) _textureBytesMadeAtGiveBack = _renderer->SpriteTextureBytesMade();
    GiveBackFreedMemory();
}

void Application::DestroyRenderer() {
    _renderer.reset();
}

void Application::Draw() {
    if (!_renderer) return;
    _drawOrder.Clear();
    BuildDrawOrder(_drawOrder);
    Paint(*_renderer, _drawOrder);
    // A frame that made textures of a screen's worth of pictures (a scene or a popup coming into
    // view) freed as much again of surfaces it made them from and drew them with, which later
    // frames, drawing those textures as they are, do not take again.
    const std::size_t screenBytes = static_cast<std::size_t>(Screen::Width()) * Screen::Height() * 4;
    if (_renderer->SpriteTextureBytesMade() - _textureBytesMadeAtGiveBack < screenBytes) return;
    _framesSinceGiveBack = 0;
    _textureBytesMadeAtGiveBack = _renderer->SpriteTextureBytesMade();
    GiveBackFreedMemory();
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
