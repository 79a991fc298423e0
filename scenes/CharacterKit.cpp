// CharacterKit: Nell's face rig and her expression and line tables.
#include "scenes/CharacterKit.h"

#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Resources.h"
#include "platform/engine/base/Debug.h"
#include "platform/ui/AnimationClip.h"
#include "platform/ui/Animator.h"
#include "platform/ui/LipSync.h"
#include "scenes/UiKit.h"
#include "story/EyeController.h"

using namespace wl;
using namespace ui_kit;

namespace CharacterKit {
namespace {

// The face sprite is 420 px; the character's head is 230 canvas units across.
constexpr float kFace = 230;

// The prefix is added here, so the tables below hold bare names: "char_pupil" loads
// "sprites/char_pupil".
SpriteRef S(const std::string& name) { return Resources::Load<Sprite>("sprites/" + name); }

// Turns the expression name of a story line into its enum value by exact, case-sensitive match. An
// unknown name is logged and becomes Normal, so a misspelt expression costs the line its look but
// not its text or voice.
ExpressionEnum FaceNamed(const std::string& name) {
    static const std::map<std::string, ExpressionEnum> names = {
        {"Normal", ExpressionEnum::Normal},         {"Joyful", ExpressionEnum::Joyful},
        {"Frustrated", ExpressionEnum::Frustrated}, {"Angry", ExpressionEnum::Angry},
        {"ExtremelyAngry", ExpressionEnum::ExtremelyAngry}, {"Condescending", ExpressionEnum::Condescending},
        {"Happy", ExpressionEnum::Happy},           {"Smirking", ExpressionEnum::Smirking},
        {"Snobbish", ExpressionEnum::Snobbish},     {"Defeated", ExpressionEnum::Defeated}};
    auto it = names.find(name);
    if (it == names.end()) Debug::LogError("Character line with an unknown expression: " + name);
    return it == names.end() ? ExpressionEnum::Normal : it->second;
}

}  // namespace

// Turns each row of the table into one entry, in row order. The row's place is its index in the
// result, so a new expression needs its row at the same place as its enum value, or the faces
// after it shift.
std::vector<ExpressionManager::Expressions> Expressions() {
    struct Look {
        const char* name;
        const char* face;
        const char* lidL;
        const char* lidR;
        bool pupil;
        const char* rest;
        float range, blink;
    };
    // name, face, lids, pupils shown, mouth at rest, how far the eyes wander, longest pause between blinks
    const Look looks[] = {
        {"Normal", "char_face_calm", "char_eyelid_open", "char_eyelid_open", true, "char_mouth_closed", 6, 4},
        {"Joyful", "char_face_happy", "char_eyelid_closed_happy", "char_eyelid_closed_happy", false, "char_mouth_smile", 3, 6},
        {"Frustrated", "char_face_sad", "char_eyelid_left_sad", "char_eyelid_right_sad", true, "char_mouth_frown", 4, 3},
        {"Angry", "char_face_angry", "char_eyelid_left_angry", "char_eyelid_right_angry", true, "char_mouth_frown", 2, 5},
        {"ExtremelyAngry", "char_face_furious", "char_eyelid_left_angry", "char_eyelid_right_angry", true, "char_mouth_frown", 1, 6},
        {"Condescending", "char_face_calm", "char_eyelid_half", "char_eyelid_half", true, "char_mouth_smirk", 3, 5},
        {"Happy", "char_face_happy", "char_eyelid_open", "char_eyelid_open", true, "char_mouth_smile", 6, 4},
        {"Smirking", "char_face_calm", "char_eyelid_half", "char_eyelid_open", true, "char_mouth_smirk", 5, 4},
        {"Snobbish", "char_face_calm", "char_eyelid_half", "char_eyelid_half", true, "char_mouth_flat", 2, 6},
        {"Defeated", "char_face_sad", "char_eyelid_left_sad", "char_eyelid_right_sad", true, "char_mouth_frown", 1, 2},
    };
    std::vector<ExpressionManager::Expressions> out;
    for (const Look& l : looks) {
        ExpressionManager::Expressions e;
        e.name = l.name;
        e.rangeOfMotion = l.range;
        e.BlinkInterval = l.blink;
        e.eyes = {S("char_eye_white"), S("char_eye_white")};
        // Left lid first, the order in which BuildFace fills its lists.
        e.eyeLid = {S(l.lidL), S(l.lidR)};
        // Joyful is the one row without pupils: its happy lids are shut, so the sprite is left
        // null.
        e.EyeBall = l.pupil ? S("char_pupil") : nullptr;
        e.face = S(l.face);
        e.lipsNormal = S(l.rest);
        // The three speaking shapes are the same for all expressions; just the mouth at rest
        // differs.
        e.LipsLow = S("char_mouth_low");
        e.LipsMid = S("char_mouth_mid");
        e.LipsHigh = S("char_mouth_high");
        out.push_back(std::move(e));
    }
    return out;
}

// Starts from the five situations with no lines, then adds to each the lines of the JSON file that
// name it. The entries exist even when the file is missing, so indexing by situation still works
// and finds an empty list.
std::vector<ExpressionManager::ExpressionOnGameState> Lines() {
    std::vector<ExpressionManager::ExpressionOnGameState> out = {
        {"Default", StateForExpression::Default, {}},
        {"LevelStart", StateForExpression::LevelStart, {}},
        {"IncorrectAnswer", StateForExpression::IncorrectAnswer, {}},
        {"LevelComplete", StateForExpression::LevelComplete, {}},
        {"ToMuchTime", StateForExpression::ToMuchTime, {}},
    };
    auto json = Resources::LoadJson("story/lines");
    if (!json || !json->contains("character")) {
        Debug::LogError("The character's lines (story/lines.json) are missing: she stays silent");
        return out;
    }
    for (const auto& line : (*json)["character"]) {
        // The defaults here and below stand in for a missing key; a value of another type, such as
        // a number for the state, makes value() throw.
        const std::string state = line.value("state", "");
        for (auto& entry : out) {
            // The state must match a name above letter for letter, "ToMuchTime" included. A line
            // that matches none is added nowhere, and nothing is logged.
            if (entry.Name != state) continue;
            auto clip = Resources::Load<AudioClip>("audio/voice_" + line.value("id", ""));
            const std::string text = line.value("text", "");
            // Without its clip a line still shows, for about as long as it would take to say.
            float length = clip ? clip->length() : 0.5f + 0.06f * static_cast<float>(text.size());
            // Without a clip, a text of 40 bytes gets 0.5 + 0.06 * 40 = 2.9 seconds. A missing
            // expression gives Normal silently, while an unknown one is logged by FaceNamed.
            entry.detail.push_back({text, clip, length, FaceNamed(line.value("expression", "Normal"))});
        }
    }
    return out;
}

// Lays the face out in the pixel coordinates of its 420 px picture and scales that to `size`, so
// one set of numbers serves the small career head and the large menu one.
Face BuildFace(Transform* parent, Vector2 at, float size) {
    GameObject* faceGo = Node("Face", parent, at, {size, size});
    Face f;
    f.face = AddImage(faceGo, "char_face_calm");
    f.face->raycastTarget = false;
    Transform* F = faceGo->transform();
    const float k = size / 420;
    auto part = [&](const std::string& name, float x, float y, float w, float h, const std::string& sprite) {
        // The picture counts from its top left corner with y down, the node from the face's middle
        // with y up. At size 230, k is about 0.548, so the eye at (150, 215) lands at about
        // (-32.9, -2.7) and is 52.6 wide.
        GameObject* go = Node(name, F, {(x - 210) * k, (210 - y) * k}, {w * k, h * k});
        Image* img = AddImage(go, sprite);
        img->raycastTarget = false;
        return img;
    };
    // White, pupil, then lid: the lid has to lie over the pupil and the pupil over the white.
    // Index 0 is the eye at x 150 in all three lists, and callers rely on the lists running in
    // step.
    for (float x : {150.0f, 270.0f}) {
        f.eyes.push_back(part("EyeWhite", x, 215, 96, 112, "char_eye_white"));
        f.pupils.push_back(part("Pupil", x, 222, 48, 48, "char_pupil"));
        f.lids.push_back(part("EyeLid", x, 215, 96, 112, "char_eyelid_open"));
    }
    f.mouth = part("Mouth", 210, 320, 160, 110, "char_mouth_closed");
    f.root = faceGo;
    return f;
}

// Puts voice, lip-sync and eyes on the face's own object, so a caller can reach that object from
// the returned LipSync and add more to it, as BuildMenuCharacter does.
LipSync* BuildTalkingHead(Transform* parent, Vector2 at, float size) {
    Face f = BuildFace(parent, at, size);
    auto* voice = f.root->AddComponent<AudioSource>();
    voice->SetPlayOnAwake(false);
    auto* lip = f.root->AddComponent<LipSync>();
    lip->mouth = f.mouth;
    lip->audioSource = voice;
    // No ExpressionManager drives this head, so its mouth shapes are set here; the career
    // character carries them in its Expressions() entries.
    lip->SetShapes(S("char_mouth_closed"), S("char_mouth_low"), S("char_mouth_mid"), S("char_mouth_high"));
    auto* eyes = f.root->AddComponent<EyeController>();
    eyes->face = f.face;
    eyes->eyeLids.assign(f.lids.begin(), f.lids.end());
    eyes->pupils.assign(f.pupils.begin(), f.pupils.end());
    eyes->closedLid = S("char_eyelid_closed");
    return lip;
}

// The manager sits on Teacher and gets Character as the object to act on, so moving or hiding the
// character leaves the manager's own object alone.
ExpressionManager* BuildCareerCharacter(Transform* canvas) {
    // The parent holds to the bottom-right corner and is scaled for the screen; the character slides in it.
    GameObject* teacher = Node("Teacher", canvas, {-140, 330}, {kFace, kFace});
    // From this corner {-140, 330} means 140 left of the right edge and 330 above the bottom. The
    // head reaches 115 to each side, which leaves 25 units to the edge before scaling.
    teacher->rectTransform()->SetAnchors({1, 0}, {1, 0});
    GameObject* character = Node("Character", teacher->transform(), {0, 0}, {kFace, kFace});
    Face f = BuildFace(character->transform(), {0, 0}, kFace);
    Image* face = f.face;
    std::vector<Ref<Image>> eyes(f.eyes.begin(), f.eyes.end()), lids(f.lids.begin(), f.lids.end()),
        pupils(f.pupils.begin(), f.pupils.end());
    Image* mouthImage = f.mouth;

    // The bubble stands over the head, inside the strip between the wheel and the screen's right edge.
    GameObject* bubble = Node("Bubble", character->transform(), {35, 245}, {200, 220});
    // Its right side is at 35 + 100 = 135, and -140 + 135 leaves 5 units to the screen's edge. Its
    // lower side, at 245 - 110 = 135, clears the top of the head at 115.
    AddImage(bubble, "speech_bubble");
    Text* line = AddText(Node("Message", bubble->transform(), {0, 8}, {176, 180}), "", 32, Palette("text_dark"));
    line->raycastTarget = false;
    // The lines come from a data file and vary in length, so the size may shrink from 32 to 22 to
    // fit the bubble.
    line->autoSize = true;
    line->fontSizeMin = 22;
    line->fontSizeMax = 32;
    bubble->SetActive(false);

    auto* voice = character->AddComponent<AudioSource>();
    voice->SetPlayOnAwake(false);
    auto* lip = character->AddComponent<LipSync>();
    lip->mouth = mouthImage;
    lip->audioSource = voice;
    auto* eyeCtl = character->AddComponent<EyeController>();
    eyeCtl->face = face;
    eyeCtl->eyeLids = lids;
    eyeCtl->pupils = pupils;
    eyeCtl->closedLid = S("char_eyelid_closed");

    auto* em = teacher->AddComponent<ExpressionManager>();
    em->exps = Expressions();
    em->expressionOnState = Lines();
    em->lipSync = lip;
    em->eyeController = eyeCtl;
    // Same order as the sprite pairs in Expressions(), so entry 0 of each pair belongs to the eye
    // at x 150.
    em->eyeRenderers = eyes;
    em->pupilRenderers = pupils;
    em->obj = character;
    em->message = line;
    em->rootCanvas = canvas->AsRect();
    em->showTeacherAfterlevel = 6;
    return em;
}

MainMenuTeacher* BuildMenuCharacter(Transform* spot) {
    LipSync* lip = BuildTalkingHead(spot, {0, -10}, 440);
    GameObject* head = lip->gameObject();
    auto* teacher = head->AddComponent<MainMenuTeacher>();
    // A missing file or list leaves the greetings empty without a log line. A greeting whose clip
    // does not load is skipped, since it has no text to show instead.
    if (auto json = Resources::LoadJson("story/lines"); json && json->contains("greetings"))
        for (const auto& g : (*json)["greetings"])
            if (auto clip = Resources::Load<AudioClip>("audio/voice_" + g.value("id", ""))) teacher->sounds.push_back(clip);
    // A gentle sway; a greeting a second in, then every twelve seconds.
    auto* animator = head->AddComponent<Animator>();
    auto clip = std::make_shared<AnimationClip>("Idle");
    // Pairs of seconds and degrees: 3 one way, back, 3 the other way. The first and last values
    // are equal, so the loop closes without a jump, and its 12 seconds also set the time between
    // greetings.
    clip->AddCurve("", AnimProperty::RotationZ, {{0, 0}, {3, 3}, {6, 0}, {9, -3}, {12, 0}});
    // Fires at 1, 13, 25 seconds and so on. The method is named by a string, so renaming it
    // elsewhere would not be caught by the compiler.
    clip->AddEvent(1.0f, "PlaySound");
    clip->loop = true;
    animator->AddState("Idle", clip);
    return teacher;
}

}  // namespace CharacterKit
