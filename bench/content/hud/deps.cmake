set(EXTRA_DEPS burrow_allocation_counter burrow_content_level burrow_content_prefabs burrow_game_hud
        burrow_game_poi burrow_game_effects burrow_game_heroes burrow_game_economy burrow_game_level
        burrow_engine_ui_runtime)
