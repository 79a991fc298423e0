// ExpressionManager: the character beside the career puzzle. The level flow asks for a reaction by its
// situation; the character pulls the line's face, speaks it with a moving mouth and shows it in a bubble.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/engine/Component.h"
#include "platform/render/DrawList.h"
#include "platform/ui/Image.h"
#include "platform/ui/LipSync.h"
#include "platform/ui/Text.h"
#include "story/ExpressionEnum.h"
#include "story/EyeController.h"

class ExpressionManager : public wl::Behaviour {
public:
    struct Expressions {
        std::string name;
        std::string message;
        std::shared_ptr<wl::AudioClip> clip;
        float soundLength = 0;
        float rangeOfMotion = 6;
        float BlinkInterval = 4;
        std::vector<wl::SpriteRef> eyes;
        std::vector<wl::SpriteRef> eyeLid;
        wl::SpriteRef EyeBall;  // none keeps the current pupils
        wl::SpriteRef face;
        wl::SpriteRef lipsNormal, LipsLow, LipsMid, LipsHigh;
    };
    struct EXPDetail {
        std::string message;
        std::shared_ptr<wl::AudioClip> clip;
        float clipLength = 0;
        ExpressionEnum expType = ExpressionEnum::Normal;
    };
    struct ExpressionOnGameState {
        std::string Name;
        StateForExpression state = StateForExpression::Default;
        std::vector<EXPDetail> detail;
    };

    static inline wl::Ref<ExpressionManager> Instance;

    // Scene data.
    std::vector<Expressions> exps;                       // one per ExpressionEnum value, in order
    std::vector<ExpressionOnGameState> expressionOnState;  // normally one per StateForExpression, at its index
    wl::Ref<wl::LipSync> lipSync;
    wl::Ref<EyeController> eyeController;
    std::vector<wl::Ref<wl::Image>> eyeRenderers;
    std::vector<wl::Ref<wl::Image>> pupilRenderers;
    wl::Ref<wl::GameObject> obj;     // the character; slides in on the first frame
    wl::Ref<wl::Text> message;       // the bubble's text; its parent is the bubble
    wl::Ref<wl::RectTransform> rootCanvas;
    int showTeacherAfterlevel = -1;

    ExpressionManager();
    // Plays a line of the situation; its length in seconds, 0 when nothing is played.
    float PlaySound(StateForExpression state);
    // Shows or hides the character for the current task.
    void Init();
    // A task with more than three words needs the room: the character shrinks.
    void SetScaleForFourAnswers();
    void Stop();

    // The character's uniform scale on a screen of that shape: its size on 16:9, smaller on taller screens.
    static float ScaleForScreen(float heightOverWidth);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ShowExpression(size_t index);
    void HideText();
};
