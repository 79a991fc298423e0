// Scene data of the intro, the main-menu scene and the two gameplay scenes.
#include "scenes/GameScenes.h"

#include "core/Constants.h"
#include "core/GameManager.h"
#include "core/UserPrefs.h"
#include "platform/engine/Engine.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/timeline/TimelineDirector.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/Resources.h"
#include "story/TimelineTracks.h"
#include <nlohmann/json.hpp>
#include "scenes/ChallengeScene.h"
#include "scenes/CharacterKit.h"
#include "scenes/GalleryScene.h"
#include "scenes/GamePlayScene.h"
#include "scenes/Managers.h"
#include "scenes/UiKit.h"
#include "ui/BackgroundCover.h"
#include "ui/IntroScene.h"

using namespace wl;
using namespace ui_kit;

namespace game_scenes {
namespace {

// The intro: the splash, and the first launch's cut-scene of four slides with the two story lines.
void BuildIntro() {
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    BuildFocusNavigator();
    // Under every other canvas: the menus that load next cover the splash until the loading screen removes it.
    GameObject* canvas = CanvasRoot("IntroCanvasRoot", -10);
    auto* intro = canvas->AddComponent<IntroScene>();

    GameObject* splash = Fill("FakeSplash", canvas->transform());
    AddImage(splash, "splash", Color::White(), true);

    GameObject* introCanvas = Fill("IntroCanvas", canvas->transform());
    GameObject* panel = Fill("IntroVideoPanel", introCanvas->transform());
    AddImage(panel, "", Palette("overlay_dim"), true);
    auto* director = introCanvas->AddComponent<TimelineDirector>();
    director->duration = 28;
    const char* slides[] = {"intro_1_home", "intro_2_walk", "intro_3_book", "intro_4_evening"};
    for (int i = 0; i < 4; ++i) {
        GameObject* slide = Fill(std::string("Slide") + std::to_string(i + 1), panel->transform());
        AddImage(slide, slides[i]);
        // The slides are painted at 9:16: other screens crop them rather than stretch them.
        slide->AddComponent<BackgroundCover>();
        slide->SetActive(false);
        auto* track = director->AddTrack<ActivationTrack>();
        track->target = slide;
        track->clips.push_back({i * 7.0, 7.0});
    }
    // The story lines, each fading in and out over its clip with the band behind it, spoken by Nell.
    GameObject* band = Node("StoryBand", panel->transform(), {0, -700}, {1000, 300});
    GameObject* boxGo = Fill("Box", band->transform());
    auto* box = boxGo->AddComponent<CanvasGroup>();
    box->alpha = 0;
    AddImage(boxGo, "panel_rounded", Palette("overlay_dim").WithAlpha(0.7f));
    LipSync* narrator = CharacterKit::BuildTalkingHead(boxGo->transform(), {-400, 0}, 200);
    Text* story = AddText(Node("StoryText", band->transform(), {90, 0}, {760, 260}), "", 50, Palette("text_light"));
    story->color.a = 0;
    story->SetMaterialColor("_UnderlayColor", Palette("text_outline").WithAlpha(0.8f));
    story->SetMaterialFloat("_UnderlayDilate", 0.2f);
    auto* writer = band->AddComponent<TimelineTextTypeWriter>();
    writer->text = story;
    writer->box = box;
    auto* speaker = band->AddComponent<SalsaTimelineAudioPlayer>();
    speaker->salsa = narrator;

    auto* subtitles = director->AddTrack<SubtitleTrack>();
    subtitles->binding = writer;
    auto* voice = director->AddTrack<SalsaAudioTrack>();
    voice->binding = speaker;
    const double starts[] = {1.0, 14.0}, lengths[] = {12.5, 13.0};
    auto lines = Resources::LoadJson("story/lines");
    for (size_t i = 0; i < Constants::storyText.size() && i < 2; ++i) {
        subtitles->AddSubtitle(starts[i], lengths[i], 0.8, 0.8, Constants::storyText[i], Palette("text_light"));
        std::shared_ptr<AudioClip> clip;
        if (lines && lines->contains("intro") && i < (*lines)["intro"].size())
            clip = Resources::Load<AudioClip>("audio/voice_" + (*lines)["intro"][i].value("id", ""));
        voice->AddLine(starts[i] + 0.4, lengths[i] - 0.4, clip);
    }

    Ref<IntroScene> introRef(intro);
    Button* skip = AddButton(canvas->transform(), "SkipButton", "Skip", {360, 820}, {280, 110}, "button_pill_secondary",
                             [introRef] {
                                 if (introRef) introRef->SkipIntroVideo();
                             });
    introCanvas->SetActive(false);
    intro->FakeSplash = splash;
    intro->introTimeline = director;
    intro->introCanvas = introCanvas;
    intro->IntroVideoPlanel = panel;
    intro->skipButton = skip->gameObject();
}

void BuildMainMenu() {
    // Started on its own (the --scene option), no intro has read the player's progress, and none waits to
    // carry a first-time player into the first task: the menu is shown as on any later launch.
    if (!GameManager::Instance && !FindObjectOfType<IntroScene>(true)) {
        UserPrefs::Load();
        UserPrefs::isFirstlaunch = false;
    }
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    BuildManagers();
}

}  // namespace

void RegisterAll() {
    RegisterSharedTemplates();
    SceneManager::RegisterScene("Intro", BuildIntro);
    SceneManager::RegisterScene("MainMenu", BuildMainMenu);
    SceneManager::RegisterScene("GamePlay", [] { GamePlayScene::Build(); });
    SceneManager::RegisterScene("DailyChallenge", [] { ChallengeScene::Build(); });
    GalleryScene::Register();
}

}  // namespace game_scenes
