/*
 * Drives a scene made of text rows and a close button. BindReferences has to connect the layout's
 * widgets before Start, which listens to the button and lets the derived class fill the rows
 * through ShowRows and SetRow. Closing unloads the scene the derived class names.
 */
#include "platform/games/GamesOverlay.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneReferences.h"

namespace Platform::Games {

void GamesOverlay::BindReferences(Engine::SceneReferences& references) {
    references.Bind("_rows", _rows);
    references.Bind("_titleLabels", _titleLabels);
    references.Bind("_valueLabels", _valueLabels);
    references.Bind("_dateLabels", _dateLabels);
    references.Bind("_closeButton", _closeButton);
}

void GamesOverlay::Start() {
    _closeListener = _closeButton->onClick.AddListener([this] { Close(); });
    Fill();
}

void GamesOverlay::OnDestroy() {
    // The listener captures `this`, so it must not stay on a button that outlives the screen; in a
    // teardown the button may be gone first.
    if (_closeButton != nullptr && _closeButton->IsAlive())
        _closeButton->onClick.RemoveListener(_closeListener);
}

void GamesOverlay::Close() {
    Engine::SceneManager::UnloadScene(SceneName());
}

std::size_t GamesOverlay::ShowRows(std::size_t wanted, std::string_view screen, std::string_view items) {
    // A usable row needs its node and three labels, so the shortest list decides: 5 nodes with 4
    // date labels give 4 rows.
    const std::size_t rows =
        std::min({_rows.size(), _titleLabels.size(), _valueLabels.size(), _dateLabels.size()});
    if (wanted > rows)
        Engine::Log::Warning(std::string(screen) + " shows " + std::to_string(rows) + " of " +
                             std::to_string(wanted) + " " + std::string(items));
    const std::size_t shown = std::min(wanted, rows);
    // Runs over the whole node list, so nodes without a full set of labels are hidden too.
    for (std::size_t i = 0; i < _rows.size(); ++i) _rows[i]->SetActive(i < shown);
    return shown;
}

// `row` is not range-checked: it must be below the count ShowRows returned.
void GamesOverlay::SetRow(std::size_t row, std::string title, std::string value, std::string date) {
    _titleLabels[row]->SetText(std::move(title));
    _valueLabels[row]->SetText(std::move(value));
    _dateLabels[row]->SetText(std::move(date));
}

}  // namespace Platform::Games
