// The engine's value types as the format names them: compiled into a library named Engine, so
// that the formatter records library "Engine" and classes "Engine.Vector3" and so on.
using System;

namespace Engine {
    [Serializable] public struct Vector2 { public float x; public float y; }
    [Serializable] public struct Vector3 { public float x; public float y; public float z; }
    [Serializable] public struct Vector4 { public float x; public float y; public float z; public float w; }
    [Serializable] public struct Color { public float r; public float g; public float b; public float a; }
    [Serializable] public struct Color32 { public byte r; public byte g; public byte b; public byte a; }
}

// A record that holds engine values, as a game's would.
[Serializable]
public class Marker {
    public Engine.Vector3 position = new Engine.Vector3 { x = 1, y = 2.5f, z = -3 };
    public Engine.Color32 tint = new Engine.Color32 { r = 10, g = 20, b = 30, a = 255 };
}
