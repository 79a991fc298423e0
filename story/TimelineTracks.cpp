// The subtitle and lip-sync tracks: each frame the track's clips become weighted inputs of its mixer.
#include "story/TimelineTracks.h"

#include "platform/engine/base/Debug.h"

using namespace wl;

namespace {

// Plays subtitles and spoken lines from timeline clips. On Evaluate a track turns its clips into
// weighted inputs and passes them, with its playback copies of the data, to its mixer, which
// drives the bound component. Clips, data and playback copies are matched by index, so they must
// keep the same order and be added together. The copies are made in OnGraphStart, and made again
// if the data has changed in size.
std::vector<TrackInput> Inputs(const std::vector<TimelineClip>& clips, double time) {
    std::vector<TrackInput> in;
    in.reserve(clips.size());
    // The start belongs to the clip and the end does not, so of two clips back to back only one is
    // playing at the seam.
    for (const TimelineClip& c : clips) in.push_back({c.WeightAt(time), time >= c.start && time < c.end()});
    return in;
}

}  // namespace

// ---- subtitles

void TimelineTextTypeWriter::SetText(const std::string& t) {
    // Between subtitles the mixer sends empty text; ignoring it leaves the old words in place
    // while the colour's alpha hides them.
    if (!text || t == previousText || t.empty()) return;
    text->SetText(t);
}

void TimelineTextTypeWriter::SetColor(Color c) {
    if (text) text->color = c;
    if (box) box->alpha = c.a;
}

std::string SubtitleMixer::Format(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        char ch = text[i];
        if ((ch == '{' || ch == '}') && i + 1 < text.size() && text[i + 1] == ch) {
            out += ch;
            // Steps over the second brace of the pair, so four opening braces give two.
            ++i;
        } else if (ch == '{' || ch == '}') {
            Debug::LogError("Subtitle \"" + text + "\" has a single brace; write {{ or }} to show one");
            return text;
        } else {
            out += ch;
        }
    }
    return out;
}

void SubtitleMixer::ProcessFrame(const std::vector<TrackInput>& inputs, const std::vector<SubtitleDataPlayable>& playables,
                                 Behaviour* binding) const {
    auto* writer = dynamic_cast<TimelineTextTypeWriter*>(binding);
    // A binding of another type, or none, makes the frame do nothing.
    if (!writer) return;
    std::string text;
    float duration = 0;
    Color color{0, 0, 0, 0};
    for (size_t i = 0; i < inputs.size() && i < playables.size(); ++i) {
        const TrackInput& in = inputs[i];
        if (in.weight < 0.5f || !in.playing) continue;
        const SubtitleDataPlayable& p = playables[i];
        if (in.weight > 0.5f) {
            text = Format(p.text);
            duration = p.duration;
            color.r = p.color.r;
            color.g = p.color.g;
            color.b = p.color.b;
        }
        // Opacity runs over the upper half of the weight: 0.5 gives 0, 0.75 gives half and 1 gives
        // the full alpha. In a crossfade whose weights add up to 1, the old line is gone before
        // the new one shows, and the words change while invisible.
        color.a += p.color.a * 2 * (in.weight - 0.5f);
    }
    writer->SetText(text);
    writer->SetDuration(duration);
    writer->SetColor(color);
}

void SubtitleTrack::AddSubtitle(double start, double duration, double blendIn, double blendOut, std::string text, Color color) {
    clips.push_back({start, duration, blendIn, blendOut});
    SubtitleData d;
    d.subtitleData.text = std::move(text);
    d.subtitleData.duration = static_cast<float>(duration);
    d.subtitleData.color = color;
    data.push_back(std::move(d));
}

void SubtitleTrack::OnGraphStart() {
    playables_.clear();
    for (const SubtitleData& d : data) playables_.push_back(d.subtitleData);
}

void SubtitleTrack::Evaluate(double time) {
    if (playables_.size() != data.size()) OnGraphStart();
    mixer_.ProcessFrame(Inputs(clips, time), playables_, binding.Get());
}

// ---- spoken lines

void SalsaTimelineAudioPlayer::PlaySound(const std::shared_ptr<AudioClip>& clip) {
    // A line that arrives during another is dropped rather than queued.
    if (!salsa || salsa->isTalking()) return;
    salsa->SetClip(clip);
    salsa->Play();
}

void SalsaAudioMixer::ProcessFrame(const std::vector<TrackInput>& inputs, std::vector<SalsaAudioDataPlayable>& playables,
                                   Behaviour* binding) const {
    auto* player = dynamic_cast<SalsaTimelineAudioPlayer*>(binding);
    if (!player) return;
    for (size_t i = 0; i < inputs.size() && i < playables.size(); ++i) {
        if (!inputs[i].playing || !playables[i].clip) continue;
        if (playables[i].isPlayed) continue;
        player->PlaySound(playables[i].clip);
        // Marked once handed over, so the following frames inside the same clip do not start it
        // again.
        playables[i].isPlayed = true;
    }
}

void SalsaAudioTrack::AddLine(double start, double duration, std::shared_ptr<AudioClip> clip) {
    clips.push_back({start, duration, 0, 0});
    SalsaAudioData d;
    d.audioData.clip = std::move(clip);
    data.push_back(std::move(d));
}

void SalsaAudioTrack::OnGraphStart() {
    // Fresh copies also clear the isPlayed marks, which lets the lines be spoken again on the next
    // playback.
    playables_.clear();
    for (const SalsaAudioData& d : data) playables_.push_back(d.audioData);
}

void SalsaAudioTrack::Evaluate(double time) {
    if (playables_.size() != data.size()) OnGraphStart();
    mixer_.ProcessFrame(Inputs(clips, time), playables_, binding.Get());
}
