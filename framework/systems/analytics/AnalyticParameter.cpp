#include "framework/systems/analytics/AnalyticParameter.h"

#include <array>
#include <charconv>
#include <utility>

namespace TarnFramework::Gameplay::GameSystem::Analytics {

AnalyticParameter::AnalyticParameter(std::string name, std::string value)
    : _name(std::move(name)), _value(std::move(value)) {}

AnalyticParameter::AnalyticParameter(std::string name, double value) : _name(std::move(name)) {
    // Without a precision, to_chars writes the shortest text that reads back exactly, the same on
    // every platform (unlike a stream's six digits or a locale's decimal comma).
    std::array<char, 32> text{};
    auto [end, error] = std::to_chars(text.data(), text.data() + text.size(), value);
    (void)error;  // 32 characters hold any double's shortest form
    _value.assign(text.data(), end);
}

}  // namespace TarnFramework::Gameplay::GameSystem::Analytics
