set(EXTRA_DEPS burrow_game_saves burrow_game_economy burrow_game_camera burrow_game_ui burrow_game_level
               burrow_engine_core burrow_engine_assets burrow_engine_tween burrow_engine_collision
               burrow_engine_navigation)
