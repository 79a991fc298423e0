// The templates and objects of the answer rows, the current-word display, the flying letters and the praise.
#include "board/AnswerRowsKit.h"


#include "board/AnswersContainer.h"
#include "board/AnswersFit.h"
#include "board/AppearTween.h"
#include "board/PlayOnShow.h"
#include "board/ScaleEffect.h"
#include "board/ShakeEffect.h"
#include "board/WordBackdrop.h"
#include "board/WordContainer.h"
#include "board/WordItem.h"
#include "board/WordsEffects.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/Text.h"
#include "ui/GamePalette.h"

using namespace wl;

namespace {

// Builds the UI object trees for hidden answer letters, the word being spelled, letters in flight
// and the praise picture, taking colours from the palette by name with a fallback. Small helpers
// create sized or stretched objects and put non-pressable images and labels on them. The template
// methods hand MakeTemplate a lambda that fills a root object; the build methods create live
// objects under a given parent and plug those templates into the components that use them. Child
// order matters throughout, because it sets draw order and one child is looked up by index.
Color Named(const std::string& name, Color fallback) { return GamePalette::Get(name, fallback); }

GameObject* Child(const std::string& name, Transform* parent, Vector2 size) {
    GameObject* go = GameObject::CreateUI(name, parent);
    go->rectTransform()->SetSizeDelta(size);
    return go;
}

GameObject* Stretched(const std::string& name, Transform* parent) {
    GameObject* go = GameObject::CreateUI(name, parent);
    go->rectTransform()->Stretch();
    return go;
}

// Adds a decorative image. Raycasts are turned off so that a picture inside a row does not take
// presses meant for the row's button. An empty sprite name skips the lookup and leaves a plain
// tinted Image.
Image* Picture(GameObject* go, const std::string& sprite, Color tint) {
    auto* img = go->AddComponent<Image>();
    if (!sprite.empty()) img->SetSprite("sprites/" + sprite);
    // A sprite with a border is drawn sliced, so its corners keep their shape when the object is
    // stretched to another size. The sprite is tested first because the lookup may have left it
    // null.
    if (img->sprite && img->sprite->HasBorder()) img->type = Image::Type::Sliced;
    img->color = tint;
    img->raycastTarget = false;
    return img;
}

Text* Label(GameObject* go, float size, Color color) {
    auto* t = go->AddComponent<Text>();
    t->SetFont("fonts/Comfortaa-Bold");
    t->fontSize = size;
    t->color = color;
    t->alignment = Text::HorizontalAlignment::Center;
    t->verticalAlignment = Text::VerticalAlignment::Middle;
    t->wrap = false;
    t->raycastTarget = false;
    t->followsTextScale = false;  // the letters are the puzzle: the tiles set their size
    return t;
}

}  // namespace

TemplateRef AnswerRowsKit::AnswerSlotTemplate() {
    return MakeTemplate("AnswerSlot", [](GameObject& root) {
        // The template starts at the largest slot size, 150 by 150; AnswersFit is given the same
        // constant in BuildAnswers, so change the size through kSlotSize and not here.
        root.rectTransform()->SetSizeDelta({kSlotSize, kSlotSize});
        Picture(&root, "slot_empty", Color::White());
        // Children in draw order; the revealed-state overlay must be the second.
        GameObject* effect = Stretched("Effect", root.transform());
        Picture(effect, "glow", Named("accent_light", Color::White()).WithAlpha(0.8f));
        effect->rectTransform()->Stretch({-24, -24}, {-24, -24});
        // Glow, overlay and letter start off: this is the hidden state of a slot, and revealing it
        // switches the overlay and the letter back on.
        effect->SetActive(false);
        GameObject* revealed = Stretched("Revealed", root.transform());
        Picture(revealed, "slot_filled", Named("tile_tint", Color::White()));
        revealed->SetActive(false);
        GameObject* textGo = Stretched("Text", root.transform());
        textGo->rectTransform()->Stretch({0, 6}, {0, 0});
        // The letter size follows the slot: 150 * 0.65 gives 97.5.
        Text* text = Label(textGo, kSlotSize * 0.65f, Named("slot_letter", Color::White()));
        // A dark rim keeps the white letter readable on the pale revealed tile.
        text->SetMaterialColor("_OutlineColor", Named("text_outline", Color::Black()));
        text->SetMaterialFloat("_OutlineWidth", 0.1f);
        // The enabled flag of this text is also the record of progress: AnswersContainer::IsFound
        // treats a slot as open when its text is enabled. Leaving it on here would make a fresh
        // row count as found.
        text->SetEnabled(false);

        auto* item = root.AddComponent<WordItem>();
        item->text = text;
        item->effect = effect;
        auto* animator = root.AddComponent<Animator>();
        // The Idle clip has no curves, so it moves nothing. The animator is switched off as well,
        // which leaves the slot's scale to the appear tween.
        animator->AddState("Idle", std::make_shared<AnimationClip>("Idle"));
        animator->SetEnabled(false);
        item->animator = animator;
        auto* pulse = root.AddComponent<ScaleEffect>();
        pulse->scaleBehaviour.keys = {{0, 1.14f, Ease::InOutSine}, {1, 1.0f}};
        pulse->speed = 2.5f;
        item->scaleEffect = pulse;
        auto* appear = root.AddComponent<AppearTween>();
        // Slots are started 0.1 s apart while the growth lasts 0.28 s, so about three neighbours
        // are growing at any moment in the middle of the sequence.
        appear->duration = 0.28f;
        // Kept off until AnswersContainer::PopulateRoutine enables it when the slot's turn comes.
        appear->SetEnabled(false);
    });
}

