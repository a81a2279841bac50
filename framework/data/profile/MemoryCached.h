#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "framework/data/profile/CacheData.h"
#include "services/TypeName.h"

namespace Zelvane::App::Core::Data {

// A time-limited in-memory cache. Lifespans count seconds of the UTC clock (Engine::Clock), so a
// change of time zone or of daylight saving moves no entry's end. Expired entries go at the next
// `Get`; an index by end time keeps that from walking every entry.
class MemoryCached {
public:
    // The lifespan, in seconds, of an entry given none.
    static constexpr std::int64_t INFINITY_SECONDS = 2147483647;

    template <class T>
    void Set(std::string_view key, std::shared_ptr<T> data, std::int64_t lifespan) {
        Set(key, std::move(data), lifespan, std::nullopt);
    }
    template <class T>
    void Set(std::string_view key, std::shared_ptr<T> data, std::string_view category) {
        Set(key, std::move(data), INFINITY_SECONDS, std::string(category));
    }
    // Nothing without data or a key. Replaces any entry under the key.
    template <class T>
    void Set(std::string_view key, std::shared_ptr<T> data, std::int64_t lifespan,
             std::optional<std::string> category) {
        if (data == nullptr) return;
        Put(key, std::any(std::shared_ptr<T>(std::move(data))), lifespan, std::move(category));
    }

    // The data under `key`, after dropping every entry past its end; none when there is none or
    // it is of another class than T (logged). With `isRemove` the key goes, found or not.
    template <class T>
    std::shared_ptr<T> Get(std::string_view key, bool isRemove = false) {
        const std::any found = Take(key, isRemove);
        if (!found.has_value()) return nullptr;
        if (const auto* data = std::any_cast<std::shared_ptr<T>>(&found)) return *data;
        LogMismatch(key, TarnFramework::Singleton::FullTypeName<T>());
        return nullptr;
    }

    // Removes every entry of the category (none: those without one).
    void Clear(const std::optional<std::string>& category);

    std::size_t Size() const { return _cacheData.size(); }

private:
    void Put(std::string_view key, std::any data, std::int64_t lifespan, std::optional<std::string> category);
    std::any Take(std::string_view key, bool isRemove);
    void Erase(std::unordered_map<std::string, CacheData>::iterator entry);
    static void LogMismatch(std::string_view key, const std::string& typeName);
    static std::int64_t Now();

    std::unordered_map<std::string, CacheData> _cacheData;
    std::multimap<std::int64_t, std::string> _byExpiry;
};

}  // namespace Zelvane::App::Core::Data
