/*
 * Gives profile tests a small record type and control over time. WalletRecord adds a coin count to
 * either kind of record, WalletClasses tells GameData how to make both, and MakeGameData joins
 * them with a folder and an optional crypto plugin. ScopedClock and ScopedZone change state of the
 * whole process, so each works for its own lifetime and undoes its change at the end.
 */
#pragma once

#include <chrono>
#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Clock.h"
#include "framework/data/profile/GameData.h"
#include "framework/data/profile/IData.h"

namespace DataTests {

// What a game keeps in its profiles and global record in these tests: a number of coins.
struct Wallet : Zelvane::App::Core::Data::IData {
    static constexpr std::string_view ClassName = "Wallet";
    int coins = 0;
    // Throws when "coins" is missing, unlike the record's own FromJson, which falls back to 0.
    void FromJson(const nlohmann::json& json) { coins = json.at("coins").get<int>(); }
};

template <class Base>
class WalletRecord : public Base {
public:
    Wallet wallet;

    Zelvane::App::Core::Data::IData* GetData(const std::type_info& type) override {
        // The pointer leads into this record, so it is good for as long as the record lives; other
        // types get null.
        return type == typeid(Wallet) ? &wallet : nullptr;
    }
    // Back to the prototype's coins, or none.
    void ClearDefaultData() override {
        // Base depends on a template parameter, so without `template` the `<` would be read as
        // less-than.
        const auto prototype = this->template GetPrototypeData<Wallet>();
        wallet.coins = prototype != nullptr ? prototype->coins : 0;
    }
    nlohmann::json ToJson() const override {
        // The coins go beside the base's own keys at the top level, where FromJson looks for them.
        auto json = Base::ToJson();
        json["coins"] = wallet.coins;
        return json;
    }
    void FromJson(const nlohmann::json& json) override {
        Base::FromJson(json);
        wallet.coins = json.value("coins", 0);
    }
};

inline Zelvane::App::Core::Data::GameData::RecordClasses WalletClasses() {
    using namespace Zelvane::App::Core::Data;
    // The global record's maker comes first, then the profile's; each call makes a new record.
    return {[] { return std::make_shared<WalletRecord<GlobalData>>(); },
            [] { return std::make_shared<WalletRecord<ProfileData>>(); }};
}

inline std::unique_ptr<Zelvane::App::Core::Data::GameData> MakeGameData(
    std::shared_ptr<Engine::DataFolder> folder,
    std::shared_ptr<Zelvane::App::Core::Data::ICryptoPlugin> crypto = nullptr) {
    return std::make_unique<Zelvane::App::Core::Data::GameData>(std::move(crypto), std::move(folder),
                                                                WalletClasses());
}

// The UTC clock stands where the test puts it, until the test ends.
class ScopedClock {
public:
    explicit ScopedClock(std::chrono::sys_seconds at) : _at(std::make_shared<std::chrono::sys_seconds>(at)) {
        // The source shares the time by pointer, so Set and Advance take effect without installing
        // it again.
        Engine::Clock::SetSource([at = _at] { return Engine::Clock::TimePoint(*at); });
    }
    ~ScopedClock() { Engine::Clock::SetSource(nullptr); }
    // A copy's destructor would clear the source while the first object still needs it.
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;
    void Set(std::chrono::sys_seconds at) { *_at = at; }
    void Advance(std::chrono::seconds by) { *_at += by; }

private:
    std::shared_ptr<std::chrono::sys_seconds> _at;
};

// The process's time zone rules for one test (a POSIX TZ text such as "CET-1CEST,M3.5.0,M10.5.0/3").
class ScopedZone {
public:
    explicit ScopedZone(const char* zone) {
        const char* previous = std::getenv("TZ");
        _had = previous != nullptr;
        // Copied as text, because the setenv below may overwrite what getenv pointed to.
        if (_had) _previous = previous;
        ::setenv("TZ", zone, 1);
    }
    // A variable that was not set is removed again, since an empty TZ does not mean the same as
    // none.
    ~ScopedZone() { _had ? ::setenv("TZ", _previous.c_str(), 1) : ::unsetenv("TZ"); }
    ScopedZone(const ScopedZone&) = delete;
    ScopedZone& operator=(const ScopedZone&) = delete;

private:
    bool _had = false;
    std::string _previous;
};

}  // namespace DataTests