TemplateRef AnswerRowsKit::AnswerRowTemplate() {
    return MakeTemplate("AnswerRow", [](GameObject& root) {
        root.rectTransform()->SetSizeDelta({1000, kSlotSize});
        auto* row = root.AddComponent<HorizontalLayoutGroup>();
        row->spacing = kRowSpacing;
        row->childAlignment = TextAnchor::MiddleCenter;
        // A found row opens the word's meaning; the press area is the whole row, gaps included.
        auto* area = root.AddComponent<Image>();
        area->color = Color::Clear();
        auto* press = root.AddComponent<Button>();
        press->transition = Selectable::Transition::Scale;
        press->pressedScale = 0.97f;
        // Presses stay off until AnswersContainer::RefreshPress sees that the row's letters are
        // all showing.
        press->SetInteractable(false);
        // The listener keeps a Ref and tests it before use, because a plain pointer could not tell
        // that the row is gone.
        Ref<GameObject> self(&root);
        press->onClick.AddListener([self] {
            if (!self) return;
            // The container is looked up at press time, from the row's parent at that moment, so a
            // row works only as a direct child of the AnswersContainer. The row's object name is
            // the word itself, set in PopulateRoutine; renaming rows would break this call.
            if (auto* rows = self->transform()->parent() ? self->transform()->parent()->gameObject()->GetComponent<AnswersContainer>() : nullptr)
                rows->OpenMeaning(self->name());
        });
    });
}

TemplateRef AnswerRowsKit::DisplayLetterTemplate() {
    return MakeTemplate("DisplayLetter", [](GameObject& root) {
        root.rectTransform()->SetSizeDelta({kLetterWidth, kLetterHeight});
        Picture(&root, "slot_filled", Named("tile_tint", Color::White()));
        GameObject* textGo = Stretched("Text", root.transform());
        Text* text = Label(textGo, 70, Named("slot_letter", Color::White()));
        text->SetMaterialColor("_OutlineColor", Named("slot_filled_dark", Color::Black()));
        text->SetMaterialFloat("_OutlineWidth", 0.06f);
        // About three swings of a third of a tile in the half second at 60 frames a second: a clear no at a glance.
        auto* shake = textGo->AddComponent<ShakeEffect>();
        shake->speed = 40;
        shake->amount = 8;
        auto* item = root.AddComponent<WordItem>();
        item->text = text;
        // The found-word pop: a quick swell, then the slot shrinks away and its letter leaves.
        auto pop = std::make_shared<AnimationClip>("WordItem");
        // The scale goes from 1 to 1.22 at 0.14 s and then down to 0 at 0.42 s.
        pop->AddScale("", {{0, 1, Ease::OutQuad}, {0.14f, 1.22f, Ease::InBack}, {0.42f, 0}});
        // The event shares its time with the last scale key, so it fires when the slot has shrunk
        // to nothing. Move both together if the length of the pop changes.
        pop->AddEvent(0.42f, "OnAnimationAction");
        auto* animator = root.AddComponent<Animator>();
        animator->AddState("Idle", std::make_shared<AnimationClip>("Idle"));
        animator->AddState("WordItem", pop);
        // After the pop the animator returns to Idle, so the same slot can play it again for a
        // later word.
        animator->AddTransition({"WordItem", "Idle", "", true, 1, 0});
        item->animator = animator;
    });
}

