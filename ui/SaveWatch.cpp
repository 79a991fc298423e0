// Showing failed saves and saving again.
#include "ui/SaveWatch.h"

#include "platform/engine/Time.h"
#include "platform/storage/SaveHealth.h"
#include "platform/storage/Stores.h"
#include "ui/Toast.h"

std::string SaveWatch::FailedText(const std::string& reason) {
    return "Your progress could not be saved: " + reason + ". Trying again...";
}

void SaveWatch::Update() {
    const std::uint64_t failures = wl::SaveHealth::FailureCount();
    if (failures != seenFailures_) {
        seenFailures_ = failures;
        auto problems = wl::SaveHealth::Problems();
        if (!problems.empty()) {
            warned_ = true;
            if (Toast* toast = Toast::current()) toast->Show(FailedText(problems.front().reason), kMessageSeconds);
        }
    }
    if (wl::SaveHealth::Healthy()) {
        retryIn_ = kRetrySeconds;
        if (warned_) {
            warned_ = false;
            if (Toast* toast = Toast::current()) toast->Show(SavedText, kMessageSeconds);
        }
        return;
    }
    // Unscaled: a paused game still saves.
    retryIn_ -= wl::Time::unscaledDeltaTime();
    if (retryIn_ > 0) return;
    retryIn_ = kRetrySeconds;
    Retry();
}

void SaveWatch::Retry() {
    // Each store keeps what it could not write and writes it in full on the next save.
    wl::Stores::Settings().FlushInBackground();
    wl::Stores::EnginePrefs().FlushInBackground();
}
