// The pieces of the gameplay scenes' HUD and the start of a gameplay scene loaded on its own.
#include "scenes/HudParts.h"

#include "core/GameManager.h"
#include "core/UserPrefs.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/AnimationClip.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/Managers.h"
#include "scenes/UiKit.h"
#include "services/AdsManager.h"
#include "ui/Hud.h"

using namespace wl;
using namespace ui_kit;

namespace hud_parts {

GameObject* Anchored(const std::string& name, Transform* parent, Vector2 anchor, Vector2 at, Vector2 size) {
    GameObject* go = Node(name, parent, at, size);
    go->rectTransform()->SetAnchors(anchor, anchor);
    return go;
}

Text* Label(GameObject* go, const std::string& text, float size, Color colour, float outline) {
    Text* t = AddText(go, text, size, colour);
    t->verticalAlignment = Text::VerticalAlignment::Middle;
    t->wrap = false;
    t->raycastTarget = false;
    if (outline > 0) {
        t->SetMaterialColor("_OutlineColor", Palette("text_outline"));
        t->SetMaterialFloat("_OutlineWidth", outline);
    }
    return t;
}

Button* RoundButton(const std::string& name, Transform* parent, Vector2 at, const std::string& icon,
                    const std::string& sprite, std::function<void()> onClick, float size) {
    GameObject* go = Node(name, parent, at, {size, size * 1.05f});
    AddImage(go, sprite, Color::White(), true);
    auto* button = go->AddComponent<Button>();
    button->onClick.AddListener(std::move(onClick));
    if (!icon.empty()) AddImage(Node("Icon", go->transform(), {0, 6}, {size * 0.56f, size * 0.56f}), icon, Palette("text_light"));
    return button;
}

Text* ItemButton(const std::string& name, Transform* parent, Vector2 at, const std::string& icon,
                 std::function<void()> onClick, Button** made) {
    Button* button = RoundButton(name, parent, at, icon, "button_round_secondary", std::move(onClick), 160);
    if (made) *made = button;
    Transform* t = button->transform();
    GameObject* badge = Node("Badge", t, {58, 66}, {70, 70});
    AddImage(badge, "badge");
    Text* count = Label(Node("Count", badge->transform(), {0, 2}, {70, 70}), "0", 38, Palette("text_light"), 0.08f);
    GameObject* price = Node("Price", t, {0, -84}, {150, 58});
    AddImage(price, "button_pill_gold");
    Label(Node("PriceText", price->transform(), {18, 2}, {100, 54}), "25", 34, Palette("text_light"), 0.12f);
    AddImage(Node("Coin", price->transform(), {-46, 0}, {44, 44}), "coin");
    price->SetActive(false);
    return count;
}

Animator* AddNudge(Button* button) {
    auto* animator = button->gameObject()->AddComponent<Animator>();
    auto clip = AnimationClip::Shake("Shake", 0.8f, 12, 4);
    clip->loop = true;
    animator->AddState("Shake", clip);
    animator->SetEnabled(false);
    return animator;
}

void AddFeedbackBadge(Hud* hud, Transform* parent, Vector2 anchor, Vector2 at) {
    GameObject* badge = Anchored("FeedbackBadge", parent, anchor, at, {120, 120});
    AddImage(badge, "circle", Palette("overlay_dim").WithAlpha(0.85f));
    hud->feedbackIcon = AddImage(Node("Icon", badge->transform(), {0, 0}, {76, 76}), "icon_check", Palette("white"));
    hud->feedbackBadge = badge;
    badge->SetActive(false);
}

bool EnsureGameManager(GameState state) {
    game_scenes::BuildCoinMoveEffect();
    if (GameManager::Instance || FindObjectOfType<GameManager>(true)) return false;
    UserPrefs::Load();
    UserPrefs::currentLevel = UserPrefs::playingLevel;
    GameObject* go = GameObject::Create("GameManager");
    go->AddComponent<GameManager>()->currentState = state;
    if (!AdsManager::Instance && !FindObjectOfType<AdsManager>(true)) game_scenes::BuildAds();
    return true;
}

}  // namespace hud_parts
