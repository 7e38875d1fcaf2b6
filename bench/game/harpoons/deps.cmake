set(EXTRA_DEPS burrow_allocation_counter burrow_game_level burrow_engine_animation burrow_engine_navigation
               burrow_engine_scene)
