# The sound tests render clips through the synth library, and run the tool itself.
target_link_libraries(tests_sounds PRIVATE sfxsynth)
add_dependencies(tests_sounds sfx-synth)
target_compile_definitions(tests_sounds PRIVATE SFX_SYNTH_EXE="$<TARGET_FILE:sfx-synth>")
# GCC 12 wrongly warns (-Warray-bounds) inside std::string's operator+ here once the standard
# headers come from the precompiled header; compiled the ordinary way it stays quiet.
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/tool_test.cpp
                            PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
