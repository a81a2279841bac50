#include "engine/backend/Application.h"

#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneManager.h"

namespace Engine {

Application::Application(SDL_Renderer* sdl)
    : _renderer(std::make_unique<Renderer>(sdl)), _events(&SceneRoots) {
    SceneLoader::SetPathResolver(
        [](std::string_view relativePath) { return Resources::AssetsDir() / relativePath; });
}

Application::~Application() = default;

std::vector<Node*> Application::SceneRoots() {
    std::vector<Node*> roots;
    for (Scene* scene : SceneManager::LoadedScenes())
        for (auto& root : scene->Roots()) roots.push_back(root.get());
    return roots;
}

void Application::Step(float deltaSeconds) {
    SceneManager::Tick(deltaSeconds);
}

void Application::DestroyRenderer() {
    _renderer.reset();
}

void Application::Draw() {
    if (_renderer) _renderer->DrawFrame(SceneRoots());
}

}  // namespace Engine
