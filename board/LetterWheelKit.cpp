// LetterWheelKit: the wheel's objects, sizes and colours; letters sized for a thumb on a 1080 x 1920 canvas.
#include "board/LetterWheelKit.h"


#include "platform/engine/RectTransform.h"
#include "platform/ui/AnimationClip.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/LineRenderer.h"
#include "platform/ui/Text.h"
#include "ui/GamePalette.h"

namespace {

// Assembles the wheel as a tree of UI objects under one disc: the drawn path with its two dots,
// the letter container with its keys, and the tutorial hand. ButtonTemplate describes a single
// letter, and the container instantiates it for each letter that has no button yet. The disc, the
// letters and their circle scale with the diameter, while line width, dots and hand picture are
// fixed. The order in which siblings are created matters, as it decides which of them covers the
// other.
constexpr float kLineWidth = 40;

wl::GameObject* Node(const char* name, wl::Transform* parent, wl::Vector2 at, wl::Vector2 size) {
    wl::GameObject* go = wl::GameObject::CreateUI(name, parent);
    go->rectTransform()->SetSizeDelta(size);
    go->rectTransform()->SetAnchoredPosition(at);
    return go;
}

wl::Image* AddImage(wl::GameObject* go, const char* sprite, wl::Color tint, bool raycast = false) {
    auto* img = go->AddComponent<wl::Image>();
    // A null or empty name leaves the image without a sprite, which the touch area relies on.
    if (sprite && *sprite) img->SetSprite(std::string("sprites/") + sprite);
    img->color = tint;
    // Off unless asked for, so that decorative pictures don't catch the pointer in place of the
    // touch area.
    img->raycastTarget = raycast;
    return img;
}

wl::LineRenderer* AddLine(wl::GameObject* go, wl::Color colour, float width) {
    auto* line = go->AddComponent<wl::LineRenderer>();
    // Points are given in world coordinates, so moving the line's own object does not shift a path
    // already set.
    line->useWorldSpace = true;
    line->SetWidth(width);
    line->color = colour;
    line->capVertices = 10;
    line->cornerVertices = 6;
    return line;
}

}  // namespace

wl::Color LetterWheelKit::Palette(const char* name) { return GamePalette::Get(name); }

wl::TemplateRef LetterWheelKit::ButtonTemplate(float size) {
    // The size is captured by value because the builder can run after this function has returned.
    return wl::MakeTemplate("LetterButton", [size](wl::GameObject& root) {
        root.rectTransform()->SetSizeDelta({size, size});
        const wl::Color line = Palette("line");

        wl::GameObject* anchor = Node("Line", root.transform(), {0, 0}, {10, 10});
        auto* anchorLine = AddLine(anchor, line, kLineWidth);
        anchor->SetActive(false);

        // Created before the label so that it lies behind the letter.
        wl::GameObject* bubbleGo = Node("Bubble", root.transform(), {0, 0}, {size * 0.94f, size * 0.94f});
        auto* bubble = AddImage(bubbleGo, "letter_bubble_white", Palette("selected_bubble"));
        bubbleGo->SetActive(false);

        // The touch area: a little wider than the letter, so a thumb that slides past still counts.
        wl::GameObject* area = Node("RayCastReceiver", root.transform(), {0, 0}, {size * 0.86f, size * 0.86f});
        // Invisible, yet the one part of the button set to receive raycasts. LetterKeyboard also
        // casts at the centre of this area to see whether something covers the letter.
        AddImage(area, nullptr, wl::Color::Clear(), true);

        wl::GameObject* labelGo = Node("Letter", root.transform(), {0, 4}, {size, size});
        auto* label = labelGo->AddComponent<wl::Text>();
        label->fontSize = size * 0.62f;
        label->alignment = wl::Text::HorizontalAlignment::Center;
        label->followsTextScale = false;
        label->verticalAlignment = wl::Text::VerticalAlignment::Middle;
        label->wrap = false;
        label->raycastTarget = false;
        label->SetMaterialFloat("_OutlineWidth", 0.1f);

        auto* animator = root.AddComponent<wl::Animator>();
        auto idle = std::make_shared<wl::AnimationClip>("Idle", true);
        // Holding the rotation at 0 straightens a letter whose shake is cut short, since
        // StopShakeEffect plays this state.
        idle->AddCurve("", wl::AnimProperty::RotationZ, {{0, 0}, {1, 0}});
        animator->AddState("Idle", idle);
        // LetterContainer plays both states by name, so "Idle" and "LetterShake" must be spelled
        // the same there.
        animator->AddState("LetterShake", wl::AnimationClip::Shake("LetterShake", 0.5f, 14, 4));
        animator->AddTransition({"LetterShake", "Idle", "", true, 1, 0});

        auto* button = root.AddComponent<LetterButton>();
        button->letterText = label;
        button->_line = anchorLine;
        button->rayCastReceiver = area->rectTransform();
        button->bubble = bubble;
        button->normalOutlineColor = Palette("wheel_disc");
        button->selectedOutlineColor = Palette("line");
        // Both ends of each gradient have the same colour, so the fill is flat.
        button->normalGradient = {Palette("wheel_letter"), Palette("wheel_letter")};
        button->pressedGradient = {Palette("selected_letter"), Palette("selected_letter")};
    });
}

