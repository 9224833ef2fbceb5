# The runner itself: a known scene runs and photographs, an unknown one fails clearly.
add_test(NAME SceneRunner.DemoRunsAndWritesAPicture
         COMMAND $<TARGET_FILE:scene-runner> --scene EngineDemo --frames 30 --size 640x360
                 --screenshot ${CMAKE_BINARY_DIR}/test-output/demo.png)
set_tests_properties(SceneRunner.DemoRunsAndWritesAPicture PROPERTIES
                     PASS_REGULAR_EXPRESSION "scene loaded: EngineDemo" LABELS platform)
add_test(NAME SceneRunner.UnknownSceneFails COMMAND $<TARGET_FILE:scene-runner> --scene NoSuchScene --frames 1)
set_tests_properties(SceneRunner.UnknownSceneFails PROPERTIES WILL_FAIL TRUE LABELS platform)
add_test(NAME SceneRunner.BadOptionFails COMMAND $<TARGET_FILE:scene-runner> --scene EngineDemo --frames lots)
set_tests_properties(SceneRunner.BadOptionFails PROPERTIES WILL_FAIL TRUE LABELS platform)
add_dependencies(tests_platform scene-runner)
# The resize test asks the X server itself how large the window is.
find_package(X11 REQUIRED)
target_link_libraries(tests_platform PRIVATE X11::X11)
add_dependencies(tests_platform game)
