# The default level played through its fights: the enemies, spawners, loot, shells, the worm and the HUD.
set(EXTRA_DEPS burrow_content_level burrow_content_prefabs burrow_content_stand_ins burrow_game_heroes
        burrow_game_hero_attack burrow_game_enemies burrow_game_spawners burrow_game_loot burrow_game_mortar
        burrow_game_worm burrow_game_level burrow_game_hud burrow_game_economy)
