/*
 * Keeps the installed device in one function-local static; Current lends a plain pointer, while
 * SetCurrent replaces the owner.
 */
#include "engine/input/Vibration.h"

namespace Engine {

namespace {

std::shared_ptr<Vibration>& Installed() {
    static std::shared_ptr<Vibration> device;
    return device;
}

}  // namespace

Vibration* Vibration::Current() {
    return Installed().get();
}

void Vibration::SetCurrent(std::shared_ptr<Vibration> device) {
    Installed() = std::move(device);
}

}  // namespace Engine
