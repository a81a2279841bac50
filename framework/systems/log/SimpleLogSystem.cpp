/*
 * Accepts any message and level and discards both, so logging costs callers nothing visible.
 */
#include "framework/systems/log/SimpleLogSystem.h"

namespace TarnFramework::Gameplay::GameSystem::Log {

void SimpleLogSystem::Log(std::string_view message, LogLevel level) {
    (void)message;
    (void)level;
}

}  // namespace TarnFramework::Gameplay::GameSystem::Log
