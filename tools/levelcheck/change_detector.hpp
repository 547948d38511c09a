#pragma once
// Finds what changed between two pictures of the same size, the way a player comparing them
// would: colour differences in CIELAB, ignoring noise and the sub-pixel shifts of
// anti-aliased edges, grouped into changed regions.
#include <vector>

#include "tools/levelcheck/colour.hpp"
#include "tools/levelcheck/image.hpp"
#include "tools/levelcheck/pixel_box.hpp"

namespace qw::levelcheck {

struct DetectOptions {
    // Passes of 3x3 binomial smoothing before comparing; evens out compression noise.
    int blurPasses = 1;
    // A colour that the other picture shows within this many pixels (or between two colours it
    // shows there) is no change: edges drawn a pixel or a fraction of one apart are the same.
    int shiftTolerance = 1;
    // CIE76 difference above which a pixel counts as changed.
    float changeDeltaE = 5.0f;
    // Changed pixels closer than twice this many pixels belong to the same change.
    int growRadius = 3;
};

// The per-pixel colour difference of two pictures (row by row, like Image).
struct DifferenceMap {
    int width = 0;
    int height = 0;
    std::vector<float> delta;
};

// Both pictures must have the same size; they are compared as a player of the given vision
// sees them.
DifferenceMap ComputeDifference(const Image& a, const Image& b, Vision vision,
                                const DetectOptions& options);

struct ChangedRegion {
    PixelBox box;                // bounding box of the changed pixels
    std::vector<int> changed;    // pixel indices whose difference is above changeDeltaE
    std::vector<int> footprint;  // the grown region: changed pixels and what lies between them
};

// Groups the changed pixels into regions; regions with fewer than minPixels changed pixels are
// dropped as specks. Regions come in reading order of their first pixel.
std::vector<ChangedRegion> FindRegions(const DifferenceMap& map, const DetectOptions& options,
                                       int minPixels);

}  // namespace qw::levelcheck