TemplateRef AnswerRowsKit::FlyingLetterTemplate(MoveText::MoveType type) {
    const bool bonus = type == MoveText::MoveType::BonusWord;
    // Both captured values are copied, so the lambda does not depend on this function's locals.
    // Any type other than BonusWord takes the answer-tile look and the curved flight.
    return MakeTemplate(bonus ? "BonusWordLetter" : "WordLetter", [type, bonus](GameObject& root) {
        root.rectTransform()->SetSizeDelta({kSlotSize, kSlotSize});
        Picture(&root, bonus ? "circle" : "slot_filled",
                bonus ? Named("accent", Color::White()) : Named("tile_tint", Color::White()));
        GameObject* textGo = Stretched("Text", root.transform());
        textGo->rectTransform()->Stretch({0, 6}, {0, 0});
        Text* text = Label(textGo, kSlotSize * 0.65f, Named("slot_letter", Color::White()));
        text->SetMaterialColor("_OutlineColor", Named(bonus ? "accent_dark" : "slot_filled_dark", Color::Black()));
        text->SetMaterialFloat("_OutlineWidth", 0.06f);
        auto* move = root.AddComponent<MoveText>();
        move->moveType = type;
        if (bonus) {
            // The two speeds are in different units, 7 here and 1900 in the other branch, so
            // neither number can be carried over to the other kind of flight.
            move->speed = 7;  // a lerp factor per second for the bonus flight
            move->closeDist = 12;
            move->shrinkDistance = 220;
        } else {
            move->speed = 1900;  // canvas units per second along the curve
            move->MidScale = {1.3f, 1.3f, 1};
            move->targetScale = {1, 1, 1};
            move->moveCurve.keys = {{0, 0, Ease::InOutSine}, {1, 1}};
            // This kind of letter grows in first and reports the end of that with the ScaleDone
            // message; the bonus letter gets no such step. The tween starts disabled, so something
            // has to enable it before the message can come.
            auto* appear = root.AddComponent<AppearTween>();
            appear->duration = 0.18f;
            appear->ease = Ease::OutQuad;
            appear->onCompleteMessage = "ScaleDone";
            appear->SetEnabled(false);
        }
    });
}

AnswersContainer* AnswerRowsKit::BuildAnswers(Transform* parent, Vector2 at, Vector2 size) {
    GameObject* go = Child("AnswersContainer", parent, size);
    // Position and size are set before the AnswersContainer is added, because its Awake records
    // both as the layout it later restores.
    go->rectTransform()->SetAnchoredPosition(at);
    // The fit arranges the rows and sizes their slots.
    auto* fit = go->AddComponent<AnswersFit>();
    fit->slotSize = kSlotSize;
    fit->spacing = kRowSpacing;
    auto* rows = go->AddComponent<AnswersContainer>();
    // Both templates must be in place before Init: without a row or slot template PopulateRoutine
    // logs an error and stops.
    rows->itemPrefab = AnswerSlotTemplate();
    rows->wordParent = AnswerRowTemplate();
    // The same palette name as the slot template's label, so a revealed letter keeps the
    // template's colour, while bought letters get their own.
    rows->normalColor = Named("slot_letter", Color::White());
    rows->featureAnsColor = Named("paid_letter", Color::White());
    return rows;
}

WordContainer* AnswerRowsKit::BuildWordDisplay(Transform* parent, Vector2 at, Vector2 size) {
    GameObject* root = Child("WordDisplay", parent, size);
    root->rectTransform()->SetAnchoredPosition(at);
    // The backdrop is made before the letters so that it is drawn behind them. Its height is 104 +
    // 36 = 140, which leaves 18 above and below a tile.
    GameObject* back = Child("BaseImage", root->transform(), {size.x, kLetterHeight + 36});
    Image* backImage = Picture(back, "button_pill", Named("overlay_dim", Color::Black()).WithAlpha(0.3f));
    GameObject* letters = Child("WordContainer", root->transform(), size);
    auto* row = letters->AddComponent<HorizontalLayoutGroup>();
    // Room for the found-word swell: a tile at its fullest still clears its neighbours' letters.
    row->spacing = 20;
    row->childAlignment = TextAnchor::MiddleCenter;
    auto* display = letters->AddComponent<WordContainer>();
    display->LetterPrefab = DisplayLetterTemplate();
    display->baseImage = backImage;
    display->style = WordContainer::Style::DisableOnPointerUp;
    display->defaultOutlineColor = Color::Clear();
    display->filledOutlineColor = Named("slot_filled_dark", Color::Black()).WithAlpha(0.5f);
    // The backdrop's picture starts disabled, as the display has no letters yet.
    backImage->SetEnabled(false);
    auto* fit = back->AddComponent<WordBackdrop>();
    fit->display = display;
    // The returned component sits on the inner WordContainer object; to move the display together
    // with its backdrop, move that object's parent.
    return display;
}

