set(EXTRA_DEPS burrow_game_saves burrow_game_gates burrow_engine_scene burrow_engine_core burrow_engine_assets
               burrow_engine_collision burrow_engine_tween burrow_game_level)
