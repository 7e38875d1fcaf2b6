# The drops are played in a small level: the hero's death, the loot they burst into, the HUD's
# arrows and a main canvas for their countdown.
set(EXTRA_DEPS burrow_game_level burrow_game_poi burrow_game_saves burrow_engine_ui_runtime burrow_engine_scene)
