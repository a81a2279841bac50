/*
 * Builds the parameters of each standard event and passes them through Send to
 * GameDirector::Analytic(), which gives them to every registered back end. Many moments share an
 * event name, so a back end tells them apart by the name of the first parameter. Nothing is
 * remembered between calls, so sending a start before its end, or an offer before its ad, is up to
 * the caller.
 */
#include "framework/systems/analytics/StandardEvent.h"

#include <initializer_list>
#include <string>
#include <vector>

#include "framework/systems/GameDirector.h"
#include "framework/systems/analytics/AnalyticParameter.h"

namespace TarnFramework::Gameplay::GameSystem::Analytics {

namespace {

// The span given to LogEvent points into this local vector, so a back end that wants the
// parameters after the call has to copy them. An empty list, as for app_launch, arrives as an
// empty span.
void Send(std::string_view eventName, std::initializer_list<AnalyticParameter> parameters) {
    const std::vector<AnalyticParameter> list(parameters);
    GameDirector::Analytic()->LogEvent(eventName, list);
}

// The first parameter of most events: the action's name with the value 0.
AnalyticParameter Action(const char* name) {
    return {name, 0};
}

// The explicit string copies the view, so the parameter does not depend on the caller's text.
AnalyticParameter Text(const char* name, std::string_view value) {
    return {name, std::string(value)};
}

}  // namespace

void StandardEvent::App::AppLaunch() {
    Send("app_launch", {});
}

void StandardEvent::App::ViewEnter(std::string_view viewName) {
    Send("view_data", {Action("view_enter"), Text("view_name", viewName)});
}

void StandardEvent::App::ViewExit(std::string_view viewName) {
    Send("view_data", {Action("view_exit"), Text("view_name", viewName)});
}

void StandardEvent::FirstTimeUser::Tutorial_Start() {
    Send("tutorial", {Action("start")});
}

// The step takes the place of the zero-valued action: Tutorial_Step(3) sends "tutorial" with step
// = 3 and nothing else.
void StandardEvent::FirstTimeUser::Tutorial_Step(int step) {
    Send("tutorial", {{"step", step}});
}

void StandardEvent::FirstTimeUser::Tutorial_End() {
    Send("tutorial", {Action("end")});
}

void StandardEvent::FirstTimeUser::Tutorial_Skip() {
    Send("tutorial", {Action("skip")});
}

void StandardEvent::FirstTimeUser::Tutorial_Complete() {
    Send("tutorial", {Action("complete")});
}

void StandardEvent::GameProgress::Game_Start() {
    Send("game_play", {Action("start")});
}

void StandardEvent::GameProgress::Game_Over() {
    Send("game_play", {Action("game_over")});
}

// Uses the same action as Game_Over with the score added, so calling both for one ending records
// two game_over events.
void StandardEvent::GameProgress::Game_Over_Score(std::int64_t score) {
    Send("game_play", {Action("game_over"), {"score", score}});
}

void StandardEvent::Monetization::Item_Acquired(std::string_view item, std::int64_t amount) {
    Send("monetization", {Action("item_acquired"), Text("item_id", item), {"amount", amount}});
}

// The action alone tells spending from acquiring; the amount is sent with the sign it was given.
void StandardEvent::Monetization::Item_Spent(std::string_view item, std::int64_t amount) {
    Send("monetization", {Action("item_spent"), Text("item_id", item), {"amount", amount}});
}

void StandardEvent::Monetization::Ad_Offer(std::string_view placement) {
    Send("monetization", {Action("ad_offer"), Text("placement", placement)});
}

void StandardEvent::Monetization::Ad_Start(std::string_view placement) {
    Send("monetization", {Action("ad_start"), Text("placement", placement)});
}

// Carries no placement, unlike Ad_Start, so the record itself does not say which placement was
// skipped.
void StandardEvent::Monetization::Ad_Skip() {
    Send("monetization", {Action("ad_skip")});
}

void StandardEvent::Monetization::Ad_Complete() {
    Send("monetization", {Action("ad_complete")});
}

void StandardEvent::Monetization::Ad_Failed() {
    Send("monetization", {Action("ad_failed")});
}

// The caller's action is the third parameter, named "action"; the first is still ad_post_action =
// 0.
void StandardEvent::Monetization::Ad_Post_Action(std::string_view placement, std::string_view action) {
    Send("monetization", {Action("ad_post_action"), Text("placement", placement), Text("action", action)});
}

}  // namespace TarnFramework::Gameplay::GameSystem::Analytics
