#pragma once

#include <cstdint>
#include <string>

namespace TarnFramework::Gameplay::GameSystem::Advertisements::Interface {

// A named point in the game where an ad may show, with its frequency rule.
class IAdPlacement {
public:
    virtual ~IAdPlacement() = default;

    virtual const std::string& PlacementName() const = 0;
    virtual std::int32_t Frequency() const = 0;
};

}  // namespace TarnFramework::Gameplay::GameSystem::Advertisements::Interface
