// LipSync: the mouth shape chosen every frame from the envelope at the voice's position.
#include "platform/ui/LipSync.h"

#include "platform/audio/AudioClip.h"
#include "platform/engine/Time.h"

namespace wl {

// Play fetches the clip's loudness envelope, and Update then advances a clock of its own and shows
// the shape for the loudness at that time. The clock follows frame time, not the audio source, so
// the mouth also moves without one.
void LipSync::SetShapes(SpriteRef rest, SpriteRef low, SpriteRef mid, SpriteRef high) {
    sprites_[0] = std::move(rest);
    sprites_[1] = std::move(low);
    sprites_[2] = std::move(mid);
    sprites_[3] = std::move(high);
    ShowShape(shape_);
}

void LipSync::ShowShape(Shape shape) {
    shape_ = shape;
    // A shape without a sprite leaves the previous picture up, though shape_ still changes.
    if (mouth && sprites_[static_cast<int>(shape)]) mouth->SetSprite(sprites_[static_cast<int>(shape)]);
}

void LipSync::SetClip(std::shared_ptr<AudioClip> clip) { clip_ = std::move(clip); }

LipSync::Shape LipSync::ShapeFor(float rms, float peak) const {
    // Checked before the division, which needs a peak above zero.
    if (rms < silence || peak <= 0) return Shape::Rest;
    float level = rms / peak;
    // Tested from the top down, so the thresholds must rise from lowAt to highAt. RMS 0.2 with
    // peak 0.4 is level 0.5: Mid by default.
    if (level >= highAt) return Shape::High;
    if (level >= midAt) return Shape::Mid;
    if (level >= lowAt) return Shape::Low;
    return Shape::Rest;
}

void LipSync::Play() {
    if (!clip_) return;
    // Must be set before talking_, because Update reads the envelope whenever that is true.
    envelope_ = LoudnessEnvelope::Of(clip_);
    time_ = 0;
    talking_ = true;
    if (audioSource) {
        audioSource->SetClip(clip_);
        audioSource->SetLoop(false);
        audioSource->Play();
    }
    ShowShape(ShapeFor(envelope_->At(0), envelope_->peak));
}

void LipSync::Stop() {
    if (talking_ && audioSource) audioSource->Stop();
    talking_ = false;
    ShowShape(Shape::Rest);
}

void LipSync::Update() {
    if (!talking_) return;
    time_ += Time::deltaTime();
    if (!clip_ || time_ >= clip_->length()) {
        talking_ = false;
        ShowShape(Shape::Rest);
        return;
    }
    ShowShape(ShapeFor(envelope_->At(time_), envelope_->peak));
}

}  // namespace wl
