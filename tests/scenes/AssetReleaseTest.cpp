// A scene's pictures and sounds are let go once the next scene is built without them.
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Scene.h"
#include "platform/render/RenderAssets.h"
#include "platform/ui/Image.h"
#include "support/DataFolderTest.h"

using namespace wl;

namespace {

// Builds two small scenes that share one sprite, switches between them and watches which loaded
// assets survive. SetUp only registers the builders, and each test then loads a scene and steps
// the world before checking. Weak pointers do the watching, since they show whether an asset is
// alive without keeping it alive. The tests cover assets used by one scene, by both, by a local
// holder, and assets registered from code.
class AssetReleaseTest : public wltest::DataFolderTest {
protected:
    void SetUp() override {
        RenderAssets::Install();
        auto picture = [](const std::string& name, const std::string& sprite) {
            GameObject::CreateUI(name)->AddComponent<Image>()->SetSprite(sprite);
        };
        // Captured by value because the builder, and the picture helper it calls, run after SetUp
        // has returned.
        SceneManager::RegisterScene("Meadow", [=] {
            picture("Sky", "sprites/bg_meadow");
            picture("Coin", "sprites/coin");
            GameObject::Create("Birds")->AddComponent<AudioSource>()->SetClip(Resources::Load<AudioClip>("audio/bird"));
        });
        SceneManager::RegisterScene("Town", [=] {
            picture("Sky", "sprites/bg_town");
            picture("Coin", "sprites/coin");
        });
    }
};

TEST_F(AssetReleaseTest, TheOldScenesAssetsGoTheSharedAndHeldOnesStay) {
    SceneManager::LoadScene("Meadow");
    world.Step();
    // The shared pointer from Load dies with this statement, so the test itself adds no owner to
    // the sprite.
    std::weak_ptr<Sprite> meadow = Resources::Load<Sprite>("sprites/bg_meadow");
    // Same path as the sprite: the requested type selects the texture.
    std::weak_ptr<Texture> meadowPixels = Resources::Load<Texture>("sprites/bg_meadow");
    std::weak_ptr<AudioClip> birds = Resources::Load<AudioClip>("audio/bird");
    std::weak_ptr<Sprite> coin = Resources::Load<Sprite>("sprites/coin");
    ASSERT_FALSE(meadow.expired());
    ASSERT_FALSE(meadowPixels.expired());
    ASSERT_FALSE(birds.expired());
    // A strong pointer on purpose: no scene shows the badge, so this local is what must keep it
    // through the switch.
    auto keptByTheGame = Resources::Load<Sprite>("sprites/badge");  // held outside any scene
    std::weak_ptr<Sprite> badge = keptByTheGame;

    SceneManager::LoadScene("Town");
    world.Step();
    EXPECT_TRUE(meadow.expired());
    EXPECT_TRUE(meadowPixels.expired()) << "the sprite went, then the texture it held";
    EXPECT_TRUE(birds.expired());
    EXPECT_FALSE(coin.expired()) << "both scenes show the coin: the same one is kept";
    EXPECT_EQ(Resources::Load<Sprite>("sprites/coin"), coin.lock());
    EXPECT_FALSE(badge.expired());

    // Back in the meadow: read again from the data, drawn as before.
    SceneManager::LoadScene("Meadow");
    world.Step();
    // The earlier sprite has expired, so this checks a fresh load.
    auto again = Resources::Load<Sprite>("sprites/bg_meadow");
    ASSERT_NE(again, nullptr);
    EXPECT_GT(again->texture->width, 0);
    EXPECT_NE(Resources::Load<AudioClip>("audio/bird"), nullptr);
}

TEST_F(AssetReleaseTest, RegisteredAssetsAreNeverLetGo) {
    // Neither scene uses this clip, so only its registration can keep it.
    Resources::Register<AudioClip>("audio/made-in-code", AudioClip::FromLength("made-in-code", 1));
    SceneManager::LoadScene("Town");
    world.Step();
    // Zero means that nothing was left to release, with the registered clip not counted as unused.
    EXPECT_EQ(Resources::UnloadUnusedAssets(), 0u);
    ASSERT_NE(Resources::Load<AudioClip>("audio/made-in-code"), nullptr);
    EXPECT_FLOAT_EQ(Resources::Load<AudioClip>("audio/made-in-code")->length(), 1);
}

}  // namespace
