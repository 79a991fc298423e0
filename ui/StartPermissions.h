// StartPermissions: asks for storage access on phones and keeps the screen awake while the game runs.
#pragma once

#include "platform/engine/Component.h"

class StartPermissions : public wl::Behaviour {
protected:
    void Start() override;
};
