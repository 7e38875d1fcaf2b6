# The default level's quest chain played through the stick and the HUD: giver, windows, drawer, toasts.
set(EXTRA_DEPS burrow_content_level burrow_content_prefabs burrow_content_stand_ins burrow_game_heroes
        burrow_game_enemies burrow_game_spawners burrow_game_loot burrow_game_worm burrow_game_level
        burrow_game_hud burrow_game_economy burrow_game_quests burrow_game_quest_guidance burrow_game_quest_hud
        burrow_game_analytics burrow_game_missions burrow_game_ui burrow_game_triggers burrow_engine_ui_runtime
        burrow_engine_publisher)
