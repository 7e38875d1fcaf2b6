set(EXTRA_DEPS burrow_content_level burrow_content_prefabs burrow_content_stand_ins burrow_game_heroes
        burrow_game_hero_drops burrow_game_worm burrow_game_level burrow_game_loot)
