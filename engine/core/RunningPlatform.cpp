/*
 * Answers with the platform chosen at compile time unless an override is stored.
 */
#include "engine/core/RunningPlatform.h"

#include <atomic>

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

namespace Engine {

namespace {

constexpr PlatformKind BuiltFor() {
#if defined(__ANDROID__)
    return PlatformKind::Android;
#elif defined(__APPLE__) && TARGET_OS_IPHONE
    return PlatformKind::IPhone;
#else
    // Whatever is neither Android nor an iOS-family target lands here, a Mac and a browser build
    // included.
    return PlatformKind::Desktop;
#endif
}

// -1: no override. Atomic because worker threads may ask while a test sets it.
std::atomic<int> overridden{-1};

}  // namespace

PlatformKind RunningPlatform::Kind() {
    // Loaded once, so the test and the cast see the same value; kinds count from 0, so -1 is none
    // of them.
    int kind = overridden.load();
    return kind < 0 ? BuiltFor() : static_cast<PlatformKind>(kind);
}

const char* RunningPlatform::KindName(PlatformKind kind) {
    switch (kind) {
        case PlatformKind::Android:
            return "Android";
        case PlatformKind::IPhone:
            return "iPhone";
        case PlatformKind::Desktop:
            return "desktop";
    }
    return "?";
}

void RunningPlatform::Override(std::optional<PlatformKind> kind) {
    overridden.store(kind ? static_cast<int>(*kind) : -1);
}

}  // namespace Engine
