# Shared flags of every target of the project.
add_library(zlv_flags INTERFACE)
target_compile_options(zlv_flags INTERFACE -Wall -Wextra -Werror)
# GCC 12 reports -Wrestrict inside libstdc++'s std::string code at -O2 and above where no
# overlapping copy exists (GCC bug 105329): keep it visible, but not fatal, for that compiler only.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
   AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(zlv_flags INTERFACE -Wno-error=restrict)
endif()
# A unity build (scripts/test.sh) compiles a few sources of a target as one: a type of one file's
# anonymous namespace then looks to GCC as if it came from a header, where its use as a test
# fixture's base is worth a warning. In a unity build it is not.
if(CMAKE_UNITY_BUILD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(zlv_flags INTERFACE -Wno-subobject-linkage)
endif()
target_compile_definitions(zlv_flags INTERFACE
  QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_NO_KEYWORDS QT_USE_QSTRINGBUILDER)
target_include_directories(zlv_flags INTERFACE ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/generated)
if(ZLV_SANITIZE)
  target_compile_options(zlv_flags INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                             -fno-sanitize-recover=undefined)
  target_link_options(zlv_flags INTERFACE -fsanitize=address,undefined)
endif()

# zlv_add_package(<target> DIRS <dir>... [LIBS <lib>...] [EXCLUDE <file>...])
# A static library of every source under the given folders (relative to the current source dir).
function(zlv_add_package target)
  cmake_parse_arguments(ARG "" "" "DIRS;LIBS;EXCLUDE" ${ARGN})
  set(srcs)
  foreach(d IN LISTS ARG_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
         ${CMAKE_CURRENT_SOURCE_DIR}/${d}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/${d}/*.h)
    list(APPEND srcs ${found})
  endforeach()
  foreach(x IN LISTS ARG_EXCLUDE)
    list(REMOVE_ITEM srcs ${CMAKE_CURRENT_SOURCE_DIR}/${x})
  endforeach()
  if(NOT srcs)
    add_library(${target} INTERFACE)
    target_link_libraries(${target} INTERFACE zlv_flags ${ARG_LIBS})
    return()
  endif()
  add_library(${target} STATIC ${srcs})
  target_link_libraries(${target} PUBLIC zlv_flags ${ARG_LIBS})
endfunction()

# zlv_add_test_dir(<target> DIR <dir> LIBS <lib>... [DEPENDS <target>...])
# One GoogleTest executable of every .cpp in a test folder, with the shared test main. DEPENDS
# names targets built before it that it does not link (plug-in libraries it loads).
function(zlv_add_test_dir target)
  cmake_parse_arguments(ARG "" "DIR" "LIBS;DEPENDS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${ARG_DIR}/*.cpp
                                           ${CMAKE_CURRENT_SOURCE_DIR}/${ARG_DIR}/*.h)
  if(NOT srcs)
    return()
  endif()
  add_executable(${target} ${srcs})
  target_link_libraries(${target} PRIVATE zlv_test_support ${ARG_LIBS})
  if(ARG_DEPENDS)
    add_dependencies(${target} ${ARG_DEPENDS})
  endif()
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
endfunction()
