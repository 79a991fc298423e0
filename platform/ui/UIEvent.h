// UIEvent: the listener list of a UI control (a button's click, a toggle's value change).
#pragma once

#include <functional>
#include <vector>

namespace wl {

template <class... Args>
class UIEvent {
public:
    void AddListener(std::function<void(Args...)> fn) { listeners_.push_back(std::move(fn)); }
    void RemoveAllListeners() { listeners_.clear(); }
    int listenerCount() const { return static_cast<int>(listeners_.size()); }
    // Listeners run in the order they were added; ones added meanwhile wait for the next call.
    void Invoke(Args... args) {
        auto snapshot = listeners_;
        for (auto& fn : snapshot) fn(args...);
    }

private:
    std::vector<std::function<void(Args...)>> listeners_;
};

}  // namespace wl
