set(EXTRA_DEPS burrow_content_level)
