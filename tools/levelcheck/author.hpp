#pragma once
// Author mode: proposes one difference point per changed region of a picture pair and writes
// a level template for a designer to finish (names, enNames, descriptions).
#include <string>
#include <vector>

#include "tools/levelcheck/fairness.hpp"
#include "tools/levelcheck/image.hpp"

namespace qw::levelcheck {

struct ProposedPoint {
    std::string name;     // "point1", "point2", ... in reading order of the regions
    double x = 0, y = 0;  // content units (centre of the region)
    PixelBox box;         // the changed region
    int changedPixels = 0;
    std::string kind;  // removed, added or recoloured when it is easy to tell; else empty
};

struct Proposal {
    std::vector<ProposedPoint> points;
    std::vector<std::string> warnings;
};

// Pictures A and B must have the same size.
Proposal ProposePoints(const Image& a, const Image& b, const CheckSettings& settings);

struct AuthoredNames {
    std::string level;    // the root's name
    std::string spriteA;  // resource paths of the pictures
    std::string spriteB;
};

// The level template (JSON text) with the proposed points under a "points" object; every
// point has an empty enName and text for the designer to fill in.
std::string AuthorTemplateJson(const AuthoredNames& names, const Proposal& proposal);

}  // namespace qw::levelcheck
