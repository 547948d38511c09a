#include "tools/bookgen/book/level_builder.hpp"

#include <algorithm>
#include <cmath>
#include <map>

#include "tools/bookgen/book/acceptance.hpp"
#include "tools/bookgen/book/change.hpp"
#include "tools/bookgen/book/level_writer.hpp"

namespace bookgen {
namespace {

constexpr int kAttempts = 60;
constexpr int kHotspotMargin = 7;  // room between a change and its hotspot's edge
constexpr int kHotspotGap = 6;     // room between two hotspots
// What a change's differing pixels may take beyond its object's box: the contact or drop
// shadow and the antialiased ink outline.
constexpr int kShadowReach = 8;
// Two slots of a surface are neighbours when their rooms are at most this far apart.
constexpr double kNeighbourGap = 12;

struct Surface {
    explicit Surface(int w, int h)
        : s(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(1, w), std::max(1, h))),
          cr(cairo_create(s)) {}
    ~Surface() {
        cairo_destroy(cr);
        cairo_surface_destroy(s);
    }
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    cairo_surface_t* s;
    cairo_t* cr;
};

// The part of the picture a change of object a into object b can touch: the objects with
// their shadows and glow, inside the picture.
Box ChangeRegion(const Prop* a, const Prop* b) {
    Box region;
    for (const Prop* p : {a, b})
        if (p) region = region.Union(p->Bounds().Inflated(34 * std::fmax(1.0, p->scale)));
    region.x0 = std::floor(std::max(0.0, region.x0));
    region.y0 = std::floor(std::max(0.0, region.y0));
    region.x1 = std::ceil(std::min<double>(kPictureWidth, region.x1));
    region.y1 = std::ceil(std::min<double>(kPictureHeight, region.y1));
    return region;
}

// Renders one region of a scene exactly as the whole picture shows it: the backdrop, the
// objects near it in draw order (so neighbours in front still cover it), then the front.
void PaintPatch(Surface& out, cairo_surface_t* backdrop, const Box& region, const Setting* setting,
                const Layout& layout, std::vector<Prop> props) {
    Scene scene;
    scene.props = std::move(props);
    cairo_set_source_surface(out.cr, backdrop, -region.x0, -region.y0);
    cairo_paint(out.cr);
    cairo_save(out.cr);
    cairo_translate(out.cr, -region.x0, -region.y0);
    for (const Prop* p : DrawOrder(scene))
        if (p->Bounds().Inflated(34 * std::fmax(1.0, p->scale)).Intersects(region))
            DrawProp(out.cr, *p);
    setting->PaintFront(out.cr, layout);
    cairo_restore(out.cr);
    cairo_surface_flush(out.s);
}

Box Shifted(Box box, const Box& by) {
    if (box.Empty()) return box;
    box.x0 += by.x0;
    box.x1 += by.x0;
    box.y0 += by.y0;
    box.y1 += by.y0;
    return box;
}

// Where a hotspot may go: around a change, inside the picture, apart from the other hotspots,
// and clear of what the game's controls cover.
struct HotspotRoom {
    int size = 150;
    const std::vector<Hotspot>* taken = nullptr;
    const CoverRects* cover = nullptr;
    int coverMargin = 0;

