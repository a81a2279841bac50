#include "engine/backend/WebPage.h"

#include <emscripten.h>

#include "engine/scene/FrameLoop.h"
#include "engine/storage/BrowserStorage.h"

namespace Engine {

namespace {

// Each back step of the browser lands on an entry of the game's own, pushed again at once, so
// that the next back is the game's too. Browsers skip entries pushed before the page was touched,
// so the first is pushed at the first touch.
EM_JS(void, ListenForBack, (), {
    if (!window.history || !window.history.pushState) return;
    var push = function() {
        window.history.pushState({blackjack : true}, "");
    };
    var first = function() {
        window.removeEventListener("pointerdown", first, true);
        window.removeEventListener("keydown", first, true);
        push();
    };
    window.addEventListener("pointerdown", first, true);
    window.addEventListener("keydown", first, true);
    window.addEventListener(
        "popstate", function() {
            push();
            _BjWebPageBack();
        });
});

// Past the game's own entry (pushed at the first touch) to the page before it; before the first
// touch there is no entry of the game's, and one step back is that page.
EM_JS(void, GoBack, (),
      { window.history.go(window.history.state && window.history.state.blackjack ? -2 : -1); });

}  // namespace

void WebPage::Install() {
    ListenForBack();
    BrowserStorage::ReportRefusal();
}

void WebPage::Leave() {
    GoBack();
}

}  // namespace Engine

extern "C" EMSCRIPTEN_KEEPALIVE void BjWebPageBack() {
    Engine::FrameLoop::SendBackKey();
}
