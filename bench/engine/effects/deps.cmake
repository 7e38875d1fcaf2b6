set(EXTRA_DEPS burrow_engine_render)
