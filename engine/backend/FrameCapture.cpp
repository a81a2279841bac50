/*
 * Paints the scenes' current draw order through a temporary software target and renderer, then
 * copies the finished surface into a picture that owns its pixels. The copy happens after the
 * renderer's block has closed but while the target, and so the surface, is still alive.
 */
#include "engine/backend/FrameCapture.h"

#include <SDL2/SDL.h>

#include <cstring>

#include "engine/backend/Application.h"
#include "engine/backend/HeadlessApp.h"
#include "engine/display/Screen.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/Renderer.h"

namespace Engine {

ArgbPicture FrameCapture::Capture(const Camera* camera, int width, int height) {
    Detail::HeadlessTarget target(width, height);
    ArgbPicture picture;
    {
        // The textures die with the target's renderer, so this one goes first.
        Renderer renderer(target.sdl);
        // Layout stays in screen pixels; the target's renderer scales them to its own.
        SDL_RenderSetScale(target.sdl,
                           static_cast<float>(target.surface->w) / static_cast<float>(Screen::Width()),
                           static_cast<float>(target.surface->h) / static_cast<float>(Screen::Height()));
        DrawOrder order;
        Application::BuildDrawOrder(order);
        if (camera) order.KeepCamera(camera);
        Application::Paint(renderer, order);
    }
    SDL_Surface* surface = target.surface;
    // The size comes from the surface, because the target raises sizes below 1: a request for 0 by
    // 256 yields a 1 by 256 picture.
    picture.width = surface->w;
    picture.height = surface->h;
    picture.pixels.resize(static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h));
    if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
    // Copied row by row because a surface's pitch may exceed its width times four bytes, while the
    // picture's rows are packed without gaps.
    for (int y = 0; y < surface->h; ++y)
        std::memcpy(
            picture.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(surface->w),
            static_cast<const Uint8*>(surface->pixels) + y * surface->pitch,
            static_cast<std::size_t>(surface->w) * sizeof(std::uint32_t));
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    return picture;
}

}  // namespace Engine
