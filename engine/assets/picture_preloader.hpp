#pragma once
// PicturePreloader: decodes pictures on a worker thread before they are needed, so that what
// is built later (a scene, a level) finds them in the resources' cache instead of decoding
// them on its own frame. It is a system of the world, so it lasts across scene loads.
//
// Pictures are asked for in named groups. Each decoded picture is handed to the main thread
// at the start of a frame (the world's queue), put into the resources' cache and held by its
// group until the group is released or asked for again; then only those who took it from the
// cache keep it. When the world has a TextureUploadQueue, each picture delivered also joins it,
// for the renderer to upload before the picture's first draw. A picture that is cached already
// is not decoded again. Preloading never reports anything: a missing or broken picture is
// skipped, and whoever loads it later reports it as usual (and decodes it then, as it would
// without a preload; so does whoever loads a picture whose decode has not arrived yet). A build
// without threads preloads nothing.
//
// Besides the groups, the worker decodes single picture files for whoever asks (a video clip's
// next frames), ahead of the groups' pictures, since those are due sooner; each is handed back
// to its asker's callback at the start of a frame, not cached and not held.
//
// The worker finishes the picture it is decoding and stops when the preloader goes; results
// that arrive after that, or after their group was released, are dropped.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/render/texture.hpp"

namespace qw {

class Resources;

class PicturePreloader final : public System {
  public:
    explicit PicturePreloader(World& world);
    ~PicturePreloader() override;
    PicturePreloader(const PicturePreloader&) = delete;
    PicturePreloader& operator=(const PicturePreloader&) = delete;

    // The world's preloader, made on first use.
    static PicturePreloader& Of(World& world);

    // Starts decoding the pictures at these resource paths, in order, for `group`, in place of
    // what the group held or was still to decode.
    void Preload(const std::string& group, const std::vector<std::string>& paths);
    // The same for the pictures a content template's sprite renderers show (its "sprite"
    // fields); nothing when the template is missing or unreadable.
    void PreloadTemplatePictures(const std::string& group, std::string_view templatePath);
    // The same for every picture directly inside a resource folder ("ui": "ui/panel", ...).
    void PreloadFolder(const std::string& group, std::string_view folder);
    // Lets go of the group's pictures and drops its decodes still to come.
    void Release(const std::string& group);

    // Takes the picture decoded from a file, or nullptr and the reason it could not be.
    using Decoded = std::function<void(std::shared_ptr<Texture> picture, const std::string& error)>;
    // Decodes one picture file on the worker and runs done with it on the main thread at the
    // start of a frame. While `asker` has expired nothing is decoded or run: an asker that
    // goes cancels its ask. False, with nothing asked, in a build without threads.
    bool DecodeFile(const std::string& file, std::weak_ptr<const void> asker, Decoded done);

    // Pictures of the group delivered and held.
    std::size_t held(const std::string& group) const;
    // Decodes queued or running, deliveries not yet run included.
    std::size_t pending() const;

    void Tick(float) override {}

  private:
    struct Job {
        std::string group;
        std::uint64_t generation = 0;
        std::string path;
        std::string file;
    };
    struct FileJob {
        std::string file;
        std::weak_ptr<const void> asker;
        Decoded done;
    };
    // The main thread's side, reached by the deliveries through a weak pointer.
    struct Delivery;

    void Run();
    // Worker, with the lock held: decodes the next file asked for, unlocking meanwhile; false
    // when none is waiting.
    bool DecodeNextFile(std::unique_lock<std::mutex>& lock);
    // Main thread: a decode done (texture nullptr when it failed).
    void Deliver(const Job& job, std::shared_ptr<Texture> texture);
    void Delivered();    // main thread: a decode taken by the worker has come back
    void StartWorker();  // with the lock held
    std::uint64_t Renew(const std::string& group);

    std::shared_ptr<MainThreadQueue> mainThread_;
    std::shared_ptr<Delivery> delivery_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    std::deque<FileJob> fileJobs_;  // served before jobs_
    std::uint64_t nextGeneration_ = 0;
    std::size_t inFlight_ = 0;  // taken by the worker and not yet delivered or dropped
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace qw
