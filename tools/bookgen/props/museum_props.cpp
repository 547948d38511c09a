#include "tools/bookgen/props/prop_kind.hpp"

namespace bookgen {

void AddMuseumProps(std::vector<PropKind>& k) {
    (void)k;
}

}  // namespace bookgen
