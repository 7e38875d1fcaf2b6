set(EXTRA_DEPS burrow_game_entities)
