// CoinMoveEffect: the one launcher of flying coins, answers and auto-answers. Keeps a pool of flying items
// per kind, releases them one per frame after a delay and plays the coin sound for coins. Each item flies by
// itself (EffectItem) and switches itself off on arrival, which hands it back to the pool.
#pragma once

#include <memory>
#include <vector>

#include "board/EffectItem.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"

namespace wl {
class Transform;
}

class CoinMoveEffect : public wl::Behaviour {
public:
    enum class ItemType { AutoAnswer = 0, Answers = 1, Coins = 2 };

    // Scene data, one per kind.
    struct MoveAbleItem {
        wl::TemplateRef itemPrefab;  // the flying item, carrying an EffectItem
        std::shared_ptr<wl::AudioClip> itemSound;  // kept with the entry; the coin sound comes from SoundManager
        ItemType itemType = ItemType::Coins;
    };

    static inline wl::Ref<CoinMoveEffect> Instance;

    std::vector<MoveAbleItem> moveAbleItems;
    std::vector<wl::Ref<EffectItem>> itemsPool;

    // Flies `itemCount` items of `type` from `startPosition` to `targetPosition` after `startDelay` seconds.
    void StartAnimation(ItemType type, int itemCount, wl::Transform* startPosition, wl::Transform* targetPosition,
                        float startDelay);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    EffectItem* GetItem(ItemType type);
    wl::Routine Launch(const MoveAbleItem* entry, int itemCount, wl::Vector3 start, wl::Vector3 target,
                       float startDelay);
};

// CoinsEffect: a one-shot effect object that removes itself when its animation ends ("DestroyAfter").
class CoinsEffect : public wl::Behaviour {
public:
    CoinsEffect();
    void DestroyAfter();
};
