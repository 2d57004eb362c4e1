# libFuzzer targets (clang only): the level reader and checker, and board set-up with bot play.
# The game's code is built with the fuzzer's coverage and the address and undefined-behaviour checks.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "HEXPOP_FUZZ needs clang: configure with -DCMAKE_CXX_COMPILER=clang++")
endif()
foreach(name level_reader board_play)
  add_executable(fuzz_${name} ${CMAKE_SOURCE_DIR}/tests/fuzz/${name}.cpp)
  target_compile_options(fuzz_${name} PRIVATE -Wall -Wextra -fsanitize=fuzzer-no-link)
  target_link_libraries(fuzz_${name} PRIVATE hexpop_core)
  target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
endforeach()
