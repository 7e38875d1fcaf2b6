#Launchers run in a small level of their own : the attribute, enemy and harpoon systems, a sand
#ground for the enemies' agents and stand-in enemy and hook prefabs.
set(EXTRA_DEPS burrow_game_level burrow_engine_animation burrow_engine_navigation burrow_engine_scene)
