/*
 * Adds up frame time on each Update, for Decision to compare.
 */
#include "app/gallery/GalleryWanderTimer.h"

#include "engine/scene/Time.h"

namespace Gallery {

void GalleryWanderTimer::Update(TarnFramework::Core::StateManager::IState&) {
    _elapsed += Engine::Time::DeltaTime();
}

}  // namespace Gallery
