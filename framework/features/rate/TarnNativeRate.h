#pragma once

namespace TarnFramework::Features::Rate {

// The request for a store review from inside the game. The desktop and our phone builds have no
// in-app review to ask for, so it does nothing; the game's own rating prompt opens the store
// page instead.
class TarnNativeRate final {
public:
    static void RequestReview() {}
};

}  // namespace TarnFramework::Features::Rate
