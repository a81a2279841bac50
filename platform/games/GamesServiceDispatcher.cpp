/*
 * Forwards the frame update to the current games service, which then runs its queued completions.
 */
#include "platform/games/GamesServiceDispatcher.h"

#include "platform/games/OfflineGamesService.h"

namespace Platform::Games {

void GamesServiceDispatcher::Update(float deltaSeconds) {
    (void)deltaSeconds;
    OfflineGamesService::Current().DeliverPending();
}

}  // namespace Platform::Games