LetterWheelKit::Wheel LetterWheelKit::Build(wl::Transform* parent, wl::Vector2 at, float diameter) {
    Wheel wheel;
    wheel.disc = Node("LettersContainerImg", parent, at, {diameter, diameter});
    AddImage(wheel.disc, "wheel_disc", Palette("wheel_disc").WithAlpha(0.92f));

    // The path lies on the disc, under the letters.
    wl::GameObject* path = Node("CurveLine", wheel.disc->transform(), {0, 0}, {10, 10});
    auto* line = AddLine(path, Palette("line"), kLineWidth);
    wl::GameObject* dot1 = Node("Dot1", path->transform(), {0, 0}, {kLineWidth * 1.7f, kLineWidth * 1.7f});
    AddImage(dot1, "circle", Palette("line"));
    wl::GameObject* dot2 = Node("Dot2", path->transform(), {0, 0}, {kLineWidth * 1.7f, kLineWidth * 1.7f});
    AddImage(dot2, "circle", Palette("line"));
    dot1->SetActive(false);
    dot2->SetActive(false);
    wheel.curve = path->AddComponent<CurveGenerator>();
    wheel.curve->line = line;
    wheel.curve->dot1 = dot1->transform();
    wheel.curve->dot2 = dot2->transform();
    // For the default diameter of 640 this is about 397, which lies outside the disc's own radius
    // of 320.
    wheel.curve->LetterContainerDialRadious = diameter * 0.62f;

    // A diameter of 640 gives buttons 192 across.
    const float buttonSize = diameter * 0.3f;
    wl::GameObject* letters = Node("LetterContainer", wheel.disc->transform(), {0, 0}, {diameter, diameter});
    wheel.container = letters->AddComponent<LetterContainer>();
    wheel.container->LetterBtnPrefab = ButtonTemplate(buttonSize);
    // With 640 this is 320 - 107.52, cut to 212. Half a button adds 96, so the outer edge reaches
    // 308 and stays inside the disc's 320. Changing either factor alone can push letters over the
    // rim.
    wheel.container->radious = static_cast<int>(diameter * 0.5f - buttonSize * 0.56f);
    // Sits on the container's object, so switching that object off also ends the key subscription.
    wheel.keyboard = letters->AddComponent<LetterKeyboard>();
    wheel.keyboard->letterContainer = wheel.container;

    wl::GameObject* handGo = Node("HandTutorial", wheel.disc->transform(), {0, 0}, {10, 10});
    wl::GameObject* handPicture = Node("Hand", handGo->transform(), {0, 0}, {200, 240});
    auto* handImage = AddImage(handPicture, "hand_pointer", wl::Color::White());
    // Takes over the sprite's pivot so that placing the hand places that point of the picture;
    // without a sprite the pivot is left as it was.
    if (handImage->sprite) handPicture->rectTransform()->SetPivot(handImage->sprite->pivot);
    handPicture->SetActive(false);
    wheel.hand = handGo->AddComponent<HandTutorial>();
    wheel.hand->hand = handPicture->transform();
    wheel.hand->letterContainer = wheel.container;
    // Our world units are canvas units: about one wheel radius in half a second.
    wheel.hand->animationTime = diameter;
    handGo->SetActive(false);
    return wheel;
}
