set(EXTRA_DEPS burrow_game_economy)
