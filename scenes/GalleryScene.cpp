// GalleryScene: builds the gallery screen: text styles, fills, a smoothed line, particles, an animated
// button, a grid of letter tiles and a toggle, in the game's palette and sprites.
#include "scenes/GalleryScene.h"

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Path.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LineRenderer.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "scenes/UiKit.h"

using namespace wl;
using namespace ui_kit;

namespace {

// A section caption on the left, in the muted text colour.
void Caption(Transform* root, const std::string& text, float y) {
    // Every caption gets the same x and the same 960 width, so left-aligned text starts at one
    // common edge whatever its length. Only y moves from section to section.
    GameObject* go = Node("Caption", root, {0, y}, {960, 44});
    AddText(go, text, 30, Palette("text_muted"), Text::HorizontalAlignment::Left);
}

}  // namespace

// The lambda drops the canvas that Build returns, which gives the callback the same shape as the
// void builders RegisterAll passes directly.
void GalleryScene::Register() { SceneManager::RegisterScene("gallery", [] { Build(); }); }

// Builds the screen from back to front: background, card, header, then the sections from top to
// bottom. Positions count from the parent's centre with y upwards, so moving the card moves every
// section but not the header, which hangs on the canvas root.
GameObject* GalleryScene::Build() {
    // The event system is an object of its own, outside the returned canvas. The button and the
    // toggles need it to receive touches.
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    GameObject* canvasGo = GameObject::CreateUI("Canvas");
    canvasGo->AddComponent<Canvas>();
    Transform* root = canvasGo->transform();

    GameObject* bg = GameObject::CreateUI("Background", root);
    bg->rectTransform()->Stretch();
    AddImage(bg, "bg_menu");

    // The card everything sits on.
    GameObject* card = Node("Card", root, {0, -30}, {1000, 1760});
    AddImage(card, "panel_bordered");
    Transform* c = card->transform();

    // The header straddles the card's top edge: the card reaches up to -30 + 880 = 850, and the
    // header spans 765 to 895. A change to either one's y or height shifts that overlap.
    GameObject* header = Node("Header", root, {0, 830}, {620, 130});
    AddImage(header, "panel_header");
    Text* title = AddText(Node("Title", header->transform(), {0, 6}, {600, 110}), "UI Gallery", 64, Palette("text_light"));
    title->SetMaterialColor("_OutlineColor", Palette("text_outline"));
    title->SetMaterialFloat("_OutlineWidth", 0.12f);

    // Text: rich runs, outline and underlay.
    Caption(c, "Rich text", 690);
    // The base size is 42 and the size tag lifts one word to 56. Alpha #80 is 128 of 255, about
    // half opaque, and it holds until the second alpha tag sets #ff, so without that tag the rest
    // of the line would stay faint.
    AddText(Node("RichText", c, {0, 630}, {940, 80}),
            "<color=#ff8a3d>Swipe</color> the <size=56>letters</size>, <alpha=#80>find<alpha=#ff> the "
            "<color=#4fa8e3>words</color>",
            42, Palette("text_dark"));
    Caption(c, "Outline and underlay", 555);
    Text* outlined = AddText(Node("Outlined", c, {-235, 490}, {450, 90}), "OUTLINE", 64, Palette("text_light"));
    outlined->SetMaterialColor("_OutlineColor", Palette("primary_button_dark"));
    outlined->SetMaterialFloat("_OutlineWidth", 0.15f);
    Text* underlaid = AddText(Node("Underlaid", c, {235, 490}, {450, 90}), "SHADOW", 64, Palette("accent"));
    // The underlay is a soft copy of the glyphs shifted right and down, which reads as a shadow.
    underlaid->SetMaterialColor("_UnderlayColor", Palette("text_outline").WithAlpha(0.8f));
    underlaid->SetMaterialFloat("_UnderlayOffsetX", 0.25f);
    underlaid->SetMaterialFloat("_UnderlayOffsetY", -0.25f);
    underlaid->SetMaterialFloat("_UnderlayDilate", 0.3f);

    // Fills: a bar and a radial timer.
    Caption(c, "Filled bar and radial fill", 400);
    GameObject* track = Node("BarTrack", c, {-130, 330}, {640, 56});
    AddImage(track, "progress_track");
    GameObject* fillGo = GameObject::CreateUI("BarFill", track->transform());
    // The margin of 4 on each side leaves 632 x 48 inside the 640 x 56 track. At a fill of 0.65
    // about 411 units of that width show.
    fillGo->rectTransform()->Stretch({4, 4}, {4, 4});
    Image* fill = AddImage(fillGo, "progress_fill");
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Horizontal;
    fill->fillAmount = 0.65f;
    // The label is fixed text, so it has to be changed together with fillAmount.
    AddText(Node("BarLabel", track->transform(), {0, 0}, {640, 56}), "65%", 34, Palette("text_light"));
    GameObject* ringBack = Node("RingTrack", c, {340, 330}, {150, 150});
    // The same ring is drawn twice at one size: a faint full circle as the track, and over it the
    // filled part, which covers 0.7 of the turn, or 252 degrees, from the top.
    AddImage(ringBack, "ring", Palette("text_muted").WithAlpha(0.3f));
    Image* radial = AddImage(Node("Radial", ringBack->transform(), {0, 0}, {150, 150}), "ring", Palette("secondary_button"));
    radial->type = Image::Type::Filled;
    radial->fillMethod = Image::FillMethod::Radial360;
    radial->fillOrigin = Image::Origin360Top;
    radial->fillAmount = 0.7f;
    AddText(Node("RadialLabel", ringBack->transform(), {0, 0}, {150, 150}), "7s", 44, Palette("secondary_button_dark"));

    // A thick smoothed line through a few letter bubbles, with sparkles over it.
    Caption(c, "Smoothed line and particles", 205);
    // These points serve both the line and the bubbles. The line's node sits at {0, 0} on the
    // card, so its local positions equal card positions and the bubbles land on the curve's stops.
    const std::vector<Vector3> stops = {{-380, 40}, {-170, 150}, {40, 20}, {230, 130}, {390, 60}};
    GameObject* lineGo = Node("Line", c, {0, 0}, {10, 10});
    auto* line = lineGo->AddComponent<LineRenderer>();
    line->SetPositions(Path::Smooth(stops, 8));
    line->SetWidth(22);
    line->color = Palette("line");
    line->startColor = Color::White();
    line->endColor = Palette("accent");
    const char* letters = "WORDS";
    // The loop runs over the stops but also indexes the letters, so the string needs at least as
    // many letters as there are stops, here five of each.
    for (size_t i = 0; i < stops.size(); ++i) {
        GameObject* dot = Node(std::string("Bubble") + letters[i], c, {stops[i].x, stops[i].y}, {92, 92});
        AddImage(dot, "letter_bubble");
        AddText(Node("Letter", dot->transform(), {0, 2}, {92, 92}), std::string(1, letters[i]), 50, Palette("text_light"));
    }
    GameObject* sparkGo = Node("Sparkles", c, {0, 90}, {10, 10});
    auto* sparks = sparkGo->AddComponent<ParticleSystem>();
    // The edge is 820 long, a little more than the 770 between the first and last stops, and the
    // node's y of 90 is near the middle of their heights, 20 to 150.
    sparks->shape = ParticleSystem::Shape::Edge;
    sparks->edgeLength = 820;
    sparks->rateOverTime = 28;
    sparks->bursts = {{0, 20, 1, 0}};
    sparks->startLifetime = MinMax(0.8f, 1.6f);
    sparks->startSpeed = MinMax(30, 90);
    sparks->startSize = MinMax(18, 40);
    sparks->angularVelocity = MinMax(-90, 90);
    sparks->gravity = {0, -20};
    sparks->startColor = Palette("accent");
    sparks->startColor2 = Color::White();
    sparks->sizeEndMultiplier = 0.4f;
    sparks->sprite = Resources::Load<Sprite>("sprites/twinkle");

    // An animated button: a looping pulse on its parent, the pressed look on the pill itself.
    Caption(c, "Animated button", -75);
    GameObject* pulse = Node("PlayPulse", c, {0, -160}, {420, 150});
    auto* anim = pulse->AddComponent<Animator>();
    anim->AddState("Pulse", AnimationClip::Pulse("Pulse", 1.2f, 1.06f));
    GameObject* play = Node("PlayButton", pulse->transform(), {0, 0}, {420, 150});
    // The last argument makes the image take touches, which the button needs. The decorative
    // images leave it out.
    AddImage(play, "button_pill_primary", Color::White(), true);
    play->AddComponent<Button>();
    AddText(Node("Label", play->transform(), {0, 6}, {420, 130}), "PLAY", 60, Palette("text_light"))
        ->SetMaterialColor("_OutlineColor", Palette("primary_button_dark"));
    // The text pointer was not kept, so the label is looked up by node name. Renaming the node
    // above means changing this string too.
    play->transform()->Find("Label")->gameObject()->GetComponent<Text>()->SetMaterialFloat("_OutlineWidth", 0.1f);

    // A grid of letter tiles.
    Caption(c, "Grid of letter tiles", -290);
    // Seven columns take 7 * 108 + 6 * 14 = 840 of the 940 width, and two rows take 230 of the 240
    // height.
    GameObject* gridGo = Node("Tiles", c, {0, -440}, {940, 240});
    auto* grid = gridGo->AddComponent<GridLayoutGroup>();
    grid->cellSize = {108, 108};
    grid->spacing = {14, 14};
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 7;
    grid->childAlignment = TextAnchor::MiddleCenter;
    // Fourteen letters fill exactly two rows of seven. A longer word would start a third row and
    // outgrow the grid's box.
    const std::string word = "WORDLOOMPUZZLE";
    for (size_t i = 0; i < word.size(); ++i) {
        const bool filled = i < 4;  // a found word on the first row
        // Tiles are made without position or size because the grid sets both. Repeated letters
        // give repeated names, such as three times "TileO", so a name does not identify one tile.
        GameObject* tile = GameObject::CreateUI(std::string("Tile") + word[i], gridGo->transform());
        AddImage(tile, filled ? "slot_filled" : "slot_empty", filled ? Color::White() : Palette("slot_filled_dark"));
        AddText(Node("Letter", tile->transform(), {0, 4}, {108, 108}), std::string(1, word[i]), 60,
                filled ? Palette("slot_letter") : Palette("text_dark"));
    }
    // Runs after the loop, so that all the tiles are children when their places are worked out.
    grid->SetLayout();

    // Two toggles, one on and one off, each with its check mark and a label.
    Caption(c, "Toggles", -615);
    struct ToggleEntry { const char* name; const char* label; float x; bool on; };
    for (const ToggleEntry& entry : {ToggleEntry{"SoundToggle", "Sound", -400, true}, ToggleEntry{"MusicToggle", "Music", 60, false}}) {
        GameObject* toggleGo = Node(entry.name, c, {entry.x, -700}, {110, 110});
        // The starting colour is chosen here because the listener that recolours the box is
        // attached only after SetIsOn.
        AddImage(toggleGo, "slot_tile", entry.on ? Palette("success") : Palette("disabled_button"), true);
        GameObject* check = Node("Check", toggleGo->transform(), {0, 0}, {84, 84});
        AddImage(check, "icon_check", Palette("text_light"));
        auto* toggle = toggleGo->AddComponent<Toggle>();
        // Assigned before SetIsOn, so the starting value can already act on the check mark.
        toggle->graphic = check->GetComponent<Image>();
        toggle->transition = Selectable::Transition::Scale;  // the colour shows the value
        toggle->SetIsOn(entry.on, false);
        // The box turns green when on.
        Image* box = toggleGo->GetComponent<Image>();
        // The box is held as a plain pointer, which relies on the image and the toggle sharing one
        // object. Both colours are copied now, so a later palette change does not reach them.
        toggle->onValueChanged.AddListener([box, on = Palette("success"), off = Palette("disabled_button")](bool value) {
            box->color = value ? on : off;
        });
        // The label's left edge is at x + 230 - 150 = x + 80, which leaves 25 units after the
        // box's edge at x + 55.
        AddText(Node("Label", c, {entry.x + 230, -700}, {300, 100}), entry.label, 48, Palette("text_dark"),
                Text::HorizontalAlignment::Left);
    }
    return canvasGo;
}
