/*
 * Decodes pictures on one worker thread ahead of their first use and hands them to the main
 * thread, which puts them in the resource cache and keeps them alive by group. The job queues and
 * the in-flight count are shared between the threads under mutex_; the groups are touched only by
 * the public calls and by posted deliveries, without a lock, so those calls belong on the main
 * thread. Each renewal of a group gives it a new generation, by which late results of an earlier
 * request are recognised and dropped. Single files asked for through DecodeFile go ahead of group
 * pictures and report to a callback instead.
 */
#include "engine/assets/picture_preloader.hpp"

#include <dirent.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <utility>

#include "engine/assets/resources.hpp"
#include "engine/core/worker_threads.hpp"
#include "engine/render/image_file.hpp"
#include "engine/render/upload_queue.hpp"

namespace qw {
namespace {

// Matched with case, so "A.PNG" is no picture. Preload resolves names with the same three endings;
// a new one has to go in both places.
constexpr std::string_view kPictureEndings[] = {".png", ".jpg", ".jpeg"};

// The "sprite" paths of the sprite renderers in a template's object tree, depth first.
void CollectSprites(const nlohmann::json& node, std::vector<std::string>& out) {
    if (!node.is_object()) return;
    if (const auto components = node.find("components");
        components != node.end() && components->is_array()) {
        for (const auto& c : *components) {
            if (!c.is_object()) continue;
            const auto type = c.find("type");
            const auto sprite = c.find("sprite");
            if (type != c.end() && *type == "SpriteRenderer" && sprite != c.end() &&
                sprite->is_string() && !sprite->get<std::string>().empty())
                out.push_back(sprite->get<std::string>());
        }
    }
    if (const auto children = node.find("children"); children != node.end() && children->is_array())
        for (const auto& child : *children) CollectSprites(child, out);
}

// The name without its picture ending, or empty when it is no picture.
std::string PictureName(const std::string& file) {
    // "hero.jpeg" gives "hero", while a file called just ".png" gives nothing, since something
    // must remain before the ending.
    for (std::string_view ending : kPictureEndings)
        if (file.size() > ending.size() &&
            file.compare(file.size() - ending.size(), ending.size(), ending) == 0)
            return file.substr(0, file.size() - ending.size());
    return {};
}

}  // namespace

// What a posted task needs on the main thread. Tasks hold it weakly, so once the preloader is
// destroyed they find it gone and do nothing.
struct PicturePreloader::Delivery {
    struct Group {
        std::uint64_t generation = 0;
        std::vector<std::shared_ptr<Texture>> held;
    };
    PicturePreloader* owner = nullptr;  // alive as long as this is: it owns it alone
    Resources* resources = nullptr;
    TextureUploadQueue* uploads = nullptr;  // the renderer's, when the world has one
    std::map<std::string, Group> groups;
};

PicturePreloader::PicturePreloader(World& world)
    : mainThread_(world.mainThread()), delivery_(std::make_shared<Delivery>()) {
    delivery_->owner = this;
    delivery_->resources = world.service<Resources>();
    delivery_->uploads = world.service<TextureUploadQueue>();
}

// Queued jobs are dropped, but a decode already running is waited for, so this can block for the
// length of one picture. The lock is released before join, because the worker needs it to see
// stopping_ and leave.
PicturePreloader::~PicturePreloader() {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        jobs_.clear();
        fileJobs_.clear();
    }
    wake_.notify_one();
    if (thread_.joinable()) thread_.join();
}

PicturePreloader& PicturePreloader::Of(World& world) {
    return world.GetSystem<PicturePreloader>(SystemOrder::Loading);
}

// Starts a group afresh: gives it a new generation, lets go of the textures it held and removes
// its waiting jobs. A job already being decoded cannot be recalled; its old generation makes
// Deliver refuse it.
std::uint64_t PicturePreloader::Renew(const std::string& group) {
    const std::uint64_t generation = ++nextGeneration_;
    Delivery::Group& g = delivery_->groups[group];
    g.generation = generation;
    g.held.clear();
    const std::lock_guard<std::mutex> lock(mutex_);
    jobs_.erase(std::remove_if(jobs_.begin(), jobs_.end(),
                               [&](const Job& job) { return job.group == group; }),
                jobs_.end());
    return generation;
}

void PicturePreloader::Preload(const std::string& group, const std::vector<std::string>& paths) {
    // Done before any early return, so even an empty list, or a folder or template that was not
    // found, replaces what the group had before.
    const std::uint64_t generation = Renew(group);
    Resources* resources = delivery_->resources;
    if (!kHasWorkerThreads || !resources) return;
    std::vector<Job> jobs;
    for (const std::string& path : paths) {
        // A picture already in the cache is skipped, so the group does not hold it and held() does
        // not count it.
        if (!Resources::IsSafePath(path) || resources->CachedTexture(path)) continue;
        const auto file = resources->Resolve(path, {".png", ".jpg", ".jpeg"});
        if (file) jobs.push_back({group, generation, path, *file});
    }
    if (jobs.empty()) return;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        for (Job& job : jobs) jobs_.push_back(std::move(job));
        StartWorker();
    }
    wake_.notify_one();
}

// Returns false when the request is not taken, and `done` is then never called. After true it is
// still not called if `asker` expires first or the preloader goes away.
bool PicturePreloader::DecodeFile(const std::string& file, std::weak_ptr<const void> asker,
                                  Decoded done) {
    if (!kHasWorkerThreads || !done) return false;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        fileJobs_.push_back({file, std::move(asker), std::move(done)});
        StartWorker();
    }
    wake_.notify_one();
    return true;
}

