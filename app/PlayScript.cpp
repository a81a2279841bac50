/*
 * Parses a script of steps separated by ';' and plays them in order on a headless app. Verbs,
 * argument counts and numbers are checked while parsing, before the first step is played; the
 * player then reads the arguments again without tests, so it must be given steps that came from
 * the parser. Both halves return false with a text in error at the first failure.
 */
#include "app/PlayScript.h"

#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>

#include "app/OptionChecks.h"
#include "engine/backend/HeadlessApp.h"
#include "engine/core/Key.h"

namespace App {

namespace {
// Verb and the number of arguments it takes.
const std::map<std::string, std::size_t, std::less<>> _VERBS = {
    {"tap", 1}, {"drag", 2}, {"wait", 1}, {"press", 2}, {"move", 2}, {"release", 2}, {"key", 1}, {"back", 0},
};

// A finite number: "nan" or "inf" would leave a step that never ends or a pointer nowhere.
bool ToFloat(const std::string& text, float& value) {
    try {
        std::size_t used = 0;
        // stof stops at the first character it cannot use, so "12px" gives used 2 of 4 and is
        // refused; text with no number, or one too large for a float, throws instead.
        value = std::stof(text, &used);
        return used == text.size() && std::isfinite(value);
    } catch (const std::exception&) {
        return false;
    }
}
}  // namespace

bool ParsePlayScript(std::string_view script, std::vector<PlayStep>& steps, std::string& error) {
    std::stringstream all{std::string(script)};
    std::string text;
    // Steps are appended as they pass, so after a failure the list still holds those before it.
    while (std::getline(all, text, ';')) {
        std::stringstream words(text);
        PlayStep step;
        if (!(words >> step.verb)) continue;  // an empty step
        // Words split at white space, so a node name with a space in it counts as two arguments:
        // "tap Play Button" is refused.
        for (std::string word; words >> word;) step.arguments.push_back(word);
        auto verb = _VERBS.find(step.verb);
        if (verb == _VERBS.end()) {
            error = "unknown step \"" + step.verb + "\"";
            return false;
        }
        if (step.arguments.size() != verb->second) {
            error = "step \"" + step.verb + "\" takes " + std::to_string(verb->second) + " argument(s)";
            return false;
        }
        if (step.verb == "key" && !Engine::KeyFromName(step.arguments[0])) {
            error = "step \"key\" wants Space, Enter or a letter, not \"" + step.arguments[0] + "\"";
            return false;
        }
        float number = 0;
        bool numeric = step.verb != "tap" && step.verb != "drag" && step.verb != "key";
        for (auto& argument : step.arguments)
            if (numeric && !ToFloat(argument, number)) {
                error = "step \"" + step.verb + "\" wants numbers, not \"" + argument + "\"";
                return false;
            }
        // A wait has one argument, so number still holds it after the loop.
        if (step.verb == "wait" && (number < 0 || number > OptionChecks::_MAX_SECONDS)) {
            error = "step \"wait\" wants seconds from 0 to " +
                    std::to_string(static_cast<int>(OptionChecks::_MAX_SECONDS)) + ", not \"" +
                    step.arguments[0] + "\"";
            return false;
        }
        steps.push_back(std::move(step));
    }
    return true;
}

bool RunPlayScript(Engine::HeadlessApp& app, const std::vector<PlayStep>& steps, std::string& error) {
    try {
        for (auto& step : steps) {
            auto number = [&](std::size_t i) { return std::stof(step.arguments[i]); };
            if (step.verb == "tap") app.TapNode(step.arguments[0]);
            if (step.verb == "drag") app.DragNode(step.arguments[0], step.arguments[1]);
            if (step.verb == "wait") app.Advance(number(0));
            if (step.verb == "press") app.Press({number(0), number(1)});
            if (step.verb == "move") app.Move({number(0), number(1)});
            if (step.verb == "release") app.Release({number(0), number(1)});
            if (step.verb == "key") app.PressKey(*Engine::KeyFromName(step.arguments[0]));
            if (step.verb == "back") app.PressBack();
        }
    } catch (const std::runtime_error& failure) {
        // A step that fails ends the script; the steps before it have already acted on the app.
        error = failure.what();
        return false;
    }
    return true;
}

}  // namespace App
