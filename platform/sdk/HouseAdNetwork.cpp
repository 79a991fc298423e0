// The house-ad network: inventory draws, the show sequence, and the full-screen ad with its countdown.
#include "platform/sdk/HouseAdNetwork.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "platform/sdk/SdkUi.h"

namespace wl {

using namespace sdk_ui;

const HouseAdNetwork::Format HouseAdNetwork::kInterstitial{"INTERSTITIAL", 5, 2, false, false};
const HouseAdNetwork::Format HouseAdNetwork::kVideo{"VIDEO", 10, 5, false, true};
const HouseAdNetwork::Format HouseAdNetwork::kRewardedVideo{"REWARD_AD", 10, 0, true, true};

const HouseAdNetwork::Creative HouseAdNetwork::kCreatives[kCreativeCount] = {
    {"ad_daily_challenge", "PLAY TODAY'S PUZZLE", "button_pill_primary", "primary_button_dark", "Wordloom Daily Challenge"},
    {"ad_reward_wheel", "SPIN THE WHEEL", "button_pill_green", "success_dark", "Wordloom Reward Wheel"},
    {"ad_store", "VISIT THE STORE", "button_pill_primary", "primary_button_dark", "Wordloom Store"},
    {"ad_open_word_lists", "KEEP PLAYING", "button_pill_green", "success_dark", "Wordloom"},
};

namespace {

// A creative is its art, drawn for the reference canvas and fitted inside the screen, on a backdrop of
// twice its pixel size that covers whatever is left around it.
constexpr float kArtWidth = 1080, kArtHeight = 1920;
constexpr float kBackdropWidth = 1080, kBackdropHeight = 2340;

}  // namespace

// The shown ad: builds itself on a kept-alive root canvas, runs the countdown on unscaled time (a paused
// or slowed game does not hold the ad), and reports the player's close and click to its network.
class HouseAdScreen final : public Behaviour {
public:
    HouseAdNetwork* network = nullptr;
    const HouseAdNetwork::Format* format = nullptr;
    AdEvent ad;
    int creative = 0;

