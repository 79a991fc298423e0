// The flying-items launcher: pools per kind, reuse of landed items, the release pace and the coin sound.
#include <set>

#include "board/EffectItem.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "services/CoinMoveEffect.h"
#include "support/EngineTest.h"
#include "ui/SoundManager.h"

using namespace wl;

namespace {

class CoinMoveEffectTest : public wltest::EngineTest {
protected:
    CoinMoveEffectTest() {
        GameObject* sound = GameObject::Create("SoundManager");
        auto* sm = sound->AddComponent<SoundManager>();
        sm->popupSounds = GameObject::Create("PopupSounds", sound->transform())->AddComponent<AudioSource>();
        sm->clips.push_back({SoundNames::COINS, AudioClip::FromLength("coins", 0.5f), SoundType::ONESHOT});

        auto item = MakeTemplate("Item", [](GameObject& root) {
            root.AddComponent<EffectItem>();
            root.SetActive(false);
        });
        launcher = GameObject::Create("CoinMoveEffect")->AddComponent<CoinMoveEffect>();
        for (auto type : {CoinMoveEffect::ItemType::Coins, CoinMoveEffect::ItemType::Answers})
            launcher->moveAbleItems.push_back({item, nullptr, type});
        from = GameObject::Create("From")->transform();
        to = GameObject::Create("To")->transform();
        from->SetPosition({-300, -500, 0});
        to->SetPosition({400, 800, 0});
        world.Step();
        SilentAudioBackend::Current()->ClearEvents();
    }

    std::set<EffectItem*> Flying() const {
        std::set<EffectItem*> out;
        for (auto& ref : launcher->itemsPool)
            if (ref && ref->gameObject()->activeSelf()) out.insert(ref.Get());
        return out;
    }
    int CoinSounds() const {
        int n = 0;
        for (auto& e : SilentAudioBackend::Current()->events())
            if (e.clipName == "coins" && e.sourceName == "PopupSounds") ++n;
        return n;
    }

    CoinMoveEffect* launcher = nullptr;
    Transform* from = nullptr;
    Transform* to = nullptr;
};

TEST_F(CoinMoveEffectTest, LaunchesOnePerFrameFromFreshItemsWhileFlyingAndReusesLandedOnes) {
    ASSERT_EQ(CoinMoveEffect::Instance.Get(), launcher);
    launcher->StartAnimation(CoinMoveEffect::ItemType::Coins, 5, from, to, 0);
    world.Step();
    EXPECT_EQ(Flying().size(), 1u) << "one item leaves per frame";
    launcher->StartAnimation(CoinMoveEffect::ItemType::Coins, 5, from, to, 0);
    for (int i = 0; i < 5; ++i) world.Step();
    EXPECT_EQ(Flying().size(), 10u) << "the second launch must not take items still in flight";
    EXPECT_EQ(launcher->itemsPool.size(), 10u);
    EXPECT_EQ(CoinSounds(), 2);
    for (EffectItem* item : Flying()) EXPECT_EQ(item->transform()->parent(), launcher->transform());

    ASSERT_TRUE(world.RunUntil([&] { return Flying().empty(); }, 10));
    launcher->StartAnimation(CoinMoveEffect::ItemType::Coins, 3, from, to, 0);
    for (int i = 0; i < 3; ++i) world.Step();
    EXPECT_EQ(Flying().size(), 3u);
    EXPECT_EQ(launcher->itemsPool.size(), 10u) << "landed items are flown again";

    // Another kind has its own pool: landed coins are not handed out as answers.
    ASSERT_TRUE(world.RunUntil([&] { return Flying().empty(); }, 10));
    launcher->StartAnimation(CoinMoveEffect::ItemType::Answers, 2, from, to, 0);
    world.Step();
    world.Step();
    EXPECT_EQ(launcher->itemsPool.size(), 12u);
    EXPECT_EQ(CoinSounds(), 3) << "only coins chime";
}

TEST_F(CoinMoveEffectTest, DelayHoldsTheFlightAndTheSoundEvenWithNoItems) {
    launcher->StartAnimation(CoinMoveEffect::ItemType::Coins, 0, from, to, 0.5f);
    world.RunFor(0.4f);
    EXPECT_EQ(CoinSounds(), 0);
    world.RunFor(0.2f);
    EXPECT_EQ(CoinSounds(), 1) << "a launch of no coins still chimes after its delay";
    EXPECT_TRUE(launcher->itemsPool.empty());

    launcher->StartAnimation(CoinMoveEffect::ItemType::Coins, 2, from, to, 0.5f);
    world.RunFor(0.4f);
    EXPECT_TRUE(Flying().empty());
    world.RunFor(0.2f);
    EXPECT_EQ(Flying().size(), 2u);
}

TEST_F(CoinMoveEffectTest, KindWithoutEntryLaunchesNothing) {
    launcher->StartAnimation(CoinMoveEffect::ItemType::AutoAnswer, 5, from, to, 0);
    world.RunFor(0.5f);
    EXPECT_TRUE(launcher->itemsPool.empty());
    EXPECT_EQ(CoinSounds(), 0);
}

}  // namespace
