#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/input/EventSystem.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/FrameSignature.h"

struct SDL_Renderer;

namespace Engine {

class Node;
class Renderer;

// What both backends share: one frame is the pointer input gathered since the last frame
// (already routed by the event system), one FrameLoop tick, then drawing. The host
// drives it one frame at a time; nothing in here loops on its own.
//
// Creating an application plugs the resources into the scenes (see UseResources).
class Application {
public:
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Runs one frame. False once the application wants to quit.
    virtual bool RunOneFrame() = 0;

    EventSystem& Events() { return _events; }
    Renderer& GetRenderer() { return *_renderer; }

    // The root nodes of every loaded scene, in tree order.
    static std::vector<Node*> SceneRoots();
    // What is drawn and touched: the loaded scenes, then the scene kept across loads.
    static void BuildDrawOrder(DrawOrder& order);
    // One frame of these passes, on screen or off it.
    static void Paint(Renderer& renderer, const DrawOrder& order);

protected:
    // `sdl` stays owned by the subclass and must outlive this base.
    explicit Application(SDL_Renderer* sdl);
    // Points the scene loader at the resources' assets folder, and lets the resources drop the
    // sprites only freed scenes held whenever scenes are freed.
    static void UseResources();
    void Step(float deltaSeconds);
    void Draw();
    // Whether the scenes would paint anything else than at the last Draw (or PictureChanged
    // that said so), on a screen of another size included.
    bool PictureChanged();
    // Textures die with their SDL renderer: a subclass calls this before destroying it.
    void DestroyRenderer();

private:
    std::unique_ptr<Renderer> _renderer;
    EventSystem _events;
    DrawOrder _drawOrder;  // rebuilt by every drawing; kept to keep its memory
    FrameSignature _signature;
    std::uint64_t _drawnSignature = 0;
    long long _framesSinceGiveBack = 0;
    std::size_t _textureBytesMadeAtGiveBack = 0;  // the renderer's count at the last give-back
};

}  // namespace Engine
