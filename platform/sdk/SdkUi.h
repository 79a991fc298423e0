// Small builders for the screens the outside services draw themselves (the house ads, the test store's sheet):
// palette colours, anchored nodes, images and one-line texts.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Image.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"

namespace wl::sdk_ui {

inline Color Palette(const std::string& name, Color fallback = Color::White()) {
    auto palette = Resources::LoadJson("palette");
    if (!palette || !palette->contains("colors")) return fallback;
    const auto& colors = palette->at("colors");
    if (!colors.contains(name) || !colors.at(name).is_string()) return fallback;
    return RichText::ParseColor(colors.at(name).get<std::string>()).value_or(fallback);
}

// A UI object anchored at `anchor` of its parent (pivot there too), `at` away from it.
inline GameObject* Node(const std::string& name, Transform* parent, Vector2 anchor, Vector2 at, Vector2 size) {
    GameObject* go = GameObject::CreateUI(name, parent);
    RectTransform* rt = go->rectTransform();
    rt->SetAnchors(anchor, anchor);
    rt->SetPivot(anchor);
    rt->SetAnchoredPosition(at);
    rt->SetSizeDelta(size);
    return go;
}

inline GameObject* Fill(const std::string& name, Transform* parent) {
    GameObject* go = GameObject::CreateUI(name, parent);
    go->rectTransform()->Stretch();
    return go;
}

inline Image* AddImage(GameObject* go, const std::string& sprite, Color tint, bool raycastTarget = false) {
    auto* img = go->AddComponent<Image>();
    if (!sprite.empty()) img->SetSprite("sprites/" + sprite);
    if (img->sprite && img->sprite->HasBorder()) img->type = Image::Type::Sliced;
    img->color = tint;
    img->raycastTarget = raycastTarget;
    return img;
}

inline Text* AddText(GameObject* go, const std::string& value, float size, Color color, bool title = false) {
    auto* t = go->AddComponent<Text>();
    t->SetText(value);
    t->fontSize = size;
    t->color = color;
    t->alignment = Text::HorizontalAlignment::Center;
    t->verticalAlignment = Text::VerticalAlignment::Middle;
    t->wrap = false;
    t->raycastTarget = false;
    if (title) t->SetFont("fonts/Comfortaa-Bold");
    return t;
}

}  // namespace wl::sdk_ui
