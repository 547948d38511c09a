#pragma once
// The chapter list of the book.
#include "game/screens/base_panel.hpp"

namespace qw::game {

class UIChapterListPanel : public BasePanel {};

}  // namespace qw::game
