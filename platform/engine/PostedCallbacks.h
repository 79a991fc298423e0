// Callbacks an outside service posts to the game: each runs on the main thread in a later frame than the one it
// was posted in, once its delay of unscaled time has passed; those due in the same frame run in posting order.
// A hidden object kept across scene loads hands them over each frame, one object for each name.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace wl {

class PostedCallbacks {
public:
    // `pumpName` names the hidden object that delivers them, e.g. "(billing)".
    explicit PostedCallbacks(std::string pumpName) : pumpName_(std::move(pumpName)) {}
    ~PostedCallbacks();
    PostedCallbacks(const PostedCallbacks&) = delete;
    PostedCallbacks& operator=(const PostedCallbacks&) = delete;

    void Post(std::function<void()> callback, float delaySeconds = 0);

private:
    friend class PostedCallbacksPump;
    void DeliverDue(float dt);
    struct Pending {
        std::function<void()> callback;
        float remaining;
        uint64_t postedFrame;
    };
    std::string pumpName_;
    std::vector<Pending> pending_;
};

}  // namespace wl
