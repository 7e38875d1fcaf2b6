set(EXTRA_DEPS burrow_allocation_counter burrow_content_level burrow_content_prefabs burrow_game_enemies
        burrow_game_spawners burrow_game_loot burrow_game_level burrow_game_heroes burrow_engine_render
        burrow_engine_camera burrow_engine_navigation)
