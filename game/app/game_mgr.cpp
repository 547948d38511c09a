#include "game/app/game_mgr.hpp"

namespace qw::game {

GameMgr* GameMgr::ins = nullptr;

void GameMgr::OnCreate() {
    ins = this;
}

void GameMgr::OnDestroy() {
    if (ins == this) ins = nullptr;
}

void GameMgr::OnFirstFrame() {}

}  // namespace qw::game
