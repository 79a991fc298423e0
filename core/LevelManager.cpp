// The career level flow's steps: task loading, word judging, letter purchase, completion and advance.
#include "core/LevelManager.h"

#include "platform/engine/base/Statics.h"

namespace {

wl::StaticReset reset{[] {
    LevelManager::isLevelCompleted = false;
    LevelManager::previousPlayingLevel = -1;
    LevelManager::isFirstTimeInteractionDone = false;
    LevelManager::isFirstWordCompleted = false;
    LevelManager::onWordTryUpdate.Clear();
    LevelManager::onGetNextWord.Clear();
}};

const std::string kEmpty;

}  // namespace

LevelManager::LevelManager() {}
void LevelManager::wordTryCount(int value) { tryCount = value; }
std::string LevelManager::letters() const { return currentLevel ? currentLevel->Getletters() : std::string(); }
std::vector<std::string> LevelManager::words() const { return currentLevel ? currentLevel->GetWords() : std::vector<std::string>{}; }
std::vector<std::string> LevelManager::feature_Answers() const { return currentLevel ? currentLevel->GetFeaturedAns() : std::vector<std::string>{}; }
std::vector<std::string> LevelManager::wordsCompleted() const { return currentLevel ? currentLevel->GetCompletedWords() : std::vector<std::string>{}; }
const std::string& LevelManager::currentWord() { return kEmpty; }
void LevelManager::LoadLevel() {}
void LevelManager::CheckCurrentWord() {}
void LevelManager::OnClickGetAnswer() {}
void LevelManager::OnLevelComplete() {}
void LevelManager::OnCloseInGameChallengePanel() {}
void LevelManager::SetLevelFinish() {}
void LevelManager::CategoryOrOverallShown() {}
void LevelManager::InitializeLevelData() {}
int LevelManager::GetIndexForHitWord() const { return 0; }
void LevelManager::InitializelevelForLevel1() {}
void LevelManager::InitializelevelForLevel2() {}
void LevelManager::ResetCurrentWord() {}
void LevelManager::ResetInteraction() {}
void LevelManager::startShakeEffect() {}
void LevelManager::ShuffleLetters() {}
void LevelManager::ShowInGameChallangePanel() {}
void LevelManager::TaskFinished() {}
void LevelManager::PlayLevelStartExpression() {}
void LevelManager::PlayDefaultExpression() {}
void LevelManager::PlayInCorrectExpression() {}
void LevelManager::PlayLevelCompleteExpression() {}
int LevelManager::NextTaskIndex(int index) { return index + 1; }
void LevelManager::OnEnable() {}
void LevelManager::OnDisable() {}
void LevelManager::Start() {}
void LevelManager::Update() {}
void LevelManager::OnLetterTouched(const std::string&) {}
void LevelManager::InvalidWordLength() {}
void LevelManager::AlreadyFounded() {}
void LevelManager::SearchFromDictionary() {}
void LevelManager::ShowWheel() {}
void LevelManager::FoundedCorrectWord() {}
void LevelManager::GetNextWord() {}
void LevelManager::ShowCompletedWords() {}
void LevelManager::ShowPraise() {}
void LevelManager::SetCorrectWordFromHitIndex() {}
void LevelManager::UpdateLevelWord() {}
