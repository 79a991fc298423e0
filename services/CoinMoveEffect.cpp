// The flying-items launcher and its pools.
#include "services/CoinMoveEffect.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/base/Statics.h"
#include "ui/SoundManager.h"

namespace {
wl::StaticReset resetCoinMoveEffect{[] { CoinMoveEffect::Instance = nullptr; }};

// Translates the launcher's kinds into those of the flying item, where auto-answers are called
// Hints. Coins leaves the switch and shares the final return, which also covers a value outside
// the enum.
EffectItem::ItemType FlyingKind(CoinMoveEffect::ItemType type) {
    switch (type) {
        case CoinMoveEffect::ItemType::AutoAnswer: return EffectItem::ItemType::Hints;
        case CoinMoveEffect::ItemType::Answers: return EffectItem::ItemType::Answers;
        case CoinMoveEffect::ItemType::Coins: break;
    }
    return EffectItem::ItemType::Coins;
}
}  // namespace

void CoinMoveEffect::Awake() {
    // One launcher for the whole game: a later copy (a scene that builds the managers again) removes itself.
    if (Instance && Instance.Get() != this) {
        wl::Destroy(gameObject());
        return;
    }
    Instance = this;
    wl::DontDestroyOnLoad(gameObject());
}

void CoinMoveEffect::Start() {
    if (Instance && Instance.Get() != this) return;
    Instance = this;
    // Empties the list only; it destroys no items.
    itemsPool.clear();
}

void CoinMoveEffect::OnDestroy() {
    if (Instance.Get() == this) Instance = nullptr;
}

void CoinMoveEffect::StartAnimation(ItemType type, int itemCount, wl::Transform* startPosition,
                                    wl::Transform* targetPosition, float startDelay) {
    if (!startPosition || !targetPosition) return;
    // Every canvas shares one space (origin at the screen centre), so world positions are the flight's points.
    const wl::Vector3 start = startPosition->position();
    const wl::Vector3 target = targetPosition->position();
    const MoveAbleItem* entry = nullptr;
    for (const MoveAbleItem& m : moveAbleItems) {
        if (m.itemType == type) {
            entry = &m;
            break;
        }
    }
    // A kind with no entry in the scene data launches nothing, not even the sound.
    if (!entry) return;
    StartCoroutine(Launch(entry, itemCount, start, target, startDelay));
}

wl::Routine CoinMoveEffect::Launch(const MoveAbleItem* entry, int itemCount, wl::Vector3 start, wl::Vector3 target,
                                   float startDelay) {
    // Copied before the first wait. Nothing after it reads entry, so a change to moveAbleItems
    // during the delay cannot leave the loop with a stale pointer.
    const ItemType type = entry->itemType;
    co_await wl::WaitForSeconds{startDelay};
    // Played once per launch, not once per coin.
    if (type == ItemType::Coins && SoundManager::Instance) SoundManager::Instance->PlaySoundOnPopupSource(SoundNames::COINS);
    for (int i = 0; i < itemCount; ++i) {
        // An item that cannot be made still uses up its frame; the rest follow as usual.
        if (EffectItem* item = GetItem(type)) item->OnStart(start, target);
        co_await wl::NextFrame{};
    }
}

EffectItem* CoinMoveEffect::GetItem(ItemType type) {
    const EffectItem::ItemType kind = FlyingKind(type);
    // Searches from the newest item back. Being inactive is what marks an item as free, and
    // references to destroyed items are passed over.
    for (auto it = itemsPool.rbegin(); it != itemsPool.rend(); ++it) {
        EffectItem* item = it->Get();
        if (item && item->itemType == kind && !item->gameObject()->activeSelf()) return item;
    }
    const MoveAbleItem* entry = nullptr;
    for (const MoveAbleItem& m : moveAbleItems)
        if (m.itemType == type) {
            entry = &m;
            break;
        }
    if (!entry || !entry->itemPrefab) return nullptr;
    wl::GameObject* go = wl::Instantiate(entry->itemPrefab, transform());
    if (!go) return nullptr;
    go->transform()->SetLocalScale({1, 1, 1});
    EffectItem* item = go->GetComponent<EffectItem>();
    if (!item) {
        // A prefab without an EffectItem could never fly or return to the pool, so its copy is
        // removed at once.
        wl::Destroy(go);
        return nullptr;
    }
    // The kind comes from the request, not the prefab, so the search above finds this item again.
    item->itemType = kind;
    itemsPool.push_back(item);
    return item;
}

// Makes the method callable by its name; the string must match the one the animation uses.
CoinsEffect::CoinsEffect() { RegisterMethod("DestroyAfter", [this] { DestroyAfter(); }); }

void CoinsEffect::DestroyAfter() { wl::Destroy(gameObject()); }
