# Every folder lists its source files by name, and the top CMakeLists.txt its
# layers. These checks stop the configure when something is left out of a
# list, instead of leaving it silently unbuilt.

# A .cpp file of DIR, or of a folder added below it, that is in none of that
# folder's targets.
function(tonalux_check_sources_listed dir)
  file(GLOB present CONFIGURE_DEPENDS ${dir}/*.cpp)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  set(listed)
  foreach(target ${targets})
    get_target_property(sources ${target} SOURCES)
    foreach(source ${sources})
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${dir} NORMALIZE)
      list(APPEND listed ${source})
    endforeach()
  endforeach()
  foreach(file ${present})
    if(NOT file IN_LIST listed)
      message(FATAL_ERROR "${file} is in no target: add it to the list in ${dir}/CMakeLists.txt")
    endif()
  endforeach()
  get_property(folders DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(folder ${folders})
    tonalux_check_sources_listed(${folder})
  endforeach()
endfunction()

# A folder of src/ or tests/ that has a CMakeLists.txt but is not added.
function(tonalux_check_folders_added)
  get_property(added DIRECTORY ${PROJECT_SOURCE_DIR} PROPERTY SUBDIRECTORIES)
  file(GLOB folders CONFIGURE_DEPENDS LIST_DIRECTORIES true ${PROJECT_SOURCE_DIR}/src/* ${PROJECT_SOURCE_DIR}/tests/*)
  foreach(folder ${folders})
    if(EXISTS ${folder}/CMakeLists.txt AND NOT folder IN_LIST added)
      message(FATAL_ERROR "${folder} is not added: put it in the list of layers in ${PROJECT_SOURCE_DIR}/CMakeLists.txt")
    endif()
  endforeach()
endfunction()
