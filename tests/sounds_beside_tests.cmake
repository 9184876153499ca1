# Every test executable that starts the program finds the wave files and the
# help file beside itself, as the installed program does, so its cues play instead of beeping.
get_property(test_folders DIRECTORY PROPERTY SUBDIRECTORIES)
foreach(folder IN LISTS test_folders)
  get_property(folder_targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS folder_targets)
    get_target_property(type ${target} TYPE)
    get_target_property(links ${target} LINK_LIBRARIES)
    if(type STREQUAL "EXECUTABLE" AND "test_support" IN_LIST links)
      pintora_sounds_beside(${target})
      pintora_help_beside(${target})
    endif()
  endforeach()
endforeach()
