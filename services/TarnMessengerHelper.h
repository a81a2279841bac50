#pragma once

#include "engine/scene/SceneManager.h"
#include "services/MonoSingleton.h"

namespace TarnFramework::Messenger {

// The bus's scene object: forwards single-mode scene loads to TarnMessenger::Cleanup.
class TarnMessengerHelper : public Singleton::MonoSingleton<TarnMessengerHelper> {
public:
    void Awake() override;
    void OnSceneWasLoaded(Engine::Scene& scene, Engine::LoadSceneMode mode);

protected:
    void CleanUp() override;

private:
    Engine::SceneLoadedHandle _sceneLoaded;
};

}  // namespace TarnFramework::Messenger
