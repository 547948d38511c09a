// Content templates: any text is parsed and built into an object tree with the game's content
// components, or refused with errors; nothing in between.
#include <cstdlib>

#include "engine/assets/content_template.hpp"
#include "engine/assets/resources.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "game/content/content_components.hpp"
#include "tests/fuzz/fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    qw::fuzz::SilenceLog();
    static qw::World world;
    static qw::Resources& resources = []() -> qw::Resources& {
        // No asset folders: every sprite a template names fails to load, as a missing one does.
        static qw::Resources r(std::vector<std::string>{});
        qw::game::RegisterContentComponents(r.components());
        return r;
    }();
    const auto parsed = qw::ParseTemplate("book/chapter1/level1.json", qw::fuzz::Text(data, size));
    if (!parsed) return 0;
    std::unique_ptr<qw::GameObject> tree =
        qw::BuildTemplate(*parsed, world, resources.components(), resources);
    return 0;
}
