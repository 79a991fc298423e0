// StoryKit: the story panel's layout and wiring.
#include "scenes/StoryKit.h"

#include <algorithm>

#include "core/UserPrefs.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/AnimationClip.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "scenes/UiKit.h"
#include "story/ExpressionManager.h"
#include "story/NPCCarController.h"

using namespace wl;
using namespace ui_kit;

namespace StoryKit {

namespace {

// Both anchors sit on one point, so the result is a 10 by 10 marker pinned to a fraction of the
// parent rather than to fixed units. It keeps its relative place when the parent changes size, and
// fractions outside 0 to 1 put it beyond the parent's edge.
GameObject* At(const std::string& name, Transform* parent, Vector2 anchor) {
    GameObject* go = GameObject::CreateUI(name, parent);
    go->rectTransform()->SetAnchors(anchor, anchor);
    go->rectTransform()->SetSizeDelta({10, 10});
    return go;
}

// One car: its body and two wheels that turn as it drives.
void BuildCar(GameObject& root, const std::string& body, float speed) {
    root.rectTransform()->SetSizeDelta({230, 115});
    Image* shell = AddImage(&root, body);
    shell->raycastTarget = false;
    auto* driver = root.AddComponent<NPCCarController>();
    driver->speed = speed;
    // The 56 is the wheel size used below, so the two must change together. At speed 170 the
    // wheel's rim is about 176 units round, which gives about 348 degrees for the same unit of
    // time.
    driver->tyreSpeed = speed * 360 / (3.14159f * 56);  // rolls without sliding: a turn per wheel round
    for (float x : {-70.0f, 72.0f}) {
        GameObject* wheel = Node("Wheel", root.transform(), {x, -42}, {56, 56});
        AddImage(wheel, "car_wheel")->raycastTarget = false;
        driver->tyres.push_back(wheel->transform());
    }
}

}  // namespace

bool StreetForTask(int task) { return LevelDescription::ThemeForTask(task) == 1; }

NPCCarSpawner* BuildTraffic(Transform* background) {
    // The town's road runs along the picture's lower edge, about 15 % up; the cars enter and leave off screen.
    GameObject* street = Fill("Street", background);
    auto* spawner = street->AddComponent<NPCCarSpawner>();
    // The path runs from 15 % of the picture's width left of it to 15 % right of it, both ends at
    // the same height, so cars drive level from left to right.
    spawner->paths.push_back({At("StreetStart", street->transform(), {-0.15f, 0.15f})->transform(),
                              At("StreetEnd", street->transform(), {1.15f, 0.15f})->transform()});
    static const char* bodies[] = {"car_red", "car_blue", "car_yellow"};
    // The body follows the level: level 7 gives 7 % 3 = 1, the blue car. A negative level counts
    // as 0 and gives the red one.
    const std::string body = bodies[static_cast<size_t>(std::max(0, UserPrefs::playingLevel)) % 3];
    // The lambda keeps its own copy of body, so it doesn't depend on this function's locals. Every
    // car built from this template has the same body.
    spawner->cars.push_back(MakeTemplate("Story/Car", [body](GameObject& root) { BuildCar(root, body, 170); }));
    spawner->spawnCarsAtStart = 3;
    spawner->spawnDelay = 2.5f;
    spawner->carParent = street->transform();
    return spawner;
}

LevelDescription* BuildLevelDescription() {
    GameObject* root = CanvasRoot("StoryCanvas", 5);
    GameObject* panelGo = Fill("LevelDescription", root->transform());
    auto* panel = panelGo->AddComponent<LevelDescription>();
    // The click handlers capture this Ref instead of the raw pointer and test it before each call,
    // so a click does nothing once the panel is gone.
    Ref<LevelDescription> p(panel);
    // The dim backdrop takes every touch meant for the board; a tap on it hurries the writing.
    AddImage(panelGo, "", Palette("overlay_dim").WithAlpha(0.82f), true);
    panelGo->AddComponent<Button>()->onClick.AddListener([p] {
        if (p) p->OnClickSkip();
    });

    GameObject* card = Node("Card", panelGo->transform(), {0, 20}, {980, 1400});
    // The card takes no touches, and neither do the clip, texts or pencil on top of it. A tap
    // there reaches the backdrop's button, and only the Continue button keeps its taps for itself.
    AddImage(card, "panel_rounded", Palette("panel"));
    Transform* C = card->transform();
    GameObject* video = Node("Video", C, {0, 360}, {900, 506});
    auto* raw = video->AddComponent<RawImage>();
    raw->raycastTarget = false;
    // Being a child of the video, this faint white sheet covers exactly the clip's area and draws
    // over it. It starts hidden and is handed to the panel as lastFrame.
    GameObject* still = Node("LastFrame", video->transform(), {0, 0}, {900, 506});
    AddImage(still, "", Color::White().WithAlpha(0.12f));
    still->SetActive(false);

    // Heights count from the card's centre, whose edges are at 700 and -700. The clip ends at 107,
    // the heading spans 60 to -40, the story -55 to -285 and the closing line -315 to -405, so a
    // taller line needs its neighbours moved.
    auto line = [&](const char* name, float y, float h, float size, Color colour) {
        Text* t = AddText(Node(name, C, {0, y}, {880, h}), "", size, colour);
        t->alignment = Text::HorizontalAlignment::Center;
        t->verticalAlignment = Text::VerticalAlignment::Middle;
        t->raycastTarget = false;
        return t;
    };
    Text* heading = line("ChapterText", 10, 100, 66, Palette("accent"));
    heading->SetMaterialColor("_OutlineColor", Palette("text_outline"));
    heading->SetMaterialFloat("_OutlineWidth", 0.08f);
    Text* story = line("DescriptionText", -170, 230, 50, Palette("text_dark"));
    Text* closing = line("LastLineText", -360, 90, 42, Palette("text_muted"));
    GameObject* ornament = Node("Ornament", closing->transform(), {0, -66}, {240, 60});
    AddImage(ornament, "ornament");
    ornament->SetActive(false);

    Button* next = AddButton(C, "ContinueButton", "Continue", {0, -580}, {560, 140}, "button_pill_green", [p] {
        if (p) p->OnClickContinue();
    });

    // Parented to the panel after the card, so the pencil draws over the card and its text.
    GameObject* pencil = Node("Pencil", panelGo->transform(), {0, 0}, {130, 130});
    // The pivot lies about 12 units in from the left and bottom edges (0.09 of 130). Positions and
    // turns given to the pencil apply to that point, not to its middle.
    pencil->rectTransform()->SetPivot({0.09f, 0.09f});
    Image* pencilImage = AddImage(pencil, "pencil");
    pencilImage->raycastTarget = false;
    auto* wobble = pencil->AddComponent<Animator>();
    auto clip = AnimationClip::Shake("Pencil", 0.3f, 6, 2);
    clip->loop = true;
    wobble->AddState("Pencil", clip);

    auto* player = video->AddComponent<VideoPlayer>();
    // The clip is chosen once, here, so playingLevel must already hold the task when the panel is
    // built.
    player->url = LevelDescription::ClipForTask(UserPrefs::playingLevel);

    panel->descriptionText = story;
    panel->ChapterText = heading;
    panel->LastLineText = closing;
    panel->continueButton = next->gameObject();
    panel->chapterString = "Chapter ";
    panel->lastLineString = "And so the page begins...";
    panel->lastFrame = still;
    panel->drawingPencil = pencil->transform();
    panel->rawImage = raw;
    panel->videoPlayer = player;
    panel->canvas = root->GetComponent<Canvas>();
    // The character greets the task as the story hands over to it.
    panel->OnEnd.AddListener([] {
        // Instance is looked up when the story ends, not when the panel is built, so the manager
        // may be created later; without one the greeting is skipped.
        if (ExpressionManager::Instance) ExpressionManager::Instance->PlaySound(StateForExpression::LevelStart);
    });
    return panel;
}

}  // namespace StoryKit
