/*
 * Adds the sample advertisement back end to the director's advertiser when the component wakes, so
 * the director must already be able to supply its advertiser by then.
 */
#include "app/gallery/GalleryAdBackEnd.h"

#include "engine/scene/ComponentRegistry.h"
#include "framework/systems/GameDirector.h"
#include "framework/systems/ads/AdvertisementSystem.h"
#include "framework/systems/ads/SampleAdvertisement.h"

namespace Gallery {

BJ_REGISTER_COMPONENT(GalleryAdBackEnd);

void GalleryAdBackEnd::Awake() {
    using TarnFramework::Gameplay::GameSystem::Advertisements::Implementation::SampleAdvertisement;
    TarnFramework::Gameplay::GameDirector::Advertiser()->Add<SampleAdvertisement>();
}

}  // namespace Gallery
