#pragma once

#include <cstdint>
#include <string_view>

namespace TarnFramework::Gameplay::GameSystem::Analytics {

// The common moments of a game, reported through GameDirector::Analytic() in one form for every
// caller: the event's name is its category, its first parameter names the action (valued 0
// unless the action carries a number) and any further ones carry the details.
//
//     StandardEvent::App::ViewEnter("Menu");   // "view_data": view_enter = 0, view_name = Menu
struct StandardEvent {
    struct App {
        static void AppLaunch();
        static void ViewEnter(std::string_view viewName);
        static void ViewExit(std::string_view viewName);
    };

    struct FirstTimeUser {
        static void Tutorial_Start();
        static void Tutorial_Step(int step);
        static void Tutorial_End();
        static void Tutorial_Skip();
        static void Tutorial_Complete();
    };

    struct GameProgress {
        static void Game_Start();
        static void Game_Over();
        static void Game_Over_Score(std::int64_t score);
    };

    struct Monetization {
        static void Item_Acquired(std::string_view item, std::int64_t amount);
        static void Item_Spent(std::string_view item, std::int64_t amount);
        static void Ad_Offer(std::string_view placement);
        static void Ad_Start(std::string_view placement);
        static void Ad_Skip();
        static void Ad_Complete();
        static void Ad_Failed();
        static void Ad_Post_Action(std::string_view placement, std::string_view action);
    };
};

}  // namespace TarnFramework::Gameplay::GameSystem::Analytics
