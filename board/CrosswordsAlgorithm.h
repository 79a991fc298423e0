// CrosswordsAlgorithm: the challenges' crossword board: lays out the answer words (or reads a stored layout),
// builds and fits the tiles, and serves the challenge flow during play (highlight, answer check, paid letters,
// solved words).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "board/CrossedWord.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Routine.h"

namespace wl {
class Text;
class Transform;
}  // namespace wl

// The pieces of a challenge list ("A,B", an arrangement's "...:...", a layout record's tab-separated fields),
// split at every `separator`; empty pieces stay, so "a,,b" gives a, "", b.
std::vector<std::string> SplitList(const std::string& text, char separator);

// Two row conventions: while a layout is generated rows grow downwards (CrossedWord's geometry); a stored or
// drawn layout has rows growing upwards: a horizontal word lies on row Y, a vertical one runs down from
// (X, Y), letter i at (X, Y - i). The arrangement text is "WORD,clue,X,Y,Horizontal|Vertical" per word, joined
// by ":" in layout order.
//
// The challenge flow sets `words` and `textToSave` and then activates the board's object; the layout is made
// and drawn once, when the component wakes. Main thread only.
class CrosswordsAlgorithm : public wl::Behaviour {
public:
    struct WordData {
        std::string word;
        bool iscompleted = false;
        // The word's tiles in letter order; a crossing tile is the same object in both words' lists.
        std::vector<wl::Ref<wl::GameObject>> wordTiles;
    };

    // What one run of the generator made, in the stored convention.
    struct Layout {
        std::vector<CrossedWord> words;
        float diagonal = 0;
        int passes = 0;
    };

    std::vector<std::string> words;
    std::vector<CrossedWord> CrToShow;
    std::vector<wl::Ref<wl::GameObject>> tileslist;
    std::vector<WordData> data;
    float size = 10;
    static constexpr int kTryCouns = 20;  // the game's passes for a record laid out at load
    int cellSize = 20;
    int tryCount = 0;
    int tryCouns = kTryCouns;
    bool debugMode = false;
    bool isDBUpdateMode = false;
    wl::TemplateRef tile;  // an image with one child text
    wl::Ref<wl::Transform> GridParent;
    int currentHighlitedWord = 0;
    wl::Color NormalColor = wl::Color::White();
    wl::Color highlightColor = wl::Color::White();
    wl::Color CorrectWordColor = wl::Color::White();
    wl::Color outlineColorCorrectFill = wl::Color::Black();
    wl::Color colorOnGetAnswer = wl::Color::White();
    wl::Color outlineColorOnGetAns = wl::Color::Black();
    std::string highlightedSprite;  // sprite path of a solved word's tiles

    const std::string& textToSave() const { return textToSave_; }
    // Also fills textToSaveList: the pieces of the text, each with its ':' (the layout tool shows them).
    void textToSave(std::string value);
    const std::vector<std::string>& textToSaveList() const { return textToSaveList_; }

    // Lays out `words` into CrToShow; randomness only through the engine's global generator.
    void GenerateCrossWords();
    // The generator itself, also run by the layout tool and the benchmarks.
    static Layout Generate(const std::vector<std::string>& words, float size, int tryCouns);
    // Reads textToSave into CrToShow; false (logged, CrToShow empty) when the text is malformed.
    bool LoadString();
    static bool ParseArrangement(const std::string& text, std::vector<CrossedWord>& out, std::string& why);
    // The arrangement text of a layout.
    static std::string ArrangementText(const std::vector<CrossedWord>& layout);
    // The comma-joined word list of an arrangement text.
    static std::string GetWords(const std::string& arrangement);

    void DrawGameTileSet();
    void ResizeGrid();

    // "Founded:<index>", "Already:-1" or "NO:-1"; callers pass the word in upper case.
    std::string CheckCurrentWord(const std::string& word);
    int GetWordIndex(const std::string& word) const;
    void HighlightWord(const std::string& word);
    bool isAnswerAvailable();
    bool isAnswerMaxLimitReach() const;
    void ShowTextOnWordTile(int index, bool playEffect);
    void ShowTextOnWordTile(const std::string& word);
    void ShowTextOnAllWordTileWithEffect(std::function<void()> onDone);
    // A press on a tile of a found word opens that word's meaning; the tiles of words still hidden take none.
    void OpenMeaningOn(wl::GameObject* tileObject);
    void RefreshPresses();
    static void ChangeFontOutline(wl::Text* text, wl::Color overlayColor, float overlaySize);

    // The index into `data` of the solved word with a tile under the screen point, or -1.
    int SolvedWordAt(wl::Vector2 screenPoint) const;
    // The letter text of a tile (its child, found also when hidden).
    static wl::Text* TileText(wl::GameObject* tileObject);

    // What is wrong with a stored layout, or empty: letters that disagree where words meet, words that
    // overlap along their length, letters of different words side by side, words not all connected, or
    // a layout off the stored convention (every letter at X >= 0 and Y <= 0, touching both lines).
    static std::string LayoutFault(const std::vector<CrossedWord>& layout);

    // The attempt rule of a generator pass: more words placed, and not too much larger for them.
    static bool ImprovesOn(int count, float diagonal, int bestCount, float bestScore) {
        return count > bestCount && diagonal - 4.0f * static_cast<float>(count - bestCount) < bestScore;
    }

protected:
    void Awake() override;

private:
    wl::Routine RevealAll(std::function<void()> onDone);
    void ShowSolved(wl::GameObject* tileObject, bool showText);

    std::string textToSave_;
    std::vector<std::string> textToSaveList_;
};
