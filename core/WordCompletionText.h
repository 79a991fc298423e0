// One praise variant shown when a word is found: its picture, its sound and the width of its particle burst.
#pragma once

#include <memory>

#include "platform/render/DrawList.h"

namespace wl {
class AudioClip;
}

class WordCompletionText {
public:
    wl::SpriteRef sprite;
    std::shared_ptr<wl::AudioClip> sound;  // kept for the designers; the word check does not play it
    float size = 1;                        // x scale of every praise particle emitter's shape
};
