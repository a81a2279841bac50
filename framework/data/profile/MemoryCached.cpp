/*
 * Keeps the cache's entries in two containers that must stay in step: a map by key, and an index
 * ordered by end time. Put adds to both, and each entry remembers its place in the index. Erase is
 * the one way out, so replacing, expiring, taking and clearing cannot leave a stale index line
 * behind.
 */
#include "framework/data/profile/MemoryCached.h"

#include <chrono>
#include <limits>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace Zelvane::App::Core::Data {

std::int64_t MemoryCached::Now() {
    return std::chrono::floor<std::chrono::seconds>(Engine::Clock::UtcNow().time_since_epoch()).count();
}

void MemoryCached::Put(std::string_view key, std::any data, std::int64_t lifespan,
                       std::optional<std::string> category) {
    if (key.empty()) return;
    const std::string name(key);
    // An index line left from the old entry would later remove the new one at the old end time.
    if (auto old = _cacheData.find(name); old != _cacheData.end()) Erase(old);
    const std::int64_t now = Now();
    // A lifespan past the end of time lasts to it rather than wrapping into the past.
    const std::int64_t expireTime = lifespan > std::numeric_limits<std::int64_t>::max() - now
                                        ? std::numeric_limits<std::int64_t>::max()
                                        : now + lifespan;
    auto [entry, added] = _cacheData.try_emplace(name);
    entry->second.data = std::move(data);
    entry->second.expireTime = expireTime;
    entry->second.category = std::move(category);
    entry->second.expiry = _byExpiry.emplace(expireTime, name);
}

std::any MemoryCached::Take(std::string_view key, bool isRemove) {
    const std::int64_t now = Now();
    // The end second itself still counts: stored at 100 for 5 seconds, an entry is given at 105
    // and dropped at 106.
    while (!_byExpiry.empty() && _byExpiry.begin()->first < now)
        Erase(_cacheData.find(_byExpiry.begin()->second));
    const auto found = _cacheData.find(std::string(key));
    if (found == _cacheData.end()) return {};
    std::any data = found->second.data;
    if (isRemove) Erase(found);
    return data;
}

void MemoryCached::Erase(std::unordered_map<std::string, CacheData>::iterator entry) {
    _byExpiry.erase(entry->second.expiry);
    _cacheData.erase(entry);
}

void MemoryCached::Clear(const std::optional<std::string>& category) {
    for (auto entry = _cacheData.begin(); entry != _cacheData.end();) {
        // Taken before Erase, which invalidates only the iterator of the removed entry.
        auto next = std::next(entry);
        if (entry->second.category == category) Erase(entry);
        entry = next;
    }
}

void MemoryCached::LogMismatch(std::string_view key, const std::string& typeName) {
    Engine::Log::Error("The cached data under \"" + std::string(key) + "\" is no " + typeName +
                       "; none is given");
}

}  // namespace Zelvane::App::Core::Data
