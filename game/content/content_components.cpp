/*
 * Tells the component factory how to fill DifPoint and LevelInfo from a template's fields. The
 * type and field names are those the templates use, so renaming one here calls for the same change
 * in the content.
 */
#include "game/content/content_components.hpp"

#include "engine/assets/component_factory.hpp"
#include "game/content/dif_point.hpp"

namespace qw::game {

void RegisterContentComponents(ComponentFactory& factory) {
    factory.RegisterComponent<DifPoint>("DifPoint", [](DifPoint& p, FieldReader& f) {
        p.text = f.GetString("text");
        p.enName = f.GetString("enName");
        p.spriteClue = f.GetSprite("spriteClue");
    });
    factory.RegisterComponent<LevelInfo>("LevelInfo", [](LevelInfo& info, FieldReader& f) {
        info.conclusion = f.GetString("conclusion");
    });
}

}  // namespace qw::game
