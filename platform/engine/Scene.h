// Scenes: registered by name with a builder, loaded (asynchronously) into the active scene.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Event.h"

namespace wl {

class GameObject;

class Scene {
public:
    const std::string& name() const { return name_; }
    const std::vector<GameObject*>& GetRootGameObjects() const { return roots_; }
    bool isLoaded() const { return loaded_; }

private:
    friend class SceneManager;
    friend class Engine;
    friend class GameObject;
    friend class Transform;
    std::string name_;
    std::vector<GameObject*> roots_;
    bool loaded_ = false;
};

// Progress of an asynchronous scene load. progress runs 0 .. 0.9 while loading and holds at 0.9
// while activation is not allowed; isDone once the new scene is active (progress 1).
class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;
    // Runs once the scene is active (at once when it already is).
    void OnCompleted(std::function<void()> fn);

private:
    friend class SceneManager;
    float progress_ = 0;
    bool done_ = false;
    int framesLeft_ = 2;
    int totalFrames_ = 2;
    std::string sceneName_;
    std::vector<std::function<void()>> completed_;
};

class SceneManager {
public:
    using Builder = std::function<void()>;  // makes the scene's root objects

    static void RegisterScene(const std::string& name, Builder builder);
    static bool HasScene(const std::string& name);
    static std::vector<std::string> SceneNames();

    // Replaces the active scene at the end of this frame.
    static void LoadScene(const std::string& name);
    // Loads over the following frames; the new scene becomes active when done.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);

    static Scene& GetActiveScene();
    // True while a scene load (immediate or asynchronous) waits to finish.
    static bool isLoading();
    // The scene of objects kept across loads.
    static Scene& DontDestroyOnLoadScene();

    // Frames an asynchronous load takes before it may activate (at least 2). Building a scene is
    // instant here; tests raise it to watch what waits on a load.
    static void SetLoadFrames(int frames);

    // Raised after a scene became active, with its name.
    static inline Event<const std::string&> sceneLoaded;

private:
    friend class Engine;
    friend class GameObject;
    static void EndOfFrame();  // advances loads; called by the engine
    static void Activate(const std::string& name);
    static Scene* BuildTarget();
    static void Reset();
};

}  // namespace wl
