// The board's effects: flying letters (counts, timing, reveal on arrival), shake, slot pulse, particle pull and the small utilities.
#include <cmath>

#include "board/EffectItem.h"
#include "board/MoveParticles.h"
#include "board/ScaleEffect.h"
#include "board/ScaleWithScreenRatio.h"
#include "board/SleepingAnimation.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/ui/ParticleSystem.h"
#include "tests/board/RowsTestScene.h"

using rowstest::RowsTest;

namespace {

// Builds on the rows scene: a test lays out a board, sets off an effect, then steps the world by
// hand and compares counters, transforms and row text. RowState gives one character per slot, a
// dot while the letter is hidden and N once it shows.
class EffectsTest : public RowsTest {
protected:
    // A spelled word on a display of `letters`, with rows for `words`.
    void Board(const std::string& letters, const std::vector<std::string>& words, const std::string& spelled) {
        Rows(words);
        Display(letters);
        Spell(spelled);
    }
};

}  // namespace

TEST_F(EffectsTest, FoundWordSendsOneLetterPerTargetSlotAndTheFirstArrivalRevealsTheRow) {
    // Five display slots against a three-letter row, so the two possible letter counts cannot be
    // confused.
    Board("rides", {"red", "ride"}, "red");
    rows->transform()->SetLocalScale({0.5f, 0.5f, 0.5f});  // the rows shrunk to fit a tall screen
    rows->ShowText("RED");
    auto letters = Flying();
    ASSERT_EQ(letters.size(), 3u) << "the row's three slots limit a five-slot display";
    EXPECT_EQ(effects->textCounts, 3);
    std::string carried;
    // Width on screen is the rect's own width times its accumulated scale, which makes a letter
    // and a slot under differently scaled parents comparable.
    auto onScreen = [](wl::Transform* t, float scale) { return t->AsRect()->rect().width * scale; };
    for (auto* m : letters) {
        carried += m->gameObject()->GetComponentInChildren<wl::Text>()->text();
        EXPECT_EQ(m->totalLetters, 3);
        // The letter has not flown yet, so its final scale is worked out as its parent's lossy
        // scale times targetScale.
        EXPECT_EQ(m->correctText, "RED");
        // Each letter ends its flight covering its slot exactly.
        EXPECT_NEAR(onScreen(m->transform(), m->transform()->parent()->lossyScale().x * m->targetScale.x),
                    onScreen(m->target.Get(), m->target->lossyScale().x), 0.5f);
    }
    EXPECT_EQ(carried, "RED");

    auto slots = rows->SlotsOf("RED");
    // Nothing shows until the first letter lands; then the whole row shows at once.
    EXPECT_EQ(RowState("RED"), "...");
    // Steps of 5 ms are much shorter than the gap of about 67 ms between letters, so the wait ends
    // with exactly one letter landed and the count at 2. A coarse step could let two land in one
    // frame.
    world.RunUntil([&] { return effects->textCounts < 3; }, 5, 0.005f);
    EXPECT_EQ(effects->textCounts, 2);
    EXPECT_EQ(RowState("RED"), "NNN");
    world.RunUntil([&] { return effects->textCounts == 0; }, 5, 0.005f);
    EXPECT_EQ(RowState("RED"), "NNN");
    EXPECT_EQ(RowState("RIDE"), "....");
    world.Step();
    EXPECT_TRUE(Flying().empty());
}

