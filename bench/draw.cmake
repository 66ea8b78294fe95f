ns_add_bench(bench_draw SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_draw.cpp LIBS game)