    bool Free(int cx, int cy) const {
        for (const Hotspot& t : *taken)
            if (std::abs(cx - t.cx) < size + kHotspotGap &&
                std::abs(cy - t.cy) < size + kHotspotGap)
                return false;
        const Box square = Box::Around(cx, cy, size, size);
        for (const auto* boxes : {&cover->a, &cover->b})
            for (const Box& covered : *boxes)
                if (square.Intersects(covered.Inflated(coverMargin))) return false;
        return true;
    }
};

std::optional<Hotspot> FitHotspot(const Box& changed, const HotspotRoom& room) {
    if (changed.Empty()) return std::nullopt;
    const int size = room.size;
    const double half = size / 2.0;
    if (changed.Width() > size - 2 * kHotspotMargin || changed.Height() > size - 2 * kHotspotMargin)
        return std::nullopt;
    struct Range {
        int from, to, centre;
    };
    auto axis = [half](double lo, double hi, double extent, double centre) -> std::optional<Range> {
        const int from = static_cast<int>(std::ceil(std::max(hi + kHotspotMargin - half, half)));
        const int to =
            static_cast<int>(std::floor(std::min(lo - kHotspotMargin + half, extent - half)));
        if (from > to) return std::nullopt;
        return Range{from, to, std::clamp(static_cast<int>(std::lround(centre)), from, to)};
    };
    const auto rx = axis(changed.x0, changed.x1, kPictureWidth, changed.CentreX());
    const auto ry = axis(changed.y0, changed.y1, kPictureHeight, changed.CentreY());
    if (!rx || !ry) return std::nullopt;
    // Centred on the change where that is free, else as far to a side as the change allows.
    for (int x : {rx->centre, rx->from, rx->to})
        for (int y : {ry->centre, ry->from, ry->to})
            if (room.Free(x, y)) return Hotspot{x, y};
    return std::nullopt;
}

std::optional<Prop> PlaceProp(const PropKind* k, const Slot& slot, int slotIndex, double size,
                              Rng& rng) {
    const Box room = slot.Room();
    double scale = slot.scale * size * rng.Real(0.94, 1.04);
    const double fit = std::min(room.Width() / k->w, room.Height() / k->h);
    if (scale > fit) {
        if (fit < scale * 0.78) return std::nullopt;
        scale = fit;
    }
    Prop p;
    p.kind = k;
    p.scale = scale;
    p.slot = slotIndex;
    p.layer = slot.layer;
    const double w = k->w * scale, h = k->h * scale;
    const double slackX = (room.Width() - w) / 2;
    const double cx = slot.x + rng.Real(-slackX, slackX) * 0.45;
    double cy;
    if (slot.hanging) {
        const double slackY = (room.Height() - h) / 2;
        cy = slot.y + rng.Real(-slackY, slackY) * 0.3;
    } else {
        cy = room.y1 - h / 2;
    }
    p.x = cx;
    p.y = k->anchor == Anchor::Bottom ? cy + h / 2 : cy;
    p.primaryName = rng.Pick(k->primaries);
    p.secondaryName = k->secondaries.empty() ? std::string_view("gold") : rng.Pick(k->secondaries);
    p.variant = rng.Int(0, std::max(1, k->variants) - 1);
    p.detail = static_cast<unsigned>(rng.Next() & 0xffffffffu);
    p.mirrored = k->asymmetric && rng.Chance(0.5);
    return p;
}

// Picks a kind of the pool for a slot, preferring kinds used less in this picture.
const PropKind* ChooseKind(const std::vector<const PropKind*>& pool,
                           std::map<const PropKind*, int>& used, Rng& rng) {
    double total = 0;
    std::vector<double> weights;
    for (const PropKind* k : pool) {
        weights.push_back(1.0 / (1 + 3 * used[k]));
        total += weights.back();
    }
    double pick = rng.Real(0, total);
    for (std::size_t i = 0; i < pool.size(); ++i) {
        pick -= weights[i];
        if (pick <= 0) return pool[i];
    }
    return pool.back();
}

ChangeKind ChooseChange(double subtle, Rng& rng) {
    const std::pair<ChangeKind, double> weights[] = {
        {ChangeKind::Removed, 3.0 - 1.5 * subtle},    {ChangeKind::Added, 2.0 - 0.6 * subtle},
        {ChangeKind::Recoloured, 3.0 - 1.0 * subtle}, {ChangeKind::Moved, 0.6 + 1.8 * subtle},
        {ChangeKind::Resized, 0.6 + 1.4 * subtle},    {ChangeKind::Mirrored, 0.5 + 1.6 * subtle}};
    double total = 0;
    for (const auto& w : weights) total += w.second;
    double pick = rng.Real(0, total);
    for (const auto& [kind, w] : weights) {
        pick -= w;
        if (pick <= 0) return kind;
    }
    return ChangeKind::Removed;
}

// One attempt's work.
class Attempt {
  public:
    Attempt(const ChapterDesc& chapter, const Difficulty& d, const LevelRules& rules, Rng rng)
        : chapter_(chapter), d_(d), rules_(rules), size_(rules.hotspotSize), rng_(rng) {}

    std::optional<Level> Run(const LevelDesc& level, std::string* why) {
        level_.a.setting = level_.b.setting = chapter_.setting;
        level_.a.layout = chapter_.setting->MakeLayout(rng_, chapter_.atmosphere);
        level_.b.layout = level_.a.layout;
        const auto& slots = level_.a.layout.slots;
        occupied_.assign(slots.size(), false);
        changedSlot_.assign(slots.size(), false);
        if (!PlaceRequired(level.required)) {
            *why = "the required objects found no place with a fair change";
            return std::nullopt;
        }
        Furnish();
        backdrop_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kPictureWidth, kPictureHeight);
        {
            cairo_t* cr = cairo_create(backdrop_);
            chapter_.setting->PaintBack(cr, level_.a.layout);
            cairo_destroy(cr);
        }
        const bool ok = RequiredChanges(level.required) && OtherChanges();
        cairo_surface_destroy(backdrop_);
        if (!ok) {
            *why = "not enough fair changes fit in the picture";
            return std::nullopt;
        }
        Finish(level.required.size());
        return Check(level.id, why);
    }