TEST_F(EffectsTest, LettersWaitAppearThenLeaveAFifteenthOfASecondApart) {
    Board("warns", {"warns"}, "warns");
    rows->ShowText("WARNS");
    auto list = Flying();
    ASSERT_EQ(list.size(), 5u);
    // Letters vanish after landing while the loop below still runs. The Refs turn false then,
    // which the loop tests before touching a letter; the raw pointers in the list could not tell.
    std::vector<wl::Ref<MoveText>> letters(list.begin(), list.end());
    std::vector<wl::Vector3> start;
    world.Step(0.0f);  // first frame: start positions taken, appear phase begun
    for (auto& m : letters) start.push_back(m->transform()->position());
    // -1 means not seen yet, so each time is recorded once, at the first frame that meets its
    // condition.
    std::vector<double> left(5, -1), full(5, -1);
    const double t0 = wl::Time::timeAsDouble();
    while (wl::Time::timeAsDouble() - t0 < 3) {
        // Sampling every 2 ms keeps the measuring error within the 3 to 5 ms tolerances used
        // below.
        world.Step(0.002f);
        double t = wl::Time::timeAsDouble() - t0;
        for (int i = 0; i < 5; ++i) {
            if (!letters[i]) continue;
            if (full[i] < 0 && letters[i]->scaleDown) full[i] = t;
            // A letter has left once it is more than 0.01 from its starting position; growing in
            // place does not count.
            if (left[i] < 0 && wl::Vector3::Distance(letters[i]->transform()->position(), start[i]) > 0.01f) left[i] = t;
        }
    }
    for (int i = 0; i < 5; ++i) {
        // A letter that never left still holds -1 and ends the test here, before the differences
        // are taken.
        ASSERT_GE(left[i], 0) << i;
        // The one-second hold and the appear come first.
        EXPECT_GT(full[i], 1.1) << i;
        // The expected gaps from the first letter are 0, 0.067, 0.133, 0.2 and 0.267 s.
        EXPECT_NEAR(left[i] - left[0], i / 15.0, 0.005) << i;
    }
    EXPECT_NEAR(left[0], full[0], 0.003) << "the first letter leaves as soon as it stands at full size";
    EXPECT_NEAR(left[3] - left[0], 0.2, 0.005);
    EXPECT_EQ(effects->textCounts, 0);
}

TEST_F(EffectsTest, BonusWordSendsOneLetterPerShownDisplaySlotToTheCounter) {
    Board("bamslay", {"bay"}, "ab");
    // Hiding the last of seven slots separates three numbers: two letters spelled, six slots shown
    // and seven slots in all. Six letters fly, yet totalLetters still reports 7.
    display->transform()->GetChild(6)->gameObject()->SetActive(false);
    effects->ShowEffect();
    auto letters = Flying();
    ASSERT_EQ(letters.size(), 6u) << "six shown slots, whatever the word's length";
    world.Step();
    for (auto* m : letters) {
        EXPECT_EQ(m->moveType, MoveText::MoveType::BonusWord);
        EXPECT_EQ(m->totalLetters, 7);
        EXPECT_FALSE(m->isScalling) << "bonus letters skip the appear";
    }
    EXPECT_TRUE(world.RunUntil([&] { return effects->textCounts == 0; }, 5));
    world.Step();
    EXPECT_TRUE(Flying().empty());
    EXPECT_EQ(RowState("BAY"), "...") << "bonus letters reveal nothing";
}

TEST_F(EffectsTest, ShakeStartedTwiceStopsAtTheFirstScheduledStop) {
    Display("ab");
    ShakeEffect* shake = display->shakeEffect[0].Get();
    shake->StartShake();
    // The second start comes at 0.3 s and the check at 0.55 s, just 0.25 s later. The shake has
    // ended by then, so starting again does not push the stop back, and the display is at its rest
    // position.
    world.RunFor(0.3f, 0.01f);
    shake->StartShake();
    world.RunFor(0.25f, 0.01f);
    EXPECT_FALSE(shake->startEffect);
    EXPECT_EQ(shake->transform()->AsRect()->anchoredPosition(), (wl::Vector2{0, 0}));
}

