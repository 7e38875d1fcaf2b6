# Missions are played over real saves, with the level's analytics and quests systems beside them.
set(EXTRA_DEPS burrow_game_saves burrow_game_analytics burrow_game_quests)
