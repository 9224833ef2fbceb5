# The clip-loading test reads the shipped WAVs with the synthesiser's own strict reader.
target_link_libraries(tests_audio PRIVATE sfxsynth)
add_dependencies(tests_audio assets)
