set(EXTRA_DEPS burrow_allocation_counter burrow_game_saves burrow_game_level burrow_game_economy burrow_game_camera
        burrow_engine_collision)
