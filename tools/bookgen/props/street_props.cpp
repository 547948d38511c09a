#include "tools/bookgen/props/prop_kind.hpp"

namespace bookgen {

void AddStreetProps(std::vector<PropKind>& k) {
    (void)k;
}

}  // namespace bookgen
