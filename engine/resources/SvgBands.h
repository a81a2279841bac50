#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// A picture of vector art cut into horizontal bands, each band a document of its own that
// draws those rows alone: the same drawing seen through a view box that covers only them, so
// that several threads can draw one large picture together.
//
// A band comes out as the whole picture's rows within a few levels of a channel (premultiplied
// by alpha): the decoder steps a slanted edge down the picture in fixed point, so a long edge
// drifts by a fraction of a pixel over a whole picture and less in a band, which starts it
// afresh. Pixels that lie under nothing come out the same.
//
// Only a document whose root element declares its width and height in plain numbers and a
// view box of the same size at the origin can be cut, and only when its percentages lie where
// a smaller view box leaves them alone (gradient stops, gradients measured on their shape):
// anything else reads as none and is drawn whole.
class SvgBands {
public:
    // The picture of `document` asked for at `width` x `height` pixels (0 x 0: its natural
    // size), sized as the decoder sizes it for that.
    static std::optional<SvgBands> Of(std::string_view document, int width, int height);

    int Width() const { return _pixelWidth; }
    int Height() const { return _pixelHeight; }

    // The document that draws the picture's rows from `firstRow`, `rows` of them, asked for at
    // Width() x rows pixels. The decoder may give a column or a row more: the scale it picks for
    // the band can lie a rounding above the picture's.
    std::string Band(int firstRow, int rows) const;

private:
    std::string _before;      // the document up to the root's start tag
    std::string _attributes;  // the root's attributes but its size and view box, as written
    std::string _after;       // the document after the root's start tag
    std::string _width;       // the root's width, in user units, as written
    float _scale = 1;         // pixels per user unit, as the decoder picks it for the whole picture
    int _pixelWidth = 0;
    int _pixelHeight = 0;
};

}  // namespace Engine
