// The answer rows and the current-word display: building and reusing them, revealing letters, styles, shake and pop.
#include <array>
#include <cctype>
#include <cstring>

#include "board/AnswersFit.h"
#include "board/ScaleEffect.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/ui/Animator.h"
#include "tests/board/RowsTestScene.h"

using rowstest::RowsTest;

namespace {
// Counts direct children by their own active flag. Spare rows and slots are hidden rather than
// removed, so the plain number of children would be too high.
int ShownChildren(wl::Transform* t) {
    int n = 0;
    for (auto* c : t->children()) n += c->gameObject()->activeSelf() ? 1 : 0;
    return n;
}
}  // namespace

// Runs three levels of 3, 2 and 4 words through the same rows object, so that whatever one level
// leaves behind would show in the next.
TEST_F(RowsTest, RowsAreBuiltNamedAndReusedAcrossLevels) {
    Rows({"ate", "eat", "tea"});
    wl::Transform* self = rows->transform();
    ASSERT_EQ(ShownChildren(self), 3);
    for (const char* word : {"ATE", "EAT", "TEA"}) {
        ASSERT_NE(rows->FindRow(word), nullptr) << word;
        auto slots = rows->SlotsOf(word);
        ASSERT_EQ(slots.size(), 3u);
        // The row is named in upper case but its letters are stored in lower case: for ATE, slot 1
        // holds "t".
        EXPECT_EQ(slots[1]->text->text(), std::string(1, static_cast<char>(std::tolower(word[1]))));
        EXPECT_EQ(RowState(word), "...");
    }
    EXPECT_EQ(rows->FindRow("ate"), nullptr) << "row names are the upper-cased words and lookups are exact";
    rows->ActiveText("EAT");
    EXPECT_EQ(RowState("EAT"), "NNN");

    // Fewer words: the spare rows hide; a longer word in a reused row gets more slots.
    Rows({"go", "ago"});
    EXPECT_EQ(ShownChildren(self), 2);
    EXPECT_EQ(self->GetChild(0)->gameObject()->name(), "GO");
    EXPECT_EQ(self->GetChild(1)->gameObject()->name(), "AGO");
    // SlotsOf must give just the letters of the present word, whatever the row held before.
    EXPECT_EQ(rows->SlotsOf("GO").size(), 2u);
    EXPECT_EQ(RowState("AGO"), "...") << "a reused row starts hidden again";

    // More words again: the hidden rows come back, rebuilt.
    Rows({"red", "rid", "ride", "dire"});
    // No earlier level showed more than three rows, so this one needs reused rows and one more
    // besides.
    EXPECT_EQ(ShownChildren(self), 4);
    for (const char* word : {"RED", "RID", "RIDE", "DIRE"}) EXPECT_EQ(RowState(word).size(), std::strlen(word)) << word;
    for (int i = 0; i < 4; ++i) {
        for (auto* slot : self->GetChild(i)->children()) {
            if (slot->gameObject()->activeSelf()) {
                // A slot starts at scale 0 and grows to 1. Rows() waits for that to finish, so a
                // smaller value means a reused slot never appeared again.
                EXPECT_EQ(slot->localScale().x, 1.0f);
            }
        }
    }
}

