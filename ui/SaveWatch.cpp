// Showing failed saves and saving again.
#include "ui/SaveWatch.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/GameManager.h"
#include "platform/engine/Time.h"
#include "platform/storage/SaveHealth.h"
#include "platform/storage/StorageFaults.h"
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
            // A cause the player can act on (a full disk, read-only files) comes before the disk's own words.
            auto named = std::find_if(problems.begin(), problems.end(),
                                      [](const auto& p) { return p.reason.rfind("the disk reports", 0) != 0; });
            const std::string& reason = (named != problems.end() ? *named : problems.front()).reason;
            // A fault of the data folder holds every save back for the run: the player hears what is wrong and
            // that what is on disk is safe, rather than a retry that cannot work.
            auto fault = wl::StorageFaults::First();
            std::string text = fault ? GameManager::DataFolderMessage(*fault) : FailedText(reason);
            if (Toast* toast = Toast::current()) toast->Show(text, kMessageSeconds);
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
    if (!wl::StorageFaults::Any()) Retry();
}

void SaveWatch::Retry() {
    // Each store keeps what it could not write and writes it in full on the next save.
    wl::Stores::Settings().FlushInBackground();
    wl::Stores::EnginePrefs().FlushInBackground();
    RetryDatabases();
}

void SaveWatch::RetryDatabases() {
    if (!GameManager::Instance) return;
    if (DataService* words = GameManager::Instance->wordDBServices.get()) words->RetryFailedWrites();
    if (DataService* dictionary = GameManager::Instance->dictionaryDBServices.get()) dictionary->RetryFailedWrites();
}

// A last try as the game quits; what still fails is what the quit reports.
void SaveWatch::OnApplicationQuit() {
    if (!wl::SaveHealth::Healthy() && !wl::StorageFaults::Any()) RetryDatabases();
}
