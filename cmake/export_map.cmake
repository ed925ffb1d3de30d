# cmake -DHEADER=include/statsuite/<lib>.h -DOUTPUT=<lib>.map -P export_map.cmake
#
# Writes the linker version script of a library from its public header: every
# function declared there (return type double, short, int or void, then the
# name and the parameter list) is global, everything else local.  Comments
# are removed first, so a declaration quoted in a comment exports nothing.
cmake_policy(VERSION 3.25)
if(NOT HEADER OR NOT OUTPUT)
  message(FATAL_ERROR "usage: cmake -DHEADER=<header> -DOUTPUT=<map> -P export_map.cmake")
endif()
file(READ "${HEADER}" text)

# Strip /* ... */ and // ... comments, whichever opens first.
set(code "")
while(1)
  string(FIND "${text}" "/*" block)
  string(FIND "${text}" "//" line)
  if(block EQUAL -1 AND line EQUAL -1)
    string(APPEND code "${text}")
    break()
  endif()
  if(line EQUAL -1 OR (NOT block EQUAL -1 AND block LESS line))
    string(SUBSTRING "${text}" 0 ${block} head)
    math(EXPR from "${block} + 2")
    string(SUBSTRING "${text}" ${from} -1 text)
    string(FIND "${text}" "*/" close)
    if(close EQUAL -1)
      message(FATAL_ERROR "${HEADER}: unterminated comment")
    endif()
    math(EXPR from "${close} + 2")
  else()
    string(SUBSTRING "${text}" 0 ${line} head)
    string(SUBSTRING "${text}" ${line} -1 text)
    string(FIND "${text}" "\n" close)
    if(close EQUAL -1)
      set(text "")
      string(APPEND code "${head}")
      break()
    endif()
    set(from ${close})
  endif()
  string(APPEND code "${head} ")
  string(SUBSTRING "${text}" ${from} -1 text)
endwhile()

# A semicolon separates CMake list items: mark the ends of declarations with
# a character C declarations do not use.
string(REPLACE ";" "@" code "${code}")
set(ws "[ \t\r\n]")
string(REGEX MATCHALL
       "(^|[^A-Za-z0-9_])(double|short|int|void)${ws}+[A-Za-z_][A-Za-z0-9_]*${ws}*\\([^)@]*\\)${ws}*@"
       decls "${code}")
set(names "")
foreach(decl IN LISTS decls)
  string(REGEX REPLACE
         "^[^A-Za-z0-9_]?(double|short|int|void)${ws}+([A-Za-z_][A-Za-z0-9_]*).*$" "\\2"
         name "${decl}")
  list(APPEND names "${name}")
endforeach()
list(LENGTH names count)
if(count EQUAL 0)
  message(FATAL_ERROR "${HEADER} declares no function to export")
endif()
list(REMOVE_DUPLICATES names)

get_filename_component(header_name "${HEADER}" NAME)
set(map "/* Generated from ${header_name} at build time; edit the header. */\n{\n  global:\n")
foreach(name IN LISTS names)
  string(APPEND map "    ${name};\n")
endforeach()
string(APPEND map "  local: *;\n};\n")
# Rewrite only on a change, so that an unchanged header relinks nothing.
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" old)
  if(old STREQUAL map)
    return()
  endif()
endif()
file(WRITE "${OUTPUT}" "${map}")
