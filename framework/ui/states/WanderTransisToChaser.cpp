/*
 * Builds the transition from a single ChaserDecistion, whose answer becomes its own.
 */
#include "framework/ui/states/WanderTransisToChaser.h"

#include <memory>

#include "framework/ui/states/ChaserDecistion.h"

WanderTransisToChaser::WanderTransisToChaser(Engine::Node* player) {
    AddDecision(std::make_unique<ChaserDecistion>(player));
}
