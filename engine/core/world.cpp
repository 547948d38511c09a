/*
 * Owns the scene's root objects and runs their hooks, coroutines and systems frame by frame. Step
 * gathers the components for each hook pass and checks them again before each call, because
 * earlier hooks can hide or destroy them. Destroy only marks and queues; the objects are freed by
 * TearDown at the end of the frame, which keeps pointers held during a pass usable. Scene loads
 * asked for during a step also wait until those destroys are done.
 */
#include "engine/core/world.hpp"

#include "engine/core/log.hpp"

namespace qw {

World::World() : coroutines_(*this) {}

World::~World() {
    // Threads may still share the queue, so it is closed before the objects go down.
    mainThread_->Close();
    DestroyAllNow();
}

GameObject* World::CreateObject(std::string name, GameObject* parent, bool active) {
    if (parent) return parent->AddChild(std::move(name), active);
    auto obj = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name), active));
    GameObject* raw = obj.get();
    raw->inScene_ = true;
    roots_.push_back(std::move(obj));
    if (active) raw->Activate();
    return raw;
}

std::unique_ptr<GameObject> World::CreateDetached(std::string name) {
    return std::unique_ptr<GameObject>(new GameObject(*this, std::move(name), true));
}

void World::Destroy(GameObject* obj, float delay) {
    if (!obj) return;
    if (!obj->inScene_) {
        Log::Error("Destroy ignored for '" + obj->name() + "': it is not in the scene");
        return;
    }
    if (delay > 0) {
        // The target is not marked yet and keeps running until its time: at 10 s with a delay of
        // 0.5 it is due at 10.5. The handle copes with an earlier death.
        delayedDestroys_.push_back({obj, time_.time + static_cast<double>(delay)});
        return;
    }
    if (obj->destroying_) return;
    obj->MarkDestroying();
    destroyQueue_.push_back(obj);
}

GameObject* World::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    // Without a slash, substr takes the whole path. "Canvas/Panel/pause" looks up "Canvas" among
    // the roots and hands "Panel/pause" to it.
    GameObject* root = GameObject::FindStep(roots_, path.substr(0, slash));
    if (!root || slash == std::string_view::npos) return root;
    return root->Find(path.substr(slash + 1));
}

// The order matters: the object is deactivated and its destroy hooks run while it is still
// attached, and only then is it detached and freed. DestroyAllNow relies on the detach taking a
// root out of roots_.
void World::TearDown(GameObject* obj) {
    if (obj->activeInHierarchy_) obj->Deactivate();
    obj->RunDestroyHooks();
    std::unique_ptr<GameObject> owned = obj->DetachFromParent();
    owned.reset();
}

void World::FlushDestroys() {
    // Destroy hooks may destroy more objects; they are handled in the same flush.
    for (std::size_t i = 0; i < destroyQueue_.size(); ++i) {
        // The handle is null when the object already went down with a parent earlier in the flush.
        // The loop uses an index because a hook's push_back may reallocate the queue.
        if (GameObject* obj = destroyQueue_[i].get()) TearDown(obj);
    }
    destroyQueue_.clear();
}

void World::DestroyAllNow() {
    // A hook may create new roots while the scene goes down; those go too.
    for (int round = 0; round < 16 && !roots_.empty(); ++round) {
        while (!roots_.empty()) {
            GameObject* obj = roots_.front().get();
            obj->MarkDestroying();
            TearDown(obj);
        }
        FlushDestroys();
    }
    destroyQueue_.clear();
    delayedDestroys_.clear();
    keptRoots_.clear();
}

void World::KeepAcrossSceneLoads(GameObject* obj) {
    if (!obj || !obj->inScene_) return;
    while (obj->parent()) obj = obj->parent();
    // Only the topmost object is recorded, once, so keeping a child keeps its whole tree.
    if (!IsKeptAcrossSceneLoads(obj)) keptRoots_.emplace_back(obj);
}

bool World::IsKeptAcrossSceneLoads(const GameObject* obj) const {
    if (!obj) return false;
    while (obj->parent()) obj = obj->parent();
    for (const Handle<GameObject>& kept : keptRoots_)
        if (kept.get() == obj) return true;
    return false;
}

void World::DestroySceneNow() {
    std::erase_if(keptRoots_, [](const Handle<GameObject>& kept) { return !kept.get(); });
    // A hook may create new roots while the scene goes down; those go too.
    for (int round = 0; round < 16; ++round) {
        // The roots are collected first because TearDown changes roots_. The cap of 16 rounds
        // stops hooks that create new roots each time from looping forever.
        std::vector<GameObject*> doomed;
        for (const auto& r : roots_)
            if (!IsKeptAcrossSceneLoads(r.get())) doomed.push_back(r.get());
        if (doomed.empty()) break;
        for (GameObject* obj : doomed) {
            obj->MarkDestroying();
            TearDown(obj);
        }
        FlushDestroys();
    }
    // Delayed destroys aimed at kept objects stay pending; those whose target is gone are dropped.
    std::erase_if(delayedDestroys_, [](const DelayedDestroy& d) { return !d.target.get(); });
}

