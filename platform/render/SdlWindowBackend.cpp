// SdlWindowBackend: window creation, renderer choice and event translation.
#include "platform/render/SdlWindowBackend.h"

#include <SDL.h>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Screen.h"
#include "platform/render/RenderAssets.h"
#include "platform/render/SdlTexture.h"

namespace wl {

// Opens the window, picks a renderer for it and turns SDL's events into calls on Input, Screen and
// Application. PumpEvents drains SDL's queue into HandleEvent, which maps mouse and finger
// positions to pixels with a lower-left origin and keys to KeyCode values. Those mappings rest on
// the pixel and point sizes that RefreshSize caches, so it runs at creation and again on size
// events. An object made by ForEvents has no window or renderer and keeps the sizes it was given.
std::unique_ptr<SdlWindowBackend> SdlWindowBackend::Create(int width, int height, const std::string& title,
                                                           std::string& error) {
    // Touches arrive as touches and the mouse as the mouse; no synthesised duplicates either way.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Makes Android's back button arrive as an ordinary key event, which MapKey turns into Escape.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("No display could be opened: ") + SDL_GetError();
        return nullptr;
    }
    // SDL falls back to its invisible drivers when nothing else works; a window nobody sees is no window.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    // An invisible driver is accepted only when SDL_VIDEODRIVER names that same driver, so a run
    // that asks for "dummy" still gets its window object.
    if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        error = "No display could be opened (no X11 or Wayland display is available)";
        return nullptr;
    }
    std::unique_ptr<SdlWindowBackend> b(new SdlWindowBackend());
    b->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!b->window_) {
        error = std::string("No window could be opened: ") + SDL_GetError();
        // The destructor quits the subsystems only when window_ is set, so this path has to do it
        // itself. The failure paths after this one leave it to the destructor.
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    SDL_Renderer* r = SDL_CreateRenderer(b->window_, -1, SDL_RENDERER_ACCELERATED);
    b->accelerated_ = r != nullptr;
    // The result of the first attempt is already stored in accelerated_, so the software fallback
    // reports false there.
    if (!r) r = SDL_CreateRenderer(b->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!r) {
        error = std::string("No renderer could be made: ") + SDL_GetError();
        return nullptr;
    }
    b->vsync_ = SDL_RenderSetVSync(r, 1) == 0;  // presenting waits for the display where it can
    b->AdoptRenderer(r);
    RenderAssets::Install();
    // Must follow AdoptRenderer: RefreshSize returns at once while renderer_ or window_ is null,
    // and the sizes would stay 0.
    b->RefreshSize();
    return b;
}

// Equal pixel and point sizes give ToScreen a scale of 1, so an event at (10, 20) on a 540 x 960
// screen lands at (10, 940). With window_ null, the destructor leaves SDL's subsystems alone and
// size events change nothing.
std::unique_ptr<SdlWindowBackend> SdlWindowBackend::ForEvents(int w, int h) {
    std::unique_ptr<SdlWindowBackend> b(new SdlWindowBackend());
    b->pixelW_ = b->pointW_ = w;
    b->pixelH_ = b->pointH_ = h;
    return b;
}

SdlWindowBackend::~SdlWindowBackend() {
    // The renderer draws into the window, so it goes first, while the window still exists.
    DestroyRenderer();
    if (window_) {
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
}

Vector2 SdlWindowBackend::size() const { return {float(pixelW_), float(pixelH_)}; }

void SdlWindowBackend::RefreshSize() {
    if (!renderer_ || !window_) return;
    // Output size is in pixels and window size in points; on a high-DPI display they differ, and
    // ToScreen needs both.
    SDL_GetRendererOutputSize(renderer_, &pixelW_, &pixelH_);
    SDL_GetWindowSize(window_, &pointW_, &pointH_);
    Screen::SetSize(pixelW_, pixelH_);
    float ddpi = 0;
    // When the display gives no usable DPI, Screen keeps the value it had.
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_), &ddpi, nullptr, nullptr) == 0 && ddpi > 0)
        Screen::SetDpi(ddpi);
}

void SdlWindowBackend::Present() {
    if (renderer_) SDL_RenderPresent(renderer_);
    SdlTexture::FrameShown();
}

// Scales points to pixels, then flips y because SDL counts down from the top. With 540 x 960
// points over 1080 x 1920 pixels, (270, 240) becomes (540, 1440). A point size of 0 falls back to
// a scale of 1 rather than dividing by zero.
Vector2 SdlWindowBackend::ToScreen(float x, float y) const {
    const float sx = pointW_ > 0 ? float(pixelW_) / float(pointW_) : 1.0f;
    const float sy = pointH_ > 0 ? float(pixelH_) / float(pointH_) : 1.0f;
    return {x * sx, float(pixelH_) - y * sy};
}

