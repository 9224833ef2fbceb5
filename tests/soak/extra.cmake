# Every mini-game, every variant, three seeds, random input; opt-in (ctest -L soak), and meant
# for a sanitizer build: scripts/soak.sh.
add_test(NAME Soak.AllMiniGames COMMAND $<TARGET_FILE:soak> --seeds 3)
set_tests_properties(Soak.AllMiniGames PROPERTIES LABELS soak TIMEOUT 3000
                     ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
add_dependencies(tests_soak soak)
