# The shell's tests link the shell library and run the built `burrow` (its path comes in as
# BURROW_EXE). Without the desktop build (configured with BURROW_APP=OFF) neither exists: the
# files compile to one skipped test.
if(TARGET burrow_app_shell AND TARGET burrow)
  if(NOT TARGET burrow_app_shell_test_env)
    add_library(burrow_app_shell_test_env INTERFACE)
    target_compile_definitions(burrow_app_shell_test_env INTERFACE "BURROW_EXE=\"$<TARGET_FILE:burrow>\"")
    target_link_libraries(burrow_app_shell_test_env INTERFACE burrow_app_shell)
    # The process tests run the program, so it is built before them.
    add_dependencies(burrow_app_shell_test_env burrow)
  endif()
  set(EXTRA_DEPS burrow_app_shell_test_env)
else()
  if(NOT TARGET burrow_app_shell_test_absent)
    add_library(burrow_app_shell_test_absent INTERFACE)
    target_compile_definitions(burrow_app_shell_test_absent INTERFACE BURROW_APP_ABSENT=1)
  endif()
  set(EXTRA_DEPS burrow_app_shell_test_absent)
endif()
