# The world test level played whole: its zones, buildings, vault, healing spot, gates and farm.
set(EXTRA_DEPS burrow_content_level burrow_content_prefabs burrow_game_buildings burrow_game_economy
    burrow_game_economy_views burrow_game_hero_drops burrow_game_heroes burrow_game_level burrow_game_saves
    burrow_game_triggers burrow_game_ui burrow_game_vault burrow_engine_ui_runtime)
