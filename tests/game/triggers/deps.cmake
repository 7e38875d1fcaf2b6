# Zones are driven in a headless engine with real colliders and physics steps, under a running
# level's heroes system over real saves.
set(EXTRA_DEPS burrow_game_level burrow_game_saves burrow_game_economy burrow_engine_collision)
