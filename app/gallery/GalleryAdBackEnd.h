#pragma once

#include "engine/scene/Component.h"

namespace Gallery {

// Registers the sample network's back end with the director's advertisement system. It comes
// before the AdvertisementManager on the entry's node, since the manager runs only the back
// ends registered when it boots; the game itself shows its ads without the framework.
class GalleryAdBackEnd final : public Engine::Component {
public:
    void Awake() override;
};

}  // namespace Gallery
