// Shared helpers of the UI tests: a canvas, rectangle targets that record pointer events, and pointer input.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessWorld.h"
#include "platform/engine/Input.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEvents.h"

namespace wltest {

// A rectangle graphic that draws nothing.
class Box : public wl::Graphic {
public:
    void Draw(wl::DrawContext&) override {}
};

// Records every pointer event it receives as "kind:object".
class Recorder : public wl::Behaviour,
                 public wl::IPointerDownHandler,
                 public wl::IPointerUpHandler,
                 public wl::IPointerEnterHandler,
                 public wl::IPointerExitHandler,
                 public wl::IPointerClickHandler {
public:
    explicit Recorder(std::vector<std::string>* log) : log_(log) {}
    void OnPointerDown(const wl::PointerEventData&) override { Add("down"); }
    void OnPointerUp(const wl::PointerEventData& e) override {
        Add("up");
        lastPress = e.pointerPress;
    }
    void OnPointerEnter(const wl::PointerEventData&) override { Add("enter"); }
    void OnPointerExit(const wl::PointerEventData&) override { Add("exit"); }
    void OnPointerClick(const wl::PointerEventData&) override { Add("click"); }
    wl::GameObject* lastPress = nullptr;

private:
    void Add(const char* kind) { log_->push_back(std::string(kind) + ":" + gameObject()->name()); }
    std::vector<std::string>* log_;
};

inline wl::GameObject* MakeCanvas() {
    wl::GameObject* go = wl::GameObject::CreateUI("Canvas");
    go->AddComponent<wl::Canvas>();
    wl::GameObject::Create("EventSystem")->AddComponent<wl::EventSystem>();
    return go;
}

// A rectangle of `size` centred at canvas point `at` (parent at the canvas centre).
inline wl::GameObject* MakeBox(const std::string& name, wl::Transform* parent, wl::Vector2 at, wl::Vector2 size) {
    wl::GameObject* go = wl::GameObject::CreateUI(name, parent);
    go->rectTransform()->SetSizeDelta(size);
    go->rectTransform()->SetAnchoredPosition(at);
    go->AddComponent<Box>();
    return go;
}

// "C0", "C1", ...: built without operator+, which trips a false -Wrestrict in GCC 12.
inline std::string Indexed(const char* prefix, int i) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%s%d", prefix, i);
    return buf;
}

// Queues a pointer event at a canvas point and runs a frame, as real input would arrive.
inline void Pointer(wl::HeadlessWorld& world, wl::PointerPhase phase, wl::Vector2 canvasPoint, int id = 0) {
    wl::Input::EnqueuePointer(phase, wl::Canvas::CanvasToScreen(canvasPoint), id);
    world.Step();
}

}  // namespace wltest
