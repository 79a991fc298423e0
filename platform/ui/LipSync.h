// LipSync: speaks a clip on a 2D mouth. The mouth picture follows the clip's loudness (its envelope,
// worked out once per clip) through four shapes: at rest, and open a little, halfway and wide.
#pragma once

#include <memory>

#include "platform/audio/AudioSource.h"
#include "platform/audio/Loudness.h"
#include "platform/engine/Component.h"
#include "platform/ui/Image.h"

namespace wl {

class LipSync : public Behaviour {
public:
    enum class Shape { Rest, Low, Mid, High };

    Ref<Image> mouth;
    Ref<AudioSource> audioSource;  // plays the clip; none: the mouth moves in silence
    // Loudness, as a share of the clip's loudest moment, from which each open shape shows.
    float lowAt = 0.12f, midAt = 0.4f, highAt = 0.7f;
    // Below this RMS (full scale 1) the mouth is at rest whatever the clip's own peak: a silent clip stays shut.
    float silence = 0.01f;

    void SetShapes(SpriteRef rest, SpriteRef low, SpriteRef mid, SpriteRef high);
    void ShowShape(Shape shape);
    Shape shape() const { return shape_; }

    void SetClip(std::shared_ptr<AudioClip> clip);
    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // Starts speaking the clip from its start (nothing without a clip).
    void Play();
    // Stops the voice and rests the mouth.
    void Stop();
    // From Play until the clip's length has passed (or Stop).
    bool isTalking() const { return talking_; }

    // The shape for loudness `rms` in a clip whose loudest window is `peak`.
    Shape ShapeFor(float rms, float peak) const;

protected:
    void Update() override;

private:
    SpriteRef sprites_[4];
    Shape shape_ = Shape::Rest;
    std::shared_ptr<AudioClip> clip_;
    std::shared_ptr<const LoudnessEnvelope> envelope_;
    bool talking_ = false;
    float time_ = 0;
};

}  // namespace wl
