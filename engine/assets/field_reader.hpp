#pragma once
// The fields of one component in a content template, as a component builder reads them.
// A field that is absent (or null) gives the fallback without complaint; a field of the
// wrong type is an error naming the field (its place in the file) and gives the fallback.
// Any error makes the whole template fail to load.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/texture.hpp"

namespace qw {

class FieldReader {
  public:
    virtual ~FieldReader() = default;

    // True when the field is present and not null.
    virtual bool Has(std::string_view field) const = 0;
    virtual std::string GetString(std::string_view field, std::string_view fallback = {}) = 0;
    virtual float GetFloat(std::string_view field, float fallback = 0) = 0;
    // Integers, also written as a whole float (3.0); anything else is an error.
    virtual int GetInt(std::string_view field, int fallback = 0) = 0;
    virtual bool GetBool(std::string_view field, bool fallback = false) = 0;
    // [x, y] or [x, y, z]; a missing z is fallback.z.
    virtual Vec3 GetVec3(std::string_view field, Vec3 fallback = {}) = 0;
    virtual std::vector<std::string> GetStringList(std::string_view field) = 0;
    virtual std::vector<int> GetIntList(std::string_view field) = 0;
    // A sprite by resource path through the resources; a path that does not load is an error.
    virtual SpritePtr GetSprite(std::string_view field) = 0;

    // Reports a problem the builder itself found with a field (a value out of range, say).
    virtual void Error(std::string_view field, std::string_view what) = 0;
};

}  // namespace qw