    void Build();
    void Display(bool withSound);
    void SetSoundAllowed(bool allowed) {
        if (jingle_) jingle_->SetMute(!allowed);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Refresh();
    void Close();
    bool CloseShown() const { return closeButton_ && closeButton_->activeSelf(); }

    float elapsed_ = 0;
    bool ended_ = false;
    Ref<Image> backdrop_, art_;
    Ref<GameObject> countdownPill_, closeButton_, rewardBadge_, action_;
    Ref<Text> countdown_;
    Ref<RectTransform> progressFill_;
    Ref<AudioSource> jingle_;
    Connection backKey_;
};

void HouseAdScreen::Build() {
    GameObject* root = gameObject();
    Transform* t = root->transform();
    const HouseAdNetwork::Creative& c = HouseAdNetwork::kCreatives[creative];
    const Color dark = Palette("overlay_dim", Color{0.17f, 0.11f, 0.09f, 1});
    const Color light = Palette("text_light");

    // Catches every press, so nothing below the ad reacts while it shows.
    AddImage(Fill("Blocker", t), "", dark, true);
    backdrop_ = AddImage(Node("Backdrop", t, {0.5f, 0.5f}, {0, 0}, {kBackdropWidth, kBackdropHeight}),
                         std::string(c.sprite) + "_bg", Color::White());
    art_ = AddImage(Node("Creative", t, {0.5f, 0.5f}, {0, 0}, {kArtWidth, kArtHeight}), c.sprite, Color::White());

    // Top left: the ad label and who it is from.
    GameObject* label = Node("AdLabel", t, {0, 1}, {36, -40}, {0, 76});
    AddImage(label, "button_pill", dark.WithAlpha(0.55f));
    GameObject* badge = Node("Badge", label->transform(), {0, 0.5f}, {10, 0}, {78, 56});
    AddImage(badge, "button_pill", Palette("accent"));
    AddText(Fill("Text", badge->transform()), "Ad", 30, Palette("text_dark"), true);
    Text* sponsor = AddText(Node("Sponsor", label->transform(), {0, 0.5f}, {104, 2}, {10, 60}), c.sponsor, 30, light);
    const float sponsorWidth = sponsor->preferredWidth();
    sponsor->rectTransform()->SetSizeDelta({sponsorWidth, 60});
    label->rectTransform()->SetSizeDelta({104 + sponsorWidth + 30, 76});

    // Top right: the seconds left, and the close button in the corner.
    GameObject* close = Node(HouseAdNetwork::kCloseButtonName, t, {1, 1}, {-36, -30}, {96, 96});
    AddImage(close, "circle", dark.WithAlpha(0.6f), true);
    AddImage(Node("Icon", close->transform(), {0.5f, 0.5f}, {0, 0}, {52, 52}), "icon_close", light);
    auto* closeClick = close->AddComponent<Button>();
    closeClick->targetGraphic = close->GetComponent<Image>();
    closeClick->onClick.AddListener([this] { Close(); });
    close->SetActive(false);
    closeButton_ = close;

    GameObject* pill = Node("CountdownPill", t, {1, 1}, {-152, -40}, {300, 76});
    AddImage(pill, "button_pill", dark.WithAlpha(0.55f));
    countdown_ = AddText(Fill(HouseAdNetwork::kCountdownName, pill->transform()), "", 30, light);
    countdownPill_ = pill;

    GameObject* reward = Node("RewardEarned", t, {1, 1}, {-152, -40}, {330, 76});
    AddImage(reward, "button_pill", Palette("success"));
    Text* earned = AddText(Fill("Text", reward->transform()), "Reward earned!", 32, light, true);
    earned->SetMaterialColor("_OutlineColor", Palette("success_dark"));
    earned->SetMaterialFloat("_OutlineWidth", 0.1f);
    reward->SetActive(false);
    rewardBadge_ = reward;

    // Bottom: the call to action, and a video's progress along the bottom edge.
    // The button sits in a holder that breathes, so its own pressed look stays its own.
    GameObject* holder = Node("AdAction", t, {0.5f, 0}, {0, 245}, {720, 150});
    holder->rectTransform()->SetPivot({0.5f, 0.5f});  // breathes about its centre
    GameObject* action = Fill(HouseAdNetwork::kActionButtonName, holder->transform());
    AddImage(action, c.button, Color::White(), true);
    auto* actionClick = action->AddComponent<Button>();
    actionClick->targetGraphic = action->GetComponent<Image>();
    actionClick->onClick.AddListener([this] {
        if (network) network->OnClicked(ad);
    });
    Text* actionText = AddText(Node("Label", action->transform(), {0.5f, 0.5f}, {0, 8}, {660, 120}), c.action, 54, light);
    actionText->autoSize = true;
    actionText->fontSizeMin = 36;
    actionText->fontSizeMax = 54;
    const Color rim = Palette(c.buttonRim);
    actionText->SetMaterialColor("_OutlineColor", rim);
    actionText->SetMaterialFloat("_OutlineWidth", 0.16f);
    actionText->SetMaterialColor("_UnderlayColor", rim.WithAlpha(0.8f));
    actionText->SetMaterialFloat("_UnderlayOffsetY", -0.08f);
    action_ = holder;

    if (format->moving) {
        GameObject* track = Node("Progress", t, {0.5f, 0}, {0, 0}, {0, 12});
        track->rectTransform()->SetAnchors({0, 0}, {1, 0});
        track->rectTransform()->SetPivot({0, 0});
        AddImage(track, "", Color::Black().WithAlpha(0.35f));
        GameObject* fill = GameObject::CreateUI("Fill", track->transform());
        fill->rectTransform()->SetAnchors({0, 0}, {0, 1});
        fill->rectTransform()->SetPivot({0, 0});
        fill->rectTransform()->SetSizeDelta({0, 0});
        AddImage(fill, "", Palette("accent"));
        progressFill_ = fill->rectTransform();
    }

    auto* source = root->AddComponent<AudioSource>();
    source->SetPlayOnAwake(false);
    jingle_ = source;
    Refresh();
}

void HouseAdScreen::Display(bool withSound) {
    AudioSource* source = jingle_.Get();
    if (!source || !withSound) return;
    if (auto clip = Resources::Load<AudioClip>(HouseAdNetwork::kJingle)) source->PlayOneShot(clip, 0.8f);
}

// The ad owns the keyboard while it shows: the back key closes it once its close button is offered, and
// neither that key nor typed letters reach the game under it.
void HouseAdScreen::OnEnable() {
    Input::SetKeyboardCaptured(true);
    backKey_ = Input::onCapturedKeyUp.Subscribe([this](KeyCode key) {
        if (key == KeyCode::Escape && CloseShown()) Close();
    });
}

void HouseAdScreen::OnDisable() {
    backKey_.Disconnect();
    Input::SetKeyboardCaptured(false);
}

void HouseAdScreen::Update() {
    elapsed_ += Time::unscaledDeltaTime();
    if (!ended_ && elapsed_ >= format->seconds) {
        ended_ = true;
        if (network) network->OnPlayedToEnd(ad, format->rewarded);
    }
    Refresh();
}

void HouseAdScreen::Refresh() {
    const float left = std::max(0.0f, format->seconds - elapsed_);
    if (GameObject* close = closeButton_.Get()) close->SetActive(ended_ || elapsed_ >= format->closeAfterSeconds);
    if (GameObject* pill = countdownPill_.Get()) {
        pill->SetActive(!ended_);
        if (Text* text = countdown_.Get()) {
            const int seconds = static_cast<int>(std::ceil(left));
            text->SetText((format->rewarded ? "Reward in " : "Ad ends in ") + std::to_string(seconds) + " s");
        }
        // Beside the close button once it shows, in the corner before.
        const bool closeShown = CloseShown();
        pill->rectTransform()->SetAnchoredPosition({closeShown ? -152.0f : -36.0f, -40});
    }
    if (GameObject* reward = rewardBadge_.Get()) reward->SetActive(ended_ && format->rewarded);
    // The call to action breathes, a little, once a second.
    if (GameObject* action = action_.Get()) {
        const float beat = 1 + 0.035f * std::sin(elapsed_ * 6.2831853f);
        action->transform()->SetLocalScale({beat, beat, 1});
    }
    if (RectTransform* fill = progressFill_.Get()) {
        const float width = fill->transform()->parent()->gameObject()->rectTransform()->rect().width;
        fill->SetSizeDelta({width * std::min(1.0f, elapsed_ / format->seconds), 0});
    }
    // The art fits the screen and its backdrop covers it; a video's picture drifts slowly closer as it plays.
    const Rect screen = gameObject()->rectTransform()->rect();
    const float zoom = format->moving ? 1 + 0.03f * std::min(1.0f, elapsed_ / format->seconds) : 1;
    if (Image* art = art_.Get()) {
        const float fit = std::min(screen.width / kArtWidth, screen.height / kArtHeight) * zoom;
        art->rectTransform()->SetSizeDelta({kArtWidth * fit, kArtHeight * fit});
    }
    if (Image* backdrop = backdrop_.Get()) {
        const float cover = std::max(screen.width / kBackdropWidth, screen.height / kBackdropHeight) * zoom;
        backdrop->rectTransform()->SetSizeDelta({kBackdropWidth * cover, kBackdropHeight * cover});
    }
}

void HouseAdScreen::Close() {
    if (network) network->OnClosed(ad);
}

// ---------------------------------------------------------------------------------------------- network

HouseAdNetwork::HouseAdNetwork(HouseAdSettings settings) : settings_(settings), rngState_(settings.seed) {
    settings_.fillRate = std::clamp(settings_.fillRate, 0.0f, 1.0f);
    settings_.loadDelaySeconds = std::max(0.0f, settings_.loadDelaySeconds);
}

HouseAdNetwork::~HouseAdNetwork() {
    if (HouseAdScreen* s = screen_.Get()) {
        s->network = nullptr;
        Destroy(s->gameObject());
    }
}

void HouseAdNetwork::Initialise(const AdPrivacy&) {
    Post([this] { onConfigurationLoaded.Invoke(); }, settings_.loadDelaySeconds);
}

bool HouseAdNetwork::IsShowing() const { return opening_ || screen_; }

GameObject* HouseAdNetwork::screen() const {
    HouseAdScreen* s = screen_.Get();
    return s ? s->gameObject() : nullptr;
}

void HouseAdNetwork::SetSoundAllowed(bool allowed) {
    soundAllowed_ = allowed;
    if (HouseAdScreen* s = screen_.Get()) s->SetSoundAllowed(allowed);
}

double HouseAdNetwork::NextUnit() {
    // splitmix64: small, fast and the same on every platform.
    uint64_t z = (rngState_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    z ^= z >> 31;
    return static_cast<double>(z >> 11) * 0x1.0p-53;
}

void HouseAdNetwork::Load(const Format& format, const std::string& tag) {
    const std::string type = format.adType;
    // A fill rate of 1 always fills and 0 never does; in between the draw decides.
    const bool fills = settings_.fillRate >= 1 || (settings_.fillRate > 0 && NextUnit() < settings_.fillRate);
    if (!fills) {
        Post([this, type, tag] { onAdNotAvailable.Invoke(AdEvent{type, tag, "No inventory"}); }, settings_.loadDelaySeconds);
        return;
    }
    Post(
        [this, type, tag] {
            // A tag holds one ad: a second load while one waits keeps the ad already there.
            if (!loaded_.count(tag)) loaded_[tag] = nextCreative_++ % kCreativeCount;
            onAdAvailable.Invoke(AdEvent{type, tag, ""});
        },
        settings_.loadDelaySeconds);
}

void HouseAdNetwork::Show(const Format& format, const std::string& tag) {
    const std::string type = format.adType;
    auto error = [this, type, tag](std::string message) {
        Post([this, type, tag, message] { onAdError.Invoke(AdEvent{type, tag, message}); });
    };
    auto it = loaded_.find(tag);
    if (it == loaded_.end()) return error("No ad loaded for " + tag);
    if (IsShowing()) return error("An ad is already showing");
    const int creative = it->second;
    loaded_.erase(it);
    opening_ = true;
    const Format* shown = &format;
    Post([this, shown, type, tag, creative] {
        opening_ = false;
        const AdEvent ad{type, tag, ""};
        onAdWillDisplay.Invoke(ad);
        GameObject* root = GameObject::CreateUI(kScreenName);
        root->AddComponent<Canvas>()->sortingOrder = kSortingOrder;
        DontDestroyOnLoad(root);
        auto* s = root->AddComponent<HouseAdScreen>();
        s->network = this;
        s->format = shown;
        s->ad = ad;
        s->creative = creative;
        s->Build();
        s->SetSoundAllowed(soundAllowed_);
        screen_ = s;
        Post([this, ad] {
            if (HouseAdScreen* shownScreen = screen_.Get()) shownScreen->Display(soundAllowed_);
            onAdDidDisplay.Invoke(ad);
        });
    });
}

void HouseAdNetwork::OnClicked(const AdEvent& ad) {
    Post([this, ad] { onAdClicked.Invoke(ad); });
}

void HouseAdNetwork::OnPlayedToEnd(const AdEvent& ad, bool rewarded) {
    if (rewarded) Post([this, ad] { onRewardValidated.Invoke(ad); });
}

void HouseAdNetwork::OnClosed(const AdEvent& ad) {
    if (HouseAdScreen* s = screen_.Get()) {
        s->network = nullptr;
        Destroy(s->gameObject());
    }
    screen_.Reset();
    Post([this, ad] {
        onAdClosed.Invoke(ad);
        // A creative is a full screen of pixels: once its screen is gone (freed at the end of the closing
        // frame), its pictures go too rather than wait for the next scene load.
        Resources::UnloadUnusedAssets();
    });
}

}  // namespace wl
