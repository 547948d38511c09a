/*
 * Copies wording, font, size, alignment and overflow but not colour, and does nothing until both
 * labels are set.
 */
#include "game/widgets/label_shadow.hpp"

#include "engine/ui/text.hpp"

namespace qw::game {

void LabelShadow::Sync() {
    if (!source || !shadow) return;
    shadow->text = source->text;
    shadow->fontSize = source->fontSize;
    shadow->font = source->font;
    shadow->alignment = source->alignment;
    shadow->horizontalOverflow = source->horizontalOverflow;
}

}  // namespace qw::game
