// PlayOnShow: replays an animator state and restarts the particle systems below each time its object is shown.
#pragma once

#include <string>

#include "platform/engine/Component.h"

// The praise picture is hidden and shown again for every found word; this makes each showing a fresh burst.
class PlayOnShow : public wl::Behaviour {
public:
    std::string state;  // animator state to replay from its start; empty: none

protected:
    void OnEnable() override;
};
