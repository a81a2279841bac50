#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class HeadlessApp;
}

namespace App {

// Steps of `screenshot --play`, separated by ';':
//   tap PATH           tap the centre of the node at that scene path
//   drag PATH PATH     drag from one node's centre to another's
//   wait SECONDS       advance game time
//   press X Y, move X Y, release X Y   the pointer at screen pixels
//   key NAME           a key pressed: Space, Enter or a letter
struct PlayStep {
    std::string verb;
    std::vector<std::string> arguments;
};

// Parses a script; false with `error` set for an unknown verb or wrong arguments.
bool ParsePlayScript(std::string_view script, std::vector<PlayStep>& steps, std::string& error);
// Runs the steps; false with `error` set when a step cannot be done (a missing node).
bool RunPlayScript(Engine::HeadlessApp& app, const std::vector<PlayStep>& steps, std::string& error);

}  // namespace App
