# The Python bindings (python/statsuite) are installed with the libraries:
# `cmake --install` puts the package, with a generated statsuite/_version.py,
# into the interpreter's conventional directory for the install prefix
# (cmake/python_install_dir.py), where it finds the libraries under
# <prefix>/lib.  STATSUITE_PYTHON_INSTALL_DIR, relative to the prefix,
# overrides that choice; Python3_EXECUTABLE selects the interpreter (by
# default the system's /usr/bin/python3 when there is one, else the first
# python3 found).
if(NOT DEFINED Python3_EXECUTABLE AND EXISTS /usr/bin/python3)
  set(Python3_EXECUTABLE /usr/bin/python3)
endif()
find_package(Python3 COMPONENTS Interpreter QUIET)
set(STATSUITE_PYTHON_INSTALL_DIR "" CACHE STRING
    "Directory of the installed Python package, relative to the prefix (empty: the interpreter's convention)")
configure_file(${CMAKE_CURRENT_LIST_DIR}/_version.py.in
               ${CMAKE_BINARY_DIR}/python/statsuite/_version.py @ONLY)

if(NOT Python3_Interpreter_FOUND AND NOT STATSUITE_PYTHON_INSTALL_DIR)
  message(STATUS "No Python 3 interpreter: the Python bindings will not be installed")
  return()
endif()
set(STATSUITE_INSTALL_PYTHON "${Python3_EXECUTABLE}" CACHE INTERNAL
    "Interpreter whose conventions place the installed Python package")
set(STATSUITE_PYTHON_SOURCE ${CMAKE_SOURCE_DIR}/python/statsuite)
set(STATSUITE_PYTHON_VERSION_FILE ${CMAKE_BINARY_DIR}/python/statsuite/_version.py)
install(CODE "
  set(dir \"${STATSUITE_PYTHON_INSTALL_DIR}\")
  if(NOT dir)
    execute_process(
        COMMAND \"${Python3_EXECUTABLE}\" \"${CMAKE_CURRENT_LIST_DIR}/python_install_dir.py\"
                \"\${CMAKE_INSTALL_PREFIX}\"
        OUTPUT_VARIABLE dir OUTPUT_STRIP_TRAILING_WHITESPACE
        COMMAND_ERROR_IS_FATAL ANY)
  endif()
  file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/\${dir}\" TYPE DIRECTORY
       FILES \"${STATSUITE_PYTHON_SOURCE}\"
       PATTERN __pycache__ EXCLUDE PATTERN \"*.pyc\" EXCLUDE)
  file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/\${dir}/statsuite\" TYPE FILE
       FILES \"${STATSUITE_PYTHON_VERSION_FILE}\")
")
