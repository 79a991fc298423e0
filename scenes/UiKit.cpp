// The shared UI builders.
#include "scenes/UiKit.h"

#include "core/UserPrefs.h"


#include "platform/engine/Resources.h"
#include "platform/ui/Canvas.h"
#include "ui/GamePalette.h"

using namespace wl;

namespace ui_kit {

Color Palette(const std::string& name) { return GamePalette::Get(name); }

GameObject* Node(const std::string& name, Transform* parent, Vector2 at, Vector2 size) {
    GameObject* go = GameObject::CreateUI(name, parent);
    go->rectTransform()->SetSizeDelta(size);
    go->rectTransform()->SetAnchoredPosition(at);
    return go;
}

GameObject* Fill(const std::string& name, Transform* parent, float inset) {
    GameObject* go = GameObject::CreateUI(name, parent);
    go->rectTransform()->Stretch({inset, inset}, {inset, inset});
    return go;
}

// No parent is passed, which makes this object the root of its own tree.
GameObject* CanvasRoot(const std::string& name, int order) {
    GameObject* go = GameObject::CreateUI(name);
    go->AddComponent<Canvas>()->sortingOrder = order;
    return go;
}

Image* AddImage(GameObject* go, const std::string& sprite, Color tint, bool raycastTarget) {
    auto* img = go->AddComponent<Image>();
    if (!sprite.empty()) img->SetSprite("sprites/" + sprite);
    img->color = tint;
    // This has to follow SetSprite, since it reads the border of the sprite just set. With an
    // empty name there is no sprite to ask, and the image keeps its default type.
    if (img->sprite && img->sprite->HasBorder()) img->type = Image::Type::Sliced;
    img->raycastTarget = raycastTarget;
    return img;
}

Text* AddText(GameObject* go, const std::string& text, float size, Color color, Text::HorizontalAlignment align) {
    auto* t = go->AddComponent<Text>();
    t->SetText(text);
    t->fontSize = size;
    t->color = color;
    t->alignment = align;
    t->verticalAlignment = Text::VerticalAlignment::Middle;
    // Text lets touches through, so a label never takes the click from the button under it.
    t->raycastTarget = false;
    return t;
}

Button* AddButton(Transform* parent, const std::string& name, const std::string& label, Vector2 at, Vector2 size,
                  const std::string& sprite, std::function<void()> onClick) {
    GameObject* go = Node(name, parent, at, size);
    // The image is the button's touch area, so raycastTarget is passed as true here; with
    // AddImage's default of false, clicks would miss the button.
    AddImage(go, sprite, Color::White(), true);
    auto* button = go->AddComponent<Button>();
    // An empty function is not added, so a caller may pass nullptr and add listeners to the
    // returned button later.
    if (onClick) button->onClick.AddListener(std::move(onClick));
    // The label's size follows the button's height: 140 high gives 58.8.
    Text* text = AddText(Node("Label", go->transform(), {0, 4}, size), label, size.y * 0.42f, Palette("text_light"));
    text->SetMaterialColor("_OutlineColor", Palette("text_outline"));
    // The contrast setting is read once, while building; buttons that already exist keep their rim
    // if it changes.
    text->SetMaterialFloat("_OutlineWidth", UserPrefs::isHighContrast ? 0.2f : 0.08f);  // a bold rim reads on any fill
    return button;
}

}  // namespace ui_kit
