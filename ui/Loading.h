// Loading: the screen shown for LOADING; it loads the target scene asynchronously behind a bar and fades out.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Image.h"

class Loading : public wl::Behaviour {
public:
    // The scene to load, written before LOADING is set.
    static inline std::string SceneName;

    // Scene data.
    wl::Ref<wl::Image> loadingFill;
    wl::Ref<wl::Animator> characterAnim;

    Loading();
    void PlaySound() {}  // a hook for the screen's animation
    float fill() const { return fillTimer; }

protected:
    void Start() override;

private:
    void LoadScene();
    wl::Routine SceneCheck();
    wl::Routine Bar();

    float fillSpeed = 150;
    float targetFill = 80;
    float fillTimer = 0;  // percent
    bool isSceneActive = false;
    bool loadingInGamePlay = false;
};