TEST_F(RowsTest, SlotsAppearOneEveryTenthOfASecondAcrossRows) {
    // Calls Init directly, because the Rows() helper would wait until the slots have appeared and
    // there would be nothing left to time.
    rows->Init({"to", "lot"});
    // A step of zero length runs a frame without moving the clock, so the first slot is not yet
    // due.
    world.Step(0.0f);
    std::vector<AppearTween*> order;
    for (const char* word : {"TO", "LOT"})
        for (WordItem* item : rows->SlotsOf(word)) order.push_back(item->GetComponent<AppearTween>());
    ASSERT_EQ(order.size(), 5u);
    for (auto* a : order) {
        EXPECT_FALSE(a->enabled());
        EXPECT_EQ(a->transform()->localScale().x, 0.0f);
    }
    // Takes an enabled tween as a started one. The count can only grow if a tween stays enabled
    // while the later ones start.
    auto started = [&] {
        int n = 0;
        for (auto* a : order) n += a->enabled() ? 1 : 0;
        return n;
    };
    // Fine frames, so a wait overshoots its mark by at most 2 ms.
    std::vector<double> at;
    const double t0 = wl::Time::timeAsDouble();
    // The two-second limit ends the loop if some slot never starts, and the size check after it
    // then fails.
    while (at.size() < order.size() && wl::Time::timeAsDouble() - t0 < 2) {
        world.Step(0.002f);
        while (static_cast<int>(at.size()) < started()) at.push_back(wl::Time::timeAsDouble() - t0);
    }
    ASSERT_EQ(at.size(), 5u);
    // Each wait begins where the last one ended, so the overshoots add up and the tolerance grows
    // with the index: the first slot is due at 0.1 s within 0.003, the fifth at 0.5 s within
    // 0.015.
    for (size_t k = 0; k < at.size(); ++k) EXPECT_NEAR(at[k], 0.1 * static_cast<double>(k + 1), 0.003 * static_cast<double>(k + 1)) << k;
    world.RunFor(0.5f);
    for (auto* a : order) EXPECT_NEAR(a->transform()->localScale().x, 1.0f, 1e-4f);
}

TEST_F(RowsTest, PaidFoundAndEarlierFoundLettersShowAsTheyShould) {
    Rows({"deal", "lead", "led"});
    struct Case {
        const char* paid;
        const char* state;
    };
    // The prefix counts without spaces; blank texts change nothing; longer than the word stops at its end.
    for (auto c : {Case{"", "...."}, Case{" ", "...."}, Case{"D", "P..."}, Case{"D E", "PP.."}, Case{"DEA", "PPP."},
                   Case{"DEALS", "PPPP"}}) {
        // Rebuilt for each case, since letters paid for in one case would otherwise still show in
        // the next. "D E" loses its space and reveals two letters, and "DEALS" stops at the fourth
        // slot.
        Rows({"deal", "lead", "led"});
        rows->ShowFeatureAnswer("DEAL", c.paid);
        EXPECT_EQ(RowState("DEAL"), c.state) << "paid \"" << c.paid << "\"";
    }
    // The found word recolours every letter, paid ones too.
    rows->ActiveText("DEAL");
    EXPECT_EQ(RowState("DEAL"), "NNNN");
    // Paying more later leaves shown letters alone.
    rows->ShowFeatureAnswer("DEAL", "DE");
    EXPECT_EQ(RowState("DEAL"), "NNNN");

    // Words found in an earlier visit come back as they were found, on their revealed tiles; blanks are ignored.
    rows->ShowAlreadyCompletedWords("LED");
    rows->ShowAlreadyCompletedWords(" ");
    rows->ShowText("");
    // LED is a prefix of neither other word's row name, and LEAD staying hidden shows that only
    // the named row was touched.
    EXPECT_EQ(RowState("LED"), "NNN");
    EXPECT_EQ(RowState("LEAD"), "....");
}

