/*
 * Keeps one process-wide version text behind a mutex; readers get their own copy, which a later
 * Set leaves as it was.
 */
#include "engine/core/AppVersion.h"

#include <mutex>

namespace Engine {

namespace {

std::mutex g_versionMutex;
std::string g_version = "0.0.0";

}  // namespace

std::string AppVersion::Text() {
    std::lock_guard lock(g_versionMutex);
    return g_version;
}

void AppVersion::Set(std::string_view version) {
    std::lock_guard lock(g_versionMutex);
    g_version = version;
}

}  // namespace Engine
