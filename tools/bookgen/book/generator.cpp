#include "tools/bookgen/book/generator.hpp"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <mutex>
#include <thread>

#include "engine/core/log.hpp"
#include "tools/bookgen/art/font.hpp"
#include "tools/bookgen/book/book_desc.hpp"
#include "tools/bookgen/book/book_writer.hpp"
#include "tools/bookgen/book/clue.hpp"
#include "tools/bookgen/book/comic.hpp"
#include "tools/bookgen/book/content_hash.hpp"
#include "tools/bookgen/book/image_io.hpp"
#include "tools/bookgen/book/level_writer.hpp"
#include "tools/bookgen/book/preview.hpp"
#include "tools/bookgen/book/stale_outputs.hpp"
#if __has_include("bookgen_digest.hpp")
#include "bookgen_digest.hpp"
#endif
#ifndef BOOKGEN_SOURCE_DIGEST
#define BOOKGEN_SOURCE_DIGEST "unversioned"
#endif

namespace bookgen {
namespace {

namespace fs = std::filesystem;

struct Job {
    std::string name;
    std::string hash;
    std::string stamp;                 // where the hash is kept
    std::vector<std::string> outputs;  // files that must exist for a skip
    std::function<bool()> make;
};

std::string Chapter(const std::string& out, int id) {
    return out + "/book/chapter" + std::to_string(id);
}

bool UpToDate(const Job& job) {
    if (ReadText(job.stamp) != job.hash) return false;
    for (const std::string& f : job.outputs)
        if (!fs::exists(f)) return false;
    return true;
}

class Runner {
  public:
    Runner(std::vector<Job> jobs, bool force) : jobs_(std::move(jobs)), force_(force) {}

    void Run(int threads, GenerateReport& report) {
        std::vector<std::thread> workers;
        for (int i = 0; i < std::max(1, threads); ++i) workers.emplace_back([this] { Work(); });
        for (auto& w : workers) w.join();
        report.made.insert(report.made.end(), made_.begin(), made_.end());
        report.skipped.insert(report.skipped.end(), skipped_.begin(), skipped_.end());
        report.failed.insert(report.failed.end(), failed_.begin(), failed_.end());
    }

  private:
    void Work() {
        for (;;) {
            const std::size_t i = next_.fetch_add(1);
            if (i >= jobs_.size()) return;
            const Job& job = jobs_[i];
            if (!force_ && UpToDate(job)) {
                Note(job, "unchanged, skipped", skipped_);
                continue;
            }
            const auto start = std::chrono::steady_clock::now();
            std::error_code ec;
            fs::remove(job.stamp, ec);
            const bool ok = job.make();
            if (ok) ok_stamp(job);
            const double secs =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            char took[32];
            std::snprintf(took, sizeof took, "made in %.1f s", secs);
            Note(job, ok ? took : "FAILED", ok ? made_ : failed_);
        }
    }

    void ok_stamp(const Job& job) {
        if (!WriteTextIfChanged(job.stamp, job.hash))
            qw::Log::Error("bookgen: cannot write " + job.stamp);
    }

    void Note(const Job& job, const std::string& what, std::vector<std::string>& list) {
        std::lock_guard<std::mutex> lock(mutex_);
        list.push_back(job.name);
        ++done_;
        qw::Log::Info("bookgen: [" + std::to_string(done_) + "/" + std::to_string(jobs_.size()) +
                      "] " + job.name + " " + what);
    }

    std::vector<Job> jobs_;
    bool force_;
    std::atomic<std::size_t> next_{0};
    std::mutex mutex_;
    std::size_t done_ = 0;
    std::vector<std::string> made_, skipped_, failed_;
};

// Logging from the workers goes through one lock.
class SerialLog {
  public:
    SerialLog() {
        previous_ = qw::Log::SetSink([this](qw::LogLevel level, std::string_view line) {
            std::lock_guard<std::mutex> lock(mutex_);
            if (previous_) previous_(level, line);
        });
    }
    ~SerialLog() { qw::Log::SetSink(std::move(previous_)); }
    SerialLog(const SerialLog&) = delete;
    SerialLog& operator=(const SerialLog&) = delete;

