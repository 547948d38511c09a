// Sampling of keyframe tracks, the clip builder, and clips read from JSON.
#include "engine/animation/animation_clip.hpp"

#include <gtest/gtest.h>

#include "engine/animation/animation_clip_builder.hpp"
#include "engine/assets/resources.hpp"
#include "engine/core/log.hpp"
#include "tests/support/media_fixtures.hpp"

namespace qw {
namespace {

FloatTrack MakeTrack(Interpolation interpolation, std::vector<Keyframe> keys) {
    return FloatTrack{"", AnimProperty::PositionX, interpolation, std::move(keys)};
}

// Times outside the keys take the value of the nearest end key, so -1 samples as 0 and 4 as 30 in
// both modes.
TEST(FloatTrackTest, SamplesBetweenAndAroundItsKeys) {
    // The spans differ, 1 and 2 seconds, so linear sampling has to divide by the span: at t=2 it
    // is halfway from 10 to 30, which gives 20.
    const std::vector<Keyframe> keys = {{0, 0}, {1, 10}, {3, 30}};
    const FloatTrack linear = MakeTrack(Interpolation::Linear, keys);
    const FloatTrack step = MakeTrack(Interpolation::Step, keys);
    struct {
        float t, linear, step;
    } cases[] = {{-1, 0, 0},  {0, 0, 0},      {0.5f, 5, 0}, {1, 10, 10},
                 {2, 20, 10}, {2.9f, 29, 10}, {3, 30, 30},  {4, 30, 30}};
    // A step track takes a key's value exactly at the key's time and holds it until the next: 10
    // at t=1, still 10 at t=2.9, then 30 at t=3.
    for (const auto& c : cases) {
        EXPECT_NEAR(linear.Sample(c.t), c.linear, 1e-4) << "t=" << c.t;
        EXPECT_NEAR(step.Sample(c.t), c.step, 1e-4) << "t=" << c.t;
    }
}

// A quarter of the way from 0 to 1 with flat tangents, the value is 3*0.0625 - 2*0.015625 =
// 0.15625. Where both end values are 0 only the tangents count: at the midpoint each has weight
// 0.125, so the bulging case gives 0.125*2 + 0.125*2 = 0.5.
TEST(FloatTrackTest, CurveFollowsTheHermiteOfItsTangents) {
    struct {
        const char* name;
        // Each key lists time, value, in tangent and out tangent. A segment uses the out tangent
        // of its left key and the in tangent of its right key.
        std::vector<Keyframe> keys;
        // The last case spans two seconds, so each slope is multiplied by 2: 0.125*2*1 + 0.125*2*1
        // = 0.5. Without that factor it would be 0.25.
        float t, expected;
    } cases[] = {
        {"flat ends ease in and out", {{0, 0, 0, 0}, {1, 1, 0, 0}}, 0.25f, 0.15625f},
        {"flat ends meet halfway", {{0, 0, 0, 0}, {1, 1, 0, 0}}, 0.5f, 0.5f},
        {"tangents bulge the curve", {{0, 0, 0, 2}, {1, 0, -2, 0}}, 0.5f, 0.5f},
        {"tangents scale with the key span", {{0, 0, 0, 1}, {2, 0, -1, 0}}, 1.f, 0.5f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(MakeTrack(Interpolation::Curve, c.keys).Sample(c.t), c.expected, 1e-5)
            << c.name;
}

// An inner key gets the slope of the line between its two neighbours, here (2-0)/(2-0) = 1, and
// uses it on both sides. The end keys get 0 even though the values rise there.
TEST(FloatTrackTest, SmoothTangentsSlopeThroughTheNeighboursAndFlattenTheEnds) {
    std::vector<Keyframe> rising = {{0, 0}, {1, 1}, {2, 2}};
    SmoothTangents(rising);
    EXPECT_FLOAT_EQ(rising[0].outTangent, 0);
    EXPECT_FLOAT_EQ(rising[1].inTangent, 1);
    EXPECT_FLOAT_EQ(rising[1].outTangent, 1);
    EXPECT_FLOAT_EQ(rising[2].inTangent, 0);
    // Both neighbours are 0, so the slope is 0. Averaging the slopes of the two sides, 5 and -2.5,
    // would give 1.25 instead.
    std::vector<Keyframe> peak = {{0, 0}, {1, 5}, {3, 0}};
    SmoothTangents(peak);
    EXPECT_FLOAT_EQ(peak[1].outTangent, 0);
}

TEST(AnimationClipBuilderTest, SortsKeysAndEventsAndDerivesTheLength) {
    auto clip = AnimationClipBuilder("pop")
                    .Scale("icon", {{0.5f, {2, 2}}, {0, {1, 1}}})
                    .Active("icon/glow", {{0.8f, false}, {0.1f, true}})
                    .Event(0.9f, "second")
                    .Event(0.2f, "first")
                    .Event(0.9f, "third")
                    .Build();
    EXPECT_EQ(clip->name, "pop");
    // The length is the latest time of any key or event: the last key is at 0.8, the last events
    // at 0.9.
    EXPECT_FLOAT_EQ(clip->length, 0.9f);
    EXPECT_FALSE(clip->loop);
    ASSERT_EQ(clip->floatTracks.size(), 2u);  // x and y
    EXPECT_EQ(clip->floatTracks[0].property, AnimProperty::ScaleX);
    EXPECT_EQ(clip->floatTracks[1].property, AnimProperty::ScaleY);
    EXPECT_FLOAT_EQ(clip->floatTracks[0].keys[0].time, 0);
    EXPECT_FLOAT_EQ(clip->floatTracks[0].Sample(0.25f), 1.5f);
    EXPECT_EQ(clip->activeTracks[0].KeyAt(0.5f), 0);
    EXPECT_TRUE(clip->activeTracks[0].keys[0].value);
    ASSERT_EQ(clip->events.size(), 3u);
    EXPECT_EQ(clip->events[0].name, "first");
    // "second" and "third" share the time 0.9, so sorting must keep equal times in the order they
    // were added.
    EXPECT_EQ(clip->events[1].name, "second");
    EXPECT_EQ(clip->events[2].name, "third");

    // The only key is at 0, so a derived length would be 0; the explicit Length takes its place.
    auto fixed = AnimationClipBuilder("spin").Length(2).Loop().Rotation("", {{0, 0}}).Build();
    EXPECT_FLOAT_EQ(fixed->length, 2);
    EXPECT_TRUE(fixed->loop);
}

TEST(AnimationClipFileTest, ReadsEveryPropertyKind) {
    const char* json = R"({
      "name": "cloud", "length": 2, "loop": true,
      "tracks": [
        {"path": "", "property": "localPosition", "interpolation": "linear",
         "keys": [{"time": 1, "value": [10, 20]}, {"time": 0, "value": [0, 0]}]},
        {"path": "left", "property": "localScale.y", "interpolation": "curve",
         "keys": [{"time": 0, "value": 1, "in": 0, "out": 4}, {"time": 1, "value": 1}]},
        {"path": "left", "property": "rotation", "interpolation": "step",
         "keys": [{"time": 0, "value": 0}, {"time": 1, "value": 45}]},
        {"path": "left/puff", "property": "alpha", "keys": [{"time": 0, "value": 0}]},
        {"path": "hand", "property": "sprite", "keys": [{"time": 0.5, "value": "ui/hand"}]},
        {"path": "hand", "property": "active", "keys": [{"time": 0, "value": false}]}
      ],
      "events": [{"time": 2, "name": "OnCloudEnd"}, {"time": 1, "name": "OnCloudFullOverlay"}]
    })";
    LogCapture log;
    auto clip = AnimationClip::Parse(json, "cloud.anim.json", "fallback");
    ASSERT_NE(clip, nullptr) << (log.errors().empty() ? "" : log.errors()[0]);
    EXPECT_EQ(clip->name, "cloud");
    EXPECT_FLOAT_EQ(clip->length, 2);
    EXPECT_TRUE(clip->loop);
    // localPosition splits into an x and a y track, and the localScale.y, rotation and alpha
    // entries give one each: 2 + 3 = 5. The indices below follow the order of the entries in the
    // file.
    ASSERT_EQ(clip->floatTracks.size(), 5u);
    EXPECT_EQ(clip->floatTracks[0].property, AnimProperty::PositionX);
    EXPECT_FLOAT_EQ(clip->floatTracks[0].Sample(0.5f), 5);
    EXPECT_EQ(clip->floatTracks[1].property, AnimProperty::PositionY);
    EXPECT_FLOAT_EQ(clip->floatTracks[1].Sample(0.5f), 10);
    const FloatTrack& scale = clip->floatTracks[2];
    EXPECT_EQ(scale.property, AnimProperty::ScaleY);
    EXPECT_EQ(scale.path, "left");
    EXPECT_FLOAT_EQ(scale.keys[0].outTangent, 4);
    EXPECT_FLOAT_EQ(scale.keys[1].inTangent, 0);  // a key without tangents at an end: flat
    // Both keys have the value 1, so only the out tangent of 4 lifts the curve: 1 + 0.125*4 = 1.5.
    EXPECT_NEAR(scale.Sample(0.5f), 1.5f, 1e-5);
    EXPECT_FLOAT_EQ(clip->floatTracks[3].Sample(0.99f), 0);
    EXPECT_EQ(clip->floatTracks[4].property, AnimProperty::Alpha);
    EXPECT_EQ(clip->floatTracks[4].path, "left/puff");
    ASSERT_EQ(clip->spriteTracks.size(), 1u);
    EXPECT_EQ(clip->spriteTracks[0].keys[0].value.path, "ui/hand");
    ASSERT_EQ(clip->activeTracks.size(), 1u);
    EXPECT_FALSE(clip->activeTracks[0].keys[0].value);
    ASSERT_EQ(clip->events.size(), 2u);
    EXPECT_EQ(clip->events[0].name, "OnCloudFullOverlay");

    // Without a name or a length, the clip takes the third argument as its name and the time of
    // its last event as its length.
    auto unnamed =
        AnimationClip::Parse(R"({"events": [{"time": 0.5, "name": "OnAniEnd"}]})", "x", "fallback");
    ASSERT_NE(unnamed, nullptr);
    EXPECT_EQ(unnamed->name, "fallback");
    EXPECT_FLOAT_EQ(unnamed->length, 0.5f);
}

// Each case must yield null and exactly one error that holds both the file name and the fragment.
// Indices in a field path count from zero, so tracks[0].keys[1].value is the second key of the
// first track.
TEST(AnimationClipFileTest, BadFilesAreRefusedNamingTheField) {
    struct Case {
        const char* name;
        const char* json;
        // The number cases fail at different points: 1e400 overflows a double and is refused while
        // the JSON text is parsed, whereas 1e300 and -1e39 fit a double but exceed the float range
        // of about 3.4e38.
        const char* fragment;
    } cases[] = {
        {"not JSON", R"({"tracks": [)", "not valid JSON"},
        {"not an object", "3", "JSON object"},
        {"loop not a flag", R"({"loop": 1})", "\"loop\""},
        {"unknown property",
         R"({"tracks": [{"property": "colour", "keys": [{"time": 0, "value": 1}]}]})",
         "tracks[0].property"},
        {"no keys", R"({"tracks": [{"property": "alpha", "keys": []}]})", "tracks[0].keys"},
        {"position given one number",
         R"({"tracks": [{"property": "localPosition",
                         "keys": [{"time": 0, "value": [0, 0]}, {"time": 1, "value": 3}]}]})",
         "tracks[0].keys[1].value"},
        {"negative time",
         R"({"tracks": [{"property": "alpha", "keys": [{"time": -1, "value": 1}]}]})",
         "tracks[0].keys[0].time"},
        {"key without time", R"({"tracks": [{"property": "alpha", "keys": [{"value": 1}]}]})",
         "tracks[0].keys[0].time"},
        {"sprite interpolated",
         R"({"tracks": [{"property": "sprite", "interpolation": "linear",
                         "keys": [{"time": 0, "value": "ui/a"}]}]})",
         "tracks[0].interpolation"},
        {"active not a flag",
         R"({"tracks": [{"property": "active", "keys": [{"time": 0, "value": 1}]}]})",
         "tracks[0].keys[0].value"},
        {"tangents on a straight line",
         R"({"tracks": [{"property": "alpha", "keys": [{"time": 0, "value": 1, "in": 0, "out": 0}]}]})",
         "tracks[0].keys[0]: tangents"},
        {"event without a name", R"({"events": [{"time": 0}]})", "events[0].name"},
        {"key after the length",
         R"({"length": 1, "tracks": [{"property": "alpha", "keys": [{"time": 2, "value": 1}]}]})",
         "after \"length\""},
        {"endless loop of nothing", R"({"loop": true})", "looping clip"},
        {"a value too large for a double",
         R"({"tracks": [{"property": "alpha", "keys": [{"time": 0, "value": 1e400}]}]})",
         "ui/bad.anim.json: not valid JSON at line 1, column 65: number overflow parsing '1e400'"},
        {"a value too large for a float",
         R"({"tracks": [{"property": "alpha", "keys": [{"time": 0, "value": 1e300}]}]})",
         "tracks[0].keys[0].value must be a number within the range of a float"},
        {"a length too large for a float", R"({"length": -1e39})",
         "\"length\" must be a number within the range of a float"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case starts the count at zero; asserting one error first makes
        // errors()[0] valid in the messages below.
        LogCapture log;
        EXPECT_EQ(AnimationClip::Parse(c.json, "ui/bad.anim.json", "bad"), nullptr);
        ASSERT_EQ(log.errors().size(), 1u);
        EXPECT_TRUE(log.HasError("ui/bad.anim.json")) << log.errors()[0];
        EXPECT_TRUE(log.HasError(c.fragment)) << log.errors()[0];
    }
}

TEST(AnimationClipFileTest, LoadsByResourcePath) {
    test::TempFolder dir;
    test::WriteText(dir.File("anim/mark_error.anim.json"),
                    R"({"events": [{"time": 0.6, "name": "OnAniEnd"}]})");
    Resources resources({dir.path()});
    LogCapture log;
    // The resource path has no extension: loading adds .anim.json and, as the file holds no name,
    // names the clip after the last part of the path.
    auto clip = AnimationClip::Load(resources, "anim/mark_error");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name, "mark_error");
    EXPECT_EQ(AnimationClip::Load(resources, "anim/missing"), nullptr);
    EXPECT_TRUE(log.HasError("anim/missing.anim.json"));
}

}  // namespace
}  // namespace qw
