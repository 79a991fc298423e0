/*
 * Puts the running challenge type back to DailyChallenge on a static reset.
 */
#include "core/ChallengeType.h"

#include "platform/engine/base/Statics.h"

namespace {
wl::StaticReset resetChallengeType{[] { RunningChallenge::challengeType = ChallengeType::DailyChallenge; }};
}
