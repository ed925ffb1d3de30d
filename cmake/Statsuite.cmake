include(GoogleTest)
include(GNUInstallDirs)

# statsuite_library(<name> [EXTRA_SOURCES file ...])
#
# Builds lib<name>.so from every <name>/*.cpp plus EXTRA_SOURCES (routines
# owned by another library's directory and compiled in here), links numcore
# statically and exports exactly the names of <name>/<name>.map.  The same
# objects also go into <name>_tests, built from <name>/tests/*.cpp, so the
# tests can reach internal routines that the library does not export.
function(statsuite_library name)
  cmake_parse_arguments(ARG "" "" "EXTRA_SOURCES" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${name}_obj OBJECT ${srcs} ${ARG_EXTRA_SOURCES})
  target_include_directories(${name}_obj PUBLIC
      ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/include)
  target_link_libraries(${name}_obj PUBLIC numcore)

  set(map ${CMAKE_CURRENT_SOURCE_DIR}/${name}.map)
  add_library(${name} SHARED $<TARGET_OBJECTS:${name}_obj>)
  target_link_libraries(${name} PRIVATE numcore)
  target_link_options(${name} PRIVATE
      -Wl,--version-script=${map} -Wl,--no-undefined)
  set_target_properties(${name} PROPERTIES
      LINK_DEPENDS ${map}
      VERSION ${PROJECT_VERSION}
      SOVERSION ${PROJECT_VERSION_MAJOR})
  target_include_directories(${name} INTERFACE
      $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)

  install(TARGETS ${name} EXPORT statsuiteTargets
          LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
  install(FILES ${CMAKE_SOURCE_DIR}/include/statsuite/${name}.h
          DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/statsuite)
  set(STATSUITE_PC_NAME ${name})
  # The .pc file finds the prefix relative to itself, so the tree relocates.
  file(RELATIVE_PATH STATSUITE_PC_UP /p/${CMAKE_INSTALL_LIBDIR}/pkgconfig /p)
  configure_file(${CMAKE_SOURCE_DIR}/cmake/statsuite-lib.pc.in
                 ${CMAKE_BINARY_DIR}/pkgconfig/statsuite-${name}.pc @ONLY)
  install(FILES ${CMAKE_BINARY_DIR}/pkgconfig/statsuite-${name}.pc
          DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp)
  list(FILTER tests EXCLUDE REGEX "host_probe\\.cpp$")
  if(tests)
    add_executable(${name}_tests ${tests})
    target_link_libraries(${name}_tests PRIVATE ${name}_obj GTest::gtest_main)
    gtest_discover_tests(${name}_tests DISCOVERY_TIMEOUT 60)
  endif()
endfunction()
