/*
 * Turns a compiler's type name into a readable dotted one.
 */
#include "services/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace TarnFramework::Singleton {

std::string DottedTypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates with malloc, hence std::free. The view below points into this
    // buffer, so it must live until the loop ends.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    // If demangling fails, the raw name is used.
    const std::string_view full = status == 0 && demangled ? demangled.get() : type.name();
    std::string dotted;
    dotted.reserve(full.size());
    for (std::size_t i = 0; i < full.size(); ++i) {
        if (full.compare(i, 2, "::") == 0) {
            dotted.push_back('.');
            // Skips the second colon: "A::B" becomes "A.B".
            ++i;
        } else {
            dotted.push_back(full[i]);
        }
    }
    return dotted;
}

}  // namespace TarnFramework::Singleton
