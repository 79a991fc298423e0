// LevelDescription: video, then the three lines written letter by letter, then Continue.
#include "story/LevelDescription.h"

#include <cmath>

#include "core/Constants.h"
#include "core/Reference.h"
#include "core/UserPrefs.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/base/Debug.h"
#include "platform/engine/base/Statics.h"
#include "ui/Hud.h"
#include "ui/SoundManager.h"

using namespace wl;

namespace {

// Runs the story panel as a chain: Start launches VideoRoutine, the clip's end or an error leads
// to OnVideoEnd, and that starts Writing, which reveals the Continue button when it is done.
// OnClickContinue raises the closing events and switches the panel off. PastPlayingLevel outlives
// the panel, so a task whose story was the last one shown goes straight to the closing step. The
// flags once, canSkip and isSkiped carry the state between the video, the clicks and the writing.
wl::StaticReset reset{[] { LevelDescription::PastPlayingLevel = -1; }};

void Play(SoundNames sound) {
    if (UserPrefs::isSound && SoundManager::Instance) SoundManager::Instance->PlaySoundEffects(sound);
}

}  // namespace

size_t LevelDescription::ThemeForTask(int task) {
    // Chapters count from 1: with five tasks to a chapter, tasks 0 to 4 are chapter 1 and task 5
    // opens chapter 2.
    const int chapter = static_cast<int>(std::ceil(static_cast<float>(task + 1) / static_cast<float>(Constants::subLevelsInLevel())));
    // Chapters 1-2 give theme 0 and 3-7 give 1. From 8 on, integer division makes 8-14 theme 2,
    // 15-24 theme 3 and 25-34 theme 0 again, so the cycle goes on in steps of ten.
    return chapter < 3 ? 0 : chapter < 8 ? 1 : static_cast<size_t>((chapter - 5) / 10 + 2) % 4;
}

std::string LevelDescription::ClipForTask(int task) {
    static const char* themes[] = {"meadow", "town", "dusk", "seaside"};
    return std::string("video/chapter_") + themes[ThemeForTask(task)] + ".webm";
}

void LevelDescription::WarmClipFor(int task) {
    if (task != PastPlayingLevel) VideoPlayer::Warm(ClipForTask(task));
}

const std::string& LevelDescription::descriptionString() {
    if (!haveDescription_) {
        const int task = UserPrefs::playingLevel;
        const auto& lines = Constants::levelDescriptions;
        // Past the table every task reads the first line, which opens the week and fits any day.
        description_ = task >= 0 && task < static_cast<int>(lines.size()) ? lines[static_cast<size_t>(task)] : lines[0];
        haveDescription_ = true;
    }
    return description_;
}

void LevelDescription::Start() {
    if (drawingPencil) pencilAnimator_ = drawingPencil->gameObject()->GetComponent<Animator>();
    // Both OnStart and the closing events still fire here, so listeners see a complete story even
    // though nothing is shown.
    if (UserPrefs::playingLevel == PastPlayingLevel) {
        VideoPlayer::DropWarm();  // nothing plays here: a decoder started ahead has nothing to do
        OnStart.Invoke();
        OnClickContinue();
        if (canvas) canvas->SetEnabled(false);
        return;
    }
    PastPlayingLevel = UserPrefs::playingLevel;
    StartCoroutine(VideoRoutine());
    if (videoPlayer) {
        videoEnd_ = videoPlayer->loopPointReached.Subscribe([this](VideoPlayer*) { OnVideoEnd(); });
        // A clip that cannot be played has nothing to wait for: the story goes on to the writing.
        videoError_ = videoPlayer->errorReceived.Subscribe([this](VideoPlayer*, const std::string&) { OnVideoEnd(); });
    }
    if (continueButton) continueButton->SetActive(false);
    for (Text* t : {descriptionText.Get(), ChapterText.Get(), LastLineText.Get()})
        if (t) t->SetText("");
    if (LastLineText && LastLineText->transform()->childCount() > 0)
        LastLineText->transform()->GetChild(0)->gameObject()->SetActive(false);
    if (drawingPencil) drawingPencil->gameObject()->SetActive(false);
}

void LevelDescription::OnDisable() {
    // The handlers capture this panel, so they are cut off when it is disabled.
    videoEnd_.Disconnect();
    videoError_.Disconnect();
}

Routine LevelDescription::VideoRoutine() {
    if (!videoPlayer) {
        OnStart.Invoke();
        OnVideoEnd();
        co_return;
    }
    videoPlayer->Prepare();
    // One wait of a second at most: playback is then requested whether or not the clip has become
    // ready.
    if (!videoPlayer->isPrepared()) co_await WaitForSeconds{1};
    OnStart.Invoke();
    if (rawImage) rawImage->texture = videoPlayer->texture();
    videoPlayer->Play();
}

