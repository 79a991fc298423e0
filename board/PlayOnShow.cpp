// Replays the praise's pop and sparkles on every showing.
#include "board/PlayOnShow.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Animator.h"
#include "platform/ui/ParticleSystem.h"

// Restarts the named animator state, then the particle systems, on this object and those below it
// whenever it is enabled; animators without that state are left alone.
void PlayOnShow::OnEnable() {
    if (!state.empty())
        for (auto* animator : gameObject()->GetComponentsInChildren<wl::Animator>(true))
            if (animator->HasState(state)) animator->Play(state, 0);
    for (auto* particles : gameObject()->GetComponentsInChildren<wl::ParticleSystem>(true)) {
        particles->Stop(true);
        particles->Play();
    }
}