  private:
    std::mutex mutex_;
    qw::Log::Sink previous_;
};

}  // namespace

std::string GeneratorVersion() {
    return std::string("bookgen 1 ") + BOOKGEN_SOURCE_DIGEST;
}

bool Generate(const GenerateOptions& o, GenerateReport* reportOut) {
    GenerateReport local;
    GenerateReport& report = reportOut ? *reportOut : local;
    SerialLog serial;
    auto book = LoadBook(o.scenes);
    if (!book) return false;
    if (!Font::Load(o.font)) return false;
    struct FontRelease {
        ~FontRelease() { Font::Shutdown(); }
    } fontRelease;
    const BookDesc& b = *book;
    LevelRules rules;
    rules.hotspotSize = b.hotspotSize;
    if (!o.hudCover.empty()) {
        std::string why;
        auto cover = LoadHudCover(o.hudCover, &why);
        if (!cover) {
            qw::Log::Error("bookgen: the controls' cover: " + why);
            return false;
        }
        rules.cover = std::move(*cover);
    }
    const std::string base = ContentHash()
                                 .Add(GeneratorVersion())
                                 .Add(FileDigest(o.font))
                                 .Add(b.library->Digest())
                                 .Add(o.hudCover.empty() ? std::string() : FileDigest(o.hudCover))
                                 .Hex();
    std::vector<Job> jobs;
    for (const ChapterDesc& c : b.chapters) {
        const std::string dir = Chapter(o.out, c.id);
        for (const LevelDesc& l : c.levels) {
            Job job;
            job.name = "chapter" + std::to_string(c.id) + "/level" + std::to_string(l.id);
            job.hash = ContentHash()
                           .Add(base)
                           .Add(static_cast<std::uint64_t>(b.hotspotSize))
                           .Add(c.settingSource)
                           .Add(static_cast<std::uint64_t>(c.levels.size()))
                           .Add(static_cast<std::uint64_t>(l.id))
                           .Add(l.source)
                           .Hex();
            const std::string stem = dir + "/level" + std::to_string(l.id);
            job.stamp = stem + "/content.hash";
            job.outputs = {stem + ".json", stem + "/a.png", stem + "/b.png", stem + "/clue.png"};
            job.make = [&rules, &c, &l, o, name = job.name] {
                std::string why;
                auto level = BuildLevel(c, l, rules, &why);
                if (!level) {
                    qw::Log::Error("bookgen: " + c.file + ": level " + std::to_string(l.id) +
                                   " cannot be made fair: " + why);
                    return false;
                }
                return WriteLevel(*level, o.out, c.id, l.id);
            };
            jobs.push_back(std::move(job));
        }
        {
            Job job;
            job.name = "chapter" + std::to_string(c.id) + "/preview";
            job.hash =
                ContentHash().Add(base).Add(c.settingSource).Add(c.levels.front().source).Hex();
            const std::string file = o.out + "/book/chapter_preview/chapter" + std::to_string(c.id);
            job.stamp = file + ".hash";
            job.outputs = {file + ".png"};
            job.make = [&c, &rules, file] { return WritePreview(c, rules, file + ".png"); };
            jobs.push_back(std::move(job));
        }
        for (const ComicDesc& comic : c.comics) {
            Job job;
            job.name = "chapter" + std::to_string(c.id) + "/comic/" + std::to_string(comic.level);
            job.hash = ContentHash().Add(base).Add(c.settingSource).Add(comic.source).Hex();
            const std::string stem = dir + "/comic/" + std::to_string(comic.level);
            job.stamp = stem + "/content.hash";
            job.outputs = {stem + ".clip.json"};
            job.make = [&c, &comic, &rules, stem] { return WriteComic(c, comic, rules, stem); };
            jobs.push_back(std::move(job));
        }
    }
    Runner runner(std::move(jobs), o.force);
    runner.Run(o.jobs, report);
    report.removed = RemoveStaleOutputs(b, o.out);
    for (const std::string& name : report.removed)
        qw::Log::Info("bookgen: " + name + " is no longer in the book, removed");
    const bool outline = WriteBookOutline(b, o.out + "/book/book.json");
    const bool clues = WriteClueLists(b, o.out);
    return outline && clues && report.failed.empty();
}

}  // namespace bookgen
