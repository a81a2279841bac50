/*
 * Holds the one shared device that the static accessors hand out and replace.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/audio/RecordingAudioDevice.h"

namespace Engine {

namespace {
std::shared_ptr<AudioDevice>& Installed() {
    static std::shared_ptr<AudioDevice> device = std::make_shared<RecordingAudioDevice>();
    return device;
}
}  // namespace

AudioDevice& AudioDevice::Current() {
    return *Installed();
}

void AudioDevice::SetCurrent(std::shared_ptr<AudioDevice> device) {
    // Null puts a fresh recorder in place, so Current always has an object to return.
    Installed() = device ? std::move(device) : std::make_shared<RecordingAudioDevice>();
}

}  // namespace Engine
