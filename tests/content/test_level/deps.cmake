# The zone is tested inside a prepared engine (its prefab and scene values registered) with a
# running level's heroes system over real saves.
set(EXTRA_DEPS burrow_content_level burrow_content_prefabs burrow_game_economy burrow_game_saves)