TEST_F(EffectsTest, SlotPulseStartsBySiblingIndexLoopsAndStopsWhenTheLetterShows) {
    UserPrefs::playingLevel = 0;
    Rows({"abc"});
    auto slots = rows->SlotsOf("ABC");
    ScaleEffect* second = slots[1]->GetComponent<ScaleEffect>();
    ASSERT_NE(second, nullptr);
    EXPECT_FLOAT_EQ(second->startDelay, 2.0f);
    EXPECT_FLOAT_EQ(second->loopDelay, 4.0f) << "three children of its own, plus one";
    // Init ran about 0.8 s ago: the first cycle begins at 2 s after enabling.
    EXPECT_FALSE(second->isScaleStarted);
    // About 1.2 s of the start delay is left, so the 3 s limit leaves room to spare.
    world.RunUntil([&] { return second->isScaleStarted; }, 3, 0.01f);
    world.RunFor(0.2f);
    EXPECT_GT(second->transform()->localScale().x, 1.01f);
    EXPECT_EQ(second->transform()->localScale().z, 0.0f);
    // One cycle goes down to 0 and back up to 1, then waits loopDelay before the next.
    EXPECT_TRUE(world.RunUntil([&] { return !second->isScaleStarted; }, 2));
    // The wait between cycles is a pending StartCycle call; the next line allows the 4 s loopDelay
    // plus a tenth of a second for it to fire.
    EXPECT_TRUE(second->IsInvoking("StartCycle"));
    EXPECT_TRUE(world.RunUntil([&] { return second->isScaleStarted; }, 4.1f));
    world.RunFor(0.2f);
    // The letter is shown in the middle of a pulse. The scale must snap back on the next frame and
    // still be at rest a second later, which proves that no further cycle moved it.
    rows->ActiveText("ABC");
    world.Step();
    EXPECT_EQ(second->transform()->localScale(), (wl::Vector3{1, 1, 0}));
    world.RunFor(1.0f);
    EXPECT_EQ(second->transform()->localScale(), (wl::Vector3{1, 1, 0}));

    // A completed level stops a running pulse the same way.
    ScaleEffect* third = slots[2]->GetComponent<ScaleEffect>();
    // Calling StartCycle directly skips the third slot's own start delay. Its text is switched off
    // again because ActiveText has just shown it, and a shown letter would stop the pulse by
    // itself, hiding the effect of the completed level.
    third->StartCycle();
    slots[2]->text->SetEnabled(false);
    world.RunFor(0.2f);
    LevelManager::isLevelCompleted = true;
    world.Step();
    EXPECT_EQ(third->transform()->localScale(), (wl::Vector3{1, 1, 0}));
}

TEST_F(EffectsTest, ParticlesArePulledHarderTheOlderAndFartherTheyAre) {
    wl::GameObject* go = wl::GameObject::CreateUI("Emitter", canvas->transform());
    auto* ps = go->AddComponent<wl::ParticleSystem>();
    // With no emission on waking, the system holds just the two particles set by hand.
    ps->playOnAwake = false;
    auto* pull = go->AddComponent<MoveParticles>();
    wl::GameObject* target = wl::GameObject::CreateUI("Target", canvas->transform());
    target->rectTransform()->SetAnchoredPosition({100, 0});
    pull->Target = target->transform();
    world.Step();
    std::vector<wl::Particle> in(2);
    in[0].position = {0, 0, 0};
    in[0].startLifetime = 2;
    in[0].remainingLifetime = 1.5f;  // age 0.5
    in[1].position = {50, 0, 0};
    in[1].startLifetime = 2;
    in[1].remainingLifetime = 1.0f;  // age 1
    ps->SetParticles(in);
    // A frame of zero length runs the pull without ageing or moving the particles, so the ages and
    // distances stay the round numbers set above.
    world.Step(0.0f);
    std::vector<wl::Particle> out;
    ASSERT_EQ(ps->GetParticles(out), 2);
    // Speed is 10 times distance times age, where age is startLifetime less remainingLifetime. The
    // first particle gets 10 * 100 * 0.5 = 500 and the second 10 * 50 * 1 = 500: half the distance
    // at twice the age gives the same pull. The target lies level with both, so there is no
    // vertical part.
    EXPECT_NEAR(out[0].velocity.x, 10 * 100 * 0.5f, 1.0f);
    EXPECT_NEAR(out[1].velocity.x, 10 * 50 * 1.0f, 1.0f);
    EXPECT_NEAR(out[0].velocity.y, 0, 1e-3f);
}

