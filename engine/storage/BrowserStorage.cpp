#include "engine/storage/BrowserStorage.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>

#include "engine/storage/SaveFailures.h"

namespace Engine {

namespace {

// The page's script (the pre-js of the web build) keeps the state on Module.browserStorage, so
// that a flush still in flight when the next save comes is followed by one more, never by two
// writes of IndexedDB at once.
EM_JS(void, FlushFolder, (), {
    var storage = Module.browserStorage;
    if (!storage || storage.refusal) return;
    if (storage.flushing) {
        storage.again = true;
        return;
    }
    storage.flushing = true;
    FS.syncfs(
        false, function(error) {
            storage.flushing = false;
            if (error) {
                storage.refusal = String(error.message || error);
                _BjBrowserStorageRefused();
                return;
            }
            if (storage.again) {
                storage.again = false;
                _BjBrowserStorageFlushAgain();
            }
        });
});

EM_JS(char*, ReadRefusal, (), {
    var storage = Module.browserStorage;
    var text = storage && storage.refusal ? storage.refusal : "";
    var size = lengthBytesUTF8(text) + 1;
    var bytes = _malloc(size);
    stringToUTF8(text, bytes, size);
    return bytes;
});

}  // namespace

void BrowserStorage::Flush() {
    FlushFolder();
}

std::string BrowserStorage::Refusal() {
    const std::unique_ptr<char, decltype(&std::free)> text(ReadRefusal(), &std::free);
    return text.get();
}

void BrowserStorage::ReportRefusal() {
    if (const std::string refusal = Refusal(); !refusal.empty())
        SaveFailures::Report("the browser keeps no storage for this page (" + refusal +
                             "), so progress will not be kept");
}

}  // namespace Engine

// The script calls back in for the flush it held back, and when the browser refused one.
extern "C" EMSCRIPTEN_KEEPALIVE void BjBrowserStorageFlushAgain() {
    Engine::BrowserStorage::Flush();
}

extern "C" EMSCRIPTEN_KEEPALIVE void BjBrowserStorageRefused() {
    Engine::BrowserStorage::ReportRefusal();
}