// Gives a finger its pointer id, or -1 when it is unknown and `allocate` is false. Ids are reused:
// with fingers on 0 and 1, lifting the first frees 0, and the next finger down gets 0 while the
// other keeps 1.
int SdlWindowBackend::PointerFor(long long fingerId, bool allocate) {
    if (auto it = fingers_.find(fingerId); it != fingers_.end()) return it->second;
    if (!allocate) return -1;
    int id = 0;  // the lowest free id, so the first finger is pointer 0 like the mouse
    for (;; ++id) {
        bool taken = false;
        for (auto& [f, p] : fingers_) taken = taken || p == id;
        if (!taken) break;
    }
    fingers_[fingerId] = id;
    return id;
}

KeyCode SdlWindowBackend::MapKey(int k) {
    // The range cases map by offset (SDLK_c is A + 2), so KeyCode must keep its letters, digits
    // and F1 to F12 consecutive and in this order.
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
    switch (k) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return KeyCode::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return KeyCode::Return;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RCTRL: return KeyCode::RightControl;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LALT: return KeyCode::LeftAlt;
        case SDLK_RALT: return KeyCode::RightAlt;
        default: return KeyCode::None;
    }
}

void SdlWindowBackend::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT: Application::Quit(); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            Input::EnqueuePointer(e.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up,
                                  ToScreen(float(e.button.x), float(e.button.y)), 0);
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            Input::EnqueuePointer(PointerPhase::Move, ToScreen(float(e.motion.x), float(e.motion.y)), 0);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const bool down = e.type == SDL_FINGERDOWN;
            const int id = PointerFor(static_cast<long long>(e.tfinger.fingerId), down);
            // A move or lift from a finger whose press was not seen has no pointer id and is
            // dropped.
            if (id < 0) break;
            // Finger positions are 0..1 of the window.
            const Vector2 p{e.tfinger.x * float(pixelW_), (1.0f - e.tfinger.y) * float(pixelH_)};
            Input::EnqueuePointer(down ? PointerPhase::Down : (e.type == SDL_FINGERUP ? PointerPhase::Up : PointerPhase::Move),
                                  p, id);
            // Frees the pointer id for the next finger; without this the map would grow and ids
            // would climb with each touch.
            if (e.type == SDL_FINGERUP) fingers_.erase(static_cast<long long>(e.tfinger.fingerId));
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Auto-repeat is dropped, so a held key gives one down and one up.
            if (e.key.repeat) break;
            const KeyCode k = MapKey(e.key.keysym.sym);
            if (k != KeyCode::None) Input::EnqueueKey(k, e.type == SDL_KEYDOWN);
            break;
        }
        case SDL_TEXTINPUT: Input::EnqueueText(e.text.text); break;
        case SDL_MOUSEWHEEL: {
            // With a flipped ("natural") wheel SDL reports the opposite sign; multiplying by -1
            // gives both settings the same direction.
            const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            Input::EnqueueScroll({float(e.wheel.x) * flip, float(e.wheel.y) * flip});
            break;
        }
        case SDL_WINDOWEVENT:
            // One resize can raise both events; RefreshSize only reads the current sizes again, so
            // running it twice does no harm.
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED) RefreshSize();
            else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Application::SetFocused(true);
            else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Application::SetFocused(false);
            else if (e.window.event == SDL_WINDOWEVENT_HIDDEN || e.window.event == SDL_WINDOWEVENT_MINIMIZED)
                Application::SetVisible(false);
            else if (e.window.event == SDL_WINDOWEVENT_SHOWN || e.window.event == SDL_WINDOWEVENT_RESTORED ||
                     e.window.event == SDL_WINDOWEVENT_MAXIMIZED)
                Application::SetVisible(true);
            break;
        // The frame loop turns these into the pause notices.
        case SDL_APP_DIDENTERBACKGROUND: Application::SetVisible(false); break;
        case SDL_APP_DIDENTERFOREGROUND: Application::SetVisible(true); break;
        default: break;
    }
}

void SdlWindowBackend::PumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) HandleEvent(e);
    // Applied on every pump, so a change to neverSleep takes effect at the next one.
    if (Screen::neverSleep) SDL_DisableScreenSaver();
    else SDL_EnableScreenSaver();
}

}  // namespace wl
