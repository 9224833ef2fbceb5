# The replay command tests run scene-runner itself.
add_dependencies(tests_replay scene-runner)
target_compile_definitions(tests_replay PRIVATE MW_SCENE_RUNNER="$<TARGET_FILE:scene-runner>")
