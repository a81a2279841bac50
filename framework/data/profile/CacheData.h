#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace Zelvane::App::Core::Data {

// One entry of the memory cache.
struct CacheData {
    std::any data;                        // a std::shared_ptr<T>, never empty
    std::int64_t expireTime = 0;          // UTC seconds since 1970; the entry lives through that second
    std::optional<std::string> category;  // none: no category
    // Where the entry stands in the cache's expiry index.
    std::multimap<std::int64_t, std::string>::iterator expiry;
};

}  // namespace Zelvane::App::Core::Data