  private:
    const Slot& SlotAt(int i) const { return level_.a.layout.slots[static_cast<std::size_t>(i)]; }

    std::vector<int> SlotsFor(const PropKind* k) {
        std::vector<int> out;
        const auto& slots = level_.a.layout.slots;
        for (std::size_t i = 0; i < slots.size(); ++i) {
            if (occupied_[i]) continue;
            auto pool = chapter_.pools.find(slots[i].surface);
            if (pool == chapter_.pools.end()) continue;
            if (std::find(pool->second.begin(), pool->second.end(), k) != pool->second.end())
                out.push_back(static_cast<int>(i));
        }
        rng_.Shuffle(out);
        return out;
    }

    bool PlaceRequired(const std::vector<RequiredChange>& required) {
        for (const RequiredChange& rc : required) {
            bool placed = false;
            for (int s : SlotsFor(rc.kind)) {
                auto p = PlaceProp(rc.kind, SlotAt(s), s, d_.size, rng_);
                if (!p) continue;
                occupied_[static_cast<std::size_t>(s)] = true;
                if (rc.change != ChangeKind::Added) level_.a.props.push_back(*p);
                requiredProps_.push_back(*p);
                placed = true;
                break;
            }
            if (!placed) return false;
        }
        return true;
    }

    void Furnish() {
        const auto& slots = level_.a.layout.slots;
        for (std::size_t i = 0; i < slots.size(); ++i) {
            if (occupied_[i]) continue;
            auto pool = chapter_.pools.find(slots[i].surface);
            if (pool == chapter_.pools.end() || pool->second.empty()) continue;
            const double chance = slots[i].fill >= 0 ? slots[i].fill : d_.busy;
            if (!rng_.Chance(chance)) continue;
            for (int tries = 0; tries < 4; ++tries) {
                const PropKind* k = ChooseKind(pool->second, used_, rng_);
                auto p = PlaceProp(k, slots[i], static_cast<int>(i), d_.size, rng_);
                if (!p) continue;
                ++used_[k];
                occupied_[i] = true;
                level_.a.props.push_back(*p);
                break;
            }
        }
    }

    // No kind of change takes more than its share of a level.
    bool ChangeFree(ChangeKind change) const {
        int same = 0;
        for (const Difference& d : level_.differences) same += d.change == change;
        return same < std::max(2, (d_.count * 2 + 4) / 5);
    }

    bool NameFree(const PropKind* k) const {
        for (const Difference& d : level_.differences)
            if (d.kind->zh == k->zh) return false;
        return true;
    }

    // Picture A's objects with one change made: a replaced by b, a removed, or b added.
    std::vector<Prop> WithChange(const Prop* a, const Prop* b) const {
        std::vector<Prop> props;
        for (const Prop& p : level_.a.props) {
            if (a && p.slot == a->slot) {
                if (b) props.push_back(*b);
                continue;
            }
            props.push_back(p);
        }
        if (!a && b) props.push_back(*b);
        return props;
    }

    // Renders the change from a to b where it happens and keeps it when it fits a hotspot
    // and the level checker finds it fair, with the clearly changed area this level asks for.
    bool TryChange(ChangeKind change, const Prop* a, const Prop* b) {
        const Prop& any = a ? *a : *b;
        if (!NameFree(any.kind)) return false;
        if (!required_ && !ChangeFree(change)) return false;
        const Box region = ChangeRegion(a, b);
        const int w = static_cast<int>(region.Width()), h = static_cast<int>(region.Height());
        Surface before(w, h), after(w, h);
        PaintPatch(before, backdrop_, region, level_.a.setting, level_.a.layout, level_.a.props);
        PaintPatch(after, backdrop_, region, level_.a.setting, level_.a.layout, WithChange(a, b));
        std::vector<Hotspot> taken;
        for (const Difference& d : level_.differences) taken.push_back(d.hotspot);
        const HotspotRoom room{size_, &taken, &rules_.cover, HudCoverMargin()};
        auto spot = FitHotspot(Shifted(DifferingBox(before.s, after.s), region), room);
        if (!spot) return false;
        const Hotspot local{spot->cx - static_cast<int>(region.x0),
                            spot->cy - static_cast<int>(region.y0)};
        if (!JudgeChange(before.s, after.s, local, size_, d_.minVisible).fair) return false;
        Difference d;
        d.kind = any.kind;
        d.change = change;
        d.hotspot = *spot;
        d.object = any;
        d.text = Describe(change, a, b, SlotAt(any.slot).surface);
        level_.differences.push_back(d);
        changedSlot_[static_cast<std::size_t>(any.slot)] = true;
        changes_.push_back({change, a ? std::optional<Prop>(*a) : std::nullopt,
                            b ? std::optional<Prop>(*b) : std::nullopt});
        return true;
    }

