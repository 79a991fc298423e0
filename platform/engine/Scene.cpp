// Scene registry, the active scene, the kept-alive scene and asynchronous loads.
#include "platform/engine/Scene.h"

#include <map>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/engine/base/Debug.h"

namespace wl {
namespace {

// Keeps scene builders by name and swaps the content of one active Scene object when a load comes
// due. Load calls only record a request in the shared state behind S(); EndOfFrame later carries
// it out through Activate, which destroys the old roots, runs the builder and raises sceneLoaded.
// An immediate load goes first, and the asynchronous load at the head of the queue advances in the
// same call. Both scene objects are made on first use.
struct SceneState {
    std::map<std::string, SceneManager::Builder> builders;
    Scene* active = nullptr;
    Scene* keep = nullptr;
    Scene* building = nullptr;
    std::string pendingLoad;
    bool hasPendingLoad = false;
    std::vector<std::shared_ptr<AsyncOperation>> loads;
    int loadFrames = 2;
};

SceneState& S() {
    static SceneState state;
    return state;
}

}  // namespace

void AsyncOperation::OnCompleted(std::function<void()> fn) {
    if (done_)
        fn();
    else
        completed_.push_back(std::move(fn));
}

void SceneManager::RegisterScene(const std::string& name, Builder builder) { S().builders[name] = std::move(builder); }

bool SceneManager::HasScene(const std::string& name) { return S().builders.count(name) > 0; }

std::vector<std::string> SceneManager::SceneNames() {
    std::vector<std::string> names;
    for (auto& [name, _] : S().builders) names.push_back(name);
    return names;
}

Scene& SceneManager::GetActiveScene() {
    auto& s = S();
    if (!s.active) {
        s.active = new Scene();  // scenes live for the whole run
        s.active->loaded_ = true;
    }
    return *s.active;
}

Scene& SceneManager::DontDestroyOnLoadScene() {
    auto& s = S();
    if (!s.keep) {
        s.keep = new Scene();
        s.keep->name_ = "DontDestroyOnLoad";
        s.keep->loaded_ = true;
    }
    return *s.keep;
}

bool SceneManager::isLoading() { return S().hasPendingLoad || !S().loads.empty(); }

Scene* SceneManager::BuildTarget() { return S().building ? S().building : &GetActiveScene(); }

// Only one immediate load can wait: a second call before the frame ends replaces the first name.
void SceneManager::LoadScene(const std::string& name) {
    if (!HasScene(name)) {
        Debug::LogError("Scene \"" + name + "\" couldn't be loaded because it has not been registered");
        return;
    }
    S().pendingLoad = name;
    S().hasPendingLoad = true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    if (!HasScene(name)) {
        Debug::LogError("Scene \"" + name + "\" couldn't be loaded because it has not been registered");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    op->sceneName_ = name;
    // The frame count is copied, so a later SetLoadFrames affects only loads requested after it.
    op->framesLeft_ = S().loadFrames;
    op->totalFrames_ = S().loadFrames;
    S().loads.push_back(op);
    return op;
}

void SceneManager::Activate(const std::string& name) {
    auto& s = S();
    Scene& old = GetActiveScene();
    // Iterates over a copy, so a root that leaves roots_ while being destroyed cannot invalidate
    // the loop.
    auto roots = old.roots_;
    for (GameObject* r : roots) Destroy(r);
    Engine::FlushDestroys();
    old.roots_.clear();
    old.name_ = name;  // the active scene object is reused: handles to it stay valid
    s.building = &old;
    {
        Engine::BuildScope scope;
        // Both load calls reject unregistered names, so the entry exists; for a missing one,
        // operator[] would insert an empty builder and calling it would throw.
        s.builders[name]();
    }
    s.building = nullptr;
    sceneLoaded.Invoke(name);
    // The old scene's pictures and sounds go once nothing of the new one uses them.
    Resources::UnloadUnusedAssets();
#ifdef __GLIBC__
    malloc_trim(0);  // and the heap gives the freed pages back to the system
#endif
}

void SceneManager::EndOfFrame() {
    auto& s = S();
    if (s.hasPendingLoad) {
        // Cleared before Activate, so a LoadScene made by the builder or a sceneLoaded listener
        // stays queued for the next EndOfFrame.
        s.hasPendingLoad = false;
        Activate(s.pendingLoad);
    }
    if (s.loads.empty()) return;
    // Loads finish one at a time, in the order they were asked for.
    auto op = s.loads.front();
    if (op->framesLeft_ > 0) --op->framesLeft_;
    // With 2 frames the progress goes to 0.45, then 0.9, and the load may activate in that second
    // call.
    op->progress_ = 0.9f * (1.0f - static_cast<float>(op->framesLeft_) / static_cast<float>(op->totalFrames_));
    // A load that may not activate stays at the front and holds back those queued behind it.
    if (op->framesLeft_ > 0 || !op->allowSceneActivation) return;
    s.loads.erase(s.loads.begin());
    Activate(op->sceneName_);
    op->progress_ = 1;
    // Set before the callbacks run, so an OnCompleted made inside one of them fires at once.
    op->done_ = true;
    auto callbacks = std::move(op->completed_);
    for (auto& fn : callbacks) fn();
}

// The minimum also keeps totalFrames_, the divisor in the progress formula, above zero.
void SceneManager::SetLoadFrames(int frames) { S().loadFrames = frames < 2 ? 2 : frames; }

// Registered builders and both Scene objects survive. Waiting loads are dropped without running
// their callbacks.
void SceneManager::Reset() {
    auto& s = S();
    s.loadFrames = 2;
    s.hasPendingLoad = false;
    s.loads.clear();
    s.building = nullptr;
    GetActiveScene().name_.clear();
    GetActiveScene().roots_.clear();
    DontDestroyOnLoadScene().roots_.clear();
}

}  // namespace wl
