/*
 * Carries out the levelcheck command line. RunLevelcheck parses the arguments into Options and
 * hands them to a Session, whose Run picks help, authoring, a preview or a check and returns the
 * exit code. The modes share the asset roots, the outline and the cover, which the Session keeps
 * once loaded. LoadBook and LoadCover must run before Settings, which copies what they found.
 * Wrong usage is thrown as UsageError from any depth and turned into a message and an exit code in
 * RunLevelcheck.
 */
#include "tools/levelcheck/cli.hpp"

#include <algorithm>
#include <fstream>
#include <ostream>

#include "engine/assets/resources.hpp"
#include "tools/levelcheck/author.hpp"
#include "tools/levelcheck/book_outline.hpp"
#include "tools/levelcheck/fairness.hpp"
#include "tools/levelcheck/level_files.hpp"
#include "tools/levelcheck/preview.hpp"
#include "tools/levelcheck/report.hpp"

namespace qw::levelcheck {
namespace {

// The optional fields tell "not given" from an empty value, which decides the mode and the
// fallbacks later.
struct Options {
    std::vector<std::string> levels;
    std::vector<std::string> roots;
    std::optional<std::string> book;
    std::optional<PixelSize> hotspot;
    std::optional<std::string> hudCover;
    bool quiet = false;
    std::optional<std::string> previewDir;
    // Either empty or at least two entries, because a missing second value makes ParseArgs throw.
    std::vector<std::string> author;  // A.png, B.png
    std::optional<std::string> preview;
    std::optional<std::string> out;
    std::optional<std::string> name, spriteA, spriteB;
    bool help = false;
};

// Thrown by ParseArgs and Session, caught in RunLevelcheck. It does not derive from
// std::exception, so a handler for that type would miss it.
struct UsageError {
    std::string message;
};

// Roots and levels add up over repeated arguments; for the other options that take one value, the
// last one wins.
Options ParseArgs(const std::vector<std::string>& args) {
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument and moves i past it, whatever it looks like: in "--out --quiet"
        // the file is named "--quiet".
        auto value = [&]() -> std::string {
            if (i + 1 >= args.size()) throw UsageError{a + " needs a value"};
            return args[++i];
        };
        if (a == "-h" || a == "--help") {
            o.help = true;
        } else if (a == "--assets") {
            // One value may hold several roots. Their order is kept, and SpriteFor relies on the
            // first.
            for (auto& r : Resources::SplitRoots(value())) o.roots.push_back(r);
        } else if (a == "--book") {
            o.book = value();
        } else if (a == "--hotspot") {
            const std::string v = value();
            o.hotspot = ParseSize(v);
            if (!o.hotspot) throw UsageError{"--hotspot wants WxH in pixels, not '" + v + "'"};
        } else if (a == "--hud-cover") {
            o.hudCover = value();
        } else if (a == "--quiet" || a == "-q") {
            o.quiet = true;
        } else if (a == "--preview-dir") {
            o.previewDir = value();
        } else if (a == "--author") {
            // Two separate statements, so that A is read before B.
            o.author.push_back(value());
            o.author.push_back(value());
        } else if (a == "--preview") {
            o.preview = value();
        } else if (a == "--out" || a == "-o") {
            o.out = value();
        } else if (a == "--name") {
            o.name = value();
        } else if (a == "--sprite-a") {
            o.spriteA = value();
        } else if (a == "--sprite-b") {
            o.spriteB = value();
        } else if (a.size() > 1 && a[0] == '-') {
            // A lone "-" is too short for this test and counts as a level name.
            throw UsageError{"unknown option " + a};
        } else {
            o.levels.push_back(a);
        }
    }
    return o;
}

// "a/b.json" gives "a", "b.json" gives "." and "/x" gives "/". The parent of "." or "/" is itself,
// which is how the climb in BookFile notices the top.
std::string Parent(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// "out/level3.json" gives "level3". Without a slash, npos + 1 wraps to 0 and the whole path is the
// base. A leading dot is not taken for an extension.
std::string Stem(const std::string& path) {
    std::string base = path.substr(path.find_last_of('/') + 1);
    const std::size_t dot = base.find_last_of('.');
    return dot == std::string::npos || dot == 0 ? base : base.substr(0, dot);
}

// A dot in a folder name does not count: "a.b/level" stays as it is, while "a.b/level.json" loses
// its ending.
std::string WithoutExtension(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    const std::size_t dot = path.find_last_of('.');
    return dot != std::string::npos && (slash == std::string::npos || dot > slash + 1)
               ? path.substr(0, dot)
               : path;
}

// Everything one run needs to know about where the content is.
class Session {
  public:
    // Keeps references, so the options and both streams must outlive the Session.
    Session(const Options& o, std::ostream& out, std::ostream& err) : o_(o), out_(out), err_(err) {}

    int Run() {
        if (o_.help) {
            out_ << UsageText();
            return kExitFair;
        }
        // Authoring wins over a preview, and both win over checking, when several are asked for.
        if (!o_.author.empty()) return Author();
        if (o_.preview) return Preview();
        if (o_.levels.empty() && !o_.book && o_.roots.empty())
            throw UsageError{"nothing to check: name levels, or the book with --book"};
        return Check();
    }

  private:
    // The explicit roots, else the root the book outline sits in ("<root>/book/book.json").
    const Resources* Roots() {
        // Built on first use and then kept, so the returned pointer stays valid for the Session's
        // life. For "game/book/book.json" the two Parent steps give "game". Callers must handle
        // null, which means neither --assets nor --book was given.
        if (!roots_) {
            std::vector<std::string> list = o_.roots;
            if (list.empty() && o_.book) list.push_back(Parent(Parent(*o_.book)));
            if (list.empty()) return nullptr;
            roots_.emplace(std::move(list));
        }
        return &*roots_;
    }

    // The outline file: --book, else "book/book" under the roots, else above the first level
    // named.
    std::optional<std::string> BookFile() {
        // Each source is final once it applies: with --assets given, an outline missing from the
        // roots does not start the climb below.
        if (o_.book) return o_.book;
        if (!o_.roots.empty()) {
            if (auto found = Roots()->Resolve("book/book", {".json"})) return found;
            return std::nullopt;
        }
        const std::string first =
            o_.preview ? *o_.preview : (o_.levels.empty() ? "" : o_.levels.front());
        if (IsRegularFile(first)) {
            std::string dir = Parent(first);
            // Climbs one folder at a time. A path that reaches "." or "/" stops because its parent
            // no longer changes; the count bounds the climb in any case.
            for (int depth = 0; depth < 64; ++depth) {
                if (IsRegularFile(dir + "/book/book.json")) return dir + "/book/book.json";
                const std::string up = Parent(dir);
                if (up == dir) break;
                dir = up;
            }
        }
        return std::nullopt;
    }

    // Reads the outline when there is one; a named but unreadable outline is a usage error.
    void LoadBook(bool required) {
        // With required false, finding no outline is fine and book_ stays empty. An outline that
        // was found but cannot be used throws either way.
        const auto file = BookFile();
        if (!file) {
            if (required)
                throw UsageError{"no book outline found: pass --book FILE or --assets DIR"};
            return;
        }
        std::string error;
        book_ = LoadBookOutline(*file, error);
        if (!book_) throw UsageError{error};
    }

    // The layout's cover file: --hud-cover, else "layout/hud_cover" under the roots, else
    // beside the book outline's folder ("<root>/book/book.json", "<root>/layout/...").
    std::optional<std::string> HudCoverFile() {
        if (o_.hudCover) return o_.hudCover;
        // Roots is null without --assets and --book; the search then goes on beside the outline
        // that BookFile may find above the level.
        if (const Resources* roots = Roots())
            if (auto found = roots->Resolve(kHudCoverResource, {".json"})) return found;
        if (const auto book = BookFile()) {
            const std::string file =
                Parent(Parent(*book)) + "/" + std::string(kHudCoverResource) + ".json";
            if (IsRegularFile(file)) return file;
        }
        return std::nullopt;
    }

    // Reads the cover when there is one; a named or found but unusable file is a usage error.
    void LoadCover() {
        const auto file = HudCoverFile();
        // Without a file cover_ stays empty, and Check tells the user about it when the whole book
        // is checked.
        if (!file) return;
        std::string error;
        const auto text = ReadTextFile(*file, error);
        if (!text) throw UsageError{error};
        auto cover = ParseHudCover(*file, *text, error);
        if (!cover) throw UsageError{error};
        cover_ = std::move(*cover);
    }

    // --hotspot goes before the outline's size. When neither exists, hotspotRequired decides
    // between an error and the default of CheckSettings, which Author accepts.
    CheckSettings Settings(bool hotspotRequired) {
        CheckSettings s;
        s.hudCover = cover_;
        if (book_) s.pictureSize = book_->pictureSize;
        if (o_.hotspot)
            s.hotspot = *o_.hotspot;
        else if (book_ && book_->hotspotSize)
            s.hotspot = *book_->hotspotSize;
        else if (hotspotRequired)
            throw UsageError{book_ ? "the book outline has no \"hotspotSize\"; pass --hotspot WxH"
                                   : "no hotspot size: pass --book FILE or --hotspot WxH"};
        return s;
    }

    // An existing file wins over a resource path of the same spelling. The roots are passed along
    // only when --assets named them, not when they would be derived from --book.
    LoadedLevel LoadArgument(const std::string& arg) {
        if (IsRegularFile(arg)) return LoadLevel(arg, arg, o_.roots.empty() ? nullptr : Roots());
        return LoadResource(arg);
    }

    // Failures come back in the unreadable field instead of being thrown, so one missing level
    // does not end the check of a whole book.
    LoadedLevel LoadResource(const std::string& path) {
        const Resources* roots = Roots();
        LoadedLevel missing;
        missing.label = path;
        if (roots == nullptr) {
            missing.unreadable = "no such file, and no asset root to find it under (--assets)";
            return missing;
        }
        if (!Resources::IsSafePath(path)) {
            missing.unreadable = "not a file and not a resource path";
            return missing;
        }
        const auto file = roots->Resolve(path, {".json"});
        if (!file) {
            missing.unreadable = "template '" + path + ".json' not found under the asset roots";
            return missing;
        }
        return LoadLevel(*file, path, roots);
    }

    // Checks one level, prints its report; returns its exit code.
    int CheckOne(const LoadedLevel& level, const CheckSettings& settings, BookTally& tally) {
        // Printed even with --quiet, which holds back just the reports of fair levels.
        if (!level.unreadable.empty()) {
            ++tally.unreadable;
            out_ << FormatUnreadable(level.label, level.unreadable);
            return kExitUsage;
        }
        // A picture that was not loaded is passed as null, and a template that did not parse
        // counts as 0 points.
        const LevelCheck check = CheckLevel(level.parsed, level.a ? &*level.a : nullptr,
                                            level.b ? &*level.b : nullptr, settings);
        const std::size_t points = level.parsed.level ? level.parsed.level->points.size() : 0;
        if (check.Fair()) {
            ++tally.fair;
            if (!o_.quiet) out_ << FormatLevelReport(level.label, check, points);
            return kExitFair;
        }
        ++tally.unfair;
        out_ << FormatLevelReport(level.label, check, points);
        if (o_.previewDir && level.a && level.b) {
            std::string name = WithoutExtension(level.label);
            // Slashes become underscores so that all previews land in one folder:
            // "book/chapter1/level3" is written as "book_chapter1_level3.png".
            std::replace(name.begin(), name.end(), '/', '_');
            const std::string file = *o_.previewDir + "/" + name + ".png";
            const LevelTemplate* tpl = level.parsed.level ? &*level.parsed.level : nullptr;
            // A preview that cannot be written is reported, but the exit code still speaks of the
            // level alone.
            if (SavePng(file, DrawPreview(*level.a, *level.b, tpl, check, level.label)))
                out_ << "  preview: " << file << "\n";
            else
                err_ << "levelcheck: cannot write preview '" << file << "'\n";
        }
        return kExitUnfair;
    }

    int Check() {
        // Naming no level means the whole book. LoadBook(true) then throws if there is no outline,
        // which is why book_ can be used unchecked in the loop below.
        const bool wholeBook = o_.levels.empty();
        LoadBook(wholeBook);
        LoadCover();
        // Goes to the error stream, so the report itself holds nothing but results.
        if (wholeBook && !cover_)
            err_ << "levelcheck: note: no " << kHudCoverResource
                 << ".json found (--hud-cover FILE): the " << RuleId(Rule::CoveredByControl)
                 << " rule is not checked\n";
        const CheckSettings settings = Settings(true);
        BookTally tally;
        int code = kExitFair;
        // Keeps the worst outcome, relying on the codes rising from fair (0) through unfair (1) to
        // unreadable (2): fair, unreadable, unfair ends as 2.
        auto note = [&code](int c) { code = std::max(code, c); };
        if (wholeBook) {
            // Chapters and levels are numbered from 1 in the paths, so the first chapter with a
            // levelCount of 3 yields book/chapter1/level1 to level3.
            for (std::size_t c = 0; c < book_->chapters.size(); ++c)
                for (int l = 1; l <= book_->chapters[c].levelCount; ++l)
                    note(CheckOne(LoadResource(LevelResourcePath(static_cast<int>(c) + 1, l)),
                                  settings, tally));
        } else {
            for (const auto& level : o_.levels)
                note(CheckOne(LoadArgument(level), settings, tally));
        }
        if (wholeBook || o_.levels.size() > 1) out_ << FormatSummary(tally);
        return code;
    }

    int Preview() {
        // Asked for before any loading, so a forgotten --out costs no work.
        if (!o_.out) throw UsageError{"--preview needs --out FILE.png"};
        LoadedLevel level = LoadArgument(*o_.preview);
        LoadBook(false);
        LoadCover();
        // Runs before the unreadable test, so a missing hotspot size is reported first, as wrong
        // usage.
        const CheckSettings settings = Settings(true);
        if (!level.unreadable.empty()) {
            out_ << FormatUnreadable(level.label, level.unreadable);
            return kExitUsage;
        }
        const LevelCheck check = CheckLevel(level.parsed, level.a ? &*level.a : nullptr,
                                            level.b ? &*level.b : nullptr, settings);
        const std::size_t points = level.parsed.level ? level.parsed.level->points.size() : 0;
        out_ << FormatLevelReport(level.label, check, points);
        if (!level.a || !level.b) {
            err_ << "levelcheck: no preview: the template does not name both pictures\n";
            return kExitUsage;
        }
        // The picture is the whole purpose here, so a failed write decides the exit code, unlike
        // in CheckOne.
        if (!SavePng(*o_.out,
                     DrawPreview(*level.a, *level.b, &*level.parsed.level, check, level.label))) {
            err_ << "levelcheck: cannot write '" << *o_.out << "'\n";
            return kExitUsage;
        }
        out_ << "preview written to " << *o_.out << "\n";
        return check.Fair() ? kExitFair : kExitUnfair;
    }

    // The sprite resource path of a picture file: relative to the first asset root when it
    // lies below it, else from its "book/" folder on, else the path as given; no extension.
    std::string SpriteFor(const std::string& picture) {
        // With the root "assets", "assets/book/chapter1/a.png" becomes "book/chapter1/a". The
        // slash added to the root keeps "assets2/..." from matching.
        const std::string bare = WithoutExtension(picture);
        if (!o_.roots.empty()) {
            const std::string root = o_.roots.front() + "/";
            if (bare.rfind(root, 0) == 0) return bare.substr(root.size());
        }
        // Takes the last "book/" that begins a folder name: "/work/book/chapter1/a.png" gives
        // "book/chapter1/a". If the last match sits inside a longer name such as "notebook/", the
        // path is kept whole with a warning.
        const std::size_t book = bare.rfind("book/");
        if (book != std::string::npos && (book == 0 || bare[book - 1] == '/'))
            return bare.substr(book);
        err_ << "levelcheck: warning: sprite path for '" << picture << "' guessed as '" << bare
             << "'; set it with --sprite-a/--sprite-b\n";
        return bare;
    }

    int Author() {
        if (!o_.out) throw UsageError{"--author needs --out FILE.json"};
        // An outline is looked for only when --book or --assets points to one; otherwise the
        // hotspot size is --hotspot or the default.
        if (o_.book || !o_.roots.empty()) LoadBook(false);
        CheckSettings settings = Settings(false);
        std::string error;
        const auto a = LoadImage(o_.author[0], error);
        // B is loaded only after A succeeded, so error still describes the first failure.
        const auto b = a ? LoadImage(o_.author[1], error) : std::nullopt;
        if (!a || !b) {
            err_ << "levelcheck: " << error << "\n";
            return kExitUsage;
        }
        // ProposePoints requires equal sizes, so this must come before it.
        if (a->width != b->width || a->height != b->height) {
            err_ << "levelcheck: pictures A (" << a->width << "x" << a->height << ") and B ("
                 << b->width << "x" << b->height << ") differ in size\n";
            return kExitUsage;
        }
        const Proposal proposal = ProposePoints(*a, *b, settings);
        AuthoredNames names;
        names.level = o_.name ? *o_.name : Stem(*o_.out);
        names.spriteA = o_.spriteA ? *o_.spriteA : SpriteFor(o_.author[0]);
        names.spriteB = o_.spriteB ? *o_.spriteB : SpriteFor(o_.author[1]);
        std::ofstream file(*o_.out, std::ios::binary | std::ios::trunc);
        file << AuthorTemplateJson(names, proposal);
        // Closing flushes the buffer, so the test below also catches a write that fails only at
        // the end, such as on a full disk.
        file.close();
        if (!file) {
            err_ << "levelcheck: cannot write '" << *o_.out << "'\n";
            return kExitUsage;
        }
        for (const auto& p : proposal.points) {
            char pos[64];
            // Two decimals show the position in full, because ToContent rounds to hundredths.
            std::snprintf(pos, sizeof pos, "(%.2f, %.2f)", p.x, p.y);
            out_ << p.name << " at " << pos << ": change at " << p.box.Describe() << " ("
                 << p.changedPixels << " px)" << (p.kind.empty() ? "" : ", " + p.kind) << "\n";
        }
        // Warnings are advice for the designer and do not change the exit code.
        for (const auto& w : proposal.warnings) out_ << "warning: " << w << "\n";
        out_ << "wrote " << *o_.out << " with " << proposal.points.size()
             << " points; fill in each enName and text\n";
        return kExitFair;
    }

    const Options& o_;
    std::ostream& out_;
    std::ostream& err_;
    std::optional<Resources> roots_;
    std::optional<BookOutline> book_;
    // Empty until LoadCover succeeds; Settings copies it as it stands at that moment.
    std::optional<HudCover> cover_;
};

}  // namespace

// Accepts "240x160" or "240X160". A second x, as in "1x2x3", ends up in the height and is refused
// there as a non-digit.
std::optional<PixelSize> ParseSize(const std::string& text) {
    const std::size_t x = text.find_first_of("xX");
    if (x == std::string::npos || x == 0 || x + 1 >= text.size()) return std::nullopt;
    // Zero can stand for failure because a size must be positive. The limit of six digits keeps v
    // within int before the range test, so 999999 is computed and then refused.
    auto number = [](const std::string& s) -> int {
        if (s.empty() || s.size() > 6) return 0;
        int v = 0;
        for (char c : s) {
            if (c < '0' || c > '9') return 0;
            v = v * 10 + (c - '0');
        }
        return v <= 100000 ? v : 0;
    };
    const int w = number(text.substr(0, x)), h = number(text.substr(x + 1));
    if (w <= 0 || h <= 0) return std::nullopt;
    return PixelSize{w, h};
}

std::string UsageText() {
    return "usage:\n"
           "  levelcheck [options] LEVEL...        check levels (template files or resource\n"
           "                                       paths like book/chapter1/level3)\n"
           "  levelcheck --book BOOK.json [options] check every level of the book\n"
           "  levelcheck --assets DIR [options]    check every level of DIR/book/book.json\n"
           "  levelcheck --author A.png B.png --out LEVEL.json [--name NAME]\n"
           "             [--sprite-a RES] [--sprite-b RES]\n"
           "                                       propose a level template from a picture pair\n"
           "  levelcheck --preview LEVEL --out PREVIEW.png\n"
           "                                       draw A above B with changes and hotspots\n"
           "options:\n"
           "  --assets DIR[:DIR...]  asset roots the resource paths resolve under (default: the\n"
           "                         folder holding book/book.json, or above the template)\n"
           "  --book FILE            the book outline (hotspotSize, pictureSize, chapters)\n"
           "  --hotspot WxH          hotspot size in picture pixels, overriding the book's\n"
           "  --hud-cover FILE       what the game's controls cover of the pictures (default:\n"
           "                         layout/hud_cover.json under the asset roots)\n"
           "  --quiet                print only levels that are not fair, and the summary\n"
           "  --preview-dir DIR      write a preview of every unfair level into DIR\n"
           "exit code: 0 all fair, 1 some level unfair, 2 usage error or unreadable input\n";
}

int RunLevelcheck(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    try {
        // A named local, since the Session keeps a reference to it while Run works.
        const Options options = ParseArgs(args);
        return Session(options, out, err).Run();
    } catch (const UsageError& e) {
        // Exceptions of other types are not caught here and pass on to the caller.
        err << "levelcheck: " << e.message << "\n"
            << "run 'levelcheck --help' for usage\n";
        return kExitUsage;
    }
}

}  // namespace qw::levelcheck