WordsEffects* AnswerRowsKit::BuildWordsEffects(Transform* parent, WordContainer* display, Transform* bonusTarget) {
    GameObject* go = Stretched("WordsEffects", parent);
    auto* effects = go->AddComponent<WordsEffects>();
    // A null display is accepted and leaves the effects without a source for the letters' start.
    effects->wordsContainer = display ? display->transform() : nullptr;
    effects->target = bonusTarget;
    effects->bonusWord = FlyingLetterTemplate(MoveText::MoveType::BonusWord);
    effects->dailyChallengeWord = FlyingLetterTemplate(MoveText::MoveType::DailyChallenge);
    return effects;
}

Image* AnswerRowsKit::BuildPraise(Transform* parent, Vector2 at) {
    GameObject* holder = Child("WordCompletionEffect", parent, {640, 180});
    holder->rectTransform()->SetAnchoredPosition(at);
    GameObject* pictureGo = Child("Praise", holder->transform(), {640, 180});
    Image* picture = Picture(pictureGo, "praise_great", Color::White());
    picture->preserveAspect = true;
    auto pop = std::make_shared<AnimationClip>("Praise");
    // The picture pops from 0.2 to full size in 0.28 s, holds until 1.2 s and shrinks to 0.9 by
    // 1.6 s. The alpha curve below uses the same 1.2 and 1.6, so shrinking and fading run
    // together; change them as a pair.
    pop->AddScale("", {{0, 0.2f, Ease::OutBack}, {0.28f, 1, Ease::Linear}, {1.2f, 1, Ease::InQuad}, {1.6f, 0.9f}});
    pop->AddCurve("", AnimProperty::Alpha, {{0, 0, Ease::OutQuad}, {0.15f, 1, Ease::Linear}, {1.2f, 1, Ease::InQuad}, {1.6f, 0}});
    auto* animator = pictureGo->AddComponent<Animator>();
    animator->AddState("Praise", pop);
    // Sparkles after the picture, so the burst scatters over it.
    for (int i = 0; i < 2; ++i) {
        GameObject* sparkGo = Child(i == 0 ? "Sparkles" : "Stars", holder->transform(), {10, 10});
        auto* ps = sparkGo->AddComponent<ParticleSystem>();
        ps->shape = ParticleSystem::Shape::Edge;
        ps->edgeLength = 1;  // the praise variant's width scales it
        ps->shapeScale = {520, 1, 1};
        ps->loop = false;
        ps->playOnAwake = false;
        ps->duration = 1;
        // With no steady rate the single burst at time 0 is the whole emission. The emitters
        // neither loop nor start on their own, so they have to be played each time the praise is
        // shown.
        ps->rateOverTime = 0;
        ps->bursts = {{0, i == 0 ? 26 : 10, 1, 0.01f}};
        ps->startLifetime = {0.6f, 1.1f};
        ps->startSpeed = {380, 820};
        ps->startSize = i == 0 ? MinMax{26, 44} : MinMax{44, 70};
        ps->startRotation = {0, 360};
        ps->angularVelocity = {-180, 180};
        // A particle going straight up at 820 turns after about 0.75 s, some 306 units up; one at
        // 380 turns after about 0.35 s, some 66 units up. Speed and gravity together set the
        // height of the burst.
        ps->gravity = {0, -1100};
        ps->arc = 150;
        // Warm colours: white sparkles vanish against a pale sky.
        ps->startColor = Named("accent", Color::White());
        ps->startColor2 = i == 0 ? Named("primary_button_light", Color::White()) : Color::White();
        ps->sizeEndMultiplier = 0.4f;
        ps->sprite = Resources::Load<Sprite>(i == 0 ? "sprites/sparkle" : "sprites/star_gold");
        sparkGo->rectTransform()->SetAnchoredPosition({0, -20});
    }
    auto* replay = holder->AddComponent<PlayOnShow>();
    // Must match the state name given to the animator above.
    replay->state = "Praise";
    // Hidden once everything is in place. The caller gets the picture, but it is this parent that
    // must be activated for the praise to appear.
    holder->SetActive(false);
    return picture;
}

std::vector<WordCompletionText> AnswerRowsKit::PraiseVariants() {
    std::vector<WordCompletionText> out;
    // Pairs a picture with its burst width; a wider word needs a wider burst, from 420 for the
    // first to 600 for the last. The returned list keeps this order.
    const std::pair<const char*, float> variants[] = {
        {"praise_great", 420}, {"praise_awesome", 560}, {"praise_amazing", 560}, {"praise_excellent", 600}};
    for (auto& [sprite, width] : variants) {
        WordCompletionText entry;
        entry.sprite = Resources::Load<Sprite>(std::string("sprites/") + sprite);
        entry.size = width;
        out.push_back(std::move(entry));
    }
    return out;
}
