# Options every target of the project shares.

# corvane_tool_options: the same without the sanitizers, for programs the
# build itself runs (a sanitizer build judges our code, not the build's
# tools, whose Qt threads it cannot see).
add_library(corvane_tool_options INTERFACE)
target_compile_options(corvane_tool_options INTERFACE
  -Wall -Wextra -Wno-unused-parameter
  # Boost 1.74's Asio uses std::exchange without including <utility> in C++20 mode.
  "$<$<COMPILE_LANGUAGE:CXX>:SHELL:-include utility>")
target_compile_definitions(corvane_tool_options INTERFACE
  BOOST_ASIO_NO_DEPRECATED
  BOOST_BIND_GLOBAL_PLACEHOLDERS)
target_include_directories(corvane_tool_options INTERFACE "${PROJECT_SOURCE_DIR}")

add_library(corvane_options INTERFACE)
target_link_libraries(corvane_options INTERFACE corvane_tool_options)

# CORVANE_SANITIZE is a list, written with commas as -fsanitize= takes it
# (address,undefined) or as a CMake list (address;undefined).
if(CORVANE_SANITIZE)
  string(REPLACE ";" "," corvane_sanitizers "${CORVANE_SANITIZE}")
  target_compile_options(corvane_options INTERFACE -fsanitize=${corvane_sanitizers} -fno-omit-frame-pointer)
  target_link_options(corvane_options INTERFACE -fsanitize=${corvane_sanitizers})
  if(corvane_sanitizers MATCHES "address")
    add_library(corvane_keep_gl_driver SHARED "${PROJECT_SOURCE_DIR}/cmake/keep_gl_driver.c")
    target_compile_definitions(corvane_keep_gl_driver PRIVATE
      CORVANE_GL_DRIVER="/usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}/dri/swrast_dri.so")
    target_link_libraries(corvane_keep_gl_driver PRIVATE ${CMAKE_DL_LIBS})
    target_link_libraries(corvane_options INTERFACE corvane_keep_gl_driver)
  endif()
endif()

# Adds the ELF version note to a binary target.
set(CORVANE_VERSION_BUILD 0 CACHE STRING "Fourth number of the file version")
function(corvane_version_note target)
  set(out "${CMAKE_CURRENT_BINARY_DIR}/${target}_version_note.cpp")
  configure_file("${PROJECT_SOURCE_DIR}/cmake/version_note.cpp.in" "${out}" @ONLY)
  target_sources(${target} PRIVATE "${out}")
endfunction()
