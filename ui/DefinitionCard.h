// DefinitionCard: the small card that tells what a found word means, over whatever screen it was opened from.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Input.h"
#include "platform/engine/Object.h"

namespace wl {
class Text;
}

// Opened from a found answer row, a board word or a word of the bonus-words panel; its close button, a press
// on the dimmed backdrop and the back key close it. While it shows, the back key is the card's alone.
class DefinitionCard : public wl::Behaviour {
public:
    static constexpr const char* TemplatePath = "Panels/DefinitionCard";

    wl::Ref<wl::Text> wordTxt, meaningTxt;

    // Opens the card for word (any case) from the template; none when the template is missing (logged).
    static DefinitionCard* Open(const std::string& word);
    // The card on the screen now (also during the frame it closes in), or null.
    static DefinitionCard* Showing();

    const std::string& word() const { return word_; }
    void Show(const std::string& word);
    void Close();

    // The card's text for word's meanings: each part of speech with its senses, or plain words saying
    // there are none.
    static std::string MeaningText(const std::string& word);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::string word_;
    wl::Connection keyConnection_;
};
