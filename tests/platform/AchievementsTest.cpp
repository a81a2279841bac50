/*
 * Checks the achievements of OfflineGamesService: which progress reports are accepted, what is
 * written to Achievements.json, and what the overlay scene shows. SignIn brings the service to the
 * state that reports and the screen need; results are then read from AchievementProgress or from
 * the overlay's labels. Answers to reports are collected after Frames, and Restart forces the
 * progress to be read back from disk.
 */
#include <chrono>
#include <cmath>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "AdsSceneFixture.h"
#include "engine/scene/FrameLoop.h"
#include "platform/games/AchievementsOverlay.h"
#include "platform/games/OfflineGamesService.h"

namespace PlatformTest {
namespace {

using Platform::Games::AchievementsOverlay;
using Platform::Games::OfflineGamesService;

class AchievementsTest : public AdsSceneFixture {
protected:
    OfflineGamesService& Service() { return OfflineGamesService::Current(); }

    // Initialised, active, three achievements defined and signed in.
    void SignIn() {
        Service().Initialize({});
        Service().Activate();
        Service().DefineAchievement("first_win", "First win");
        Service().DefineAchievement("high_roller", "High roller");
        Service().DefineAchievement("ten_levels", "Ten levels");
        Service().Authenticate({});
    }
};

TEST_F(AchievementsTest, ProgressIsRefusedBeforeSignInGrowsOnlyAndIsKeptAcrossARestart) {
    // Filled by one shared callback, so the order of the entries is the order in which the reports
    // were answered.
    std::vector<bool> answers;
    auto answer = [&](bool success) { answers.push_back(success); };
    // Made before SignIn, so it is refused, and its 100 must not complete the achievement on the
    // first day.
    Service().ReportProgress("first_win", 100, answer);
    SignIn();
    Service().ReportProgress("high_roller", 40, answer);
    Service().ReportProgress("high_roller", 25, answer);  // lower: the progress stays
    now += std::chrono::hours{24};
    Service().ReportProgress("first_win", 150, answer);  // held at 100, completed today
    Service().ReportProgress("first_win", 100, answer);  // completed already: the date stays
    Service().ReportProgress("", 10, answer);
    // Not-a-number compares false with every bound, so a range check alone could let it through;
    // it has to be refused outright.
    Service().ReportProgress("ten_levels", std::numeric_limits<double>::quiet_NaN(), answer);
    Frames();
    // In the order of the seven calls: refused before sign-in, four accepted, then refused for the
    // empty identifier and for the value that is not a number.
    EXPECT_EQ(answers, (std::vector<bool>{false, true, true, true, true, false, false}));

    now += std::chrono::hours{24};
    Restart();
    const auto* roller = Service().AchievementProgress().Find("high_roller");
    ASSERT_NE(roller, nullptr);
    EXPECT_EQ(roller->progress, 40);
    EXPECT_FALSE(roller->Completed());
    // The lower report of 25 leaves the progress at 40 but is still counted.
    EXPECT_EQ(roller->reports, 2);
    const auto* first = Service().AchievementProgress().Find("first_win");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->progress, 100);
    // One day after the first, refused attempt, and one day before the restart, so neither of
    // those dates was taken.
    EXPECT_EQ(first->completedDate, "2026-12-24");
    // A refused report must not leave an entry behind.
    EXPECT_EQ(Service().AchievementProgress().Find("ten_levels"), nullptr);
}

TEST_F(AchievementsTest, ADamagedProgressFileIsKeptAsideLoggedAndTheAchievementsStartEmpty) {
    // Three kinds of damage: a list where an object belongs, progress given as text, and a
    // well-formed entry whose progress of 150 is above the limit of 100.
    const std::vector<std::string> damaged = {
        "[1, 2]", R"({"achievements": {"first_win": {"progress": "half"}}})",
        R"({"achievements": {"first_win": {"progress": 150, "completedDate": "", "lastDate": "", "reports": 1}}})"};
    const auto file = root / "data" / "Achievements.json";
    for (const std::string& content : damaged) {
        SCOPED_TRACE(content);
        Restart();
        // Also removes the backup and the files set aside in earlier cases, so each case has
        // nothing to recover from.
        std::filesystem::remove_all(root / "data");
        std::filesystem::create_directories(root / "data");
        std::ofstream(file, std::ios::binary) << content;
        logged.clear();
        SignIn();
        EXPECT_EQ(Service().AchievementProgress().Find("first_win"), nullptr);
        const auto errors = Lines(Engine::LogLevel::Error);
        // One line for the file that was set aside and one because no backup could replace it.
        ASSERT_EQ(errors.size(), 2u);
        EXPECT_NE(errors[0].find("kept as " + file.string() + ".damaged-"), std::string::npos) << errors[0];
        EXPECT_EQ(errors[1], "Achievement file " + file.string() +
                                 " and its backup cannot be read; the achievements start empty");
    }
}

TEST_F(AchievementsTest, TheAchievementsScreenShowsEachOnesProgressAndCloses) {
    SignIn();
    Frames();
    Service().ReportProgress("first_win", 100, {});
    // Moves the second report to another day, so that the two rows must show different dates.
    now += std::chrono::hours{24};
    Service().ReportProgress("high_roller", 12.5, {});
    Service().ShowAchievementsUI();
    Frames(2);
    ASSERT_NE(Engine::SceneManager::GetSceneByName("AchievementsOverlay"), nullptr);
    // The rows are filled in the order of definition in SignIn, so First is first_win; Ten levels
    // has no report and shows the texts for an untouched achievement.
    const struct {
        const char* row;
        const char *title, *value, *date;
    } rows[] = {
        {"First", "First win", "Unlocked", "Unlocked on 2026-12-23"},
        {"Second", "High roller", "12.5%", "Last step on 2026-12-24"},
        {"Third", "Ten levels", "0%", "Not started yet"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.row);
        const std::string path = std::string("Canvas/Panel/Rows/") + r.row;
        EXPECT_EQ(Text(path + "/Title"), r.title);
        EXPECT_EQ(Text(path + "/Value"), r.value);
        EXPECT_EQ(Text(path + "/Date"), r.date);
    }
    Snapshot("achievements");
    app->TapNode("Canvas/Panel/CloseButton");
    Frames();
    EXPECT_EQ(Engine::SceneManager::GetSceneByName("AchievementsOverlay"), nullptr);
}

TEST_F(AchievementsTest, RowsBeyondTheDefinedAchievementsAreHiddenAndTheScreenNeedsASignIn) {
    Service().DefineAchievement("first_win", "First win");
    Service().ShowAchievementsUI();
    Frames(2);
    EXPECT_EQ(Engine::SceneManager::GetSceneByName("AchievementsOverlay"), nullptr);
    Service().Initialize({});
    Service().Activate();
    // The definition made before Initialize is still there after sign-in, so one achievement fills
    // the first row and the other two are hidden.
    Service().Authenticate({});
    Service().ShowAchievementsUI();
    Frames(2);
    EXPECT_TRUE(Shows("Canvas/Panel/Rows/First"));
    EXPECT_FALSE(Shows("Canvas/Panel/Rows/Second"));
    EXPECT_FALSE(Shows("Canvas/Panel/Rows/Third"));
    Engine::FrameLoop::SendBackKey();
    Frames();
    EXPECT_EQ(Engine::SceneManager::GetSceneByName("AchievementsOverlay"), nullptr);
}

TEST(AchievementsOverlayFormat, ProgressIsRoundedDownToATenth) {
    struct Case {
        double percent;
        const char* text;
    };
    // Cutting off instead of rounding keeps 99.99 at 99.9%, so an unfinished achievement does not
    // read as 100%; a whole number drops its decimal.
    for (const Case& c : {Case{0, "0%"}, Case{45, "45%"}, Case{12.5, "12.5%"}, Case{12.56, "12.5%"},
                          Case{99.99, "99.9%"}, Case{100, "100%"}})
        EXPECT_EQ(AchievementsOverlay::FormatProgress(c.percent), c.text);
}

}  // namespace
}  // namespace PlatformTest