    // The free slots beside slot i along its surface, at its height, nearest first on each
    // side: the room a move may take the object into.
    std::vector<int> FreeNeighbours(int i) const {
        const Slot& own = SlotAt(i);
        const Box ownRoom = own.Room();
        const auto& slots = level_.a.layout.slots;
        std::vector<int> out;
        for (int side : {-1, 1}) {
            Box edge = ownRoom;
            for (bool found = true; found;) {
                found = false;
                for (std::size_t j = 0; j < slots.size(); ++j) {
                    const Slot& s = slots[j];
                    if (occupied_[j] || changedSlot_[j] || s.surface != own.surface ||
                        s.layer != own.layer || s.hanging != own.hanging)
                        continue;
                    const Box r = s.Room();
                    if (std::fabs(r.y1 - ownRoom.y1) > 1 || std::fabs(r.y0 - ownRoom.y0) > 1)
                        continue;
                    const double gap = side < 0 ? edge.x0 - r.x1 : r.x0 - edge.x1;
                    if (gap < -1 || gap > kNeighbourGap) continue;
                    out.push_back(static_cast<int>(j));
                    edge = r;
                    found = true;
                    break;
                }
            }
        }
        return out;
    }

    // Where a change of the object in slot i may go: its own slot's room, and for a move
    // the free room beside it (the slots `beside`) as well.
    ChangeRoom RoomFor(ChangeKind change, int i, const std::vector<int>& beside) const {
        ChangeRoom room;
        room.room = SlotAt(i).Room();
        room.reach = size_ - 2 * kHotspotMargin - 2 * kShadowReach;
        if (change != ChangeKind::Moved) return room;
        for (int j : beside) {
            const Box r = SlotAt(j).Room();
            room.room.x0 = std::min(room.room.x0, r.x0);
            room.room.x1 = std::max(room.room.x1, r.x1);
        }
        return room;
    }

    bool TryPropChange(ChangeKind change, const Prop& a) {
        if (change == ChangeKind::Removed) return TryChange(change, &a, nullptr);
        // Making the change marks only the object's own slot, so the free slots beside it
        // stay the same throughout.
        const std::vector<int> beside = FreeNeighbours(a.slot);
        auto b = ChangedCopy(change, a, RoomFor(change, a.slot, beside), rng_);
        if (!b || !TryChange(change, &a, &*b)) return false;
        // A changed object that reaches near the free room beside it takes that room: nothing
        // appears there later.
        for (int j : beside)
            if (SlotAt(j).Room().Intersects(b->Bounds().Inflated(kNeighbourGap)))
                occupied_[static_cast<std::size_t>(j)] = changedSlot_[static_cast<std::size_t>(j)] =
                    true;
        return true;
    }

    bool RequiredChanges(const std::vector<RequiredChange>& required) {
        required_ = true;
        struct Done {
            bool& flag;
            ~Done() { flag = false; }
        } done{required_};
        for (std::size_t i = 0; i < required.size(); ++i) {
            const Prop& p = requiredProps_[i];
            const bool ok = required[i].change == ChangeKind::Added
                                ? TryChange(ChangeKind::Added, nullptr, &p)
                                : TryPropChange(required[i].change, p);
            if (!ok) return false;
        }
        return true;
    }

