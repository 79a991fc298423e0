// SaveWatch: tells the player the moment their progress could not be saved, and saves again until it is.
#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Component.h"

// Sits on the game manager's object, so it lives as long as the game. Every frame it looks whether a store
// reported a failed write; the toast says so at once and stays up while saves fail. Every kRetrySeconds the
// unsaved progress (settings and puzzle databases) is written again, and once it is all on disk the toast says
// that too.
class SaveWatch : public wl::Behaviour {
public:
    static constexpr float kRetrySeconds = 2.0f;
    static constexpr float kMessageSeconds = 4.0f;

    // "Your progress could not be saved: the disk is full. Trying again..."
    static std::string FailedText(const std::string& reason);
    static constexpr const char* SavedText = "Your progress is saved.";

protected:
    void Update() override;
    void OnApplicationQuit() override;

private:
    void Retry();
    static void RetryDatabases();
    std::uint64_t seenFailures_ = 0;
    float retryIn_ = kRetrySeconds;
    bool warned_ = false;
};
