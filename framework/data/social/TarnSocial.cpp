/*
 * Holds one shared registry, created on first use.
 */
#include "framework/data/social/TarnSocial.h"

#include "services/SingletonRegistry.h"

namespace TarnFramework::Social {

TarnSocial::Registry& TarnSocial::State() {
    static Registry registry;
    static const bool registered = [] {
        // Registered once; resetting assigns in place, so references from State stay valid.
        Singleton::SingletonRegistry::Register([] { registry = Registry{}; });
        return true;
    }();
    (void)registered;
    return registry;
}

}  // namespace TarnFramework::Social
