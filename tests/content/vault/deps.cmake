set(EXTRA_DEPS burrow_content_prefabs burrow_content_scene_fields burrow_game_vault burrow_game_triggers
        burrow_engine_collision burrow_engine_assets)
