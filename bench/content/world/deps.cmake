set(EXTRA_DEPS burrow_allocation_counter burrow_content_level burrow_content_prefabs burrow_game_level
        burrow_engine_random)
