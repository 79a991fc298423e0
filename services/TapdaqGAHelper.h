// TapdaqGAHelper: every step of the ad adapter as its analytics design event.
#pragma once

#include <string>

// The adapter's steps; the numbers are fixed.
enum class TapdaqGAEvents {
    CPCategoryShow_D = 0,
    CPOverallShow_D = 1,
    Initializing = 2,
    Initialized = 3,
    LoadInterstitialAd = 4,
    LoadVideoAd = 5,
    LoadRewardedAd = 6,
    InterstitialAdLoaded = 7,
    VideoAdLoaded = 8,
    RewardedAdLoaded = 9,
    ShowInterstitialAd = 10,
    ShowVideoAd = 11,
    ShowRewardedAd = 12,
    InterstitialAdWillDisplay = 13,
    VideoAdWillDisplay = 14,
    RewardedAdWillDisplay = 15,
    InterstitialAdDisplayed = 16,
    VideoAdDisplayed = 17,
    RewardedAdDisplayed = 18,
    InterstitialAdNoInventory = 19,
    VideoAdNoInventory = 20,
    RewardedAdNoInventory = 21,
    LoadCPOverall = 22,
    LoadCPCategory = 23,
    CPOverallLoaded = 24,
    CPCategoryLoaded = 25,
    CPCategoryNoInventory = 26,
    CPOverallNoInventory = 27,
    CPCategoryShow = 28,
    CPOverallShow = 29,
    CPCategoryClick = 30,
    CPCategoryClose = 31,
    CPOverallClick = 32,
    CPOverallClose = 33,
    AdClicked = 34,
    AdClosed = 35,
    AdError = 36,
};

class TapdaqGAHelper {
public:
    // The design-event name of a step; empty for the steps that are not reported (AdClicked, AdClosed, AdError).
    static std::string EventName(TapdaqGAEvents event);
    // Sends the step's design event; a step without a name sends nothing.
    static void Log(TapdaqGAEvents event);
    static void LogGAEvent(const std::string& name);
    // A line in the debug log.
    static void doLog(const std::string& line);
};