TEST_F(EffectsTest, SleepingMarksShowTwoAtATimeAndWrap) {
    auto* anim = wl::GameObject::Create("Sleep")->AddComponent<SleepingAnimation>();
    std::vector<wl::GameObject*> z;
    for (const char* name : {"z0", "z1", "z2", "z3"}) {
        z.push_back(wl::GameObject::Create(name, anim->transform()));
        anim->zObjects.emplace_back(z.back());
    }
    auto shown = [&] {
        std::string s;
        for (auto* g : z) s += g->activeSelf() ? '1' : '0';
        return s;
    };
    for (auto* g : z) g->SetActive(false);
    std::vector<std::string> seen;
    for (int k = 0; k < 4; ++k) {
        anim->Step();
        seen.push_back(shown());
    }
    // The lit pair moves along by one mark and starts over after the last full pair. It does not
    // wrap into a split pair such as 1001, so four marks give three positions.
    EXPECT_EQ(seen, (std::vector<std::string>{"1100", "0110", "0011", "1100"}));
    // Stepped by time only while playing.
    anim->playAnimation = true;
    anim->speed = 0.5f;
    // At a speed of 0.5 the 0.52 s hold exactly one step, taking the marks from 1100 to 0110.
    world.RunFor(0.52f, 0.01f);
    EXPECT_EQ(shown(), "0110");
}

TEST_F(EffectsTest, StretchFollowsTheScreenAndItemsHomeInThenHide) {
    struct Case {
        int w, h;
        float x;
    };
    // A 9:16 screen is the reference and keeps a scale of 1. The taller one narrows x to 1920 /
    // 2340, about 0.82, while y stays at 1.
    for (auto c : {Case{1080, 1920, 1.0f}, Case{1080, 2340, 1920.0f / 2340.0f}}) {
        wl::Screen::SetSize(c.w, c.h);
        auto* s = wl::GameObject::Create("Stretch")->AddComponent<ScaleWithScreenRatio>();
        world.Step();
        EXPECT_NEAR(s->transform()->localScale().x, c.x, 1e-4f);
        EXPECT_EQ(s->transform()->localScale().y, 1.0f);
    }
    wl::Screen::SetSize(540, 960);

    auto* item = wl::GameObject::Create("Coin")->AddComponent<EffectItem>();
    item->moveSpeed = 6;
    // The start and the target are 500 apart in the plane, far beyond the scatter of the start
    // position, so the item has a real distance to travel.
    item->OnStart({0, 0, 3}, {400, 300, 0});
    wl::Vector3 p = item->transform()->position();
    // The item starts at a random offset of at most 50 from the given point, and the extra 0.001
    // absorbs float rounding. Depth is not scattered.
    EXPECT_LE(std::hypot(p.x, p.y), 50.001f);
    EXPECT_EQ(p.z, 3.0f);
    EXPECT_GE(item->randomExtra, 0.1f);
    EXPECT_LE(item->randomExtra, 0.3f);
    // The wait is the fixed delay plus this item's random extra; stopping 0.05 s short of the sum
    // checks the last moment before it moves.
    world.RunFor(item->delayToMove + item->randomExtra - 0.05f);
    EXPECT_EQ(item->transform()->position(), p) << "it waits before it moves";
    // Arriving deactivates the object instead of destroying it, so its position can still be read.
    // Arrival counts within 20 units of the target, not at the exact point.
    EXPECT_TRUE(world.RunUntil([&] { return !item->gameObject()->activeSelf(); }, 10));
    EXPECT_LT(wl::Vector3::Distance(item->transform()->position(), {400, 300, 0}), 20.0f);
}