void LevelDescription::OnVideoEnd() {
    // The end and the error signal both lead here and either may come again; a second pass would
    // start another Writing over the same texts.
    if (once) return;
    once = true;
    if (videoPlayer && videoPlayer->isPrepared()) {
        // Holds a picture from just before the end as a still: with 120 frames, frame 115.
        videoPlayer->SetFrame(videoPlayer->frameCount() - 5);
        videoPlayer->Pause();
    }
    if (lastFrame) lastFrame->SetActive(true);
    StartCoroutine(Writing());
    // Skipping counts only from here, so clicks made during the clip are ignored.
    canSkip = true;
}

void LevelDescription::OnClickSkip() {
    if (canSkip) isSkiped = true;
}

Vector3 LevelDescription::LetterPosition(Text* text, int n) {
    if (!text || n > static_cast<int>(text->text().size())) return {};
    // The laid-out characters count line breaks and spaces, so letter n is character n - 1.
    const auto& info = text->characterInfo();
    const int glyph = n - 1;
    if (glyph < 0 || glyph >= static_cast<int>(info.size())) {
        Debug::LogError("Out of text bound");
        return {};
    }
    auto corners = text->GetCharacterCorners(glyph);
    Vector3 sum{};
    // The mean of the four corners is the letter's centre.
    for (const Vector3& c : corners) sum = sum + c;
    return {sum.x / 4, sum.y / 4, 0};
}

void LevelDescription::MovePencil(Text* target, int n) {
    if (!drawingPencil) return;
    if (pencilAnimator_ && pencilAnimator_->isActiveAndEnabled() && pencilAnimator_->HasState("Pencil"))
        pencilAnimator_->CrossFade("Pencil", 0.1f);
    drawingPencil->SetPosition(LetterPosition(target, n));
}

void LevelDescription::WriteStep(Text* target, const std::string& line, int n) {
    target->SetText(line.substr(0, static_cast<size_t>(n)));
    MovePencil(target, n);
    // The typing sound comes on every second letter.
    if (n % 2 == 0) Play(SoundNames::TYPING);
}

// The line is taken by value so the coroutine owns its copy across the waits.
Routine LevelDescription::WriteLine(Text* target, std::string line) {
    const int length = static_cast<int>(line.size());
    for (int n = 1; n <= length; ++n) {
        if (isSkiped) {
            // Jumping to the last letter writes the whole line in this pass and ends the loop.
            // isSkiped stays set, so the lines after it also appear in one step each.
            n = length;
            if (drawingPencil) drawingPencil->gameObject()->SetActive(false);
        }
        WriteStep(target, line, n);
        co_await WaitForSeconds{kLetterTime};
    }
}

Routine LevelDescription::Writing() {
    for (Text* t : {descriptionText.Get(), ChapterText.Get(), LastLineText.Get()})
        if (t) t->SetText("");
    if (drawingPencil) drawingPencil->gameObject()->SetActive(true);
    if (ChapterText) {
        co_await WriteLine(ChapterText.Get(), chapterString);
        // The number is added at once, not letter by letter, and counts from 1: level 0 reads
        // "Chapter 1" with the default heading. The pencil then moves to its last digit.
        ChapterText->SetText(ChapterText->text() + std::to_string(UserPrefs::playingLevel + 1));
        MovePencil(ChapterText.Get(), static_cast<int>(ChapterText->text().size()));
        if (!isSkiped) co_await WaitForSeconds{0.5f};
    }
    if (descriptionText) {
        co_await WriteLine(descriptionText.Get(), descriptionString());
        if (!isSkiped) co_await WaitForSeconds{0.5f};
    }
    if (LastLineText) {
        co_await WriteLine(LastLineText.Get(), lastLineString);
        if (LastLineText->transform()->childCount() > 0)
            LastLineText->transform()->GetChild(0)->gameObject()->SetActive(true);
    }
    if (drawingPencil) drawingPencil->gameObject()->SetActive(false);
    co_await WaitForSeconds{isSkiped ? 0.3f : 0.8f};
    Play(SoundNames::GAMEPLAY_ITEM_APPEARED);
    if (continueButton) continueButton->SetActive(true);
}

void LevelDescription::OnClickContinue() {
    if (Reference::Instance)
        if (auto* hud = dynamic_cast<Hud*>(Reference::Instance->Hud.Get()); hud && hud->bottomButtons) {
            // Going through inactive makes this a fresh activation even when the buttons were
            // already showing.
            hud->bottomButtons->SetActive(false);
            hud->bottomButtons->SetActive(true);
        }
    OnEnd.Invoke();
    onClickContinue.Invoke();
    if (rawImage) rawImage->gameObject()->SetActive(false);
    // Comes last, after the listeners have been told and the video picture is hidden.
    gameObject()->SetActive(false);
}
