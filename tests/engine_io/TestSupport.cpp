/*
 * Gives tests scratch folders, silent sound data and pixel reads. A folder exists from constructor
 * to destructor, so paths returned by Write go stale once its object is gone.
 */
#include "tests/engine_io/TestSupport.h"

#include <SDL2/SDL.h>
#include <unistd.h>

#include <atomic>
#include <fstream>

namespace EngineIoTest {

TempFolder::TempFolder() {
    // The process id separates test programs running at once, and the counter separates folders
    // made within one.
    static std::atomic<int> counter{0};
    // Null when no test is running, hence the fallback name.
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = info ? std::string(info->test_suite_name()) + "-" + info->name() : "engine-io";
    // Parameterised tests have '/' in their names, which would nest folders and leave the outer
    // one behind on removal.
    for (char& c : name)
        if (c == '/') c = '_';
    _path = std::filesystem::temp_directory_path() /
            ("engine-io-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" + name);
    std::filesystem::create_directories(_path);
}

TempFolder::~TempFolder() {
    // With an error code the removal does not throw, which would end the program from a
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

std::filesystem::path TempFolder::Write(const std::string& relative, const std::string& text) const {
    auto file = _path / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
    return file;
}

std::string SilentWav(double seconds, int rate) {
    // A fraction of a sample is cut off: 0.5 s at 8000 gives 4000 samples, 8000 data bytes.
    auto samples = static_cast<std::uint32_t>(seconds * rate);
    std::uint32_t dataBytes = samples * 2;
    std::string wav;
    // Byte by byte, lowest first, as WAV needs on any host.
    auto put32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) wav.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    auto put16 = [&](std::uint16_t v) {
        wav.push_back(static_cast<char>(v & 0xff));
        wav.push_back(static_cast<char>(v >> 8));
    };
    wav += "RIFF";
    // The size leaves out the 8 bytes up to its own end: 44 of header less 8.
    put32(36 + dataBytes);
    wav += "WAVEfmt ";
    put32(16);
    put16(1);  // PCM
    put16(1);  // mono
    put32(static_cast<std::uint32_t>(rate));
    put32(static_cast<std::uint32_t>(rate) * 2);
    put16(2);
    put16(16);
    wav += "data";
    put32(dataBytes);
    wav.append(dataBytes, '\0');
    return wav;
}

Rgba PixelAt(SDL_Surface* surface, int x, int y) {
    // The pitch is in bytes and may include padding, so rows step by it and not by the width.
    Uint32 pixel = static_cast<const Uint32*>(surface->pixels)[y * (surface->pitch / 4) + x];
    Uint8 r, g, b, a;
    SDL_GetRGBA(pixel, surface->format, &r, &g, &b, &a);
    return {r, g, b, a};
}

}  // namespace EngineIoTest
