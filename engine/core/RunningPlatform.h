#pragma once

#include <optional>

namespace Engine {

enum class PlatformKind { Android, IPhone, Desktop };

// The kind of platform the program runs on, for what differs between phones and the desktop.
// Tests set another kind to run a platform's path here; the setting is process-wide.
class RunningPlatform {
public:
    static PlatformKind Kind();
    static const char* KindName(PlatformKind kind);

    // Makes `Kind` answer `kind` until reset; no value goes back to the real platform.
    static void Override(std::optional<PlatformKind> kind);
};

}  // namespace Engine
