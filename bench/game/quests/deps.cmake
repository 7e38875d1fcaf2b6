set(EXTRA_DEPS burrow_allocation_counter burrow_game_saves burrow_game_economy burrow_game_camera burrow_game_ui
               burrow_engine_animation burrow_engine_assets burrow_engine_render burrow_engine_tween)
