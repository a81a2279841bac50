/*
 * Plain value types for positions, colours and rectangles. They are aggregates without
 * constructors, so they are built with braces in member order, and that order is part of their
 * interface. Equality is memberwise and exact, with no tolerance for rounding.
 */
#pragma once

#include <cstdint>

namespace Engine {

// Canvas units; y points up, as on the reference canvas (768 x 1366, portrait).
struct Vector2 {
    float x = 0;
    float y = 0;
    friend Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
    friend bool operator==(Vector2 a, Vector2 b) = default;
};

struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;
    friend Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend bool operator==(Vector3 a, Vector3 b) = default;
};

struct Vector4 {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;
    friend bool operator==(Vector4 a, Vector4 b) = default;
};

// Straight (not premultiplied) colour, each channel 0..1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;
    friend bool operator==(Color a, Color b) = default;
};

// The same with each channel 0..255.
struct Color32 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;
    friend bool operator==(Color32 a, Color32 b) = default;
};

// All four edges belong to the rectangle: with x 0 and width 10, both 0 and 10 are inside, so
// rectangles that touch share their border points. A negative width or height contains nothing.
struct Rect {
    float x = 0;  // left
    float y = 0;  // bottom
    float width = 0;
    float height = 0;
    bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
};

}  // namespace Engine
