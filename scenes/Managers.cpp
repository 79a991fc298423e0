// The managers' scene data and the templates every scene shares.
#include "scenes/Managers.h"

#include <cctype>

#include "core/Constants.h"
#include "core/GameManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "scenes/MainMenuScene.h"
#include "scenes/Panels.h"
#include "scenes/UiKit.h"
#include "services/AdsManager.h"
#include "services/CoinMoveEffect.h"
#include "services/GAInitializer.h"
#include "services/IAPStoreManager.h"
#include "services/SocialManager.h"
#include "services/SpecialOffersDetails.h"
#include "services/TapdaqManager.h"
#include "services/TapdaqUIManager.h"
#include "ui/FadeController.h"
#include "ui/Loading.h"
#include "ui/LoadingSpinner.h"
#include "ui/MenuManager.h"
#include "ui/PopUp.h"
#include "platform/ui/FocusNavigator.h"
#include "ui/SaveWatch.h"
#include "ui/SoundManager.h"
#include "ui/StartPermissions.h"
#include "ui/SubMenuManager.h"
#include "ui/Toast.h"

using namespace wl;
using namespace ui_kit;

namespace game_scenes {
namespace {

// Music, loops of the story scenes and the two panel loops; everything else plays once.
bool IsLoop(SoundNames n) {
    // Sounds not listed fall to the default and play once, so a new looping sound has to be added
    // to these cases; nothing else in this function marks it as a loop.
    switch (n) {
        case SoundNames::MENUBG: case SoundNames::GAMEPLAYBG: case SoundNames::WASHINGMACHINE:
        case SoundNames::VACUUMCLEANER: case SoundNames::TVFOOTBALL: case SoundNames::PEOPLE_TALKING:
        case SoundNames::TICKTICK: case SoundNames::COOKING: case SoundNames::ROMANTIC: case SoundNames::BEAT:
            return true;
        default:
            return false;
    }
}

std::string Lower(std::string s) {
    // The cast to unsigned char is needed because tolower is undefined for a negative value other
    // than EOF, which a plain char above 127 can be where char is signed.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

void BuildSound() {
    GameObject* root = GameObject::Create("SoundManager");
    // Each source gets a child object of its own, so its loop flag and volume can be set without
    // touching the others. The lambda captures root by reference and is called within this
    // function.
    auto source = [&](const char* name, bool loop, float volume) {
        auto* s = GameObject::Create(name, root->transform())->AddComponent<AudioSource>();
        s->SetLoop(loop);
        s->SetVolume(volume);
        return s;
    };
    auto* sm = root->AddComponent<SoundManager>();
    sm->backgroundMusic = source("BackgroundMusic", true, 0.6f);
    sm->soundeffect = source("SoundEffect", false, 1.0f);
    sm->popupSounds = source("PopupSounds", false, 1.0f);
    sm->loopingSounds = source("LoopingSounds", true, 0.8f);
    // Counting starts at 1, so the enum's value 0 gets no clip entry. The loop expects the
    // remaining values to run without gaps up to kSoundNamesCount.
    for (int i = 1; i < kSoundNamesCount; ++i) {
        auto name = static_cast<SoundNames>(i);
        // The file name is the sound's text in lower case: a text of "MENUBG" loads
        // "audio/menubg". The entry is added whatever Load returns, so this loop adds entries in
        // enum order with none skipped.
        auto clip = Resources::Load<AudioClip>("audio/" + Lower(SoundNameText(name)));
        sm->clips.push_back({name, clip, IsLoop(name) ? SoundType::LOOP : SoundType::ONESHOT});
    }
}

// The numbers in next are positions in the menu manager's AllMenu list, not GameState values. The
// vector is taken by value and moved into the menu, so a caller can pass a braced list.
Menu MakeMenu(const std::string& name, const std::string& scene, GameState state, std::vector<int> next) {
    Menu m;
    m.Name = name;
    m.StateScene = scene;
    m.gameState = state;
    m.NextState = std::move(next);
    return m;
}

void BuildMenus() {
    auto* mm = GameObject::Create("MenuManager")->AddComponent<MenuManager>();
    // The main menu is a template over its own scene; both gameplay menus lead back to it.
    Menu main = MakeMenu("Main menu", "MainMenu", GameState::MAINMENU, {1, 2});
    // This menu is found by its template path, which must match the name RegisterMainMenuTemplate
    // registers, letter for letter.
    main.isLoadFromResource = true;
    main.StatePrefabPath = "Menus/MainMenu";
    Menu career = MakeMenu("Career", "GamePlay", GameState::GAMEPLAY, {2});
    Menu challenge = MakeMenu("Challenge", "DailyChallenge", GameState::DAILYCHALLENGE, {1});
    // The loop goes through pointers so that the edits reach the two local menus before they are
    // copied into AllMenu. Position 0 is the main menu.
    for (Menu* m : {&career, &challenge}) {
        m->PreviousState = 0;
        m->previousStateMode = PreviousStateMode::Custom;
    }
    // The order here fixes the numbers used above: 0 main, 1 career, 2 challenge. So {1, 2} on the
    // main menu means career and challenge, and {2} on career means challenge. Inserting or moving
    // a menu means renumbering every NextState and PreviousState. The list holds copies, so later
    // changes to the locals do not reach it.
    mm->AllMenu = {main, career, challenge};
}

void BuildSubMenus() {
    auto* smm = GameObject::Create("SubMenuManager")->AddComponent<SubMenuManager>();
    SubMenu loading;
    // The path must match the template registered in RegisterSharedTemplates, and the type below
    // is the same state that template gives its PopUp.
    loading.path = "Panels/Loading";
    loading.type = GameState::LOADING;
    smm->subMenus = {loading};
    for (const SubMenu& panel : PanelSubMenus()) smm->subMenus.push_back(panel);
}

// The fade: a full-screen image over everything, its "FadeIn" clip covering then uncovering the screen.
void BuildFade() {
    // The canvas orders set in this file build up in steps: loading 700, ads 780, flying coins
    // 800, toast 900 and the fade 1000. A new layer has to take its place among these numbers.
    GameObject* canvas = CanvasRoot("FadeCanvas", 1000);
    // The fade has to outlive the scene change it covers, which is also why BuildManagers looks
    // for an existing one before building.
    DontDestroyOnLoad(canvas);
    GameObject* imgGo = Fill("FadeImage", canvas->transform());
    Image* img = AddImage(imgGo, "", Palette("overlay_dim"));
    // Starts transparent, so the screen stays visible until the clip plays.
    img->color.a = 0;
    auto clip = std::make_shared<AnimationClip>("FadeIn");
    // Opacity rises to full by 0.25 s, holds until 0.35 s and is back to zero at 0.6 s. The curve
    // finds its target by the child's name, so renaming "FadeImage" there means changing it here
    // too.
    clip->AddCurve("FadeImage", AnimProperty::Alpha, {{0, 0}, {0.25f, 1}, {0.35f, 1}, {0.6f, 0}});
    // 0.3 s is the middle of the fully covered stretch, 0.05 s from either end, so what is changed
    // on this event is out of sight. If the keys above move, this time has to move with them.
    clip->AddEvent(0.3f, "OnBecomeVisible");
    clip->AddEvent(0.6f, "OnFadeComplete");
    auto* animator = canvas->AddComponent<Animator>();
    animator->AddState("FadeIn", clip);
    auto* fade = canvas->AddComponent<FadeController>();
    fade->animator = animator;
    fade->img = img;
}

// A cross-promotion panel: our own creative on a card over a dimmed screen, a get-it-now button and, when
// given, a cancel button.
Image* BuildCrossPromotionPanel(const std::string& name, Transform* parent, std::function<void()> getItNow,
                                std::function<void()> cancel) {
    GameObject* panel = Fill(name, parent);
    AddImage(panel, "", Palette("overlay_dim").WithAlpha(0.8f), true);  // nothing under it takes a touch
    GameObject* card = Node("Card", panel->transform(), {0, 40}, {900, 1240});
    AddImage(card, "panel_rounded", Palette("panel"));
    Image* creative = AddImage(Node("Creative", card->transform(), {0, 140}, {800, 800}), "");
    creative->preserveAspect = true;  // creatives come in any shape
    AddButton(card->transform(), "GetItNowButton", "Get it now", {0, -420}, {560, 170}, "button_pill_green",
              std::move(getItNow));
    // A null cancel arrives as an empty function and tests false, so that panel gets no close
    // button.
    if (cancel) {
        Button* close = AddButton(card->transform(), "CancelButton", "", {390, 560}, {120, 126}, "button_round_primary",
                                  std::move(cancel));
        AddImage(Node("Icon", close->transform(), {0, 6}, {64, 64}), "icon_close", Palette("text_light"));
    }
    panel->SetActive(false);
    // Returns the picture rather than the panel, because the picture is what changes with each
    // promotion. The caller climbs from it to the panel.
    return creative;
}

}  // namespace

void BuildAds() {
    GameObject* root = CanvasRoot("AdsManager", 780);
    root->AddComponent<AdsManager>();
    auto* adapter = root->AddComponent<TapdaqManager>();
    adapter->DefaultCPImageLarge = Resources::Load<Sprite>("sprites/logo");
    adapter->DefaultCPURL = Constants::ANDROID_RATEUS_LINK();
    auto* panels = root->AddComponent<TapdaqUIManager>();
    Ref<TapdaqUIManager> ref(panels);
    // Turns a method into a click handler. The Ref is tested at each press, not when the button is
    // made, so a press after the component is gone does nothing.
    auto call = [ref](void (TapdaqUIManager::*method)()) {
        return [ref, method] {
            if (ref) (ref.Get()->*method)();
        };
    };
    panels->overallImg = BuildCrossPromotionPanel("Overall", root->transform(), call(&TapdaqUIManager::GetitNowOverall), nullptr);
    panels->categoryImg = BuildCrossPromotionPanel("Category", root->transform(), call(&TapdaqUIManager::GetitNowCategory),
                                                   call(&TapdaqUIManager::CancelCategory));
    // Two steps up from the picture: Creative, then Card, then the full-screen panel. Wrapping the
    // picture or the card in another object would make this pick the wrong one.
    panels->Overall = panels->overallImg->transform()->parent()->parent()->gameObject();
    panels->Category = panels->categoryImg->transform()->parent()->parent()->gameObject();
}

void BuildCoinMoveEffect() {
    // The search also covers an effect that exists but is not held in Instance, so a repeated call
    // does not add a second one.
    if (CoinMoveEffect::Instance || FindObjectOfType<CoinMoveEffect>(true)) return;
    // Its own canvas above the panels, so coins fly over whatever pop-up launched them.
    GameObject* root = CanvasRoot("CoinMoveEffect", 800);
    auto* effect = root->AddComponent<CoinMoveEffect>();
    // The template is looked up here and now, unlike the menus, which keep a path.
    // RegisterSharedTemplates must therefore have run before this.
    auto entry = [](const char* path, CoinMoveEffect::ItemType type) {
        CoinMoveEffect::MoveAbleItem m;
        m.itemPrefab = Resources::LoadTemplate(path);
        m.itemType = type;
        return m;
    };
    effect->moveAbleItems = {entry("Effects/FlyingCoin", CoinMoveEffect::ItemType::Coins),
                             entry("Effects/FlyingAnswer", CoinMoveEffect::ItemType::Answers),
                             entry("Effects/FlyingAutoAnswer", CoinMoveEffect::ItemType::AutoAnswer)};
}

void BuildFocusNavigator() {
    // The navigator is kept across scene loads, so a later call finds the first one and leaves it
    // alone.
    if (FocusNavigator::current()) return;
    GameObject* go = GameObject::Create("FocusNavigator");
    DontDestroyOnLoad(go);
    go->AddComponent<FocusNavigator>()->ringColor = Palette("focus_ring");
}

void BuildManagers() {
    // The game manager first: the others read its state as they wake.
    GameObject* manager = GameObject::Create("GameManager");
    manager->AddComponent<GameManager>();
    manager->AddComponent<SaveWatch>();  // kept with it: a failed save is shown in every scene
    BuildFocusNavigator();
    GameObject::Create("StartPermissions")->AddComponent<StartPermissions>();
    GameObject::Create("GAInitializer")->AddComponent<GAInitializer>();
    BuildSound();
    BuildSubMenus();
    BuildAds();
    BuildCoinMoveEffect();
    GameObject::Create("IAPStoreManager")->AddComponent<IAPStoreManager>();
    GameObject::Create("SpecialOffersDetails")->AddComponent<SpecialOffersDetails>();
    GameObject::Create("SocialManager")->AddComponent<SocialManager>();
    // A fade kept from an earlier scene is reused; a second would lay another full-screen image on
    // top.
    if (!FadeController::Instance) BuildFade();
    BuildMenus();  // last: it enters the first menu at once
}

// Run this before BuildManagers, which loads the flying items by path and enters a menu whose
// screen is one of these templates.
void RegisterSharedTemplates() {
    RegisterPanelTemplates();
    // The flying items: a small picture that homes in on its target and switches itself off.
    auto flying = [](const char* path, const char* sprite, float size) {
        // Sprite and size are captured by value, so the builder does not depend on this call's
        // locals. The sprite is a bare pointer, which holds because the callers pass string
        // literals; text from a temporary string would not last.
        Resources::RegisterTemplate(path, MakeTemplate(path, [sprite, size](GameObject& root) {
            root.transform()->AsRect()->SetSizeDelta({size, size});
            AddImage(&root, sprite);
            auto* item = root.AddComponent<EffectItem>();
            item->moveSpeed = 6;
            root.SetActive(false);
        }));
    };
    flying("Effects/FlyingCoin", "coin", 72);
    flying("Effects/FlyingAnswer", "icon_answer", 84);
    flying("Effects/FlyingAutoAnswer", "icon_auto_answer", 84);

    Resources::RegisterTemplate("Toast", MakeTemplate("Toast", [](GameObject& root) {
        root.AddComponent<Canvas>()->sortingOrder = 900;
        // Tall enough for three lines: what is wrong with the data folder and that the progress is safe.
        GameObject* strip = Node("Strip", root.transform(), {0, -560}, {860, 190});
        // The group lets the strip's background and message fade as one. The busy cover is a
        // sibling, not a child, so the strip's opacity does not affect it.
        strip->AddComponent<CanvasGroup>();
        AddImage(strip, "panel_rounded", Palette("overlay_dim").WithAlpha(0.85f));
        AddText(Node("Message", strip->transform(), {0, 0}, {800, 170}), "", 40, Palette("text_light"));
        GameObject* busy = Fill("ActivityIndicator", root.transform());
        AddImage(busy, "", Palette("overlay_dim").WithAlpha(0.5f), true);  // blocks touches while busy
        GameObject* spinner = Node("Spinner", busy->transform(), {0, 0}, {160, 160});
        AddImage(spinner, "spinner");
        spinner->AddComponent<LoadingSpinner>()->spinSpeed = 4;
        // Starts switched off, since this cover fills the screen and would hold back touches from
        // the moment a toast appears.
        busy->SetActive(false);
        auto* toast = root.AddComponent<Toast>();
        toast->activityIndicator = busy;
    }));

    Resources::RegisterTemplate("Panels/Loading", MakeTemplate("Loading", [](GameObject& root) {
        root.AddComponent<Canvas>()->sortingOrder = 700;  // over any panel still open while the next scene loads
        root.AddComponent<PopUp>()->MenuType = GameState::LOADING;
        AddImage(Fill("Backdrop", root.transform()), "bg_menu", Color::White(), true);
        GameObject* logo = Node("Logo", root.transform(), {0, 420}, {900, 300});
        AddImage(logo, "logo");
        GameObject* spinner = Node("Spinner", root.transform(), {0, -120}, {160, 160});
        AddImage(spinner, "spinner", Palette("primary_button"));
        spinner->AddComponent<LoadingSpinner>()->spinSpeed = 3;
        GameObject* track = Node("BarTrack", root.transform(), {0, -420}, {760, 60});
        AddImage(track, "progress_track");
        GameObject* fillGo = Fill("BarFill", track->transform(), 5);
        Image* fill = AddImage(fillGo, "progress_fill");
        // A filled image draws part of its picture instead of being resized, so at a fillAmount of
        // 0.5 half the bar's width shows and its shape is not squeezed. It starts at 0, and
        // Loading gets the image through loadingFill.
        fill->type = Image::Type::Filled;
        fill->fillMethod = Image::FillMethod::Horizontal;
        fill->fillAmount = 0;
        AddText(Node("Label", root.transform(), {0, -520}, {760, 70}), "Loading...", 44, Palette("text_dark"));
        root.AddComponent<Loading>()->loadingFill = fill;
    }));

    RegisterMainMenuTemplate();
}

}  // namespace game_scenes
