// FocusNavigator: finds the buttons a finger could reach, moves the ring between them and presses the one it is on.
#include "platform/ui/FocusNavigator.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/base/Statics.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"

namespace wl {

namespace {

Ref<FocusNavigator> instance;
StaticReset resetNavigator{[] { instance = {}; }};

constexpr int kRingOrder = 32000;  // over every screen, pop-up and ad

struct Box {
    Vector2 min, max;
    Vector2 centre() const { return {(min.x + max.x) / 2, (min.y + max.y) / 2}; }
};

Box BoxOf(const Selectable* s) {
    auto c = s->gameObject()->rectTransform()->GetWorldCorners();
    return {{std::min(c[0].x, c[2].x), std::min(c[0].y, c[2].y)}, {std::max(c[0].x, c[2].x), std::max(c[0].y, c[2].y)}};
}

// What a tap on the centre would reach: the topmost graphic there must be the button's own or inside it.
bool Reachable(const Selectable* s) {
    if (!s->gameObject()->rectTransform()) return false;
    Graphic* hit = EventSystem::Raycast(BoxOf(s).centre());
    return hit && (hit->transform() == s->transform() || hit->transform()->IsChildOf(s->transform()));
}

}  // namespace

FocusNavigator* FocusNavigator::current() { return instance.Get(); }

bool FocusNavigator::ringShown() {
    FocusNavigator* n = current();
    return n && n->shown_ && n->FocusUsable();
}

void FocusNavigator::HideRing() {
    if (FocusNavigator* n = current()) n->shown_ = false;
}

std::vector<Selectable*> FocusNavigator::Candidates() {
    std::vector<Selectable*> out;
    for (Selectable* s : FindObjectsOfType<Selectable>())
        if (s->isActiveAndEnabled() && s->IsInteractable() && Reachable(s)) out.push_back(s);
    // Rows of the screen from the top, a row being buttons whose centres lie within a few units of each other.
    std::stable_sort(out.begin(), out.end(), [](Selectable* a, Selectable* b) {
        const Vector2 ca = BoxOf(a).centre(), cb = BoxOf(b).centre();
        if (std::fabs(ca.y - cb.y) > 20) return ca.y > cb.y;
        return ca.x < cb.x;
    });
    return out;
}

void FocusNavigator::Awake() {
    if (FocusNavigator* other = current(); other && other != this) {
        Destroy(this);  // a second copy of the kept managers
        return;
    }
    instance = this;
    // The ring: eight flat bars on a canvas of its own over everything, never in the way of a touch.
    GameObject* root = GameObject::CreateUI("FocusRing");
    root->AddComponent<Canvas>()->sortingOrder = kRingOrder;
    DontDestroyOnLoad(root);
    ring_ = root;
    for (int i = 0; i < 8; ++i) {
        GameObject* bar = GameObject::CreateUI(i < 4 ? "Edge" : "InnerEdge", root->transform());
        auto* image = bar->AddComponent<Image>();
        image->raycastTarget = false;
        edges_.emplace_back(image);
    }
    root->SetActive(false);
}

void FocusNavigator::OnEnable() {
    if (current() != this) return;
    keys_ = Input::onKeyDown.Subscribe([this](KeyCode key) { OnKey(key); });
    pointer_ = Input::onPointer.Subscribe([this](const PointerEvent& e) {
        if (e.phase == PointerPhase::Down) shown_ = false;
    });
}

void FocusNavigator::OnDisable() {
    keys_.Disconnect();
    pointer_.Disconnect();
    shown_ = false;
    if (ring_) ring_->SetActive(false);
}

bool FocusNavigator::FocusUsable() const {
    Selectable* s = focused_.Get();
    return s && !s->IsDestroying() && s->isActiveAndEnabled() && s->IsInteractable() && Reachable(s);
}

void FocusNavigator::OnKey(KeyCode key) {
    switch (key) {
        case KeyCode::Tab: Next(Input::shiftHeld()); break;
        case KeyCode::LeftArrow: Move({-1, 0}); break;
        case KeyCode::RightArrow: Move({1, 0}); break;
        case KeyCode::UpArrow: Move({0, 1}); break;
        case KeyCode::DownArrow: Move({0, -1}); break;
        case KeyCode::Return:
        case KeyCode::Space:
            if (ringShown()) PressFocused();
            break;
        default:
            if (LetterForKey(key) && !Input::controlHeld() && !Input::altHeld()) shown_ = false;  // typing
            break;
    }
}

void FocusNavigator::Focus(Selectable* target) {
    focused_ = target;
    shown_ = target != nullptr;
    PlaceRing();
}

void FocusNavigator::Next(bool backwards) {
    auto all = Candidates();
    if (all.empty()) return Focus(nullptr);
    auto it = std::find(all.begin(), all.end(), focused_.Get());
    // The first key only shows the ring where it is, or on the first button of the screen in front.
    if (it != all.end() && !shown_) return Focus(*it);
    if (it == all.end()) return Focus(backwards ? all.back() : all.front());
    const long i = it - all.begin(), n = static_cast<long>(all.size());
    Focus(all[static_cast<size_t>(((backwards ? i - 1 : i + 1) % n + n) % n)]);
}

void FocusNavigator::Move(Vector2 direction) {
    auto all = Candidates();
    if (all.empty()) return Focus(nullptr);
    Selectable* from = focused_.Get();
    if (!FocusUsable() || !shown_) return Focus(FocusUsable() ? from : all.front());
    const Vector2 at = BoxOf(from).centre();
    Selectable* best = nullptr;
    float bestScore = 0;
    for (Selectable* s : all) {
        if (s == from) continue;
        const Vector2 c = BoxOf(s).centre();
        const float dx = c.x - at.x, dy = c.y - at.y;
        const float along = dx * direction.x + dy * direction.y;
        if (along <= 1) continue;  // not that way
        const float across = std::fabs(dx * direction.y - dy * direction.x);
        // Straight ahead wins over nearer but far to the side.
        const float score = along + 2.5f * across;
        if (!best || score < bestScore) best = s, bestScore = score;
    }
    if (best) Focus(best);
}

void FocusNavigator::PressFocused() {
    Selectable* s = focused_.Get();
    if (!FocusUsable()) return;
    if (auto* button = dynamic_cast<Button*>(s)) {
        button->Press();
    } else if (auto* toggle = dynamic_cast<Toggle*>(s)) {
        toggle->SetIsOn(!toggle->isOn());
    }
}

void FocusNavigator::LateUpdate() { PlaceRing(); }

void FocusNavigator::PlaceRing() {
    GameObject* ring = ring_.Get();
    if (!ring) return;
    const bool show = shown_ && FocusUsable();
    if (ring->activeSelf() != show) ring->SetActive(show);
    if (!show) return;
    const Box b = BoxOf(focused_.Get());
    const float half = ringWidth / 2;
    for (int layer = 0; layer < 2; ++layer) {
        // The outer edge first; the inner one just inside it.
        const float pad = ringPadding + (layer == 0 ? half : 0);
        const float w = half;
        const float x0 = b.min.x - pad, x1 = b.max.x + pad, y0 = b.min.y - pad, y1 = b.max.y + pad;
        const Box bars[4] = {{{x0 - w, y1}, {x1 + w, y1 + w}},
                             {{x0 - w, y0 - w}, {x1 + w, y0}},
                             {{x0 - w, y0}, {x0, y1}},
                             {{x1, y0}, {x1 + w, y1}}};
        for (int i = 0; i < 4; ++i) {
            Image* edge = edges_[static_cast<size_t>(layer * 4 + i)].Get();
            if (!edge) continue;
            edge->color = layer == 0 ? ringColor : ringInnerColor;
            RectTransform* rt = edge->gameObject()->rectTransform();
            rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            rt->SetSizeDelta({bars[i].max.x - bars[i].min.x, bars[i].max.y - bars[i].min.y});
            rt->SetAnchoredPosition(bars[i].centre());
        }
    }
}

}  // namespace wl
