// SocialManager: recommends the game through the platform's share sheet and reports the share to the main menu,
// which pays the share reward.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

// Exactly one, kept across scene loads; a second copy destroys its object when it is created.
class SocialManager : public wl::Behaviour {
public:
    static inline wl::Ref<SocialManager> instance;

    // The index (0 and 1 the social networks, 2 the generic share) plays no part: it is always the generic share.
    void OnShareBtnClick(int index);
    std::string ShareAppLink() const;

protected:
    void Awake() override;
    void OnDestroy() override;
};
