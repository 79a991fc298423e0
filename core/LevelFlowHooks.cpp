// The reset of the level flow's outward hooks between runs.
#include "core/LevelFlowHooks.h"

#include "platform/engine/base/Statics.h"

namespace {

wl::StaticReset reset{[] {
    LevelFlowHooks::expressionManagerExists = nullptr;
    LevelFlowHooks::showTeacherAfterlevel = nullptr;
    LevelFlowHooks::expressionInit = nullptr;
    LevelFlowHooks::playExpression = nullptr;
}};

}  // namespace

bool LevelFlowHooks::HasExpressionManager() { return expressionManagerExists && expressionManagerExists(); }