    bool OtherChanges() {
        struct Candidate {
            int prop;  // index into a's props, or -1 for an empty slot
            int slot;
        };
        std::vector<Candidate> candidates;
        for (std::size_t i = 0; i < level_.a.props.size(); ++i)
            candidates.push_back({static_cast<int>(i), level_.a.props[i].slot});
        const auto& slots = level_.a.layout.slots;
        for (std::size_t i = 0; i < slots.size(); ++i)
            if (!occupied_[i] && chapter_.pools.count(slots[i].surface))
                candidates.push_back({-1, static_cast<int>(i)});
        rng_.Shuffle(candidates);
        // Later levels look for moves and mirrors first, among the objects that can take them.
        for (const auto& [change, wanted] : {std::pair(ChangeKind::Moved, d_.moves),
                                             std::pair(ChangeKind::Mirrored, d_.mirrors)}) {
            int made = 0;
            for (const Candidate& c : candidates) {
                if (made >= wanted || static_cast<int>(level_.differences.size()) >= d_.count)
                    break;
                if (c.prop < 0 || changedSlot_[static_cast<std::size_t>(c.slot)]) continue;
                made += TryPropChange(change, level_.a.props[static_cast<std::size_t>(c.prop)]);
            }
        }
        for (const Candidate& c : candidates) {
            if (static_cast<int>(level_.differences.size()) >= d_.count) break;
            if (changedSlot_[static_cast<std::size_t>(c.slot)]) continue;
            if (c.prop < 0) {
                const auto& pool = chapter_.pools.find(SlotAt(c.slot).surface)->second;
                if (pool.empty()) continue;
                auto p =
                    PlaceProp(ChooseKind(pool, used_, rng_), SlotAt(c.slot), c.slot, d_.size, rng_);
                if (p && TryChange(ChangeKind::Added, nullptr, &*p)) ++used_[p->kind];
                continue;
            }
            const Prop a = level_.a.props[static_cast<std::size_t>(c.prop)];
            for (int tries = 0; tries < 3; ++tries) {
                ChangeKind change = ChooseChange(d_.subtle, rng_);
                if (change == ChangeKind::Added) change = ChangeKind::Removed;
                if (TryPropChange(change, a)) break;
            }
        }
        return static_cast<int>(level_.differences.size()) >= d_.count;
    }

    // Makes picture B from A and the changes; puts the differences in content order.
    void Finish(std::size_t requiredCount) {
        std::vector<Prop> b;
        for (const Prop& p : level_.a.props) {
            bool changed = false;
            for (const auto& c : changes_)
                if (c.a && c.a->slot == p.slot) {
                    changed = true;
                    if (c.b) b.push_back(*c.b);
                }
            if (!changed) b.push_back(p);
        }
        for (const auto& c : changes_)
            if (!c.a && c.b) b.push_back(*c.b);
        level_.b.props = std::move(b);
        std::stable_sort(
            level_.differences.begin() + static_cast<long>(requiredCount), level_.differences.end(),
            [](const Difference& x, const Difference& y) { return x.hotspot.cx < y.hotspot.cx; });
    }

    // The finished level is accepted only when the level checker finds it fair, judged on
    // its template as it will be written and on both rendered pictures.
    std::optional<Level> Check(int levelId, std::string* why) {
        level_.pictureA.reset(RenderScene(level_.a));
        level_.pictureB.reset(RenderScene(level_.b));
        const Verdict v = JudgeLevel(LevelTemplateJson(level_, chapter_.id, levelId),
                                     level_.pictureA.get(), level_.pictureB.get(), rules_);
        if (!v.fair) {
            *why = v.reason;
            return std::nullopt;
        }
        return std::move(level_);
    }

    struct Made {
        ChangeKind change;
        std::optional<Prop> a, b;
    };

    const ChapterDesc& chapter_;
    Difficulty d_;
    const LevelRules& rules_;
    int size_;
    Rng rng_;
    Level level_;
    cairo_surface_t* backdrop_ = nullptr;
    bool required_ = false;
    std::vector<bool> occupied_, changedSlot_;
    std::map<const PropKind*, int> used_;
    std::vector<Prop> requiredProps_;
    std::vector<Made> changes_;
};

}  // namespace

Difficulty DifficultyOf(int levelId, int levelCount, int differencesOverride) {
    const double t =
        levelCount > 1 ? std::clamp((levelId - 1.0) / (levelCount - 1.0), 0.0, 1.0) : 0;
    Difficulty d;
    d.count =
        differencesOverride > 0 ? differencesOverride : 5 + static_cast<int>(std::lround(t * 3));
    d.busy = 0.62 + 0.36 * t;
    d.size = 1.0 - 0.14 * t;
    d.minVisible = static_cast<int>(1500 - 850 * t);
    d.subtle = t;
    // None in the first two levels of a chapter, one from the third, two from two thirds on.
    d.moves = d.mirrors = static_cast<int>(std::floor(2.3 * t + 0.6));
    return d;
}

std::optional<Level> BuildLevel(const ChapterDesc& chapter, const LevelDesc& level,
                                const LevelRules& rules, std::string* why) {
    const Difficulty d =
        DifficultyOf(level.id, static_cast<int>(chapter.levels.size()), level.differences);
    std::string reason = "no attempt";
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        Rng rng(MixSeed(MixSeed(chapter.seed, level.seed), static_cast<std::uint64_t>(attempt)));
        Attempt run(chapter, d, rules, rng);
        if (auto l = run.Run(level, &reason)) return l;
    }
    if (why) *why = reason;
    return std::nullopt;
}

}  // namespace bookgen
