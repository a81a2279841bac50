#include <gtest/gtest.h>

#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "tests/menus/MenuFixture.h"

namespace MenuTest {
namespace {

class WordsScene : public MenuFixture {};

// What every screen writes, as the player reads it on a phone: one mark where one is meant,
// taps rather than clicks.
TEST_F(WordsScene, NoScreenDoublesAMarkOrSaysClick) {
    for (const char* scene : {"MenuScene", "LevelScene", "SettingScene", "StatisticScene"}) {
        SCOPED_TRACE(scene);
        Open(scene);
        Advance(1);
        for (const Engine::Label* label : Find("Canvas")->GetComponentsInChildren<Engine::Label>()) {
            const std::string& text = label->GetText();
            SCOPED_TRACE(label->GetNode()->Path() + ": " + text);
            EXPECT_EQ(text.find("??"), std::string::npos);
            EXPECT_EQ(text.find("!!"), std::string::npos);
            EXPECT_EQ(text.find("Click"), std::string::npos);
            EXPECT_EQ(text.find("click"), std::string::npos);
        }
    }
}

}  // namespace
}  // namespace MenuTest
