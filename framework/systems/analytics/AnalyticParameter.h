#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <utility>

namespace TarnFramework::Gameplay::GameSystem::Analytics {

// One named value of an analytics event, kept as text: an integer as its decimal digits, a
// double in the shortest form that reads back to the same value (2.5 gives "2.5"), a string as
// it is.
class AnalyticParameter {
public:
    // Any integer type, so that a literal 0 picks neither the double nor the string overload.
    template <std::integral Integer>
    AnalyticParameter(std::string name, Integer value)
        : _name(std::move(name)), _value(std::to_string(static_cast<std::int64_t>(value))) {}
    AnalyticParameter(std::string name, std::string value);
    AnalyticParameter(std::string name, double value);

    const std::string& Name() const { return _name; }
    const std::string& Value() const { return _value; }

private:
    std::string _name;
    std::string _value;
};

}  // namespace TarnFramework::Gameplay::GameSystem::Analytics
