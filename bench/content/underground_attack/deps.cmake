set(EXTRA_DEPS burrow_allocation_counter burrow_content_level burrow_content_prefabs burrow_game_heroes
        burrow_game_enemies burrow_game_worm burrow_game_level burrow_game_economy burrow_game_underground_attack
        burrow_engine_collision)