TEST_F(RowsTest, RevealRowsOneByOneWaitsOnlyForHiddenLettersAndSkipsMissingRows) {
    Rows({"ran", "raw", "warn"});
    rows->ShowFeatureAnswer("RAN", "R");
    bool done = false;
    double doneAt = -1;
    const double t0 = wl::Time::timeAsDouble();
    // The callback writes to locals by reference, so the reveal has to finish before the test
    // returns. NOPE has no row; it must neither stop the chain nor add any time to it.
    rows->ActiveTextWithEffect(std::vector<std::string>{"RAN", "NOPE", "WARN"}, [&] {
        done = true;
        doneAt = wl::Time::timeAsDouble() - t0;
    });
    EXPECT_EQ(RowState("RAN"), "N..") << "a shown letter turns at once";
    // RAN: 2 hidden letters (0.7 s) + 0.35 s; WARN: 4 hidden letters (1.4 s) + 0.35 s.
    world.RunFor(0.36f, 0.002f);
    // The first hidden letter is due after 0.35 s and the second after 0.70 s, so at 0.36 s just
    // one more is out.
    EXPECT_EQ(RowState("RAN"), "NN.");
    world.RunFor(0.70f, 0.002f);
    // The clock is now at about 1.06 s. RAN was complete at 0.70 s and its pause ended at 1.05 s,
    // so WARN has its turn, but its first letter is not due until 1.40 s.
    EXPECT_EQ(RowState("RAN"), "NNN");
    EXPECT_EQ(RowState("WARN"), "....");
    world.RunUntil([&] { return done; }, 5, 0.002f);
    EXPECT_NEAR(doneAt, 0.7 + 0.35 + 1.4 + 0.35, 0.02);
    EXPECT_EQ(RowState("WARN"), "NNNN");
    EXPECT_EQ(RowState("RAW"), "...");
    // Seven is the letters of RAN and WARN together, the R that was already shown included.
    EXPECT_EQ(Played(SoundNames::BUTTONAPPEAR), 7);
}

TEST_F(RowsTest, ScreenFitUsesTheNineBySixteenReference) {
    struct Case {
        int w, h;
        float rows, display;
    };
    // The factor is height / width x 9/16, with a further 1.1 for the display, and the scale is
    // one over it but at most 1. For 1080x2340 that is 1.219, giving rows 0.821 and display 0.746.
    // For 1536x2048 it is 0.75, or 0.825 with the 1.1, so both stay at full size.
    for (auto c : {Case{1080, 1920, 1.0f, 1 / 1.1f}, Case{1080, 2340, 1 / (2340.f / 1080 * 0.5625f),
                                                        1 / (2340.f / 1080 * 0.5625f * 1.1f)},
                   Case{1536, 2048, 1.0f, 1.0f}}) {
        // The scene is rebuilt after each change of size, so no scale worked out for the last
        // screen is carried over.
        world.Reset();
        wl::Screen::SetSize(c.w, c.h);
        SetUp();
        world.Step();
        EXPECT_NEAR(rows->transform()->localScale().x, c.rows, 1e-4f) << c.w << "x" << c.h;
        EXPECT_NEAR(display->transform()->localScale().x, c.display, 1e-4f) << c.w << "x" << c.h;
    }
    // The screen size is shared state that outlives this test, so it is put back for the tests
    // that follow.
    wl::Screen::SetSize(540, 960);
}

TEST_F(RowsTest, DisplayStylesBlankFaintAndEmptySlots) {
    display->style = WordContainer::Style::AnimateOnPointerUp;
    // Four wheel letters make four slots. The paid prefix "WA" fills the first two faintly in
    // upper case and the rest read blank.
    Display("rawn", "wa");
    const std::string blank = WordContainer::BLANK, faint = WordContainer::FAINT;
    EXPECT_EQ(Labels(), (std::vector<std::string>{faint + "W", faint + "A", blank, blank}));
    EXPECT_FLOAT_EQ(display->allTextFields[2]->GetMaterialFloat("_UnderlayDilate"), 0.95f);

    // Fewer wheel letters later: the spare slots hide and stand at full size.
    display->transform()->GetChild(3)->SetLocalScale({0, 0, 0});
    Display("go");
    EXPECT_EQ(ShownChildren(display->transform()), 2);
    EXPECT_EQ(display->transform()->GetChild(3)->localScale().x, 1.0f);

    display->style = WordContainer::Style::DisableOnPointerUp;
    // Switched on beforehand, so that the check below proves the display turns it off.
    display->baseImage->SetEnabled(true);
    Display("tied");
    EXPECT_EQ(Labels(), (std::vector<std::string>{"", "", "", ""}));
    EXPECT_FALSE(display->baseImage->enabled());
    for (auto* c : display->transform()->children()) {
        if (c->gameObject()->activeSelf()) {
            EXPECT_FALSE(c->gameObject()->GetComponent<wl::Image>()->enabled());
        }
    }
}

