// The cut-scene's two track kinds: subtitles written into a text element with fades by clip weight, and
// spoken lines handed to a lip-synced character as the playhead enters them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/engine/Component.h"
#include "platform/timeline/TimelineDirector.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/LipSync.h"
#include "platform/ui/Text.h"

// Writes the subtitle of the moment into its text element. The text's box (the band behind it and whatever
// stands on it), when it has one, fades with the subtitle, so no empty box stands between two lines.
class TimelineTextTypeWriter : public wl::Behaviour {
public:
    wl::Ref<wl::Text> text;
    wl::Ref<wl::CanvasGroup> box;  // scene data
    std::string previousText;

    void SetText(const std::string& t);
    void SetColor(wl::Color c);
    void SetDuration(float) {}
};

struct SubtitleDataPlayable {
    std::string text = "A Subtitle";
    float duration = 1;
    wl::Color color = wl::Color::White();
};

struct SubtitleData {
    SubtitleDataPlayable subtitleData;  // the template copied into each playback
};

// One input of a track's mixer at a frame: its clip's weight and whether the playhead is inside the clip.
struct TrackInput {
    float weight = 0;
    bool playing = false;
};

class SubtitleMixer {
public:
    void ProcessFrame(const std::vector<TrackInput>& inputs, const std::vector<SubtitleDataPlayable>& playables,
                      wl::Behaviour* binding) const;
    // The subtitle's text after formatting with no arguments: "{{" and "}}" become single braces. A single
    // brace is invalid content: logged, and the text is shown as written.
    static std::string Format(const std::string& text);
};

class SubtitleTrack : public wl::TimelineTrack {
public:
    std::vector<SubtitleData> data;  // one per clip of the base class, same order
    wl::Ref<wl::Behaviour> binding;   // a TimelineTextTypeWriter

    // Adds a clip of this text and colour.
    void AddSubtitle(double start, double duration, double blendIn, double blendOut, std::string text, wl::Color color);
    void Evaluate(double time) override;
    void OnGraphStart() override;

private:
    SubtitleMixer mixer_;
    std::vector<SubtitleDataPlayable> playables_;
};

// Hands a speech clip to the speaking character's lip-sync component, unless it is speaking already.
class SalsaTimelineAudioPlayer : public wl::Behaviour {
public:
    wl::Ref<wl::LipSync> salsa;
    void PlaySound(const std::shared_ptr<wl::AudioClip>& clip);
};

struct SalsaAudioDataPlayable {
    std::shared_ptr<wl::AudioClip> clip;
    bool isPlayed = false;
};

struct SalsaAudioData {
    SalsaAudioDataPlayable audioData;
};

class SalsaAudioMixer {
public:
    void ProcessFrame(const std::vector<TrackInput>& inputs, std::vector<SalsaAudioDataPlayable>& playables,
                      wl::Behaviour* binding) const;
};

class SalsaAudioTrack : public wl::TimelineTrack {
public:
    std::vector<SalsaAudioData> data;
    wl::Ref<wl::Behaviour> binding;  // a SalsaTimelineAudioPlayer

    void AddLine(double start, double duration, std::shared_ptr<wl::AudioClip> clip);
    void Evaluate(double time) override;
    void OnGraphStart() override;

private:
    SalsaAudioMixer mixer_;
    std::vector<SalsaAudioDataPlayable> playables_;
};
