#include "framework/scenes/TarnSceneEventSystem.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "services/KeptInstance.h"

namespace TarnFramework::SceneManager::Automation {

BJ_REGISTER_COMPONENT(TarnSceneEventSystem);

namespace {
using Kept = Singleton::KeptInstance<TarnSceneEventSystem>;
}

void TarnSceneEventSystem::Awake() {
    if (Kept::Get() && Kept::Get() != this) {
        GetNode()->SetActive(false);
        GetNode()->Destroy();
        return;
    }
    // Kept moves the node to the top of the kept scene's hierarchy.
    Kept::Keep(this);
}

TarnSceneEventSystem* TarnSceneEventSystem::Instance() {
    return Kept::Get();
}

}  // namespace TarnFramework::SceneManager::Automation
