# Every mini-game, every variant, three seeds, random input; opt-in (ctest -L soak), and meant
# for a sanitizer build: scripts/soak.sh.
add_test(NAME Soak.AllMiniGames COMMAND $<TARGET_FILE:soak> --seeds 3 --replays ${CMAKE_BINARY_DIR}/soak-replays)
set_tests_properties(Soak.AllMiniGames PROPERTIES LABELS soak TIMEOUT 3000
                     ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
add_dependencies(tests_soak soak)
# The watchdog that runs each soak case in a child process is tested on its own too.
target_sources(tests_soak PRIVATE ${CMAKE_SOURCE_DIR}/apps/soak/child_run.cpp)
target_include_directories(tests_soak PRIVATE ${CMAKE_SOURCE_DIR}/apps/soak)
target_compile_definitions(tests_soak PRIVATE MW_SOAK_TOOL="$<TARGET_FILE:soak>")
# A kept replay is checked with scene-runner.
add_dependencies(tests_soak scene-runner)
target_compile_definitions(tests_soak PRIVATE MW_SCENE_RUNNER="$<TARGET_FILE:scene-runner>")