void World::SetApplicationPaused(bool paused) {
    if (paused == applicationPaused_) return;
    applicationPaused_ = paused;
    std::vector<Handle<Component>> listeners;
    for (const auto& r : roots_) {
        r->VisitDepthFirst(false, [&](const GameObject& o) {
            if (o.destroying_) return true;
            for (const auto& c : o.components_)
                if (c->enabled_ && c->created_) listeners.emplace_back(c.get());
            return true;
        });
    }
    // A listener may hide or destroy others; those hear nothing more.
    for (const Handle<Component>& h : listeners) {
        Component* c = h.get();
        // started_ is not asked for, so a component may hear of a pause before its first frame.
        if (c && c->isActiveAndEnabled() && !c->owner_->destroying_) c->OnApplicationPause(paused);
    }
}

// The started flag must equal requireStarted, so a component is either waiting for its first frame
// or due for updates, never in both lists.
void World::CollectActive(std::vector<Component*>& out, bool requireStarted) const {
    out.clear();
    for (const auto& r : roots_) {
        r->VisitDepthFirst(false, [&](const GameObject& o) {
            if (o.destroying_) return true;
            for (const auto& c : o.components_)
                if (c->enabled_ && c->created_ && c->started_ == requireStarted)
                    out.push_back(c.get());
            return true;
        });
    }
}

void World::RunFirstFrames() {
    std::vector<Component*> list;
    CollectActive(list, false);
    for (Component* c : list) {
        if (c->started_ || !c->enabled_ || !c->owner_->activeInHierarchy_ || c->owner_->destroying_)
            continue;
        // Set before the update pass collects its list, so the component also gets OnUpdate in
        // this frame. One created inside a first-frame hook waits for the next frame for both.
        c->started_ = true;
        c->OnFirstFrame();
    }
}

void World::RunUpdates(bool late) {
    CollectActive(scratch_, true);
    for (Component* c : scratch_) {
        if (!c->enabled_ || !c->owner_->activeInHierarchy_ || c->owner_->destroying_) continue;
        if (late) {
            c->OnLateUpdate();
        } else {
            c->OnUpdate();
        }
    }
}

void World::Step(float dt) {
    // Clears the flag on every way out of Step, exceptions included. While it is set, LoadSceneNow
    // only files a request.
    struct SteppingScope {
        bool& flag;
        explicit SteppingScope(bool& f) : flag(f) { flag = true; }
        ~SteppingScope() { flag = false; }
    } scope(stepping_);
    time_.deltaTime = dt;
    time_.time += static_cast<double>(dt);
    ++time_.frameCount;
    builtSceneAtStepEnd_ = false;

    mainThread_->RunPending();
    RunFirstFrames();
    RunUpdates(false);
    coroutines_.Tick();
    // Systems with equal order tick in the order they were added.
    for (auto& [order, sys] : systems_) sys->Tick(dt);
    RunUpdates(true);

    if (!delayedDestroys_.empty()) {
        std::vector<DelayedDestroy> due;
        std::erase_if(delayedDestroys_, [&](const DelayedDestroy& d) {
            // The small slack absorbs rounding in the summed frame times: a destroy due at 10.5
            // still happens at 10.4999996.
            if (d.when > time_.time + 5e-7) return false;
            due.push_back(d);
            return true;
        });
        for (auto& d : due) Destroy(d.target.get());
    }
    FlushDestroys();
    if (pendingScene_ >= 0) {
        const int index = pendingScene_;
        // Cleared before the build, so a load requested by the scene builder itself survives until
        // the end of the next step.
        pendingScene_ = -1;
        // Without this, LoadSceneNow would see a running step and merely queue the scene again.
        stepping_ = false;
        builtSceneAtStepEnd_ = LoadSceneNow(index);
    }
}

void World::RegisterScene(int buildIndex, SceneBuilder builder) {
    scenes_[buildIndex] = std::move(builder);
}

bool World::LoadScene(int buildIndex) {
    if (!scenes_.count(buildIndex)) {
        Log::Error("LoadScene: no scene with build index " + std::to_string(buildIndex));
        return false;
    }
    // A later request in the same frame replaces the earlier one.
    pendingScene_ = buildIndex;
    return true;
}

bool World::LoadSceneNow(int buildIndex) {
    if (stepping_) return LoadScene(buildIndex);
    auto it = scenes_.find(buildIndex);
    if (it == scenes_.end()) {
        Log::Error("LoadScene: no scene with build index " + std::to_string(buildIndex));
        return false;
    }
    // The index was checked first, so an unknown one leaves the current scene untouched. Destroy
    // hooks still see the old activeScene_.
    DestroySceneNow();
    activeScene_ = buildIndex;
    it->second(*this);
    return true;
}

}  // namespace qw
