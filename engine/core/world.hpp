#pragma once
// World: one running scene and the clock that drives it.
//
// One frame (Step):
//   1. time advances by the frame time, then the work posted to the main-thread queue runs
//   2. first-frame hooks of components that became active since the last frame
//   3. per-frame hooks, depth-first scene order
//   4. timed waits whose time has come
//   5. systems in their order (tweens, frame animations, ...)
//   6. after-update hooks
//   7. due delayed destroys, then the destroy queue
//   8. a requested scene load
// Input is fed by the platform before Step; drawing happens after it.
// Objects created during a phase get no hook of that phase in the same frame; objects
// hidden or marked for destroy get no further per-frame hooks.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/coroutine_scheduler.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/main_thread_queue.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"

namespace qw {

// A per-frame service of a world (tweens, animations): ticked in step 5.
class System {
  public:
    virtual ~System() = default;
    virtual void Tick(float dt) = 0;
};

// Known system orders within step 5.
enum class SystemOrder : int { Tweens = 100, Animations = 200, Video = 300, Loading = 400 };

class World {
  public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // --- objects ---
    GameObject* CreateObject(std::string name, GameObject* parent = nullptr, bool active = true);
    // An object tree outside the scene: it never activates and runs no hooks (content data).
    std::unique_ptr<GameObject> CreateDetached(std::string name);
    // Marks obj and its subtree for destruction at the end of this frame (or after delay
    // seconds of game time). Destroying twice, or a child of a destroyed object, is harmless.
    void Destroy(GameObject* obj, float delay = 0);
    std::size_t rootCount() const { return roots_.size(); }
    GameObject* root(std::size_t i) const { return roots_[i].get(); }
    // A root or descendant by its path of names ("Canvas/UIGamePanel/pause"; a step "name[k]"
    // picks among same-named siblings, see GameObject::Find).
    GameObject* Find(std::string_view path) const;
    void DestroyAllNow();  // tears everything down at once (shutdown)
    // The root of obj and everything below it outlive scene loads (not the world). A holder of
    // outside services that must exist once per process keeps itself this way.
    void KeepAcrossSceneLoads(GameObject* obj);
    bool IsKeptAcrossSceneLoads(const GameObject* obj) const;

    // --- frame ---
    void Step(float dt);
    const Time& time() const { return time_; }
    Random& random() { return random_; }
    CoroutineScheduler& coroutines() { return coroutines_; }
    // Work from other threads (and for the next frame), run at the start of each frame. Threads
    // keep the shared pointer; the queue is closed when the world goes.
    const std::shared_ptr<MainThreadQueue>& mainThread() const { return mainThread_; }

    // --- systems ---
    template <class S>
    S& GetSystem(SystemOrder order) {
        auto it = systemsByType_.find(typeid(S));
        if (it != systemsByType_.end()) return *static_cast<S*>(it->second);
        auto sys = std::make_unique<S>(*this);
        S* raw = sys.get();
        systemsByType_[typeid(S)] = raw;
        systems_.emplace(static_cast<int>(order), std::move(sys));
        return *raw;
    }
    template <class S>
    S* FindSystem() const {
        auto it = systemsByType_.find(typeid(S));
        return it == systemsByType_.end() ? nullptr : static_cast<S*>(it->second);
    }

    // --- services (platform-provided: input, audio, device, store, assets, ...) ---
    template <class T>
    void SetService(T* service) {
        services_[typeid(T)] = service;
    }
    template <class T>
    T* service() const {
        auto it = services_.find(typeid(T));
        return it == services_.end() ? nullptr : static_cast<T*>(it->second);
    }

    // --- the application ---
    // The platform says the application went to the background (true) or came back (false);
    // each change reaches OnApplicationPause of every active, enabled, created component, in
    // scene order. Saying the same twice does nothing.
    void SetApplicationPaused(bool paused);
    bool applicationPaused() const { return applicationPaused_; }

    // --- scenes ---
    using SceneBuilder = std::function<void(World&)>;
    void RegisterScene(int buildIndex, SceneBuilder builder);
    // Replaces the scene (every root not kept across scene loads) at the end of this frame.
    // Returns false for an unknown index.
    bool LoadScene(int buildIndex);
    int activeScene() const { return activeScene_; }
    // True when the last Step ended by building a scene: its components have not had their
    // first frame yet, so what that frame would draw is not what the scene first shows.
    bool builtSceneAtStepEnd() const { return builtSceneAtStepEnd_; }
    // Builds the scene at once (start-up).
    bool LoadSceneNow(int buildIndex);

  private:
    friend class GameObject;

    void CollectActive(std::vector<Component*>& out, bool requireStarted) const;
    void RunFirstFrames();
    void RunUpdates(bool late);
    void FlushDestroys();
    void TearDown(GameObject* obj);
    void DestroySceneNow();  // every root not kept across scene loads

    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<Handle<GameObject>> destroyQueue_;
    struct DelayedDestroy {
        Handle<GameObject> target;
        double when;
    };
    std::vector<DelayedDestroy> delayedDestroys_;
    std::vector<Component*> scratch_;
    std::vector<Handle<GameObject>> keptRoots_;
    bool applicationPaused_ = false;

    Time time_;
    Random random_;
    CoroutineScheduler coroutines_;
    std::shared_ptr<MainThreadQueue> mainThread_ = std::make_shared<MainThreadQueue>();

    std::multimap<int, std::unique_ptr<System>> systems_;
    std::unordered_map<std::type_index, System*> systemsByType_;
    std::unordered_map<std::type_index, void*> services_;

    std::map<int, SceneBuilder> scenes_;
    int activeScene_ = -1;
    int pendingScene_ = -1;
    bool builtSceneAtStepEnd_ = false;
    bool stepping_ = false;
};

}  // namespace qw
