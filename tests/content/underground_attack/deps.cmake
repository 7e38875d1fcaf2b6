# The underground attack played in levels: the worm, its holes, the pit and real enemies.
set(EXTRA_DEPS burrow_content_level burrow_content_prefabs burrow_content_stand_ins burrow_game_heroes
        burrow_game_enemies burrow_game_worm burrow_game_level burrow_game_underground_attack
        burrow_game_economy)
