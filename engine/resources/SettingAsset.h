#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string_view>

namespace Engine {

// Loading of setting assets: "GameSetting/<Name>" is the JSON file
// "<assets>/GameSetting/<Name>.json" of the engine's assets folder.
//
// A parsed asset is cached for the rest of the process and handed out as a pointer to an
// immutable object that is never freed, so `LoadAsset` is cheap enough to call every round
// and safe to call from several threads (the simulator does both). The first load on each
// thread takes a lock; later loads read one atomic counter. After the assets folder has been
// changed, `ClearCache` makes the next loads read the files again; what earlier loads handed
// out stays valid.
class SettingAsset {
public:
    // The file an asset path maps to.
    static std::filesystem::path FileFor(std::string_view path);
    // The file's JSON: none when the file does not exist (not reported) or is not valid JSON
    // (logged with the file and the parser's message).
    static std::optional<nlohmann::json> ReadJson(std::string_view path);
    static void ClearCache();

    // The cached asset at `path`, made by `make` on first use. `T` is the asset type.
    template <typename T>
    static const T* Load(std::string_view path, T (*make)()) {
        thread_local const T* cached = nullptr;
        thread_local std::uint64_t cachedGeneration = 0;
        const std::uint64_t generation = _generation.load(std::memory_order_acquire);
        if (cached == nullptr || cachedGeneration != generation) {
            cached = static_cast<const T*>(Lookup(
                path, [make] { return std::shared_ptr<const void>(std::make_shared<const T>(make())); }));
            cachedGeneration = generation;
        }
        return cached;
    }

    // The usual `make`: the file read by `T::FromJson` (which names the problem when the
    // JSON is not of the asset's shape, and repairs broken invariants with a log line), or
    // `T::CreateAsset()` when there is no usable file.
    template <typename T>
    static T ReadOrCreate() {
        if (auto json = ReadJson(T::Path)) {
            if (auto asset = T::FromJson(*json)) return std::move(*asset);
        }
        return T::CreateAsset();
    }

private:
    static const void* Lookup(std::string_view path,
                              const std::function<std::shared_ptr<const void>()>& make);
    // Starts at 1 so a thread's empty cache never matches.
    static inline std::atomic<std::uint64_t> _generation{1};
};

}  // namespace Engine
