#pragma once

#include <string>
#include <vector>

#include "engine/render/TextLayout.h"
#include "engine/render/TextStyle.h"
#include "engine/ui/Graphic.h"

namespace Engine {

// Text set in its node's rectangle in DejaVu Sans (or Sans Bold). "\n" breaks a line, "\t"
// moves to the next tab stop, and with `style.wrap` long lines break at spaces to fit the
// rectangle's width. Not a raycast target unless marked. Layout fields: "text", "fontSize",
// "color", "bold", "alignment" ("Left", "Center", "Right"), "verticalAlignment" ("Top",
// "Middle", "Bottom"), "wrap", "lineSpacing", "raycastTarget".
class Label final : public Graphic {
public:
    Label() { raycastTarget = false; }

    std::string text;
    TextStyle style;

    const std::string& GetText() const { return text; }
    void SetText(std::string value) { text = std::move(value); }

    // The lines as they are drawn on the current screen, widths in canvas units.
    std::vector<TextLine> Layout() const;
    // Height in canvas units of the laid-out text.
    float PreferredHeight() const;

    void Render(Painter& painter, const Placement& placement) const override;
    void BindReferences(SceneReferences& references) override;
};

}  // namespace Engine
