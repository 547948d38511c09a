/*
 * Gathers the five sets of kinds into one list on first use; a lookup returns a pointer into that
 * list, which is not changed after it is built.
 */
#include "tools/bookgen/props/prop_kind.hpp"

namespace bookgen {

const std::vector<PropKind>& AllPropKinds() {
    static const std::vector<PropKind> kinds = [] {
        std::vector<PropKind> k;
        AddStudyProps(k);
        AddStreetProps(k);
        AddStationProps(k);
        AddMuseumProps(k);
        AddHarbourProps(k);
        return k;
    }();
    return kinds;
}

const PropKind* FindPropKind(std::string_view id) {
    for (const auto& k : AllPropKinds())
        if (k.id == id) return &k;
    return nullptr;
}

}  // namespace bookgen
