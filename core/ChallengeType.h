// Which kind of challenge the challenge scene runs. The entry points set it before the scene loads: the
// in-game challenge offer's Play button and the main menu's daily-challenge button.
#pragma once

enum class ChallengeType { DailyChallenge = 0, InGameChallenge = 1 };

// Stands in for the challenge flow's static `challengeType` until that flow is built; the flow then owns the
// field and this holder goes away.
struct RunningChallenge {
    static inline ChallengeType challengeType = ChallengeType::DailyChallenge;
    static bool isInGameChallenge() { return challengeType == ChallengeType::InGameChallenge; }
};
