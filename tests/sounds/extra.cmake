# The sound tests render clips through the synth library, and run the tool itself.
target_link_libraries(tests_sounds PRIVATE sfxsynth)
add_dependencies(tests_sounds sfx-synth)
target_compile_definitions(tests_sounds PRIVATE SFX_SYNTH_EXE="$<TARGET_FILE:sfx-synth>")
