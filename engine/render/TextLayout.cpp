/*
 * Splits text at newlines, gives each paragraph a fresh ParagraphLayout that appends its lines to
 * one shared vector, then lines up the tab columns over all of them. Wrapping is decided first,
 * from each line's own tab stops, and alignment only moves finished runs.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// Lays out one paragraph (no "\n" inside) and appends its lines.
class ParagraphLayout {
public:
    ParagraphLayout(float maxWidth, float tabWidth, const std::function<float(std::string_view)>& measure,
                    std::vector<TextLine>& out)
        : _maxWidth(maxWidth), _tabWidth(tabWidth), _measure(measure), _out(out), _spaceWidth(measure(" ")) {}

    void Run(std::string_view paragraph) {
        std::size_t i = 0;
        while (i < paragraph.size()) {
            char c = paragraph[i];
            if (c == ' ') {
                ++_pendingSpaces;
                ++i;
            } else if (c == '\t') {
                Tab();
                ++i;
            } else {
                std::size_t end = paragraph.find_first_of(" \t", i);
                if (end == std::string_view::npos) end = paragraph.size();
                Word(paragraph.substr(i, end - i));
                i = end;
            }
        }
        EndLine();
    }

private:
    // Spaces are held back until a word follows, so a wrap drops them. With a maximum of 100, a
    // line at 60, one space of 5 and a word of 40, 105 is too wide and the word starts the next
    // line at 0.
    void Word(std::string_view word) {
        float width = _measure(word);
        float spaces = static_cast<float>(_pendingSpaces) * _spaceWidth;
        // Without the text check, an overlong first word would leave an empty line before it.
        if (_maxWidth > 0 && _lineHasText && _x + spaces + width > _maxWidth) {
            EndLine();
            spaces = 0;
        }
        _run.text.append(static_cast<std::size_t>(_pendingSpaces), ' ');
        _pendingSpaces = 0;
        _run.text.append(word);
        _x += spaces + width;
        _lineHasText = true;
        // Set only after a word, so trailing spaces and tabs add nothing to the width.
        _line.width = _x;
    }

    // Pending spaces move the starting position instead of entering the text. A tab always
    // advances: with stops every 40, 35 goes to 40, but 40 goes to 80.
    void Tab() {
        CloseRun();
        float from = _x + static_cast<float>(_pendingSpaces) * _spaceWidth;
        _pendingSpaces = 0;
        _x = _tabWidth > 0 ? (std::floor(from / _tabWidth) + 1) * _tabWidth : from;
        _run.x = _x;
        _run.column = ++_column;
    }

    // A run without text is dropped, yet its tab still counts in _column.
    void CloseRun() {
        if (!_run.text.empty()) _line.runs.push_back(std::move(_run));
        _run = {};
    }

    // Runs for an empty paragraph too, so a blank line yields a line without runs.
    void EndLine() {
        CloseRun();
        _out.push_back(std::move(_line));
        _line = {};
        _run = {};
        _x = 0;
        _column = 0;
        _pendingSpaces = 0;
        _lineHasText = false;
    }

    float _maxWidth;
    float _tabWidth;
    const std::function<float(std::string_view)>& _measure;
    std::vector<TextLine>& _out;
    float _spaceWidth;
    TextLine _line;
    TextRun _run;
    float _x = 0;
    int _column = 0;
    int _pendingSpaces = 0;
    bool _lineHasText = false;
};

// Moves each column to the stop furthest in of its lines, one column after the other, so that a
// column pushed in carries the ones after it along.
void AlignColumns(std::vector<TextLine>& lines) {
    int columns = 0;
    for (const TextLine& line : lines)
        for (const TextRun& run : line.runs) columns = std::max(columns, run.column);
    for (int column = 1; column <= columns; ++column) {
        float stop = 0;
        for (const TextLine& line : lines)
            for (const TextRun& run : line.runs)
                if (run.column == column) stop = std::max(stop, run.x);
        for (TextLine& line : lines) {
            auto first = std::find_if(line.runs.begin(), line.runs.end(),
                                      [column](const TextRun& run) { return run.column == column; });
            if (first == line.runs.end()) continue;
            // If column 1 starts at 40 here and at 80 elsewhere, this run and all later ones move
            // by 40.
            const float shift = stop - first->x;
            for (auto run = first; run != line.runs.end(); ++run) run->x += shift;
            line.width += shift;
        }
    }
}

}  // namespace

std::vector<TextLine> LayoutText(std::string_view text, float maxWidth, float tabWidth,
                                 const std::function<float(std::string_view)>& measure) {
    std::vector<TextLine> lines;
    if (text.empty()) return lines;
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find('\n', start);
        ParagraphLayout(maxWidth, tabWidth, measure, lines)
            .Run(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        // Checked after the layout, so text ending in a newline gets a last empty line.
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    AlignColumns(lines);
    return lines;
}

}  // namespace Engine
