# A plain program, not a Google Benchmark target: start-up is measured once per process.
pkg_check_modules(FLOOR_GLESV2 REQUIRED IMPORTED_TARGET glesv2)
add_executable(bench_floor ${CMAKE_CURRENT_LIST_DIR}/bench_floor.cpp)
target_link_libraries(bench_floor PRIVATE PkgConfig::SDL2 PkgConfig::FLOOR_GLESV2)
