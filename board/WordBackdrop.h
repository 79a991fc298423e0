// WordBackdrop: sizes the current-word display's backdrop to the letters it shows.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace wl {
class Image;
}
class WordContainer;

class WordBackdrop : public wl::Behaviour {
public:
    wl::Ref<WordContainer> display;
    float padding = 36;     // canvas units on each side
    float minWidth = 160;

protected:
    void LateUpdate() override;
};
