# The holes' controller runs in a small level: progress, stats, the camera's queue and the canvas.
set(EXTRA_DEPS burrow_game_saves burrow_game_level burrow_game_spawners)
