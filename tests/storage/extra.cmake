# The reference peer: the saved classes compiled with Mono's C# compiler under the assembly
# name the game writes, so BinaryFormatter binds our files to them. Without mcs the interop
# tests skip.
find_program(MW_MCS mcs)
set(peer_exe "")
if(MW_MCS)
  set(peer_dir ${CMAKE_BINARY_DIR}/storage-peer)
  set(peer_exe ${peer_dir}/Assembly-CSharp.exe)
  add_custom_command(
    OUTPUT ${peer_exe}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${peer_dir}
    COMMAND ${MW_MCS} -nologo -warnaserror -out:${peer_exe} ${CMAKE_CURRENT_LIST_DIR}/mono/NrbfPeer.cs
    DEPENDS ${CMAKE_CURRENT_LIST_DIR}/mono/NrbfPeer.cs
    COMMENT "Compiling the BinaryFormatter peer with mcs")
  add_custom_target(storage_peer DEPENDS ${peer_exe})
  add_dependencies(tests_storage storage_peer)
endif()
add_dependencies(tests_storage save-tool)
target_compile_definitions(tests_storage PRIVATE MW_NRBF_PEER="${peer_exe}"
                           MW_SAVE_TOOL="$<TARGET_FILE:save-tool>")
