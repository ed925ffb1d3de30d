include(GNUInstallDirs)
if(BUILD_TESTING)
  include(GoogleTest)
endif()

# statsuite_library(<name> [EXTRA_SOURCES file ...])
#
# Builds lib<name>.so from every <name>/*.cpp plus EXTRA_SOURCES (routines
# owned by another library's directory and compiled in here), links numcore
# statically and exports exactly the functions declared in
# include/statsuite/<name>.h: the linker's version script
# <build>/exports/<name>.map is generated from the header at build time.
# With BUILD_TESTING the same objects also go into <name>_tests, built from
# <name>/tests/*.cpp, so the tests can reach internal routines that the
# library does not export; a library without tests is a configuration error.
function(statsuite_library name)
  cmake_parse_arguments(ARG "" "" "EXTRA_SOURCES" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${name}_obj OBJECT ${srcs} ${ARG_EXTRA_SOURCES})
  target_include_directories(${name}_obj PUBLIC
      ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/include)
  target_link_libraries(${name}_obj PUBLIC numcore)

  set(header ${CMAKE_SOURCE_DIR}/include/statsuite/${name}.h)
  set(map ${CMAKE_BINARY_DIR}/exports/${name}.map)
  add_custom_command(OUTPUT ${map}
      COMMAND ${CMAKE_COMMAND} -DHEADER=${header} -DOUTPUT=${map}
              -P ${CMAKE_SOURCE_DIR}/cmake/export_map.cmake
      DEPENDS ${header} ${CMAKE_SOURCE_DIR}/cmake/export_map.cmake
      COMMENT "Export list of lib${name} from ${name}.h"
      VERBATIM)
  add_library(${name} SHARED $<TARGET_OBJECTS:${name}_obj> ${map})
  target_link_libraries(${name} PRIVATE numcore)
  target_link_options(${name} PRIVATE
      -Wl,--version-script=${map} -Wl,--no-undefined)
  set_target_properties(${name} PROPERTIES
      LINK_DEPENDS ${map}
      VERSION ${PROJECT_VERSION}
      SOVERSION ${PROJECT_VERSION_MAJOR})
  target_include_directories(${name} INTERFACE
      $<BUILD_INTERFACE:${CMAKE_SOURCE_DIR}/include>
      $<BUILD_INTERFACE:${CMAKE_BINARY_DIR}/include>
      $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
  add_library(statsuite::${name} ALIAS ${name})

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

  if(BUILD_TESTING)
    file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp)
    list(FILTER tests EXCLUDE REGEX "host_probe\\.cpp$")
    if(NOT tests)
      message(FATAL_ERROR "${name}: no tests in ${CMAKE_CURRENT_SOURCE_DIR}/tests/")
    endif()
    add_executable(${name}_tests ${tests})
    target_link_libraries(${name}_tests PRIVATE ${name}_obj GTest::gtest_main)
    gtest_discover_tests(${name}_tests DISCOVERY_TIMEOUT 60)
  endif()
endfunction()
