// LevelDescription: the story panel that opens a career task: a short clip plays and freezes, then the
// chapter heading, the task's story line and the closing line are written out with a pencil following the
// writing, and Continue lets the task begin. Each task's story shows once per run.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIEvent.h"
#include "platform/video/VideoPlayer.h"

class LevelDescription : public wl::Behaviour {
public:
    // Scene data.
    wl::Ref<wl::Text> descriptionText;
    wl::Ref<wl::Text> ChapterText;
    wl::Ref<wl::Text> LastLineText;  // its first child is the ornament shown once the line is complete
    wl::Ref<wl::GameObject> continueButton;
    std::string chapterString = "Chapter ";
    std::string lastLineString;
    wl::Ref<wl::GameObject> lastFrame;
    wl::Ref<wl::Transform> drawingPencil;
    wl::Ref<wl::RawImage> rawImage;
    wl::Ref<wl::VideoPlayer> videoPlayer;
    wl::Ref<wl::Canvas> canvas;
    wl::UIEvent<> OnStart;
    wl::UIEvent<> OnEnd;

    bool once = false;
    bool canSkip = false;
    bool isSkiped = false;

    // The task index whose story was last shown in this run (-1: none yet).
    static inline int PastPlayingLevel = -1;
    static inline wl::Event<> onClickContinue;

    static constexpr float kLetterTime = 0.035f;

    // The chapter's theme for a task, as the career backgrounds choose it: 0 meadow, 1 town, 2 dusk, 3 seaside.
    static size_t ThemeForTask(int task);
    // The clip of the task's chapter theme.
    static std::string ClipForTask(int task);
    // Entering a task the loading screen is about to open: the clip its panel will play starts decoding now,
    // unless its story was shown already in this run (the panel then closes at once).
    static void WarmClipFor(int task);

    // The story line of the current task, kept from its first reading.
    const std::string& descriptionString();

    void OnClickSkip();
    void OnClickContinue();

    // Where the pencil goes for letter n (1-based) of `text`: the centre of that letter, or the origin.
    static wl::Vector3 LetterPosition(wl::Text* text, int n);

protected:
    void Start() override;
    void OnDisable() override;

private:
    wl::Routine VideoRoutine();
    wl::Routine Writing();
    wl::Routine WriteLine(wl::Text* target, std::string line);
    void OnVideoEnd();
    void WriteStep(wl::Text* target, const std::string& line, int n);
    void MovePencil(wl::Text* target, int n);

    wl::Ref<wl::Animator> pencilAnimator_;
    wl::Connection videoEnd_, videoError_;
    std::string description_;
    bool haveDescription_ = false;
};
