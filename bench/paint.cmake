ns_add_bench(bench_paint SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_paint.cpp LIBS platform)