// Called with mutex_ held. The thread starts with the first job and serves all later ones; a new
// thread waits in Run until the caller unlocks.
void PicturePreloader::StartWorker() {
    if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
}

void PicturePreloader::PreloadTemplatePictures(const std::string& group,
                                               std::string_view templatePath) {
    std::vector<std::string> paths;
    const Resources* resources = delivery_->resources;
    const auto file = resources && Resources::IsSafePath(templatePath)
                          ? resources->Resolve(templatePath, {".json"})
                          : std::nullopt;
    if (file) {
        std::ifstream in(*file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        // The false turns exceptions off: malformed JSON comes back as a discarded value and
        // simply yields no pictures.
        const nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false);
        if (!doc.is_discarded()) CollectSprites(doc, paths);
    }
    Preload(group, paths);
}

void PicturePreloader::PreloadFolder(const std::string& group, std::string_view folder) {
    std::vector<std::string> paths;
    const Resources* resources = delivery_->resources;
    if (resources && Resources::IsSafePath(folder)) {
        for (const std::string& root : resources->roots()) {
            DIR* dir = ::opendir((root + "/" + std::string(folder)).c_str());
            if (!dir) continue;
            while (const dirent* entry = ::readdir(dir)) {
                const std::string name = PictureName(entry->d_name);
                if (!name.empty()) paths.push_back(std::string(folder) + "/" + name);
            }
            ::closedir(dir);
        }
        // The same order on every machine; a name in several roots once.
        std::sort(paths.begin(), paths.end());
        // unique removes only neighbouring duplicates, so it relies on the sort. "hero.png" and
        // "hero.jpg" in one folder also become a single path.
        paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
    }
    Preload(group, paths);
}

void PicturePreloader::Release(const std::string& group) {
    // Renew first, to remove the waiting jobs, then the entry goes. If the group had generation 5,
    // this uses up 6 and a later Preload gets 7, so a decode still running for 5 matches nothing.
    Renew(group);
    delivery_->groups.erase(group);
}

std::size_t PicturePreloader::held(const std::string& group) const {
    const auto it = delivery_->groups.find(group);
    return it == delivery_->groups.end() ? 0 : it->second.held.size();
}

std::size_t PicturePreloader::pending() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    // A job counts from being queued until its delivery runs on the main thread, so a decoded
    // picture whose task is still waiting there is included.
    return jobs_.size() + fileJobs_.size() + inFlight_;
}

void PicturePreloader::Run() {
    // Decoding ahead must never slow the frames down: the main thread goes first.
    LowerThisThreadsPriority();
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty() || !fileJobs_.empty(); });
        if (stopping_) return;
        // True means a file job was taken, even a cancelled one, and the loop starts over to check
        // stopping_ again. False means there was none and the lock was never released, so the wait
        // condition guarantees that jobs_ has an entry.
        if (DecodeNextFile(lock)) continue;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        ++inFlight_;
        // Decoding runs unlocked, so the main thread can queue, cancel or count jobs meanwhile.
        lock.unlock();
        std::string error;
        std::shared_ptr<Texture> texture = DecodeImageFile(job.file, &error);
        // Handed to the main thread; the preloader may be gone by the time it runs.
        const bool posted = mainThread_->Post(
            [weak = std::weak_ptr<Delivery>(delivery_), job = std::move(job), texture] {
                if (const auto delivery = weak.lock()) delivery->owner->Deliver(job, texture);
            });
        lock.lock();
        // A task that was not posted will never reach Delivered, so the count is lowered here
        // instead. Doing both would count the job down twice.
        if (!posted) --inFlight_;
    }
}

bool PicturePreloader::DecodeNextFile(std::unique_lock<std::mutex>& lock) {
    if (fileJobs_.empty()) return false;
    FileJob job = std::move(fileJobs_.front());
    fileJobs_.pop_front();
    if (job.asker.expired()) return true;  // cancelled while it waited
    ++inFlight_;
    lock.unlock();
    std::string error;
    std::shared_ptr<Texture> texture = DecodeImageFile(job.file, &error);
    // Handed to the main thread; the preloader may be gone by the time it runs.
    const bool posted = mainThread_->Post([weak = std::weak_ptr<Delivery>(delivery_),
                                           job = std::move(job), texture, error]() mutable {
        const auto delivery = weak.lock();
        if (!delivery) return;
        // Counted down before the callback, so pending() no longer includes this job when called
        // from it. The mutex is free again by then, so the callback may call DecodeFile without a
        // deadlock.
        delivery->owner->Delivered();
        // The asker is held while its callback runs: it cannot go in the middle.
        if (const auto asker = job.asker.lock()) job.done(std::move(texture), error);
    });
    lock.lock();
    if (!posted) --inFlight_;
    return true;
}

void PicturePreloader::Delivered() {
    const std::lock_guard<std::mutex> lock(mutex_);
    --inFlight_;
}

void PicturePreloader::Deliver(const Job& job, std::shared_ptr<Texture> texture) {
    // Comes before the checks, so failed and outdated pictures leave the in-flight count as well.
    Delivered();
    const auto group = delivery_->groups.find(job.group);
    if (!texture || group == delivery_->groups.end() ||
        group->second.generation != job.generation || !delivery_->resources)
        return;
    // Someone may have loaded it meanwhile: theirs stays the one in the cache.
    if (!delivery_->resources->AdoptTexture(job.path, texture)) return;
    // Decoded ahead, it is uploaded ahead too, a few a frame, rather than on its first draw.
    if (delivery_->uploads) delivery_->uploads->Add(texture);
    // Holding the texture keeps it alive until the group is renewed or released, even if nothing
    // has drawn it yet.
    group->second.held.push_back(std::move(texture));
}

}  // namespace qw
