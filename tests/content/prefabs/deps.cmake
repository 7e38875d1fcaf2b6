# The sprites are checked in a prepared engine against the shipped tables' icons; the enemies are
# built from the shipped rows and played on the default level.
set(EXTRA_DEPS burrow_content_level burrow_content_prefabs burrow_game_economy burrow_game_enemies burrow_game_level
        burrow_game_heroes burrow_engine_animation burrow_game_saves burrow_game_quests burrow_game_camera)
