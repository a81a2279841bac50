#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace Platform::Games {

// What the games service's screens over the game share: a panel of rows, each with a title, a
// value and a date line, and a close button. The close button or the back key unloads the
// screen's scene. A screen fills its rows when it starts.
//
// Layout refs: "_rows", "_titleLabels", "_valueLabels", "_dateLabels" (one per row, in order)
// and "_closeButton".
class GamesOverlay : public Engine::Component {
public:
    void BindReferences(Engine::SceneReferences& references) override;
    void Start() override;
    void OnBackKey() override { Close(); }
    void OnDestroy() override;

    void Close();

protected:
    // The scene this screen is the layout of.
    virtual std::string_view SceneName() const = 0;
    virtual void Fill() = 0;

    // Shows the first `wanted` rows and hides the others; gives how many are shown, fewer than
    // wanted when the layout has fewer rows (logged: "<screen> shows 2 of 3 <items>").
    std::size_t ShowRows(std::size_t wanted, std::string_view screen, std::string_view items);
    // Writes the three lines of a row ShowRows shows.
    void SetRow(std::size_t row, std::string title, std::string value, std::string date);

private:
    std::vector<Engine::Label*> _titleLabels;
    std::vector<Engine::Label*> _valueLabels;
    std::vector<Engine::Label*> _dateLabels;
    std::vector<Engine::Node*> _rows;
    Engine::Button* _closeButton = nullptr;
    Engine::EventToken _closeListener = 0;
};

}  // namespace Platform::Games
