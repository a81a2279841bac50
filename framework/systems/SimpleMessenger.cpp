/*
 * Passes the one call that is not a template, marking a key as global, straight to TarnMessenger.
 */
#include "framework/systems/SimpleMessenger.h"

namespace TarnFramework::Gameplay::GameSystem::Messenger {

void SimpleMessenger::MaskAsGlobalMessage(std::string_view key) const {
    TarnFramework::Messenger::TarnMessenger::MaskAsGlobalMessage(key);
}

}  // namespace TarnFramework::Gameplay::GameSystem::Messenger
