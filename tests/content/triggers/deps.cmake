# Zones placed from level text in a prepared engine (every prefab and scene field registered), under
# a running level's heroes and canvas systems over real saves.
set(EXTRA_DEPS burrow_content_level burrow_content_prefabs burrow_game_triggers burrow_game_canvas burrow_game_economy
        burrow_game_saves burrow_game_level burrow_engine_level burrow_engine_ui_runtime)
