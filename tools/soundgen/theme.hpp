#pragma once
// The game's music: a calm, swung detective-jazz loop in A minor for vibraphone, electric
// piano, walking bass and brushes.
#include "tools/soundgen/sequencer.hpp"

namespace qw::soundgen {

Song ThemeSong();

}  // namespace qw::soundgen
