# The sprites are checked in a prepared engine against the shipped tables' icons.
set(EXTRA_DEPS burrow_content_level burrow_game_economy)