// Runs the same spelling through both styles. They differ in what an empty slot reads, in whether
// the base image stays on, and in whether a reset clears at once or a moment later.
TEST_F(RowsTest, SpellingGivingBackAndResettingTheDisplay) {
    for (auto style : {WordContainer::Style::AnimateOnPointerUp, WordContainer::Style::DisableOnPointerUp}) {
        SCOPED_TRACE(static_cast<int>(style));
        display->style = style;
        const bool disable = style == WordContainer::Style::DisableOnPointerUp;
        const std::string blank = disable ? "" : WordContainer::BLANK;
        // The paid "b" is there so that the resets below have a faint letter to bring back in slot
        // 0.
        Display("abcd", "b");
        Spell("ba");
        EXPECT_EQ(Labels(), (std::vector<std::string>{"B", "A", blank, blank}));
        EXPECT_FLOAT_EQ(display->allTextFields[1]->GetMaterialFloat("_UnderlayDilate"), 0.2f);
        EXPECT_EQ(display->allTextFields[1]->GetMaterialColor("_UnderlayColor"), display->filledOutlineColor);
        EXPECT_TRUE(display->transform()->GetChild(1)->gameObject()->GetComponent<wl::Image>()->enabled());
        EXPECT_TRUE(display->baseImage->enabled());

        // Giving a letter back means shortening the word first and then telling the display, which
        // empties the slot just past the new end: with "b" left, that is slot 1.
        Hud::currentWord = "b";
        display->OnResetPreviousPointer();
        EXPECT_EQ(Labels()[1], blank);
        EXPECT_EQ(display->baseImage->enabled(), !disable);

        Spell("bad");
        display->ResetAllTextFields();
        const std::string faint = std::string(WordContainer::FAINT) + "B";
        if (!disable) {
            // This style finishes its reset at once, with the paid letter faint again and the
            // others blank. The delayed clear that follows belongs to the other style.
            EXPECT_EQ(Labels(), (std::vector<std::string>{faint, blank, blank, blank}));
            continue;
        }
        // The slots' images are still on, so they read blank for a moment before the clear.
        EXPECT_EQ(Labels(), (std::vector<std::string>{faint, WordContainer::BLANK, WordContainer::BLANK, blank}));
        EXPECT_TRUE(display->IsInvoking("DeActiveTextField"));
        // Just past the 0.05 s delay. The clear takes the faint paid letter away too.
        world.RunFor(0.06f, 0.01f);
        EXPECT_EQ(Labels(), (std::vector<std::string>{"", "", "", ""}));
        EXPECT_FALSE(display->baseImage->enabled());

        // A new letter within the 0.05 s clears at once instead of later.
        Spell("ab");
        display->ResetAllTextFields();
        Spell("c");
        // A clear left waiting would wipe the C that was just spelled. The earlier B has to go
        // now, without waiting for that call.
        EXPECT_FALSE(display->IsInvoking("DeActiveTextField"));
        EXPECT_EQ(Labels(), (std::vector<std::string>{"C", "", "", ""}));
    }
}

