#pragma once

#include <functional>

namespace TarnFramework::Social {

// How a social service answers: once, with a result record (an empty delegate hears nothing).
template <class T>
using SocialDelegate = std::function<void(const T& result)>;

}  // namespace TarnFramework::Social
