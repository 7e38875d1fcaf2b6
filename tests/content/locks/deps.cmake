# Locks placed in a small level file and played as the game plays one: the level's own systems, the
# main canvas for the labels, the shipped progress table.
set(EXTRA_DEPS burrow_content_level burrow_content_prefabs burrow_game_level burrow_game_requirements
        burrow_game_economy)
