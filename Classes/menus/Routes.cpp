/*
 * Builds the battle scene by passing the level to Game::scene.
 */
#include "Routes.h"

#include "Game.h"

engine::Ptr<engine::Scene> Routes::battle(int level) { return Game::scene(level); }
