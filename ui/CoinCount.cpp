/*
 * Rolls a coin label towards UserPrefs::TotalCoins: CountTo takes its start from ShownNumber, then
 * moves once per fixed update until both agree.
 */
#include "ui/CoinCount.h"

#include <cmath>
#include <string>

#include "core/UserPrefs.h"
#include "platform/engine/Time.h"
#include "platform/ui/Text.h"

namespace coin_count {

int ShownNumber(const wl::Text* text) {
    if (!text) return 0;
    try {
        return std::stoi(text->text());
    } catch (...) {
        return 0;
    }
}

wl::Routine CountTo(wl::Ref<wl::Text> text, float speed) {
    float shown = static_cast<float>(ShownNumber(text.Get()));
    while (true) {
        co_await wl::WaitForFixedUpdate{};
        if (!text) co_return;
        const float total = static_cast<float>(UserPrefs::TotalCoins);
        if (shown == total) {
            text->SetText(std::to_string(UserPrefs::TotalCoins));
            co_return;
        }
        const float step = speed * wl::Time::fixedDeltaTime();
        // The last step lands on the total itself, which lets the exact float comparison above end
        // the loop. With a step of 2 and a total of 100, 95 goes to 97, but 99 goes straight to
        // 100.
        shown = std::fabs(total - shown) <= step ? total : shown + (total > shown ? step : -step);
        text->SetText(std::to_string(static_cast<long long>(std::lround(shown))));
    }
}

}  // namespace coin_count
