#pragma once
// The six kinds of difference, made on a copy of an object, and their descriptions.
#include <optional>
#include <string>

#include "tools/bookgen/art/rng.hpp"
#include "tools/bookgen/book/book_desc.hpp"
#include "tools/bookgen/book/prop.hpp"

namespace bookgen {

// Recolours must change lightness by at least this much (CIE L*), so that the change
// stays visible whatever the player's colour vision.
constexpr double kRecolourLightness = 28.0;

// A move takes the object at least this share of its width (or height, moving up or down)
// away, and at least kMinMove pixels.
constexpr double kMoveShare = 0.45;
constexpr double kMinMove = 34.0;
// Where room allows, a move goes further, up to this share of its size: clearly somewhere
// else rather than nudged.
constexpr double kMoveFar = 1.2;

// What a change may use around its object: the room it must stay in (its slot's, or more
// when a move may take it into free room beside it), and its reach, the longest that the
// object where it was and where it is now may span together along a move, so that one
// hotspot holds both.
struct ChangeRoom {
    Box room;
    double reach = 1e9;
};

// Changes that keep the object (moved, resized, mirrored, recoloured) show only part of it;
// they are made only on objects at least this many pixels across both ways.
constexpr double kMinSubtleSide = 40.0;
bool SubtleChange(ChangeKind change);

// The object of picture B for a change of `a` (Removed gives nullopt; Added is made
// elsewhere, from an empty slot). nullopt also when the change cannot be made on this
// object: too small for a subtle change, no colour far enough in lightness, a symmetric
// object to mirror, no room to move within the room and the reach.
std::optional<Prop> ChangedCopy(ChangeKind change, const Prop& a, const ChangeRoom& room, Rng& rng);

// "the photo on the wall is missing", "the lamp shade is cream instead of green".
std::string Describe(ChangeKind change, const Prop* a, const Prop* b, std::string_view surface);

}  // namespace bookgen
