#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// A piece of one line drawn in one go; tabs split a line into runs.
struct TextRun {
    std::string text;
    float x = 0;     // from the line's start
    int column = 0;  // the tabs before it on its line
};

struct TextLine {
    std::vector<TextRun> runs;
    float width = 0;  // without trailing spaces
};

// Breaks text into lines: at every "\n", and at spaces when a word would pass `maxWidth`
// (no wrapping when `maxWidth` <= 0; a word longer than the width keeps a line of its own).
// A "\t" moves to the next multiple of `tabWidth`, and tabs line up across the lines: what
// follows the n-th tab of every line starts at the same stop, the furthest any of them reaches,
// so that a label's columns stay aligned whatever the widths of the words before them. Widths
// come from `measure`, in whatever unit the caller works in (pixels when drawing).
std::vector<TextLine> LayoutText(std::string_view text, float maxWidth, float tabWidth,
                                 const std::function<float(std::string_view)>& measure);

}  // namespace Engine