TEST_F(RowsTest, ShakeMovesOnlyShownLettersAndSettlesAfterHalfASecond) {
    display->StartShakeEffect();  // before the display exists: nothing
    display->ResetAllTextFields();
    Display("shake");
    // The hidden fifth slot must be passed over when the shake starts.
    display->transform()->GetChild(4)->gameObject()->SetActive(false);
    display->StartShakeEffect();
    // Keeps the furthest sideways move of each label, because a single look could catch a shaking
    // label as it crosses the middle.
    std::vector<float> moved(5, 0);
    // Twenty frames of 0.02 s make 0.4 s, still inside the half second. The 0.15 s run further
    // down brings it to 0.55 s, past the end.
    for (int f = 0; f < 20; ++f) {
        world.Step(0.02f);
        for (int i = 0; i < 5; ++i)
            moved[i] = std::max(moved[i], std::abs(display->allTextFields[i]->rectTransform()->anchoredPosition().x));
    }
    for (int i = 0; i < 4; ++i) EXPECT_GT(moved[i], 1.0f) << i;
    EXPECT_EQ(display->shakeEffect[4]->startEffect, false);
    world.RunFor(0.15f, 0.02f);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(display->shakeEffect[i]->startEffect);
        // Zero offsets at both corners put the label exactly back on its anchors, so repeated
        // shakes can't make it drift.
        EXPECT_EQ(display->allTextFields[i]->rectTransform()->offsetMin(), (wl::Vector2{0, 0}));
        EXPECT_EQ(display->allTextFields[i]->rectTransform()->offsetMax(), (wl::Vector2{0, 0}));
    }
    // A new letter stops a running shake at once.
    display->StartShakeEffect();
    world.Step(0.02f);
    Spell("s");
    EXPECT_FALSE(display->shakeEffect[0]->startEffect);
}

TEST_F(RowsTest, FoundWordPopPlaysEachShownSlotInTurnThenSettles) {
    display->style = WordContainer::Style::AnimateOnPointerUp;
    Display("tone");
    // Hidden before the word is spelled, to show that slot 2 still takes up its 0.2 s of the
    // sequence without playing.
    display->transform()->GetChild(2)->gameObject()->SetActive(false);
    Spell("tone");
    display->StartScaleEffect();
    EXPECT_EQ(Played(SoundNames::GAMEPLAY_WORDEFFECT), 1);
    auto state = [&](int i) {
        return display->transform()->GetChild(i)->gameObject()->GetComponent<wl::Animator>()->GetCurrentStateInfo().name;
    };
    // Slot i starts at i x timeGap (0.2 s), hidden ones included in the count.
    world.Step(0.002f);
    EXPECT_EQ(state(0), "WordItem");
    EXPECT_EQ(state(1), "Idle");
    // The checks sit just either side of the start times: 0.192 s is before slot 1's 0.2 s and
    // 0.212 s after it, 0.412 s is past slot 2's turn, and 0.612 s is past slot 3's 0.6 s.
    world.RunFor(0.19f, 0.002f);
    EXPECT_EQ(state(1), "Idle");
    world.RunFor(0.02f, 0.002f);
    EXPECT_EQ(state(1), "WordItem");
    world.RunFor(0.2f, 0.002f);
    EXPECT_EQ(state(2), "Idle");
    world.RunFor(0.2f, 0.002f);
    EXPECT_EQ(state(3), "WordItem");
    // The pop's event empties each slot.
    EXPECT_EQ(Labels()[0], "");
    EXPECT_EQ(Labels()[2], "N") << "a hidden slot is not popped";
    // Leaves time for the last pop to end. The scale must then be exactly 1, or the next word
    // would be shown on slightly wrong tiles.
    world.RunFor(1.2f, 0.02f);
    for (int i : {0, 1, 3}) EXPECT_EQ(display->transform()->GetChild(i)->localScale().x, 1.0f) << i;
    // The pops left their slots empty; the reset is what puts the blank mark back.
    display->ResetAllTextFields();
    EXPECT_EQ(Labels()[0], WordContainer::BLANK);
}

TEST_F(RowsTest, SlotPulseOnlyOnTheFirstTwoLevels) {
    for (int level : {0, 1, 2}) {
        // Set before Rows(), so that the rows are built under this level.
        UserPrefs::playingLevel = level;
        Rows({"ab", "abc"});
        // Sums two counts, one before and one after a frame. With three slots in ABC, 6 means the
        // pulse was there both times, and 3 would mean it was there only once.
        int pulses = 0;
        for (WordItem* item : rows->SlotsOf("ABC")) pulses += item->GetComponent<ScaleEffect>() ? 1 : 0;
        world.Step();
        for (WordItem* item : rows->SlotsOf("ABC")) pulses += item->GetComponent<ScaleEffect>() ? 1 : 0;
        EXPECT_EQ(pulses, level <= 1 ? 6 : 0) << "level " << level;
    }
}

