// The app-wide owner of the game state and its stack, the two open databases and the hand-over between tasks.
#pragma once

#include <future>
#include <memory>
#include <string>
#include <vector>

#include "core/DataService.h"
#include "core/GameState.h"
#include "core/PackagePurchased.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/storage/StorageFaults.h"

// Lives on a root object kept across scene loads; a second copy destroys its object when it is created.
class GameManager : public wl::Behaviour {
public:
    static inline wl::Ref<GameManager> Instance;
    // Raised after every state change with the new state; listeners run before SetGameState returns.
    static inline wl::Event<GameState> onStateChange;
    // Raised when the menu system has finished a screen transition, with the current state.
    static inline wl::Event<GameState> onTransitionComplete;

    GameState currentState = GameState::INTRO;
    GameState previousState = GameState::INTRO;
    std::vector<int> previousStateStack;  // most recent on top (the back)
    // Null until the databases are open; read them through WordDb() and DictionaryDb().
    std::unique_ptr<DataService> wordDBServices;
    std::unique_ptr<DataService> dictionaryDBServices;
    PackagePurchased currenPackagePurchased;

    GameManager();

    void SetGameState(GameState state);
    void OnClickBackButton();
    void Next(int index);
    void Previous();
    void OnTransitionComplete();
    void NextLevel();
    void LoadNextTask();
    void OutOnCoins();
    void Restart();

    // Delayed steps, also callable by name ("CreateDBConnection", "SetGamePlaySate"). The databases are
    // deployed and opened on a worker thread, so no frame waits for the disk.
    void CreateDBConnection();
    // The databases (null before CreateDBConnection, or when one could not be opened): the first use after
    // the open began waits for it, so whoever reads them reads them open.
    DataService* WordDb();
    DataService* DictionaryDb();
    // What the player is told when the data folder has a fault: what is wrong, and that the progress is safe.
    static std::string DataFolderMessage(const wl::StorageFaults::Fault& fault);
    void SetGamePlaySate();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    struct OpenedDatabases {
        std::unique_ptr<DataService> words, dictionary;
    };
    // Takes the opened databases, records a refresh and tells the player of a data-folder fault.
    void FinishDBConnection();
    std::future<OpenedDatabases> opening_;
    bool refreshing_ = false;
    float openingSince_ = 0;  // unscaled time the open began
};
