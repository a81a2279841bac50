#pragma once

#include <string>
#include <typeinfo>

namespace TarnFramework::Singleton {

// "TarnFramework.Sound.TarnSound2DManager" for TarnFramework::Sound::TarnSound2DManager: the
// name singleton nodes are given, written with dots as the framework names its types.
std::string DottedTypeName(const std::type_info& type);

template <class T>
std::string FullTypeName() {
    return DottedTypeName(typeid(T));
}

}  // namespace TarnFramework::Singleton