TEST_F(RowsTest, LongLevelsPairRowsInColumnsAndFitTheirSlotsInsideTheRowsRectangle) {
    // The size and startSize are set to the same values, so the fitting works from the smaller
    // area used here.
    rows->transform()->AsRect()->SetSizeDelta({1000, 640});
    rows->startSize = {1000, 640};
    Rows({"tea", "eat"});
    EXPECT_EQ(rows->SlotsOf("TEA")[0]->transform()->AsRect()->sizeDelta().x, AnswerRowsKit::kSlotSize);

    // Eight rows: the short ones pair up in two columns, the longest keep the full width below them.
    const std::vector<std::string> eight = {"bay", "lay", "may", "say", "alas", "labs", "lays", "abysmal"};
    Rows(eight);
    // Arrange is called directly for its plan, and the slots are then checked against the size it
    // returns.
    const AnswersFit::Plan plan = rows->GetComponent<AnswersFit>()->Arrange();
    // Three pairs take six of the eight words and leave two on lines of their own. That makes five
    // lines instead of eight, which is why the slots can be larger than in one column.
    EXPECT_EQ(plan.pairs, 3);
    EXPECT_LT(plan.size, AnswerRowsKit::kSlotSize);
    EXPECT_GT(plan.size, 100.0f) << "one column would give 75";
    // Corner 0 is used as the lower left and corner 2 as the upper right, here and for the slots
    // below.
    auto area = rows->transform()->AsRect()->GetWorldCorners();
    std::vector<std::array<wl::Vector3, 4>> seen;
    for (const std::string& word : eight) {
        std::string upper = word;
        // Rows are found by their upper-case names. The cast is needed because toupper is
        // undefined for a negative char.
        for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        for (WordItem* item : rows->SlotsOf(upper)) {
            EXPECT_EQ(item->transform()->AsRect()->sizeDelta().x, plan.size);
            auto c = item->transform()->AsRect()->GetWorldCorners();
            EXPECT_TRUE(c[0].x >= area[0].x - 0.5f && c[2].x <= area[2].x + 0.5f && c[0].y >= area[0].y - 0.5f &&
                        c[2].y <= area[2].y + 0.5f)
                << word << " leaves the rows' rectangle";
            // Two slots overlap only if they do so on both axes. The half unit of slack lets
            // neighbours touch: a slot starting at x = 100 next to one ending at 100.3 passes,
            // since 100 is not below 99.8.
            for (auto& o : seen)
                EXPECT_FALSE(c[0].x < o[2].x - 0.5f && o[0].x < c[2].x - 0.5f && c[0].y < o[2].y - 0.5f && o[0].y < c[2].y - 0.5f)
                    << word << " overlaps another slot";
            seen.push_back(c);
        }
    }
    // The left column is read first: BAY stands above LAY, and SAY beside BAY.
    auto at = [&](const char* w) { return rows->FindRow(w)->position(); };
    // The words fill the left column downwards before the right one starts, so with three pairs
    // SAY, the fourth word, lands at the top right.
    EXPECT_LT(at("BAY").x, at("SAY").x);
    EXPECT_NEAR(at("BAY").y, at("SAY").y, 0.5f);
    EXPECT_GT(at("BAY").y, at("LAY").y);
    // A word on a line of its own is centred in the rows' rectangle.
    EXPECT_NEAR(at("ABYSMAL").x, rows->transform()->position().x, 0.5f);
    // Back to a short level: full-size tiles again.
    Rows({"go", "ago"});
    EXPECT_EQ(rows->SlotsOf("AGO")[2]->transform()->AsRect()->sizeDelta().x, AnswerRowsKit::kSlotSize);
}
